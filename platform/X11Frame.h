#pragma once
// The window manager's frame around a top-level window on X11, learnt before
// the window is mapped.

#include <QMargins>

#include <optional>

class QWidget;

// Creates the native window of the top-level `window` (still unmapped) and
// asks the window manager for the extents of the frame it will put around
// it, in the window's pixels. Empty off X11, without a window manager that
// offers the request, or when the answer does not come in time.
std::optional<QMargins> RequestFrameExtents(QWidget *window);
