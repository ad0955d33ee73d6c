// The LED: its colours, its blink timer, and what accessibility tools read
// of it.

#include "JvLED.h"

#include "Guard.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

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
  setAttribute(Qt::WA_TranslucentBackground);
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
  update();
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
  update();
}

void TJvLED::SetColorOff(TColor color) {
  if (colorOff_ == color)
    return;
  colorOff_ = color;
  update();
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

void TJvLED::paintEvent(QPaintEvent *) {
  QPainter painter(this);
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
