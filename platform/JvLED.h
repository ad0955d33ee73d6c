#pragma once
// A round lamp, lit in ColorOn or unlit in ColorOff, that can blink by its own
// timer.

#include "Types.h"

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

class TJvLED : public QWidget {
public:
  explicit TJvLED(QWidget *parent);

  bool Status() const { return status_; }
  void SetStatus(bool status);
  // On starts a fresh interval; off stops blinking and keeps Status.
  bool Active() const { return active_; }
  void SetActive(bool active);
  int Interval() const { return timer_.interval(); }
  void SetInterval(int interval);
  TColor ColorOn() const { return colorOn_; }
  void SetColorOn(TColor color);
  TColor ColorOff() const { return colorOff_; }
  void SetColorOff(TColor color);

  // One tick of the blink timer: inverts Status unless the application is
  // minimised.
  void Blink();
  const QTimer &BlinkTimer() const { return timer_; }

protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  // A click on the lamp is the lamp's: it does not reach the panel beneath.
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  // A change of the lamp alone: the next paint reuses the backdrop.
  void UpdateLamp();
  void TakeBackdrop();
  void DrawLamp(QPainter &painter) const;

  // What the parent paints beneath the lamp, drawn first when the parent
  // covers it all, so that a blink repaints the lamp and nothing behind it.
  QImage backdrop_;
  QImage frames_[2]; // unlit and lit, over the backdrop
  bool backdropStale_ = true;
  bool lampOnly_ = false;
  // One interval at a time, each counted from the end of the last tick.
  QTimer timer_;
  bool active_ = false;
  bool status_ = true;
  TColor colorOn_ = clLime;
  TColor colorOff_ = clRed;
};
