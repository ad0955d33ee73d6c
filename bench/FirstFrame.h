#pragma once
// Ends a start-up benchmark at the first frame a window paints: once the
// frame is done, prints the monotonic clock in nanoseconds and quits.

class QWidget;

// `quit` ends the program's message loop.
void EndAtFirstFrame(QWidget *window, void (*quit)());
