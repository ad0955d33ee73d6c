// The result panels: the reading of the profile rules for the four values,
// and the pointer on the malformations line.

#include "Unit1Layout.h"

#include "ShellTools.h"

void EvaluateProfile() {
  TForm1 &f = *Form1;
  const MarkerValues values{f.edit_triplo->Value(), f.edit_afp->Value(), f.edit_hcg->Value(), f.edit_E3->Value()};
  const ProfileReading reading = EvaluateRules(values);

  ResultPanelParts panels[kResultPanels];
  for (int panel = 0; panel < kResultPanels; ++panel) {
    panels[panel] = ResultPanelOf(f, ResultPanel(panel));
    panels[panel].diagnosis->SetCaption(reading[panel].Diagnosis);
    panels[panel].course->SetCaption(reading[panel].Course);
  }
  // Every run restarts the blinking: steady first, then blinking where a
  // diagnosis shows.
  for (const ResultPanelParts &p : panels) {
    p.led->SetActive(false);
    p.led->SetStatus(true);
  }
  for (const ResultPanelParts &p : panels)
    if (!p.diagnosis->Caption().isEmpty())
      p.led->SetActive(true);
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
