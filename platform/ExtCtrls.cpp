// Plain panels and the gradient background.

#include "ExtCtrls.h"

#include <QPainter>

TPanel::TPanel(QWidget *parent) : QWidget(parent) {}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  if (bevelOuter_ == bevel)
    return;
  bevelOuter_ = bevel;
  // Setters repaint only when the value changes. SetBorderWidth does not repaint, because the
  // width only affects AlignRect at the next alignment.
  update();
}

void TPanel::SetBorderWidth(int width) { borderWidth_ = width; }

void TPanel::SetParentBackground(bool parentBackground) {
  if (parentBackground_ == parentBackground)
    return;
  parentBackground_ = parentBackground;
  update();
}

void TPanel::SetColor(TColor color) {
  if (color_ == color)
    return;
  color_ = color;
  update();
}

QRect TPanel::AlignRect() const {
  // The rectangle is inset by one pixel for any bevel but bvNone, plus the border width. For
  // example, a raised bevel with border 2 on a 100x50 panel gives (3,3) 94x44.
  const int bevel = bevelOuter_ == bvNone ? 0 : 1;
  return rect().adjusted(bevel + borderWidth_, bevel + borderWidth_, -bevel - borderWidth_, -bevel - borderWidth_);
}

void TPanel::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (!parentBackground_)
    painter.fillRect(rect(), ColorToQColor(color_));
  if (bevelOuter_ == bvNone)
    return;
  const QColor light = ColorToQColor(clBtnHighlight), dark = ColorToQColor(clBtnShadow);
  // bvLowered swaps the two colours; bvRaised and bvSpace both draw raised.
  const QColor topLeft = bevelOuter_ == bvLowered ? dark : light;
  const QColor bottomRight = bevelOuter_ == bvLowered ? light : dark;
  // Shrinking by one keeps the right and bottom lines on the last visible pixel column and row.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

// The bands cover every pixel, so Qt need not erase the background first.
TJvGradient::TJvGradient(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TJvGradient::SetStyle(TGradStyle style) {
  style_ = style;
  update();
}
void TJvGradient::SetStartColor(TColor color) {
  startColor_ = color;
  update();
}
void TJvGradient::SetEndColor(TColor color) {
  endColor_ = color;
  update();
}
void TJvGradient::SetSteps(int steps) {
  // At least one step, so paintEvent never divides by zero.
  steps_ = std::max(1, steps);
  update();
}

QColor TJvGradient::BandColor(QColor start, QColor end, int index, int steps) {
  if (steps <= 1)
    return start;
  // Linear blend with integer division: index 0 gives start and index steps-1 gives end. For
  // example, red from 0 to 255 over 100 steps gives 255*50/99 = 128 at index 50.
  auto mix = [&](int a, int b) { return a + (b - a) * index / (steps - 1); };
  return QColor(mix(start.red(), end.red()), mix(start.green(), end.green()), mix(start.blue(), end.blue()));
}

void TJvGradient::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  const QColor start = ColorToQColor(startColor_), end = ColorToQColor(endColor_);
  const int length = style_ == grVertical ? height() : width();
  for (int i = 0; i < steps_; ++i) {
    // Band edges come from cumulative division, so bands meet exactly and end at length even when
    // it is not a multiple of steps. For example, with length 250 band 0 spans 0..2 and band 1
    // spans 2..5.
    const int from = length * i / steps_, to = length * (i + 1) / steps_;
    const QRect band = style_ == grVertical ? QRect(0, from, width(), to - from) : QRect(from, 0, to - from, height());
    painter.fillRect(band, BandColor(start, end, i, steps_));
  }
}
