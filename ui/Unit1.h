/*
 * Declares the main window as one class whose public pointer fields are its components and whose
 * methods are its event handlers. Every pointer starts null until the layout runs. Most handlers
 * forward to a shared routine with the panel kind, preset name or reference constant they stand
 * for. The edits' change handlers end in EvaluateProfile, which reaches the components through the
 * global Form1 rather than through a parameter.
 */
#pragma once
// The main window: every component a named field, every behaviour a named
// handler. The layout (Unit1Layout.cpp) creates the components and wires the
// handlers.

#include "Application.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "JvCalcEdit.h"
#include "JvCaptionPanel.h"
#include "JvLED.h"
#include "JvLabels.h"
#include "Menus.h"

// Members are public because free routines such as ApplyPreset and EvaluateProfile read and write
// the fields directly.
class TForm1 : public TForm {
public:
  // Frame.
  TJvGradient *JvGradient1 = nullptr;
  TPanel *Panel_haut = nullptr;
  TPanel *Panel_left = nullptr;
  TPanel *Panel_right = nullptr;
  TImageList *ImageList1 = nullptr;
  TMainMenu *MainMenu1 = nullptr;

  // Menu tree, in menu order.
  TMenuItem *Fichiers1 = nullptr, *Quitter1 = nullptr;
  // Each profile item with a handler below looks up its preset by a string equal to the item's
  // field name, so renaming a field means changing that string too.
  TMenuItem *Profils1 = nullptr, *InitialiserlesZuZ1 = nullptr, *N2 = nullptr, *Spina1 = nullptr, *T21 = nullptr,
            *RCIUT18T131 = nullptr, *HTARCIU1 = nullptr, *MFIURCIUMAPTRIPLOIDIEGG1 = nullptr, *MFIU1 = nullptr,
            *RCIUT18T13TRIPLOIDIE1 = nullptr, *SLO1 = nullptr;
  // The items that have a Click handler below each open one References constant, in the same order
  // as the constants.
  TMenuItem *Biliographie1 = nullptr, *Orphanet2 = nullptr, *mnu_DEFAFP = nullptr, *mnu_ICHTYOSE = nullptr,
            *mnu_T13 = nullptr, *mnu_T16 = nullptr, *mnu_T21 = nullptr, *mnu_T18 = nullptr, *mnu_TRIPLOIDIE = nullptr,
            *mnu_SLO = nullptr, *mnu_WILLIAMS = nullptr, *Orphanet1 = nullptr, *HELPP1 = nullptr, *RCIU1 = nullptr,
            *N1 = nullptr, *CAT1 = nullptr, *Marqueurs1 = nullptr, *Marqueuratypique1 = nullptr,
            *InfoBiomnis1 = nullptr;
  TMenuItem *N3 = nullptr, *Aide1 = nullptr, *N6 = nullptr, *Ides1 = nullptr, *N9 = nullptr, *Apropos1 = nullptr;

  // Input panels.
  TJvCaptionPanel *panel_triplo = nullptr, *panel_afp = nullptr, *panel_hcg = nullptr, *panel_E3 = nullptr;
  // Each group of four runs risk, AFP, HCG, E3, matching the order of the help cards for each
  // InputKind.
  TTrackBar *Track_triplo = nullptr, *Track_afp = nullptr, *Track_hcg = nullptr, *Track_E3 = nullptr;
  TPanel *Panel1 = nullptr, *Panel1_afp = nullptr, *Panel4 = nullptr, *Panel6 = nullptr;
  TJvCalcEdit *edit_triplo = nullptr, *edit_afp = nullptr, *edit_hcg = nullptr, *edit_E3 = nullptr;
  // Seven LEDs serve four panels: one for the risk panel and two for each of the others.
  // EditChanged treats a panel's high LED as optional.
  TJvLED *led_triplo = nullptr, *led_afp1 = nullptr, *led_afp = nullptr, *led_hcg1 = nullptr, *led_hcg = nullptr,
         *led_e31 = nullptr, *led_e3 = nullptr;

  // Result panels.
  TJvCaptionPanel *panel_fauxpo = nullptr, *panel_chromo = nullptr, *panel_malfo = nullptr, *panel_patho = nullptr;
  // The first diagnosis line is a link label, while the other three are plain labels.
  TJvLinkLabel *label_fauxpo = nullptr;
  TJvLabel *label_chromo = nullptr, *label_malfo = nullptr, *label_patho = nullptr;
  TJvLinkLabel *cat_fauxpo = nullptr, *cat_chromo = nullptr, *cat_malfo = nullptr, *cat_patho = nullptr;
  // EvaluateProfile sets each of these steady on every run, then sets it blinking where its
  // panel's diagnosis is non-empty.
  TJvLED *led_fauxpo = nullptr, *led_chromo = nullptr, *led_malfo = nullptr, *led_patho = nullptr;

  // File menu.
  void Quitter1Click(TObject *Sender);

  // Profiles menu.
  void InitialiserlesZuZ1Click(TObject *Sender);
  void Spina1Click(TObject *Sender);
  void T21Click(TObject *Sender);
  void RCIUT18T131Click(TObject *Sender);
  void HTARCIU1Click(TObject *Sender);
  void MFIURCIUMAPTRIPLOIDIEGG1Click(TObject *Sender);
  void MFIU1Click(TObject *Sender);
  void RCIUT18T13TRIPLOIDIE1Click(TObject *Sender);
  void SLO1Click(TObject *Sender);

  // Bibliography menu.
  void mnu_DEFAFPClick(TObject *Sender);
  void mnu_ICHTYOSEClick(TObject *Sender);
  void mnu_T13Click(TObject *Sender);
  void mnu_T16Click(TObject *Sender);
  void mnu_T21Click(TObject *Sender);
  void mnu_T18Click(TObject *Sender);
  void mnu_TRIPLOIDIEClick(TObject *Sender);
  void mnu_SLOClick(TObject *Sender);
  void mnu_WILLIAMSClick(TObject *Sender);
  void HELPP1Click(TObject *Sender);
  void RCIU1Click(TObject *Sender);
  void CAT1Click(TObject *Sender);
  void Marqueuratypique1Click(TObject *Sender);
  void InfoBiomnis1Click(TObject *Sender);

  // Help menu.
  void Aide1Click(TObject *Sender);
  void Ides1Click(TObject *Sender);
  void Apropos1Click(TObject *Sender);

  // Input panels: the edits and sliders keep each other in step.
  void edit_triploChange(TObject *Sender);
  void edit_afpChange(TObject *Sender);
  void edit_hcgChange(TObject *Sender);
  void edit_e3Change(TObject *Sender);
  void Track_triploChange(TObject *Sender);
  void track_afpPosChange(TObject *Sender);
  void track_hcgPosChange(TObject *Sender);
  void track_e3PosChange(TObject *Sender);

  // Caption-bar buttons of the input panels.
  void panel_triploButtonClick(TObject *Sender, TJvCapBtnStyle Button);
  void panel_afpButtonClick(TObject *Sender, TJvCapBtnStyle Button);
  void panel_hcgButtonClick(TObject *Sender, TJvCapBtnStyle Button);
  void panel_E3ButtonClick(TObject *Sender, TJvCapBtnStyle Button);

  // The malformations diagnosis line.
  void label_malfoMouseEnter(TObject *Sender);
  void label_malfoMouseLeave(TObject *Sender);
  // Opens label_malfo's Hint through ShellOpen, so the hint holds the address to open.
  void label_malfoClick(TObject *Sender);
  void panel_malfoClick(TObject *Sender);
};

template <> void LoadLayout<TForm1>(TForm1 &form);

// Defined as null in Unit1.cpp; EvaluateProfile dereferences it, so it must be set before the
// first edit change.
extern TForm1 *Form1;

// Reads the four values from the edits of Form1 and fills the result panels.
void EvaluateProfile();
