// The caption-bar buttons of the input panels: close puts the panel's value
// back to its default, help shows the card on the value.

#include "Unit1Layout.h"

#include "HelpTexts.h"
#include "Presets.h"

namespace {
void CaptionButtonClicked(TForm1 &f, InputKind kind, TJvCapBtnStyle button) {
  if (button == capClose) {
    InputPanelOf(f, kind).edit->SetValue(kind == Risk ? kDefaultRisk : kDefaultMarker);
    return;
  }
  if (button == capHelp) {
    const HelpCard &card = HelpCardOf(kind);
    Application->MessageBox(card.text, card.title, MB_ICONINFORMATION);
  }
}
} // namespace

void TForm1::panel_triploButtonClick(TObject *, TJvCapBtnStyle Button) { CaptionButtonClicked(*this, Risk, Button); }
void TForm1::panel_afpButtonClick(TObject *, TJvCapBtnStyle Button) { CaptionButtonClicked(*this, Afp, Button); }
void TForm1::panel_hcgButtonClick(TObject *, TJvCapBtnStyle Button) { CaptionButtonClicked(*this, Hcg, Button); }
void TForm1::panel_E3ButtonClick(TObject *, TJvCapBtnStyle Button) { CaptionButtonClicked(*this, Estriol, Button); }
