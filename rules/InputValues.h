#pragma once
// The four input values: how each one's slider measures it, and where its
// panel flags it.

#include <cmath>
#include <iterator>
#include <optional>

enum InputKind { Risk, Afp, Hcg, Estriol };
constexpr int kInputs = 4;

// The slider stands at value × scale, within min and max.
struct SliderScale {
  double scale;
  int min, max;
};

// Where the panel flags the value.
struct Thresholds {
  std::optional<double> upper = std::nullopt; // value ≥ upper: red bar, high LED blinks
  double lower;                               // value ≤ lower (< if strict): orange bar, low LED blinks
  bool lowerStrict = false;
  std::optional<double> lowest = std::nullopt; // value ≤ lowest: black bar
};

struct InputValue {
  InputKind kind;
  SliderScale slider;
  Thresholds thresholds;
};

// clang-format off
constexpr InputValue kInputValues[] = {
    {.kind = Risk, .slider = {.scale = 1.0, .min = 1, .max = 5000},
     .thresholds = {.lower = 250.0, .lowerStrict = true}},
    {.kind = Afp, .slider = {.scale = 10.0, .min = 0, .max = 35},
     .thresholds = {.upper = 2.5, .lower = 0.5}},
    {.kind = Hcg, .slider = {.scale = 10.0, .min = 0, .max = 35},
     .thresholds = {.upper = 2.0, .lower = 0.5, .lowest = 0.2}},
    {.kind = Estriol, .slider = {.scale = 10.0, .min = 0, .max = 35},
     .thresholds = {.upper = 2.0, .lower = 0.2}},
};
// clang-format on

// The rows stand in kind order, so that a kind is its row's index.
consteval bool InKindOrder() {
  if (std::size(kInputValues) != kInputs)
    return false;
  for (int kind = 0; kind < kInputs; ++kind)
    if (kInputValues[kind].kind != kind)
      return false;
  return true;
}
static_assert(InKindOrder());

constexpr const SliderScale &SliderScaleOf(InputKind kind) { return kInputValues[kind].slider; }
constexpr const Thresholds &ThresholdsOf(InputKind kind) { return kInputValues[kind].thresholds; }

inline bool ReachesUpper(InputKind kind, double v) {
  const Thresholds &t = ThresholdsOf(kind);
  return t.upper && v >= *t.upper;
}
inline bool ReachesLower(InputKind kind, double v) {
  const Thresholds &t = ThresholdsOf(kind);
  return t.lowerStrict ? v < t.lower : v <= t.lower;
}
inline bool ReachesLowest(InputKind kind, double v) {
  const Thresholds &t = ThresholdsOf(kind);
  return t.lowest && v <= *t.lowest;
}

// The slider position of a value: value × scale to the nearest integer, an
// exact half to the even neighbour, held to the slider's range whatever the
// magnitude.
inline int SliderPosition(InputKind kind, double value) {
  const SliderScale &s = SliderScaleOf(kind);
  const double rounded = std::nearbyint(value * s.scale);
  if (!(rounded >= s.min))
    return s.min;
  if (rounded > s.max)
    return s.max;
  return int(rounded);
}

// The value a slider position stands for.
inline double SliderValue(InputKind kind, int position) { return position / SliderScaleOf(kind).scale; }
