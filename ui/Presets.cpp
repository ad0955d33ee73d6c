// The profiles menu: each item writes a named profile's typical values, the
// first one the defaults.

#include "Unit1.h"

#include "Dialogs.h"
#include "Presets.h"
#include "SysUtils.h"

namespace {
void ApplyPreset(TForm1 &f, TObject *sender, const Preset &preset) {
  if (preset.title == PresetTitle::FixedText) {
    f.SetCaption(kResetTitle);
  } else if (auto *menuItem = dynamic_cast<TMenuItem *>(sender)) {
    // The menu may have put hotkey marks into the caption.
    f.SetCaption(StringReplaceAll(menuItem->Caption(), QStringLiteral("&"), QString()));
  }
  // Each write that changes a text runs that panel's whole chain at once.
  f.edit_triplo->SetValue(preset.n);
  f.edit_afp->SetValue(preset.afp);
  f.edit_hcg->SetValue(preset.hcg);
  f.edit_E3->SetValue(preset.e3);
  switch (preset.end) {
  case PresetEnd::InformationDialog: MessageDlgPos(kResetMessage, mtInformation, mbOK, 0, -1, -1); break;
  case PresetEnd::OpenSloPage: f.mnu_SLO->Click(); break;
  case PresetEnd::Nothing: break;
  }
}
} // namespace

void TForm1::InitialiserlesZuZ1Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("InitialiserlesZuZ1")); }
void TForm1::Spina1Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("Spina1")); }
void TForm1::T21Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("T21")); }
void TForm1::RCIUT18T131Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("RCIUT18T131")); }
void TForm1::HTARCIU1Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("HTARCIU1")); }
void TForm1::MFIURCIUMAPTRIPLOIDIEGG1Click(TObject *Sender) {
  ApplyPreset(*this, Sender, PresetFor("MFIURCIUMAPTRIPLOIDIEGG1"));
}
void TForm1::MFIU1Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("MFIU1")); }
void TForm1::RCIUT18T13TRIPLOIDIE1Click(TObject *Sender) {
  ApplyPreset(*this, Sender, PresetFor("RCIUT18T13TRIPLOIDIE1"));
}
void TForm1::SLO1Click(TObject *Sender) { ApplyPreset(*this, Sender, PresetFor("SLO1")); }
