// Alignment of controls in their parent, and the click rule.

#include "Controls.h"

#include "Guard.h"

#include <QMouseEvent>

namespace {
// Property names under which SetAlign stores a control's alignment on the widget itself, so no
// separate table is kept.
const char *const kAlign = "_tAlign";
const char *const kWithMargins = "_tAlignWithMargins";
const char *const kMargins = "_tMargins";
} // namespace

void SetAlign(QWidget *control, TAlign align, bool alignWithMargins, QMargins margins) {
  control->setProperty(kAlign, int(align));
  control->setProperty(kWithMargins, alignWithMargins);
  // The four margins are packed into a QRect as x=left, y=top, width=right, height=bottom, and
  // AlignControls unpacks them in that same order.
  control->setProperty(kMargins, QRect(margins.left(), margins.top(), margins.right(), margins.bottom()));
}

TAlign AlignOf(const QWidget *control) {
  const QVariant value = control->property(kAlign);
  // A control never given an alignment has no such property and reads as alNone, so AlignControls
  // leaves it where it is.
  return value.isValid() ? TAlign(value.toInt()) : alNone;
}

void SetBounds(QWidget *control, int left, int top, int width, int height) {
  control->setGeometry(left, top, width, height);
}

void AlignControls(QWidget *parent, const QRect &rect) {
  QRect free = rect;
  // Each pass takes its children from the free rectangle that is left over, and each edge child
  // shrinks it. For example, with rect 0,0 200x100 and a top child 20 high with margins of 3, the
  // child gets (3,3) 194x20 and free starts at y 26.
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (QObject *object : parent->children()) {
      auto *child = qobject_cast<QWidget *>(object);
      if (!child || child->isWindow() || AlignOf(child) != pass)
        continue;
      QMargins m;
      if (child->property(kWithMargins).toBool()) {
        const QRect r = child->property(kMargins).toRect();
        m = QMargins(r.x(), r.y(), r.width(), r.height());
      }
      const int w = child->width(), h = child->height();
      QRect g;
      switch (pass) {
      case alTop:
        g = QRect(free.left() + m.left(), free.top() + m.top(), free.width() - m.left() - m.right(), h);
        free.setTop(free.top() + h + m.top() + m.bottom());
        break;
      case alBottom:
        // QRect::bottom() is one less than top plus height, so the +1 puts the child's lower edge
        // on the free area's last row less its margin.
        g = QRect(free.left() + m.left(), free.bottom() + 1 - m.bottom() - h, free.width() - m.left() - m.right(), h);
        free.setBottom(free.bottom() - h - m.top() - m.bottom());
        break;
      case alLeft:
        g = QRect(free.left() + m.left(), free.top() + m.top(), w, free.height() - m.top() - m.bottom());
        free.setLeft(free.left() + w + m.left() + m.right());
        break;
      case alRight:
        g = QRect(free.right() + 1 - m.right() - w, free.top() + m.top(), w, free.height() - m.top() - m.bottom());
        free.setRight(free.right() - w - m.left() - m.right());
        break;
      // A client child fills whatever is left, less its margins. Several client children all get
      // the same rectangle.
      default: g = free.marginsRemoved(m); break;
      }
      child->setGeometry(g);
    }
  }
}

void RealignTree(QWidget *root) {
  // Only a parent that implements TAlignParent places its children. The walk still goes into every
  // non-window child, after its parent has placed it.
  if (auto *parent = dynamic_cast<TAlignParent *>(root))
    AlignControls(root, parent->AlignRect());
  for (QObject *object : root->children())
    if (auto *child = qobject_cast<QWidget *>(object); child && !child->isWindow())
      RealignTree(child);
}

void TClickRule::Press(const QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

void TClickRule::Release(QWidget *control, const QMouseEvent *event, const TNotifyEvent &onClick) {
  // A click needs the press to have been recorded and a left-button release inside the control's
  // own rectangle. pressed_ is cleared before the handler runs, so no stale press survives a
  // handler that throws.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && control->rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click)
    Guard([control, &onClick] {
      if (onClick)
        onClick(control);
    });
}
