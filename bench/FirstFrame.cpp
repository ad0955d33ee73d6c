// Ends a start-up benchmark at the main window's first painted frame.

#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {
long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Watches every paint of the window's widgets; the whole frame is painted and
// flushed within one pass of the event loop, so the time is taken at the next.
class FirstFrameWatcher : public QObject {
public:
  FirstFrameWatcher(QWidget *window, void (*quit)()) : QObject(qApp), window_(window), quit_(quit) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (done_ || event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget *>(watched)->window() != window_)
      return false;
    done_ = true;
    QTimer::singleShot(0, this, [this] {
      std::printf("first-frame %lld\n", MonotonicNanoseconds());
      std::fflush(stdout);
      quit_();
    });
    return false;
  }

private:
  QWidget *window_;
  void (*quit_)();
  bool done_ = false;
};
} // namespace

void EndAtFirstFrame(QWidget *window, void (*quit)()) { qApp->installEventFilter(new FirstFrameWatcher(window, quit)); }
