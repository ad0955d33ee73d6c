#pragma once
// Placement of controls inside their parent, as the layout describes it:
// fixed bounds, or aligned to an edge of the parent's client area.

#include <QMargins>
#include <QRect>
#include <QWidget>

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

// Sets how a control is aligned in its parent; AlignWithMargins keeps the
// margins around it.
void SetAlign(QWidget *control, TAlign align, bool alignWithMargins = false,
              QMargins margins = QMargins(3, 3, 3, 3));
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
