// The cost of one change, on the real window (offscreen): a slider step by
// the arrow keys runs the slider's handler, the edit's text and handler, the
// thresholds and LEDs of the panel and the whole evaluation. Also the
// evaluation alone, and the pure rules per call.
//
//   bench_change_chain [steps]      (default 20000 slider steps)

#include "ProfileRules.h"
#include "RealWindow.h"
#include "Unit1.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double Nanoseconds(Clock::duration d) {
  return double(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Steps the sliders up and down through their whole range, so that every
// threshold is crossed; each step is one key press on one slider.
std::vector<double> SliderSteps(int steps) {
  TTrackBar *const tracks[] = {Form1->Track_hcg, Form1->Track_afp, Form1->Track_E3, Form1->Track_triplo};
  std::vector<double> times;
  times.reserve(std::size_t(steps));
  int track = 0, direction = 1;
  for (int i = 0; i < steps; ++i) {
    TTrackBar *slider = tracks[track];
    if (slider->Position() >= slider->Max())
      direction = -1;
    else if (slider->Position() <= slider->Min())
      direction = 1;
    QKeyEvent press(QEvent::KeyPress, direction > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    const auto start = Clock::now();
    QApplication::sendEvent(slider, &press);
    times.push_back(Nanoseconds(Clock::now() - start));
    if (i % 70 == 69)
      track = (track + 1) % 4;
    if (i % 1000 == 999)
      QApplication::processEvents(); // paints, outside the timing
  }
  return times;
}

std::vector<double> Evaluations(int runs) {
  std::vector<double> times;
  times.reserve(std::size_t(runs));
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    EvaluateProfile();
    times.push_back(Nanoseconds(Clock::now() - start));
  }
  return times;
}

// Per call of the rules, from blocks of calls over values that meet every rule.
std::vector<double> RuleCalls(int blocks) {
  std::vector<MarkerValues> values;
  const double ns[] = {100, 249, 250, 700};
  const double markers[] = {0, 0.2, 0.21, 0.5, 1, 2, 2.2, 2.5, 3};
  for (double n : ns)
    for (double afp : markers)
      for (double hcg : markers)
        values.push_back({n, afp, hcg, markers[std::size_t(afp * 7 + hcg * 3) % 9]});
  constexpr int kCallsPerBlock = 10000;
  std::vector<double> times;
  std::size_t sink = 0;
  for (int b = 0; b < blocks; ++b) {
    const auto start = Clock::now();
    for (int i = 0; i < kCallsPerBlock; ++i) {
      const ProfileReading reading = EvaluateRules(values[std::size_t(i) % values.size()]);
      sink += std::size_t(reading[Chromo].Diagnosis.size());
    }
    times.push_back(Nanoseconds(Clock::now() - start) / kCallsPerBlock);
  }
  if (sink == 42)
    std::puts("");
  return times;
}
} // namespace

int main(int argc, char *argv[]) {
  const int steps = argc > 1 ? std::max(100, std::atoi(argv[1])) : 20000;
  const BenchEnvironment environment;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  ShowMainWindow();
  QApplication::processEvents();

  SliderSteps(2000); // warm-up
  const std::vector<double> chain = SliderSteps(steps);
  const std::vector<double> evaluations = Evaluations(steps);
  const std::vector<double> rules = RuleCalls(500);

  std::printf("Change chain on the real window (offscreen), %d steps\n", steps);
  std::printf("  slider step, whole chain  median %8.2f us   90th percentile %8.2f us  (target < 20 us)\n",
              Median(chain) / 1000, Percentile(chain, 0.9) / 1000);
  std::printf("  EvaluateProfile alone     median %8.2f us   90th percentile %8.2f us\n", Median(evaluations) / 1000,
              Percentile(evaluations, 0.9) / 1000);
  std::printf("  EvaluateRules per call    median %8.1f ns  (target < 200 ns)\n", Median(rules));
  delete Form1;
  Form1 = nullptr;
  return 0;
}
