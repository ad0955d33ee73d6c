// The bibliography menu: each item opens its fixed reference through the shell.

#include "Unit1.h"

#include "References.h"
#include "ShellTools.h"

// Each handler hands one fixed References constant to ShellOpen and ignores Sender, so changing
// where an item leads means changing the constant it names here.
void TForm1::mnu_DEFAFPClick(TObject *) { ShellOpen(References::DeficitAfp); }
void TForm1::mnu_ICHTYOSEClick(TObject *) { ShellOpen(References::IchtyoseX); }
void TForm1::mnu_T13Click(TObject *) { ShellOpen(References::Trisomie13); }
void TForm1::mnu_T16Click(TObject *) { ShellOpen(References::Trisomie16); }
void TForm1::mnu_T21Click(TObject *) { ShellOpen(References::Trisomie21); }
void TForm1::mnu_T18Click(TObject *) { ShellOpen(References::Trisomie18); }
void TForm1::mnu_TRIPLOIDIEClick(TObject *) { ShellOpen(References::Triploidie); }
// Presets ending in OpenSloPage call mnu_SLO->Click(), so when the layout wires mnu_SLO to this
// handler, the same reference also opens from the profiles menu.
void TForm1::mnu_SLOClick(TObject *) { ShellOpen(References::SmithLemliOpitz); }
void TForm1::mnu_WILLIAMSClick(TObject *) { ShellOpen(References::Williams); }
void TForm1::HELPP1Click(TObject *) { ShellOpen(References::Hellp); }
void TForm1::RCIU1Click(TObject *) { ShellOpen(References::Rciu); }
void TForm1::CAT1Click(TObject *) { ShellOpen(References::ConduiteATenir); }
void TForm1::Marqueuratypique1Click(TObject *) { ShellOpen(References::MarqueurAtypique); }
void TForm1::InfoBiomnis1Click(TObject *) { ShellOpen(References::InfoBiomnis); }
