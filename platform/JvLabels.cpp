// The labels: caption and font, the pointer and clicks, the link label's
// markup.

#include "JvLabels.h"

#include "Guard.h"

#include <QApplication>
#include <QMouseEvent>

TCustomLabel::TCustomLabel(QWidget *parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  setFocusPolicy(Qt::NoFocus);
}

void TCustomLabel::SetCaption(const QString &caption) {
  if (caption_ == caption)
    return;
  caption_ = caption;
  setText(Shown(caption));
}

void TCustomLabel::SetFont(const TFont &font) {
  font_ = font;
  setFont(font.ToQFont());
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ColorToQColor(font.Color));
  setPalette(p);
}

void TCustomLabel::SetFontStyle(TFontStyles style) {
  if (font_.Style == style)
    return;
  font_.Style = style;
  setFont(font_.ToQFont());
  updateGeometry();
  update();
}

void TCustomLabel::SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }

TJvLabel::TJvLabel(QWidget *parent) : TCustomLabel(parent) {}

void TJvLabel::enterEvent(QEnterEvent *) {
  // Once per stay of the pointer, and only while enabled and while a window
  // of the program is active.
  if (entered_ || !isEnabled() || !QApplication::activeWindow())
    return;
  entered_ = true;
  Guard([this] {
    if (OnMouseEnter)
      OnMouseEnter(this);
  });
}

void TJvLabel::leaveEvent(QEvent *) {
  if (!entered_)
    return;
  entered_ = false;
  Guard([this] {
    if (OnMouseLeave)
      OnMouseLeave(this);
  });
}

void TJvLabel::mousePressEvent(QMouseEvent *event) { click_.Press(event); }

// The second press of a double click makes no second click.
void TJvLabel::mouseDoubleClickEvent(QMouseEvent *) { click_.Cancel(); }

void TJvLabel::mouseReleaseEvent(QMouseEvent *event) { click_.Release(this, event, OnClick); }

TJvLinkLabel::TJvLinkLabel(QWidget *parent) : TCustomLabel(parent) {}

// A click on the line is the line's own: it does not reach the panel beneath.
void TJvLinkLabel::mousePressEvent(QMouseEvent *event) { event->accept(); }
void TJvLinkLabel::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void TJvLinkLabel::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

QString TJvLinkLabel::PlainText(const QString &caption) {
  QString text;
  text.reserve(caption.size());
  bool inTag = false;
  for (QChar c : caption) {
    if (inTag) {
      inTag = c != u'>';
      continue;
    }
    if (c == u'<')
      inTag = true;
    else if (c != u'\r' && c != u'\n')
      text.append(c);
  }
  return text;
}
