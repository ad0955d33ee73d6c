#pragma once
// Placement of controls inside their parent, as the layout describes it:
// fixed bounds, or aligned to an edge of the parent's client area; and the
// click rule the clickable controls share.

#include "Types.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

class QMouseEvent;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Sets how a control is aligned in its parent; AlignWithMargins keeps the
// margins around it.
void SetAlign(QWidget *control, TAlign align, bool alignWithMargins = false, QMargins margins = QMargins(3, 3, 3, 3));
TAlign AlignOf(const QWidget *control);

// Stores a control's bounds as the layout gives them (parent coordinates).
void SetBounds(QWidget *control, int left, int top, int width, int height);

// A parent that places its aligned children inside its client area.
class TAlignParent {
public:
  virtual ~TAlignParent() = default;
  virtual QRect AlignRect() const = 0;
};

// Places the aligned children of parent inside rect: top, bottom, left,
// right, then client, each in creation order; alNone and alCustom stay put.
void AlignControls(QWidget *parent, const QRect &rect);

// Aligns a whole tree, parents before children.
void RealignTree(QWidget *root);

// A left-button press on a control and its release inside it make a click,
// run under the guard. A control that lets the second press of a double
// click make no second click calls Cancel for it.
class TClickRule {
public:
  void Press(const QMouseEvent *event);
  void Cancel() { pressed_ = false; }
  // Ends the press; runs onClick with the control as sender when it was a click.
  void Release(QWidget *control, const QMouseEvent *event, const TNotifyEvent &onClick);

private:
  bool pressed_ = false;
};
