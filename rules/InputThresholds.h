#pragma once
// The four input values: their sliders' scale and range, their defaults and
// the thresholds at which their panels flag them.

#include <cmath>
#include <optional>

enum InputKind { Risk, Afp, Hcg, Estriol };
constexpr int kInputs = 4;

struct InputThresholds {
  double scale;                   // slider position = value × scale
  int min, max;                   // slider range
  std::optional<double> upper;    // value ≥ upper: red bar, high LED blinks
  double lower;                   // value ≤ lower (or < for the risk): orange bar, low LED blinks
  bool lowerStrict;
  std::optional<double> lowest;   // value ≤ lowest: black bar
};

constexpr InputThresholds kInputThresholds[kInputs] = {
    {1.0, 1, 5000, std::nullopt, 250.0, true, std::nullopt},
    {10.0, 0, 35, 2.5, 0.5, false, std::nullopt},
    {10.0, 0, 35, 2.0, 0.5, false, 0.2},
    {10.0, 0, 35, 2.0, 0.2, false, std::nullopt},
};

inline bool ReachesUpper(InputKind kind, double v) {
  const auto &t = kInputThresholds[kind];
  return t.upper && v >= *t.upper;
}
inline bool ReachesLower(InputKind kind, double v) {
  const auto &t = kInputThresholds[kind];
  return t.lowerStrict ? v < t.lower : v <= t.lower;
}
inline bool ReachesLowest(InputKind kind, double v) {
  const auto &t = kInputThresholds[kind];
  return t.lowest && v <= *t.lowest;
}

// The slider position of a value: value × scale to the nearest integer, an
// exact half to the even neighbour, held to the slider's range whatever the
// magnitude.
inline int SliderPosition(InputKind kind, double value) {
  const auto &t = kInputThresholds[kind];
  const double rounded = std::nearbyint(value * t.scale);
  if (!(rounded >= t.min))
    return t.min;
  if (rounded > t.max)
    return t.max;
  return int(rounded);
}

// The value a slider position stands for.
inline double SliderValue(InputKind kind, int position) { return position / kInputThresholds[kind].scale; }
