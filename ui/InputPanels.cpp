// The four input panels: slider and edit kept in step, and the panel flagged
// when its value reaches a threshold.

#include "Unit1.h"

#include "InputThresholds.h"

namespace {
constexpr TColor kOrange = 0x0080FF;

struct InputPanelParts {
  TJvCaptionPanel *panel;
  TTrackBar *track;
  TJvCalcEdit *edit;
  TJvLED *highLed; // null on the risk panel
  TJvLED *lowLed;
};

InputPanelParts PartsOf(TForm1 &f, InputKind kind) {
  switch (kind) {
  case Risk: return {f.panel_triplo, f.Track_triplo, f.edit_triplo, nullptr, f.led_triplo};
  case Afp: return {f.panel_afp, f.Track_afp, f.edit_afp, f.led_afp, f.led_afp1};
  case Hcg: return {f.panel_hcg, f.Track_hcg, f.edit_hcg, f.led_hcg, f.led_hcg1};
  default: return {f.panel_E3, f.Track_E3, f.edit_E3, f.led_e3, f.led_e31};
  }
}

void Steady(TJvLED *led) {
  led->SetActive(false);
  led->SetStatus(true);
}

// The edit's text changed: the slider follows, the panel is flagged anew,
// then the result panels.
void EditChanged(TForm1 &f, InputKind kind) {
  const InputPanelParts p = PartsOf(f, kind);
  p.track->SetPosition(SliderPosition(kind, p.edit->Value()));
  p.panel->SetCaptionColor(clActiveCaption);
  if (p.highLed)
    Steady(p.highLed);
  Steady(p.lowLed);
  if (ReachesUpper(kind, p.edit->Value())) {
    p.panel->SetCaptionColor(clRed);
    p.highLed->SetActive(true);
  }
  if (ReachesLower(kind, p.edit->Value())) {
    p.panel->SetCaptionColor(kOrange);
    p.lowLed->SetActive(true);
  }
  if (ReachesLowest(kind, p.edit->Value()))
    p.panel->SetCaptionColor(clBlack);
  EvaluateProfile();
}

void TrackChanged(TForm1 &f, InputKind kind) {
  const InputPanelParts p = PartsOf(f, kind);
  p.edit->SetValue(SliderValue(kind, p.track->Position()));
}
} // namespace

void TForm1::edit_triploChange(TObject *) { EditChanged(*this, Risk); }
void TForm1::edit_afpChange(TObject *) { EditChanged(*this, Afp); }
void TForm1::edit_hcgChange(TObject *) { EditChanged(*this, Hcg); }
void TForm1::edit_e3Change(TObject *) { EditChanged(*this, Estriol); }

void TForm1::Track_triploChange(TObject *) { TrackChanged(*this, Risk); }
void TForm1::track_afpPosChange(TObject *) { TrackChanged(*this, Afp); }
void TForm1::track_hcgPosChange(TObject *) { TrackChanged(*this, Hcg); }
void TForm1::track_e3PosChange(TObject *) { TrackChanged(*this, Estriol); }
