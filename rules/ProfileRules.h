#pragma once
// The profile rules: from the risk denominator N and the three markers (in
// multiples of the median) to the eight lines of the four result panels.

#include <QString>

#include <array>

// The four result panels, in their order on the screen.
enum ResultPanel { Fauxpo, Chromo, Malfo, Patho };
constexpr int kResultPanels = 4;

struct ResultLines {
  QString Diagnosis; // the `label_` line
  QString Course;    // the `cat_` line, what to do next

  bool operator==(const ResultLines &) const = default;
};

using ProfileReading = std::array<ResultLines, kResultPanels>;

struct MarkerValues {
  double N = 0; // risk 1/N
  double Afp = 0;
  double Hcg = 0;
  double E3 = 0; // unconjugated estriol
};

// The reading of the rules, applied in order over the reset, a later rule
// writing over an earlier one.
ProfileReading EvaluateRules(const MarkerValues &values);
