#pragma once
// The track bar: a horizontal slider with a highlighted band on its channel
// and tick marks below.

#include "Types.h"

#include <QAbstractSlider>
#include <QBasicTimer>

enum TTickStyle { tsNone, tsAuto, tsManual };

class TTrackBar : public QAbstractSlider {
public:
  explicit TTrackBar(QWidget *parent);

  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  void SetMin(int min) { setMinimum(min); }
  void SetMax(int max) { setMaximum(max); }
  int Position() const { return value(); }
  // Held to Min..Max; runs OnChange only when the position changes.
  void SetPosition(int position);
  int LineSize() const { return singleStep(); }
  void SetLineSize(int size) { setSingleStep(size); }
  int PageSize() const { return pageStep(); }
  void SetPageSize(int size) { setPageStep(size); }
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  void SetSelStart(int position);
  void SetSelEnd(int position);
  int Frequency() const { return frequency_; }
  void SetFrequency(int frequency);
  TTickStyle TickStyle() const { return tickStyle_; }
  void SetTickStyle(TTickStyle style);
  // Stored, never shown: the window shows no hints.
  QString Hint() const { return hint_; }
  void SetHint(const QString &hint) { hint_ = hint; }

  // The x of the thumb's centre for a position, and the positions of the
  // drawn ticks.
  int PositionToX(int position) const;
  int XToPosition(int x) const;
  QRect ThumbRect() const;
  QRect ChannelRect() const;
  QList<int> TickPositions() const;

  TNotifyEvent OnChange;

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void timerEvent(QTimerEvent *event) override;

private:
  // A scroll notification from the user: moves to `position` (held to the
  // range) and runs OnChange, also when the position stays the same.
  void UserScroll(int position);
  void PageTowards(int x);

  int selStart_ = 0;
  int selEnd_ = 0;
  int frequency_ = 1;
  TTickStyle tickStyle_ = tsAuto;
  QString hint_;
  bool dragging_ = false;
  bool paging_ = false;
  int dragOffset_ = 0;
  int pageTargetX_ = 0;
  int wheelDelta_ = 0; // the wheel's turn not yet a whole notch
  QBasicTimer repeat_;
};
