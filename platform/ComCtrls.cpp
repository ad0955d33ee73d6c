// The track bar: its look, and every scroll of the user's notified.

#include "ComCtrls.h"

#include "Guard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {
// With an 11-pixel thumb, kThumbWidth / 2 is 5, so thumb centres run from 13 pixels in at the left
// to 14 pixels in at the right.
constexpr int kMargin = 8; // channel inset from each end
constexpr int kThumbWidth = 11;
constexpr int kThumbTop = 2;
constexpr int kThumbHeight = 18;
constexpr int kChannelTop = 8;
constexpr int kChannelHeight = 5;
constexpr int kTickTop = 22;
// Held paging moves once at the press, again after 300 ms, then every 100 ms.
constexpr int kRepeatDelay = 300;
constexpr int kRepeatInterval = 100;
constexpr int kWheelNotch = 120; // angle delta of one notch of a mouse wheel
} // namespace

TTrackBar::TTrackBar(QWidget *parent) : QAbstractSlider(parent) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  // Defaults: positions 0 to 10, arrows move 1, paging moves 2.
  setRange(0, 10);
  setSingleStep(1);
  setPageStep(2);
}

// A change made by the program: clamped to the range, silent when nothing changes, and OnChange
// runs outside Guard, so a handler's exception reaches the caller.
void TTrackBar::SetPosition(int position) {
  position = std::clamp(position, minimum(), maximum());
  if (position == value())
    return;
  setValue(position);
  if (OnChange)
    OnChange(this);
}

// Stored unclamped; the band is clamped to the range only when painted.
void TTrackBar::SetSelStart(int position) {
  selStart_ = position;
  update();
}

void TTrackBar::SetSelEnd(int position) {
  selEnd_ = position;
  update();
}

void TTrackBar::SetFrequency(int frequency) {
  // At least 1, so the automatic tick loop always advances.
  frequency_ = std::max(1, frequency);
  update();
}

void TTrackBar::SetTickStyle(TTickStyle style) {
  tickStyle_ = style;
  update();
}

// Notifies even when the value did not change, so a release or repeated key at an end still calls
// OnChange, inside Guard.
void TTrackBar::UserScroll(int position) {
  setValue(std::clamp(position, minimum(), maximum()));
  Guard([this] {
    if (OnChange)
      OnChange(this);
  });
}

// Rounds to the nearest pixel: width 100 and range 0..10 give left 13, right 86, and position 5
// maps to 13 + (5*73 + 5)/10 = 50.
int TTrackBar::PositionToX(int position) const {
  const int left = kMargin + kThumbWidth / 2, right = width() - 1 - kMargin - kThumbWidth / 2;
  const int span = std::max(1, maximum() - minimum());
  return left + int((qint64(position - minimum()) * (right - left) + span / 2) / span);
}

// Inverse of PositionToX with the same rounding: x 50 gives offset 37 and (37*10 + 36)/73 = 5; x
// outside the channel clamps to an end.
int TTrackBar::XToPosition(int x) const {
  const int left = kMargin + kThumbWidth / 2, right = width() - 1 - kMargin - kThumbWidth / 2;
  // A window too narrow for a channel maps every x to the minimum.
  if (right <= left)
    return minimum();
  const qint64 span = maximum() - minimum();
  const qint64 offset = std::clamp(x - left, 0, right - left);
  return minimum() + int((offset * span + (right - left) / 2) / (right - left));
}

QRect TTrackBar::ThumbRect() const {
  const int x = PositionToX(value());
  return QRect(x - kThumbWidth / 2, kThumbTop, kThumbWidth, kThumbHeight);
}

QRect TTrackBar::ChannelRect() const { return QRect(kMargin, kChannelTop, width() - 2 * kMargin, kChannelHeight); }

// Range 0..10 with frequency 3 and tsAuto gives 0, 3, 6, 9, 10; other styles give only the ends,
// one tick when minimum equals maximum.
QList<int> TTrackBar::TickPositions() const {
  QList<int> ticks;
  if (tickStyle_ == tsNone)
    return ticks;
  ticks.append(minimum());
  if (tickStyle_ == tsAuto)
    for (int p = minimum() + frequency_; p < maximum(); p += frequency_)
      ticks.append(p);
  if (maximum() != minimum())
    ticks.append(maximum());
  return ticks;
}

void TTrackBar::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // Channel, sunken.
  const QRect channel = ChannelRect();
  painter.fillRect(channel, ColorToQColor(clWindow));
  // Dark top and left edges with light bottom and right edges make the channel look sunken.
  painter.setPen(ColorToQColor(clBtnShadow));
  painter.drawLine(channel.topLeft(), channel.topRight());
  painter.drawLine(channel.topLeft(), channel.bottomLeft());
  painter.setPen(ColorToQColor(clBtnHighlight));
  painter.drawLine(channel.bottomLeft(), channel.bottomRight());
  painter.drawLine(channel.topRight(), channel.bottomRight());
  // The band from SelStart to SelEnd.
  if (selEnd_ > selStart_) {
    const int from = PositionToX(std::clamp(selStart_, minimum(), maximum()));
    const int to = PositionToX(std::clamp(selEnd_, minimum(), maximum()));
    painter.fillRect(QRect(from, channel.top() + 1, to - from + 1, channel.height() - 2), ColorToQColor(clHighlight));
  }
  // Ticks below.
  painter.setPen(ColorToQColor(clWindowText));
  const QList<int> ticks = TickPositions();
  for (int i = 0; i < ticks.size(); ++i) {
    const int x = PositionToX(ticks[i]);
    // The first and last ticks are one pixel longer than the ones between.
    const bool end = i == 0 || i == ticks.size() - 1;
    painter.drawLine(x, kTickTop, x, kTickTop + (end ? 3 : 2));
  }
  // Thumb pointing down.
  const QRect t = ThumbRect();
  QPainterPath thumb;
  thumb.moveTo(t.left(), t.top());
  thumb.lineTo(t.right(), t.top());
  // A pentagon: square top, sides down to 5 pixels above the bottom, then slanting to a point at
  // the centre.
  thumb.lineTo(t.right(), t.bottom() - kThumbWidth / 2);
  thumb.lineTo(t.center().x(), t.bottom());
  thumb.lineTo(t.left(), t.bottom() - kThumbWidth / 2);
  thumb.closeSubpath();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The thumb shows lighter while dragged.
  painter.fillPath(thumb, ColorToQColor(isSliderDown() ? clBtnHighlight : clBtnFace));
  painter.setPen(ColorToQColor(clBtnShadow));
  painter.drawPath(thumb);
  if (hasFocus()) {
    painter.setPen(QPen(ColorToQColor(clWindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void TTrackBar::keyPressEvent(QKeyEvent *event) {
  int target;
  switch (event->key()) {
  case Qt::Key_Left:
  // Up lowers the value like Left, and Down raises it like Right.
  case Qt::Key_Up: target = value() - singleStep(); break;
  case Qt::Key_Right:
  case Qt::Key_Down: target = value() + singleStep(); break;
  case Qt::Key_PageUp: target = value() - pageStep(); break;
  case Qt::Key_PageDown: target = value() + pageStep(); break;
  case Qt::Key_Home: target = minimum(); break;
  case Qt::Key_End: target = maximum(); break;
  // Other keys are ignored, so they pass on to the parent.
  default: event->ignore(); return;
  }
  event->accept();
  UserScroll(target);
}

void TTrackBar::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  setFocus(Qt::MouseFocusReason);
  const QPoint at = event->position().toPoint();
  if (ThumbRect().contains(at)) {
    dragging_ = true;
    // The offset keeps the thumb from jumping to the cursor when the drag begins.
    dragOffset_ = at.x() - PositionToX(value());
    setSliderDown(true);
    update();
    return;
  }
  paging_ = true;
  pageTargetX_ = at.x();
  // Pages once at once; the repeat timer pages again while the button is held.
  PageTowards(pageTargetX_);
  repeat_.start(kRepeatDelay, this);
}

void TTrackBar::mouseMoveEvent(QMouseEvent *event) {
  if (!dragging_)
    return;
  const int position = XToPosition(int(event->position().x()) - dragOffset_);
  if (position != value())
    UserScroll(position);
}

void TTrackBar::mouseReleaseEvent(QMouseEvent *event) {
  // A release that began no drag or paging, or another button, is ignored.
  if (event->button() != Qt::LeftButton || (!dragging_ && !paging_))
    return;
  repeat_.stop();
  const bool wasDragging = dragging_;
  dragging_ = paging_ = false;
  if (wasDragging) {
    setSliderDown(false);
    update();
  }
  // The end of a drag or of paging is a notification of its own.
  UserScroll(value());
}

void TTrackBar::PageTowards(int x) {
  const int thumbX = PositionToX(value());
  // Paging stops once the thumb covers the click point, so holding the button brings the thumb
  // under the cursor.
  if (x == thumbX || ThumbRect().contains(x, ThumbRect().center().y()))
    return;
  UserScroll(x < thumbX ? value() - pageStep() : value() + pageStep());
}

void TTrackBar::timerEvent(QTimerEvent *event) {
  // Only the repeat timer is handled here; other timers go to the base slider.
  if (event->timerId() != repeat_.timerId())
    return QAbstractSlider::timerEvent(event);
  // After the first 300 ms delay, restarting with the interval makes later repeats come every 100
  // ms.
  repeat_.start(kRepeatInterval, this);
  if (paging_)
    PageTowards(pageTargetX_);
}

void TTrackBar::wheelEvent(QWheelEvent *event) {
  const int delta = event->angleDelta().y();
  if (delta == 0)
    return;
  event->accept();
  // One line per notch of the wheel; a touchpad's finer steps add up to
  // notches instead of each moving a line.
  wheelDelta_ += delta;
  // Three touchpad events of 40 add up to one step on the third; a delta of 250 gives two steps
  // and keeps 10 for later.
  while (std::abs(wheelDelta_) >= kWheelNotch) {
    const int notch = wheelDelta_ > 0 ? kWheelNotch : -kWheelNotch;
    wheelDelta_ -= notch;
    // A wheel turned away from the user gives a positive delta and lowers the value, like the Up
    // key.
    UserScroll(notch > 0 ? value() - singleStep() : value() + singleStep());
  }
}
