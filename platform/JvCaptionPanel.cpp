// The caption panel: its bar, icon and caption buttons, and when it takes
// the keyboard.

#include "JvCaptionPanel.h"

#include "Guard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
QString NameOf(TJvCapBtnStyle style) { return style == capClose ? QStringLiteral("Fermer") : QStringLiteral("Aide"); }

// A small flat button of the caption bar with a drawn glyph.
class CaptionButtonWidget : public QAbstractButton {
public:
  // Caption buttons never take the focus, so a click on one leaves the keyboard where it was.
  // WA_Hover makes entering and leaving repaint the button, which its hot look needs.
  CaptionButtonWidget(TJvCapBtnStyle style, QWidget *parent) : QAbstractButton(parent), style_(style) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(NameOf(style));
  }
  // When true, the frame shows only while the button is under the mouse or pressed; the panel sets
  // it on creation and in SetFlatButtons.
  bool flat = true;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    const QRect r = rect();
    const bool hot = underMouse() || isDown();
    // The face covers the whole button; the frame's lines run on its edge.
    painter.fillRect(r, ColorToQColor(clBtnFace));
    // Raised look: light top and left edges, shadow bottom and right; while pressed the two
    // colours swap and the button looks sunken.
    if (!flat || hot) {
      painter.setPen(ColorToQColor(isDown() ? clBtnShadow : clBtnHighlight));
      painter.drawLine(r.topLeft(), r.topRight());
      painter.drawLine(r.topLeft(), r.bottomLeft());
      painter.setPen(ColorToQColor(isDown() ? clBtnHighlight : clBtnShadow));
      painter.drawLine(r.bottomLeft(), r.bottomRight());
      painter.drawLine(r.topRight(), r.bottomRight());
    }
    painter.setPen(QPen(Qt::black, 1.6));
    painter.setRenderHint(QPainter::Antialiasing);
    // The cross is drawn in a box inset 5 px at the sides and 4 px at top and bottom: on the 18×16
    // button that is an 8×8 square from (5,4) to (13,12). The help glyph is centred on the whole
    // button instead.
    const QRectF g = QRectF(r).adjusted(5, 4, -5, -4);
    switch (style_) {
    case capClose:
      painter.drawLine(g.topLeft(), g.bottomRight());
      painter.drawLine(g.bottomLeft(), g.topRight());
      break;
    case capHelp: {
      QFont font = painter.font();
      font.setPixelSize(12);
      font.setBold(true);
      painter.setFont(font);
      painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    }
  }

private:
  TJvCapBtnStyle style_;
};
} // namespace

TJvCaptionPanel::TJvCaptionPanel(QWidget *parent) : QWidget(parent) {
  captionFont_.Style = fsBold;
  captionFont_.Height = -13;
  captionFont_.Color = clWhite;
}

void TJvCaptionPanel::SetCaption(const QString &caption) {
  if (caption_ == caption)
    return;
  caption_ = caption;
  setAccessibleDescription(caption);
  update();
}

void TJvCaptionPanel::SetCaptionColor(TColor color) {
  if (captionColor_ == color)
    return;
  captionColor_ = color;
  update();
}

void TJvCaptionPanel::SetCaptionFont(const TFont &font) {
  if (captionFont_ == font)
    return;
  captionFont_ = font;
  update();
}

void TJvCaptionPanel::SetIcon(const QPixmap &icon) {
  icon_ = icon;
  update();
}

// Deletes the previous buttons before building the new ones, so each call replaces the whole set.
// Each button's click lambda keeps its own style and runs OnButtonClick inside Guard.
void TJvCaptionPanel::SetButtons(std::initializer_list<TJvCapBtnStyle> buttons) {
  for (auto &entry : buttons_)
    delete entry.second;
  buttons_.clear();
  for (TJvCapBtnStyle style : buttons) {
    auto *button = new CaptionButtonWidget(style, this);
    button->flat = flatButtons_;
    QObject::connect(button, &QAbstractButton::clicked, this, [this, style] {
      Guard([this, style] {
        if (OnButtonClick)
          OnButtonClick(this, style);
      });
    });
    buttons_.append({style, button});
  }
  PlaceButtons();
}

// The value is kept for buttons built later by SetButtons, and is also pushed to those already
// shown.
void TJvCaptionPanel::SetFlatButtons(bool flat) {
  flatButtons_ = flat;
  for (auto &entry : buttons_)
    static_cast<CaptionButtonWidget *>(entry.second)->flat = flat;
  update();
}

void TJvCaptionPanel::SetColor(TColor color) {
  color_ = color;
  update();
}

// The panel takes the keyboard by Tab and by a click on its own body, never
// by a click on one of its caption buttons or controls.
void TJvCaptionPanel::SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus); }

QAbstractButton *TJvCaptionPanel::CaptionButton(TJvCapBtnStyle style) const {
  for (const auto &entry : buttons_)
    if (entry.first == style)
      return entry.second;
  return nullptr;
}

// The bar is inset 1 px on each side and at the top, inside the panel's frame line.
QRect TJvCaptionPanel::CaptionRect() const { return QRect(1, kCaptionTop, width() - 2, kCaptionHeight); }

// For a 200×100 panel this gives QRect(1, 24, 192, 69): the client area starts 24 px down, under
// the bar and one more pixel.
QRect TJvCaptionPanel::AlignRect() const {
  // The client area starts under the caption bar and keeps the frame's
  // inner margins.
  return QRect(1, kCaptionTop + kCaptionHeight + 1, width() - 8, height() - (kCaptionTop + kCaptionHeight + 1) - 7);
}

// With a 200 px wide panel, the bar's right edge is 198, so right starts at 196. The first button
// sits at x 179, y 4, and the next one at x 159, leaving a 2 px gap between buttons.
void TJvCaptionPanel::PlaceButtons() {
  // Close outermost at the right end, each next button to its left.
  const QRect bar = CaptionRect();
  const int w = 18, h = 16;
  int right = bar.right() - 2;
  for (auto &entry : buttons_) {
    entry.second->setGeometry(right - w + 1, bar.top() + (bar.height() - h) / 2, w, h);
    entry.second->show();
    right -= w + 2;
  }
}

// Buttons are placed from the new width first; then the controls are aligned inside the client
// rectangle below the bar.
void TJvCaptionPanel::resizeEvent(QResizeEvent *) {
  PlaceButtons();
  AlignControls(this, AlignRect());
}

// The frame rectangle is shrunk by one pixel so that its right and bottom lines fall inside the
// widget. Caption text starts 4 px into the bar, or after the 16 px icon and a 4 px gap when an
// icon is set.
void TJvCaptionPanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorToQColor(color_));
  painter.setPen(ColorToQColor(clBtnShadow));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect bar = CaptionRect();
  painter.fillRect(bar, ColorToQColor(captionColor_));
  int textLeft = bar.left() + 4;
  if (!icon_.isNull()) {
    const QPixmap icon = icon_.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(bar.left() + 3, bar.top() + (bar.height() - 16) / 2, icon);
    textLeft = bar.left() + 3 + 16 + 4;
  }
  painter.setFont(captionFont_.ToQFont());
  painter.setPen(ColorToQColor(captionFont_.Color));
  const QRect textRect(textLeft, bar.top(), bar.right() - textLeft, bar.height());
  painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, caption_);
  // With the focus, a dotted frame is drawn around the caption text's bounds, widened by 2 px on
  // the left and 1 px on the right.
  if (hasFocus()) {
    const QRect text = painter.boundingRect(textRect, Qt::AlignVCenter | Qt::AlignLeft, caption_);
    painter.setPen(QPen(ColorToQColor(captionFont_.Color), 1, Qt::DotLine));
    painter.drawRect(text.adjusted(-2, 0, 1, 0));
  }
}

// A press over a child widget is ignored here, so it neither counts toward a click nor moves the
// focus. A press on the body takes the focus whenever the panel allows focus at all.
void TJvCaptionPanel::mousePressEvent(QMouseEvent *event) {
  // A press that a control inside left unhandled comes up here too.
  if (childAt(event->position().toPoint()))
    return;
  click_.Press(event);
  if (focusPolicy() != Qt::NoFocus)
    setFocus(Qt::MouseFocusReason);
}

void TJvCaptionPanel::mouseReleaseEvent(QMouseEvent *event) { click_.Release(this, event, OnClick); }

// Repaints on every focus change so that the dotted caption frame appears or disappears.
void TJvCaptionPanel::focusInEvent(QFocusEvent *) { update(); }
void TJvCaptionPanel::focusOutEvent(QFocusEvent *) { update(); }
