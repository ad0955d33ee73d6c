// The LED: its colours, its blink timer, and what accessibility tools read
// of it.

#include "JvLED.h"

#include "Guard.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {
// What a screen reader or an outside tool reads of a lamp, asked for only
// when read, so that blinking costs nothing.
class LampAccessible : public QAccessibleWidget {
public:
  explicit LampAccessible(TJvLED *led) : QAccessibleWidget(led, QAccessible::Indicator) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description)
      return QAccessibleWidget::text(kind);
    const auto *led = static_cast<const TJvLED *>(widget());
    return QStringLiteral("%1, %2").arg(led->Status() ? QStringLiteral("allumé") : QStringLiteral("éteint"),
                                        led->Active() ? QStringLiteral("clignotant") : QStringLiteral("fixe"));
  }

  static QAccessibleInterface *For(const QString &, QObject *object) {
    if (auto *led = dynamic_cast<TJvLED *>(object))
      return new LampAccessible(led);
    return nullptr;
  }
};
// A lamp is rendering its parent for its backdrop: that paint is no
// repaint of the parent, for this lamp or its siblings.
bool takingBackdrop = false;
} // namespace

TJvLED::TJvLED(QWidget *parent) : QWidget(parent) {
  // A blink never comes early: a coarse timer may fire up to 5 % before its
  // time, and a periodic one makes up for a late tick with a short interval.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  timer_.setInterval(1000);
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    Guard([this] { Blink(); });
    if (active_)
      timer_.start();
  });
  if (parent)
    parent->installEventFilter(this);
  static const bool described = [] {
    QAccessible::installFactory(&LampAccessible::For);
    return true;
  }();
  Q_UNUSED(described);
}

void TJvLED::SetStatus(bool status) {
  if (status_ == status)
    return;
  status_ = status;
  UpdateLamp();
}

void TJvLED::SetActive(bool active) {
  if (active_ == active)
    return;
  active_ = active;
  if (active)
    timer_.start();
  else
    timer_.stop();
}

void TJvLED::SetInterval(int interval) {
  if (timer_.interval() == interval)
    return;
  timer_.setInterval(interval); // restarts a running timer
}

void TJvLED::SetColorOn(TColor color) {
  if (colorOn_ == color)
    return;
  colorOn_ = color;
  frames_[1] = QImage();
  UpdateLamp();
}

void TJvLED::SetColorOff(TColor color) {
  if (colorOff_ == color)
    return;
  colorOff_ = color;
  frames_[0] = QImage();
  UpdateLamp();
}

void TJvLED::Blink() {
  // The program has one window: the application is minimised when it is.
  if (window()->isMinimized())
    return;
  SetStatus(!status_);
}

void TJvLED::mousePressEvent(QMouseEvent *event) { event->accept(); }
void TJvLED::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void TJvLED::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

void TJvLED::UpdateLamp() {
  lampOnly_ = true;
  update();
}

bool TJvLED::event(QEvent *event) {
  if (event->type() == QEvent::ParentAboutToChange && parentWidget())
    parentWidget()->removeEventFilter(this);
  else if (event->type() == QEvent::ParentChange && parentWidget())
    parentWidget()->installEventFilter(this);
  return QWidget::event(event);
}

bool TJvLED::eventFilter(QObject *watched, QEvent *event) {
  // The parent repainting may have changed what lies beneath. Its paint
  // leaves out an opaque lamp's square, and may even come after the lamp's
  // own in the same frame, so that lamp repaints over a fresh backdrop; a
  // see-through lamp is repainted with its parent anyway.
  if (event->type() == QEvent::Paint && watched == parentWidget() && !takingBackdrop) {
    backdropStale_ = true;
    if (testAttribute(Qt::WA_OpaquePaintEvent))
      update();
  }
  return false;
}

// Renders the parent alone over the lamp's place. The lamp paints opaquely
// only where that covers every pixel and no sibling lies beneath; elsewhere
// it stays see-through and whatever is behind it repaints with it.
void TJvLED::TakeBackdrop() {
  backdropStale_ = false;
  QWidget *parent = parentWidget();
  const qreal ratio = devicePixelRatioF();
  backdrop_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  backdrop_.setDevicePixelRatio(ratio);
  backdrop_.fill(Qt::transparent);
  bool covered = parent != nullptr;
  if (parent) {
    takingBackdrop = true;
    parent->render(&backdrop_, QPoint(), QRegion(geometry()), {});
    takingBackdrop = false;
    for (int y = 0; covered && y < backdrop_.height(); ++y) {
      const auto *line = reinterpret_cast<const QRgb *>(backdrop_.constScanLine(y));
      covered = std::all_of(line, line + backdrop_.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    for (QObject *child : parent->children()) {
      if (child == this)
        break;
      auto *sibling = qobject_cast<QWidget *>(child);
      if (sibling && !sibling->isWindow() && sibling->isVisible() && sibling->geometry().intersects(geometry()))
        covered = false;
    }
  }
  if (covered != testAttribute(Qt::WA_OpaquePaintEvent)) {
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
    // What shows through was not painted beneath this time.
    if (!covered)
      update();
  }
}

void TJvLED::paintEvent(QPaintEvent *) {
  if (!lampOnly_ || backdropStale_ || backdrop_.size() != size() * devicePixelRatioF()) {
    TakeBackdrop();
    frames_[0] = frames_[1] = QImage();
  }
  lampOnly_ = false;
  QPainter painter(this);
  if (!testAttribute(Qt::WA_OpaquePaintEvent)) {
    DrawLamp(painter);
    return;
  }
  // Over a backdrop of its own, each look is drawn once; a blink shows the
  // other one.
  QImage &frame = frames_[status_ ? 1 : 0];
  if (frame.isNull()) {
    frame = backdrop_.copy();
    QPainter framePainter(&frame);
    DrawLamp(framePainter);
  }
  painter.drawImage(0, 0, frame);
}

void TJvLED::DrawLamp(QPainter &painter) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor base = ColorToQColor(status_ ? colorOn_ : colorOff_);
  const int side = std::min(width(), height());
  const QRectF lamp =
      QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side).adjusted(1.5, 1.5, -1.5, -1.5);
  painter.setPen(QPen(base.darker(200), 1));
  painter.setBrush(base);
  painter.drawEllipse(lamp);
  // A small highlight gives the lamp its round look without hiding its colour.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 110));
  painter.drawEllipse(QRectF(lamp.left() + lamp.width() * 0.22, lamp.top() + lamp.height() * 0.18, lamp.width() * 0.3,
                             lamp.height() * 0.25));
}
