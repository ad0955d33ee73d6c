// The four input panels: slider and edit kept in step, and the panel flagged
// when its value reaches a threshold.

#include "Unit1Layout.h"

namespace {
constexpr TColor kOrange = 0x0080FF;

void Steady(TJvLED *led) {
  led->SetActive(false);
  led->SetStatus(true);
}

// The edit's text changed: the slider follows, the panel is flagged anew,
// then the result panels.
void EditChanged(TForm1 &f, InputKind kind) {
  const InputPanelParts p = InputPanelOf(f, kind);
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
  const InputPanelParts p = InputPanelOf(f, kind);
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
