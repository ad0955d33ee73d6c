// The calculator edit: text and value, what the user may bring in, the
// display without the focus, and the drop-down calculator.

#include "JvCalcEdit.h"

#include "Guard.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <cmath>

namespace {
bool KeepsMode(Qt::FocusReason reason) {
  // A menu, a popup or another window taking the keyboard for a while does
  // not take the focus from the edit within its window.
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// The number check that every change the user makes to the text goes
// through, whatever brought it: a key, a paste (keys, menu or the X
// selection's middle click), an input method's commit, an undo. A text that
// is no number in the making is refused and the edit keeps what it had.
class TypedNumber : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString &text, int &) const override {
    text = TJvCalcEdit::WithDecimalSeparator(text);
    return TJvCalcEdit::AcceptsTyped(text) ? Acceptable : Invalid;
  }
};
} // namespace

TJvCalcEdit::TJvCalcEdit(QWidget *parent) : QLineEdit(parent) {
  setValidator(new TypedNumber(this));
  // The edit takes no drops.
  setAcceptDrops(false);
  button_ = new QToolButton(this);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::ArrowCursor);
  button_->setArrowType(Qt::DownArrow);
  button_->setAccessibleName(QStringLiteral("Calculatrice"));
  setTextMargins(0, 0, ButtonWidth(), 0);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { DropDown(); });
  QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!showing_)
      UserChangedText(text);
  });
  ShowDisplay();
}

TJvCalcEdit::~TJvCalcEdit() = default;

QString TJvCalcEdit::ValueText(double value, const TFormatSettings &settings) {
  return value == 0.0 ? QString() : FormatFloat(QStringLiteral(",0.##"), value, settings);
}

QString TJvCalcEdit::WithDecimalSeparator(QString text, const TFormatSettings &settings) {
  for (QChar &c : text)
    if ((c == u'.' || c == u',') && c != settings.ThousandSeparator)
      c = settings.DecimalSeparator;
  return text;
}

double TJvCalcEdit::TextValue(const QString &text, const TFormatSettings &settings) {
  QString s = text;
  while (!s.isEmpty() && s.back() <= u' ')
    s.chop(1);
  s.remove(settings.ThousandSeparator);
  s = WithDecimalSeparator(s, settings);
  QString kept;
  kept.reserve(s.size());
  for (QChar c : s)
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == settings.DecimalSeparator)
      kept.append(c);
  double value = 0.0;
  if (!TryTextToFloat(kept, value, settings))
    return 0.0;
  return value;
}

bool TJvCalcEdit::AcceptsTyped(const QString &text, const TFormatSettings &settings) {
  // [+|-]digits[separator[digit[digit]]], thousands separators anywhere. A
  // scan, not a pattern: every display the edit writes passes through here.
  bool first = true;
  int decimals = -1; // none until the decimal separator
  for (QChar c : text) {
    if (c == settings.ThousandSeparator)
      continue;
    if (c >= u'0' && c <= u'9') {
      if (decimals >= 0 && ++decimals > 2)
        return false;
    } else if (c == settings.DecimalSeparator && decimals < 0) {
      decimals = 0;
    } else if (!((c == u'+' || c == u'-') && first)) {
      return false;
    }
    first = false;
  }
  return true;
}

double TJvCalcEdit::Value() {
  lastValue_ = TextValue(text_);
  return lastValue_;
}

void TJvCalcEdit::SetValue(double value) {
  lastValue_ = value;
  const QString text = ValueText(value);
  const bool editing = editing_;
  if (text == text_) {
    if (!editing)
      ShowDisplay();
    return;
  }
  text_ = text;
  if (editing)
    ShowText(text_);
  else
    ShowDisplay();
  if (OnChange)
    OnChange(this);
}

void TJvCalcEdit::ShowText(const QString &shown) {
  if (QLineEdit::text() == shown)
    return;
  showing_ = true;
  setText(shown);
  showing_ = false;
}

void TJvCalcEdit::ShowDisplay() {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ShowText(FormatFloat(displayFormat_, lastValue_));
}

void TJvCalcEdit::UserChangedText(const QString &text) {
  text_ = text;
  Guard([this] {
    if (OnChange)
      OnChange(this);
  });
}

void TJvCalcEdit::keyPressEvent(QKeyEvent *event) {
  const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Escape) {
    const QString text = ValueText(lastValue_);
    if (text != text_) {
      text_ = text;
      ShowText(text);
      selectAll();
      Guard([this] {
        if (OnChange)
          OnChange(this);
      });
    } else {
      selectAll();
    }
    event->accept();
    return;
  }
  if ((event->key() == Qt::Key_Down && mods == Qt::AltModifier) || (event->key() == Qt::Key_F4 && mods == 0)) {
    DropDown();
    event->accept();
    return;
  }
  // A key that brings the thousands separator is refused: grouping is the
  // edit's own. Every other text goes to the line edit and through the
  // number check.
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.front() >= u' ' && typed.front() != QChar(0x7F);
  if (printable && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
      typed.contains(FormatSettings.ThousandSeparator)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

// A click, a middle-click paste or the context menu on an edit that shows its
// display (its window not yet active) works on the text, never on the
// display: a paste must not join the shown 0.
void TJvCalcEdit::mousePressEvent(QMouseEvent *event) {
  StartEditing();
  QLineEdit::mousePressEvent(event);
}

void TJvCalcEdit::contextMenuEvent(QContextMenuEvent *event) {
  StartEditing();
  QLineEdit::contextMenuEvent(event);
}

void TJvCalcEdit::dragEnterEvent(QDragEnterEvent *event) { event->ignore(); }
void TJvCalcEdit::dragMoveEvent(QDragMoveEvent *event) { event->ignore(); }
void TJvCalcEdit::dropEvent(QDropEvent *event) { event->ignore(); }

void TJvCalcEdit::StartEditing() {
  if (editing_)
    return;
  editing_ = true;
  text_ = ValueText(lastValue_);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ShowText(text_);
}

void TJvCalcEdit::focusInEvent(QFocusEvent *event) {
  // Any focus that finds the edit showing its display starts editing, also
  // the focus it gets when its window is activated.
  StartEditing();
  QLineEdit::focusInEvent(event);
}

void TJvCalcEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  if (KeepsMode(event->reason()) || !editing_)
    return;
  editing_ = false;
  lastValue_ = TextValue(text_);
  text_ = ValueText(lastValue_);
  ShowDisplay();
}

void TJvCalcEdit::resizeEvent(QResizeEvent *event) {
  QLineEdit::resizeEvent(event);
  button_->setGeometry(width() - ButtonWidth() - 1, 1, ButtonWidth(), height() - 2);
}

void TJvCalcEdit::DropDown() {
  if (!popup_) {
    popup_ = new TJvCalculatorPopup(this);
    popup_->OnAccept = [this](double value) { AcceptCalculator(value); };
  }
  popup_->Start(Value());
  popup_->adjustSize();
  popup_->move(mapToGlobal(QPoint(0, height())));
  popup_->show();
  popup_->setFocus(Qt::PopupFocusReason);
}

void TJvCalcEdit::AcceptCalculator(double value) {
  // A value taken from the calculator changes the edit like any other write,
  // change event included.
  Guard([this, value] { SetValue(value); });
}

TJvCalculatorPopup::TJvCalculatorPopup(QWidget *parent) : QWidget(parent, Qt::Popup) {
  setAccessibleName(QStringLiteral("Calculatrice"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  display_ = new QLabel(this);
  display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  display_->setFrameShape(QFrame::Panel);
  display_->setFrameShadow(QFrame::Sunken);
  display_->setMinimumHeight(20);
  display_->setAutoFillBackground(true);
  layout->addWidget(display_);
  auto *grid = new QGridLayout;
  grid->setSpacing(3);
  const QString decimal(FormatSettings.DecimalSeparator);
  struct Key {
    QString label;
    QChar key;
  };
  // clang-format off
  const Key keys[5][4] = {
      {{QStringLiteral("C"), u'C'}, {QStringLiteral("←"), u'<'}, {QStringLiteral("÷"), u'/'}, {QStringLiteral("×"), u'*'}},
      {{QStringLiteral("7"), u'7'}, {QStringLiteral("8"), u'8'}, {QStringLiteral("9"), u'9'}, {QStringLiteral("−"), u'-'}},
      {{QStringLiteral("4"), u'4'}, {QStringLiteral("5"), u'5'}, {QStringLiteral("6"), u'6'}, {QStringLiteral("+"), u'+'}},
      {{QStringLiteral("1"), u'1'}, {QStringLiteral("2"), u'2'}, {QStringLiteral("3"), u'3'}, {QStringLiteral("="), u'='}},
      {{QStringLiteral("0"), u'0'}, {decimal, u','}, {QString(), QChar()}, {QString(), QChar()}}};
  // clang-format on
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 4; ++column) {
      const Key &key = keys[row][column];
      if (key.label.isEmpty())
        continue;
      auto *button = new QPushButton(key.label, this);
      button->setFocusPolicy(Qt::NoFocus);
      button->setFixedSize(30, 24);
      button->setAccessibleName(key.label);
      const QChar pressed = key.key;
      QObject::connect(button, &QPushButton::clicked, this, [this, pressed] { Press(pressed); });
      grid->addWidget(button, row, column);
    }
  layout->addLayout(grid);
}

void TJvCalculatorPopup::Start(double value) {
  accumulator_ = 0;
  pending_ = QChar();
  error_ = false;
  fresh_ = true;
  ShowNumber(value);
}

QString TJvCalculatorPopup::Display() const { return display_->text(); }

void TJvCalculatorPopup::ShowNumber(double value) {
  entry_ = QString::number(value, 'g', 15);
  if (entry_.contains(u'e'))
    entry_ = QString::number(value, 'f', 2);
  display_->setText(QString(entry_).replace(u'.', FormatSettings.DecimalSeparator));
}

void TJvCalculatorPopup::Apply() {
  const double entry = entry_.toDouble();
  double result = entry;
  if (pending_ == u'+')
    result = accumulator_ + entry;
  else if (pending_ == u'-')
    result = accumulator_ - entry;
  else if (pending_ == u'*')
    result = accumulator_ * entry;
  else if (pending_ == u'/')
    result = entry == 0 ? NAN : accumulator_ / entry;
  if (!std::isfinite(result)) {
    error_ = true;
    display_->setText(QStringLiteral("Erreur"));
    return;
  }
  accumulator_ = result;
  ShowNumber(result);
}

void TJvCalculatorPopup::Accept() {
  hide();
  if (OnAccept)
    OnAccept(accumulator_);
}

void TJvCalculatorPopup::Press(QChar key) {
  if (key == u'C') {
    Start(0);
    return;
  }
  if (error_)
    return;
  if (key.isDigit()) {
    if (fresh_ || entry_ == QStringLiteral("0"))
      entry_.clear();
    fresh_ = false;
    if (entry_.size() < 15)
      entry_.append(key);
  } else if (key == u',' || key == u'.') {
    if (fresh_)
      entry_ = QStringLiteral("0");
    fresh_ = false;
    if (!entry_.contains(u'.'))
      entry_.append(u'.');
  } else if (key == u'<') {
    if (!fresh_)
      entry_.chop(1);
    if (entry_.isEmpty() || entry_ == QStringLiteral("-"))
      entry_ = QStringLiteral("0");
  } else if (key == u'+' || key == u'-' || key == u'*' || key == u'/') {
    if (!fresh_ || pending_.isNull())
      Apply();
    pending_ = key;
    fresh_ = true;
    return;
  } else if (key == u'=') {
    Apply();
    if (error_)
      return;
    pending_ = QChar();
    fresh_ = true;
    Accept();
    return;
  } else {
    return;
  }
  display_->setText(QString(entry_).replace(u'.', FormatSettings.DecimalSeparator));
}

void TJvCalculatorPopup::keyPressEvent(QKeyEvent *event) {
  switch (event->key()) {
  case Qt::Key_Escape: hide(); return;
  case Qt::Key_Return:
  case Qt::Key_Enter: Press(u'='); return;
  case Qt::Key_Backspace: Press(u'<'); return;
  case Qt::Key_Delete: Press(u'C'); return;
  default: break;
  }
  const QString text = event->text();
  if (text.size() == 1 && QStringLiteral("0123456789.,+-*/=").contains(text[0]))
    Press(text[0]);
  else
    QWidget::keyPressEvent(event);
}
