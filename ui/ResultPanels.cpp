// The result panels: the reading of the profile rules for the four values,
// and the pointer on the malformations line.

#include "Unit1.h"

#include "ProfileRules.h"
#include "ShellTools.h"

void EvaluateProfile() {
  TForm1 &f = *Form1;
  const MarkerValues values{f.edit_triplo->Value(), f.edit_afp->Value(), f.edit_hcg->Value(), f.edit_E3->Value()};
  const ProfileReading reading = EvaluateRules(values);

  TCustomLabel *const diagnoses[kResultPanels] = {f.label_fauxpo, f.label_chromo, f.label_malfo, f.label_patho};
  TCustomLabel *const courses[kResultPanels] = {f.cat_fauxpo, f.cat_chromo, f.cat_malfo, f.cat_patho};
  TJvLED *const leds[kResultPanels] = {f.led_fauxpo, f.led_chromo, f.led_malfo, f.led_patho};
  for (int panel = 0; panel < kResultPanels; ++panel) {
    diagnoses[panel]->SetCaption(reading[panel].Diagnosis);
    courses[panel]->SetCaption(reading[panel].Course);
  }
  // Every run restarts the blinking: steady first, then blinking where a
  // diagnosis shows.
  for (TJvLED *led : leds) {
    led->SetActive(false);
    led->SetStatus(true);
  }
  for (int panel = 0; panel < kResultPanels; ++panel)
    if (!diagnoses[panel]->Caption().isEmpty())
      leds[panel]->SetActive(true);
}

void TForm1::label_malfoMouseEnter(TObject *Sender) {
  if (auto *line = dynamic_cast<TCustomLabel *>(Sender))
    line->SetFontStyle(fsBold | fsUnderline);
}

void TForm1::label_malfoMouseLeave(TObject *Sender) {
  if (auto *line = dynamic_cast<TCustomLabel *>(Sender))
    line->SetFontStyle(fsBold);
}

void TForm1::label_malfoClick(TObject *) { ShellOpen(label_malfo->Hint()); }

void TForm1::panel_malfoClick(TObject *) {}
