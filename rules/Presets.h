#pragma once
// The items of the profiles menu: the typical values of each named profile,
// and the reset to the defaults.

#include <QString>

#include <string_view>

enum class PresetTitle { FixedText, SenderCaption };
enum class PresetEnd { Nothing, InformationDialog, OpenSloPage };

struct Preset {
  const char *item; // the menu item's component name
  PresetTitle title;
  double n, afp, hcg, e3; // risk 1/N and the markers in ZuZ
  PresetEnd end;
};

// The default values, also restored one at a time by the panels' close
// buttons.
constexpr double kDefaultRisk = 700.0;
constexpr double kDefaultMarker = 1.0;

// In menu order.
constexpr Preset kPresets[] = {
    {"InitialiserlesZuZ1", PresetTitle::FixedText, kDefaultRisk, kDefaultMarker, kDefaultMarker, kDefaultMarker,
     PresetEnd::InformationDialog},
    {"Spina1", PresetTitle::SenderCaption, 700, 2.5, 1, 1, PresetEnd::Nothing},
    {"T21", PresetTitle::SenderCaption, 100, 0.5, 2, 1, PresetEnd::Nothing},
    {"RCIUT18T131", PresetTitle::SenderCaption, 700, 1, 0.2, 1, PresetEnd::Nothing},
    {"HTARCIU1", PresetTitle::SenderCaption, 700, 1, 2.5, 1, PresetEnd::Nothing},
    {"MFIURCIUMAPTRIPLOIDIEGG1", PresetTitle::SenderCaption, 700, 2.5, 2, 1, PresetEnd::Nothing},
    {"MFIU1", PresetTitle::SenderCaption, 700, 2.5, 0.5, 1, PresetEnd::Nothing},
    {"RCIUT18T13TRIPLOIDIE1", PresetTitle::SenderCaption, 700, 0.5, 0.5, 1, PresetEnd::Nothing},
    {"SLO1", PresetTitle::SenderCaption, 700, 1, 1, 0.14, PresetEnd::OpenSloPage},
};

// The row of a menu item, found while compiling: a wrong name does not build.
consteval const Preset &PresetFor(std::string_view item) {
  for (const Preset &preset : kPresets)
    if (item == preset.item)
      return preset;
  throw "no preset for this menu item";
}

// The caption that the reset gives the window.
inline const QString kResetTitle = QStringLiteral("ZuZ");
inline const QString kResetMessage = QStringLiteral("Curseurs placés à leurs valeurs par défaut!");
