#pragma once
// Plain panels and the gradient background.

#include "Controls.h"
#include "Types.h"

#include <QWidget>

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public QWidget, public TAlignParent {
public:
  explicit TPanel(QWidget *parent);

  void SetBevelOuter(TBevelCut bevel);
  void SetBorderWidth(int width);
  // With ParentBackground on, the panel paints nothing of its own.
  void SetParentBackground(bool parentBackground);
  void SetColor(TColor color);

  QRect AlignRect() const override;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TBevelCut bevelOuter_ = bvRaised;
  int borderWidth_ = 0;
  bool parentBackground_ = true;
  TColor color_ = clBtnFace;
};

enum TGradStyle { grHorizontal, grVertical };

class TJvGradient : public QWidget {
public:
  explicit TJvGradient(QWidget *parent);
  void SetStyle(TGradStyle style);
  void SetStartColor(TColor color);
  void SetEndColor(TColor color);
  void SetSteps(int steps);

  // The colour of band `index` of `steps`, from start to end.
  static QColor BandColor(QColor start, QColor end, int index, int steps);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  TGradStyle style_ = grVertical;
  TColor startColor_ = clBlue;
  TColor endColor_ = clBlack;
  int steps_ = 100;
};
