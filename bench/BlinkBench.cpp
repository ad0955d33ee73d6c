// The cost of the blinking LEDs on the real window with the T21 profile loaded
// (three input LEDs every 200 ms, two result LEDs every 500 ms): the widgets
// painted per blink, counted by class, then the processor time the program
// takes while the user does nothing.
//
//   bench_blink [blinks] [seconds]      (default 200 blinks, then 15 s at rest)
//
// Offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb under Xvfb).

#include "RealWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>

#include <sys/resource.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {
std::string ClassOf(const QObject *object) {
  const char *mangled = typeid(*object).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void *)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string result = status == 0 ? name.get() : mangled;
  const std::string anonymous = "(anonymous namespace)::";
  if (result.rfind(anonymous, 0) == 0)
    result.erase(0, anonymous.size());
  return result;
}

// Every paint event the application delivers, by the class of the widget,
// with the pixels it asked for.
class PaintCensus : public QObject {
public:
  struct Count {
    long long events = 0;
    long long pixels = 0;
  };
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      Count &count = byClass[ClassOf(watched)];
      ++count.events;
      for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
        count.pixels += qint64(r.width()) * r.height();
    }
    return false;
  }
  std::map<std::string, Count> byClass;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void RunFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}
} // namespace

int main(int argc, char *argv[]) {
  const int blinkTarget = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
  const int restSeconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  const BenchEnvironment environment(true);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  ShowMainWindow();
  Form1->T21->Click();
  RunFor(1000); // settles the first frames

  TJvLED *const leds[] = {Form1->led_triplo, Form1->led_afp1,  Form1->led_afp,  Form1->led_hcg1,
                          Form1->led_hcg,    Form1->led_e31,   Form1->led_e3,   Form1->led_fauxpo,
                          Form1->led_chromo, Form1->led_malfo, Form1->led_patho};
  int blinking = 0;
  long long blinks = 0;
  for (TJvLED *led : leds) {
    if (!led->Active())
      continue;
    ++blinking;
    QObject::connect(&led->BlinkTimer(), &QTimer::timeout, &app, [&blinks] { ++blinks; });
  }

  PaintCensus census;
  app.installEventFilter(&census);
  QElapsedTimer clock;
  clock.start();
  {
    QEventLoop loop;
    for (TJvLED *led : leds)
      QObject::connect(&led->BlinkTimer(), &QTimer::timeout, &loop, [&] {
        if (blinks >= blinkTarget)
          loop.quit();
      });
    loop.exec();
  }
  RunFor(50); // the last blink's frame
  app.removeEventFilter(&census);

  std::printf("Blinking:");
  for (TJvLED *led : leds)
    if (led->Active())
      std::printf(" %s (%d ms)", qPrintable(led->objectName()), led->Interval());
  std::printf("\n");
  std::printf("Blinking LEDs with the T21 profile: %d; %lld blinks in %.1f s (%s)\n", blinking, blinks,
              double(clock.elapsed()) / 1000, qPrintable(QApplication::platformName()));
  std::printf("  %-28s %12s %12s\n", "widgets painted, by class", "per blink", "pixels/blink");
  long long others = 0;
  for (const auto &[name, count] : census.byClass) {
    std::printf("  %-28s %12.2f %12.0f\n", name.c_str(), double(count.events) / double(blinks),
                double(count.pixels) / double(blinks));
    if (name != "TJvLED")
      others += count.events;
  }
  std::printf("  %-28s %12.2f  (target: the lamp only, 0)\n", "other than TJvLED", double(others) / double(blinks));

  const double cpuBefore = CpuSeconds();
  clock.restart();
  RunFor(restSeconds * 1000);
  const double cpu = CpuSeconds() - cpuBefore, wall = double(clock.elapsed()) / 1000;
  std::printf("At rest for %.1f s: %.3f s of processor, %.2f %% of a core  (target < 0.4 %%)\n", wall, cpu,
              100 * cpu / wall);
  delete Form1;
  Form1 = nullptr;
  return 0;
}
