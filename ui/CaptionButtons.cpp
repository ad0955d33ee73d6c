// The caption-bar buttons of the input panels: close puts the panel's value
// back to its default, help shows the card on the value.

#include "Unit1.h"

#include "HelpTexts.h"
#include "Presets.h"

namespace {
void CaptionButtonClicked(TJvCalcEdit *edit, double defaultValue, InputKind kind, TJvCapBtnStyle button) {
  if (button == capClose) {
    edit->SetValue(defaultValue);
    return;
  }
  if (button == capHelp) {
    const HelpCard &card = HelpCardOf(kind);
    Application->MessageBox(card.text, card.title, MB_ICONINFORMATION);
  }
}
} // namespace

void TForm1::panel_triploButtonClick(TObject *, TJvCapBtnStyle Button) {
  CaptionButtonClicked(edit_triplo, kDefaultRisk, Risk, Button);
}
void TForm1::panel_afpButtonClick(TObject *, TJvCapBtnStyle Button) {
  CaptionButtonClicked(edit_afp, kDefaultMarker, Afp, Button);
}
void TForm1::panel_hcgButtonClick(TObject *, TJvCapBtnStyle Button) {
  CaptionButtonClicked(edit_hcg, kDefaultMarker, Hcg, Button);
}
void TForm1::panel_E3ButtonClick(TObject *, TJvCapBtnStyle Button) {
  CaptionButtonClicked(edit_E3, kDefaultMarker, Estriol, Button);
}
