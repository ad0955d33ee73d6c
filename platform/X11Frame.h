#pragma once
// The window manager's frame around a top-level window on X11: learnt before
// the window is mapped, left to the window manager to centre, or read back
// once it is there.

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

// Creates the native window of the top-level `window` (still unmapped) and
// asks the window manager for the extents of the frame it will put around
// it, in the window's pixels. Empty off X11, without a window manager that
// offers the request, or when the answer does not come within a few tens of
// milliseconds: some window managers offer the request but answer it only
// for windows they already manage.
std::optional<QMargins> RequestFrameExtents(QWidget *window);

// Where the window manager puts the frame around a window as it maps it
// (ICCCM's window gravity): its top-left where the window's top-left was
// asked for, or its centre where the window's centre was.
enum class Gravity { NorthWest = 1, Center = 5 };

// Shows the top-level `window` (its native window created) with the frame
// placed by `gravity`. Plain show() off X11.
void ShowWithGravity(QWidget *window, Gravity gravity);

// Whether Qt runs on X11, over its xcb platform.
bool OnX11();

// Where the window manager put the top-level `window`: its outer rectangle
// (the frame around the window, or the window itself without one) and the
// window's own top-left, as the X server has them: in its pixels, which
// are the window's own times its device pixel ratio.
struct Placement {
  QRect outer;
  QPoint window;
};
// Empty off X11 and until the window is viewable, which the window manager
// makes it once it has placed the frame.
std::optional<Placement> Placed(QWidget *window);
