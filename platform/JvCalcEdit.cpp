// The calculator edit: text and value, what the user may bring in, the
// display without the focus, and the drop-down calculator.

#include "JvCalcEdit.h"

#include "Guard.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {
bool KeepsMode(Qt::FocusReason reason) {
  // A menu, a popup or another window taking the keyboard for a while does
  // not take the focus from the edit within its window.
  return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// The number check that every change of the line edit's text goes through
// (a key, a paste, an input method, undo and redo, an accessibility tool):
// a refused change leaves the text as it was. It never rewrites a text, which
// would lose the undo history: what a change brings is put right before it
// reaches the line edit.
class NumberCheck : public QValidator {
public:
  explicit NumberCheck(TJvCalcEdit *edit, std::function<bool(const QString &)> admits)
      : QValidator(edit), admits_(std::move(admits)) {}
  State validate(QString &text, int &) const override { return admits_(text) ? Acceptable : Invalid; }

private:
  std::function<bool(const QString &)> admits_;
};

// A blank that may group digits: any Unicode space, and the locale's
// thousands separator (a comma in English).
bool IsGroupMark(QChar c, const TFormatSettings &settings) {
  return c.category() == QChar::Separator_Space || c == settings.ThousandSeparator;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Whether the number in a text, once its group marks are gone, fits in a
// double; a text without a digit is a number in the making and fits.
bool FitsADouble(const QString &text, const TFormatSettings &settings) {
  QString plain;
  plain.reserve(text.size());
  bool digits = false;
  for (QChar c : text) {
    if (IsGroupMark(c, settings))
      continue;
    digits = digits || IsDigit(c);
    plain.append(c);
  }
  double value = 0.0;
  return !digits || TryTextToFloat(plain, value, settings);
}

// Sets which rule the number check applies for the time of one event.
class SourceScope {
public:
  SourceScope(TJvCalcEdit::TChangeSource &source, TJvCalcEdit::TChangeSource now) : source_(source) { source_ = now; }
  ~SourceScope() { source_ = TJvCalcEdit::TChangeSource::Other; }

private:
  TJvCalcEdit::TChangeSource &source_;
};
} // namespace

TJvCalcEdit::TJvCalcEdit(QWidget *parent) : QLineEdit(parent) {
  setValidator(new NumberCheck(this, [this](const QString &text) { return Admits(text); }));
  // The edit takes no drops.
  setAcceptDrops(false);
  button_ = new QToolButton(this);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setCursor(Qt::ArrowCursor);
  button_->setArrowType(Qt::DownArrow);
  button_->setAccessibleName(QStringLiteral("Calculatrice"));
  setTextMargins(0, 0, ButtonWidth(), 0);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { DropDown(); });
  QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { TextChanged(text); });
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

QString TJvCalcEdit::Inserted(const QString &text, const TFormatSettings &settings) {
  return WithDecimalSeparator(text.trimmed(), settings);
}

bool TJvCalcEdit::AcceptsTyped(const QString &text, const TFormatSettings &settings) {
  // [+|-]digits[separator[digit[digit]]], group marks anywhere (a key
  // brings none, but one may delete the digit beside one). A scan, not a
  // pattern: it runs on every key.
  bool first = true;
  int decimals = -1; // none until the decimal separator
  for (QChar c : text) {
    if (IsGroupMark(c, settings))
      continue;
    if (IsDigit(c)) {
      if (decimals >= 0 && ++decimals > 2)
        return false;
    } else if (c == settings.DecimalSeparator && decimals < 0) {
      decimals = 0;
    } else if (!((c == u'+' || c == u'-') && first)) {
      return false;
    }
    first = false;
  }
  return FitsADouble(text, settings);
}

bool TJvCalcEdit::AcceptsBrought(const QString &text, const TFormatSettings &settings) {
  // [+|-]digits[separator digits], where group marks stand only between two
  // digits; any part may still be missing, as in a text being typed, which
  // undo may bring back.
  bool decimal = false;
  bool afterDigit = false; // the last character that was no group mark is a digit
  bool inGroupMarks = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      afterDigit = true;
      inGroupMarks = false;
    } else if (IsGroupMark(c, settings)) {
      if (!afterDigit)
        return false;
      inGroupMarks = true;
    } else if (inGroupMarks) {
      return false;
    } else if (c == settings.DecimalSeparator && !decimal) {
      decimal = true;
      afterDigit = false;
    } else if (!((c == u'+' || c == u'-') && i == 0)) {
      return false;
    } else {
      afterDigit = false;
    }
  }
  return !inGroupMarks && FitsADouble(text, settings);
}

std::optional<QString> TJvCalcEdit::TakenText(const QString &before, const QString &after, TChangeSource source,
                                              const TFormatSettings &settings) {
  if (source == TChangeSource::Key)
    return AcceptsTyped(after, settings) ? std::optional<QString>(after) : std::nullopt;
  // What the change inserted lies between what the two texts share at their
  // start and at their end.
  const qsizetype shortest = std::min(before.size(), after.size());
  qsizetype start = 0;
  while (start < shortest && before[start] == after[start])
    ++start;
  qsizetype end = 0;
  while (end < shortest - start && before[before.size() - 1 - end] == after[after.size() - 1 - end])
    ++end;
  // Text taken away by the menu's cut or delete, or by a tool, may go where
  // its key could take it away.
  if (start + end == after.size() && AcceptsTyped(after, settings))
    return after;
  const QString taken =
      after.left(start) + Inserted(after.mid(start, after.size() - start - end), settings) + after.right(end);
  return AcceptsBrought(taken, settings) ? std::optional<QString>(taken) : std::nullopt;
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

bool TJvCalcEdit::Admits(const QString &text) const {
  // The edit's own writes need no check.
  return showing_ || TakenText(shown_, text, source_).has_value();
}

void TJvCalcEdit::TextChanged(const QString &text) {
  if (showing_) {
    shown_ = text;
    return;
  }
  // Every change the line edit lets through was checked, except one made
  // by a call that sets its text directly (an accessibility tool's set or
  // insert): that one is checked here, and put right or undone.
  const std::optional<QString> taken = TakenText(shown_, text, source_);
  if (!taken || *taken == shown_) {
    ShowText(shown_);
    return;
  }
  ShowText(*taken);
  shown_ = *taken;
  UserChangedText(*taken);
}

void TJvCalcEdit::UserChangedText(const QString &text) {
  text_ = text;
  // Only an accessibility tool changes the text of an edit that shows its
  // display: the display then shows the new value.
  if (!editing_)
    lastValue_ = TextValue(text_);
  Guard([this] {
    if (OnChange)
      OnChange(this);
  });
  if (!editing_)
    ShowDisplay();
}

void TJvCalcEdit::Paste(QClipboard::Mode mode) {
  if (isReadOnly())
    return;
  const QString brought = QGuiApplication::clipboard()->text(mode);
  if (brought.isEmpty() && !hasSelectedText())
    return;
  insert(Inserted(brought));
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
  if (event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the X selection, where there is one.
    const bool selection = QGuiApplication::clipboard()->supportsSelection() && event->key() == Qt::Key_Insert &&
                           mods == (Qt::ControlModifier | Qt::ShiftModifier);
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // A typed "." or "," enters the decimal separator; a key that brings a
  // blank or the thousands separator is refused: grouping is the edit's own.
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && typed.front() >= u' ' && typed.front() != QChar(0x7F);
  if (printable && !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    const QString entered = WithDecimalSeparator(typed);
    if (std::any_of(entered.begin(), entered.end(), [](QChar c) { return IsGroupMark(c, FormatSettings); })) {
      event->accept();
      return;
    }
    if (entered != typed) {
      QKeyEvent key(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                    event->nativeModifiers(), entered, event->isAutoRepeat(), event->count());
      const SourceScope scope(source_, TChangeSource::Key);
      QLineEdit::keyPressEvent(&key);
      event->setAccepted(key.isAccepted());
      return;
    }
  }
  const SourceScope scope(source_, TChangeSource::Key);
  QLineEdit::keyPressEvent(event);
}

void TJvCalcEdit::inputMethodEvent(QInputMethodEvent *event) {
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent commit(event->preeditString(), event->attributes());
  commit.setCommitString(Inserted(event->commitString()), event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&commit);
  event->setAccepted(commit.isAccepted());
}

// A click, a middle-click paste or the context menu on an edit that shows its
// display (its window not yet active) works on the text, never on the
// display: a paste must not join the shown 0.
void TJvCalcEdit::mousePressEvent(QMouseEvent *event) {
  StartEditing();
  QLineEdit::mousePressEvent(event);
}

void TJvCalcEdit::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TJvCalcEdit::contextMenuEvent(QContextMenuEvent *event) {
  StartEditing();
  QMenu *menu = createStandardContextMenu();
  // Its paste (the item that shows the paste shortcut, whatever the
  // language) brings the text in as every paste does.
  const QString pasteShortcut = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction *action : menu->actions())
    if (action->text().endsWith(pasteShortcut)) {
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      QObject::connect(action, &QAction::triggered, menu, [this] { Paste(QClipboard::Clipboard); });
    }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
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
