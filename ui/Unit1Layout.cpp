// The layout of the main window: every component with its owner, parent and
// settings, then the wiring of the handlers. Nothing else creates components,
// and no handler runs while the window is built.

#include "Unit1Layout.h"

#include "Pictures.h"

#include <QKeySequence>

namespace {
// Builds the main window's components from row tables and then connects their handlers to the
// form. The frame panels and the menu come first, then one caption panel per input kind in the
// left column and one per result kind in the right column. Each component is stored in its form
// field through the pointer-to-member in its row. InputPanelOf and ResultPanelOf read the same
// tables, which is why each table's row index must equal its kind. LoadLayout runs the build steps
// in a fixed order and wires handlers last, so setting positions, captions and focus triggers no
// handler.
template <class T> T *Make(QWidget *parent, const char *name) {
  auto *component = new T(parent);
  component->setObjectName(QString::fromLatin1(name));
  component->setAccessibleName(QString::fromLatin1(name));
  return component;
}

// Builds a fresh font value per call, so each panel or label gets its own font settings rather
// than sharing one object.
TFont FontOf(const char *name, int height, TFontStyles style, TColor color) {
  TFont font;
  font.Name = QString::fromLatin1(name);
  font.Height = height;
  font.Style = style;
  font.Color = color;
  return font;
}

// Captions go through UTF-16 so accented text such as "Déficit" or "Boîte" is kept; object names
// use Latin-1 and hold only plain ASCII.
QString Text(const char16_t *text) { return QString::fromUtf16(text); }

// The form's handlers, by the event they answer: a TNotifyEvent (OnClick,
// OnChange) or a caption panel's OnButtonClick.
using NotifyHandler = void (TForm1::*)(TObject *Sender);
using CaptionButtonHandler = void (TForm1::*)(TObject *Sender, TJvCapBtnStyle Button);

// One menu item per row, listed in the order they appear; depth places the row under the most
// recent row one level up (see BuildMenu). A null handler leaves OnClick unset, as on submenu
// headers and "-" separators.
struct MenuRow {
  TMenuItem *TForm1::*field;
  const char *name;
  int depth; // 0: on the menu bar
  const char16_t *caption;
  // A default combination means no shortcut; BuildMenu skips it.
  QKeyCombination shortCut;
  // Index into ImageList1; only 4 to 7 hold pictures, and rows without one use -1.
  int image;
  NotifyHandler handler;
};

// clang-format off
const MenuRow kMenu[] = {
    {&TForm1::Fichiers1, "Fichiers1", 0, u"&Fichiers", {}, 7, nullptr},
    {&TForm1::Quitter1, "Quitter1", 1, u"&Quitter", Qt::CTRL | Qt::Key_Q, 5, &TForm1::Quitter1Click},
    {&TForm1::Profils1, "Profils1", 0, u"Profils", {}, 6, nullptr},
    {&TForm1::InitialiserlesZuZ1, "InitialiserlesZuZ1", 1, u"&Initialiser les curseurs", {}, 6, &TForm1::InitialiserlesZuZ1Click},
    {&TForm1::N2, "N2", 1, u"-", {}, -1, nullptr},
    {&TForm1::Spina1, "Spina1", 1, u"DFTN, Rein, Paroi Abdo", {}, -1, &TForm1::Spina1Click},
    {&TForm1::T21, "T21", 1, u"T21", {}, -1, &TForm1::T21Click},
    {&TForm1::RCIUT18T131, "RCIUT18T131", 1, u"RCIU, T18,T13", {}, -1, &TForm1::RCIUT18T131Click},
    {&TForm1::HTARCIU1, "HTARCIU1", 1, u"HTA, TRIPLOIDIE", {}, -1, &TForm1::HTARCIU1Click},
    {&TForm1::MFIURCIUMAPTRIPLOIDIEGG1, "MFIURCIUMAPTRIPLOIDIEGG1", 1, u"MFIU, RCIU, MAP, TRIPLOIDIE, GG", {}, -1, &TForm1::MFIURCIUMAPTRIPLOIDIEGG1Click},
    {&TForm1::MFIU1, "MFIU1", 1, u"MFIU", {}, -1, &TForm1::MFIU1Click},
    {&TForm1::RCIUT18T13TRIPLOIDIE1, "RCIUT18T13TRIPLOIDIE1", 1, u"RCIU,T18,T13, TRIPLOIDIE", {}, -1, &TForm1::RCIUT18T13TRIPLOIDIE1Click},
    {&TForm1::SLO1, "SLO1", 1, u"SLO", {}, -1, &TForm1::SLO1Click},
    {&TForm1::Biliographie1, "Biliographie1", 0, u"Bibliographie", {}, -1, nullptr},
    {&TForm1::Orphanet2, "Orphanet2", 1, u"Orphanet", {}, -1, nullptr},
    {&TForm1::mnu_DEFAFP, "mnu_DEFAFP", 2, u"Déficit congénitale en AFP", {}, -1, &TForm1::mnu_DEFAFPClick},
    {&TForm1::mnu_ICHTYOSE, "mnu_ICHTYOSE", 2, u"Ichtyose X", {}, -1, &TForm1::mnu_ICHTYOSEClick},
    {&TForm1::mnu_T13, "mnu_T13", 2, u"T13", {}, -1, &TForm1::mnu_T13Click},
    {&TForm1::mnu_T16, "mnu_T16", 2, u"Trisomie 16 en mosaique", {}, -1, &TForm1::mnu_T16Click},
    {&TForm1::mnu_T21, "mnu_T21", 2, u"T21", {}, -1, &TForm1::mnu_T21Click},
    {&TForm1::mnu_T18, "mnu_T18", 2, u"T18", {}, -1, &TForm1::mnu_T18Click},
    {&TForm1::mnu_TRIPLOIDIE, "mnu_TRIPLOIDIE", 2, u"Triploidie", {}, -1, &TForm1::mnu_TRIPLOIDIEClick},
    {&TForm1::mnu_SLO, "mnu_SLO", 2, u"SLO", {}, -1, &TForm1::mnu_SLOClick},
    {&TForm1::mnu_WILLIAMS, "mnu_WILLIAMS", 2, u"Syndrome de Williams", {}, -1, &TForm1::mnu_WILLIAMSClick},
    {&TForm1::Orphanet1, "Orphanet1", 1, u"CNGOF", {}, -1, nullptr},
    {&TForm1::HELPP1, "HELPP1", 2, u"HELPP", {}, -1, &TForm1::HELPP1Click},
    {&TForm1::RCIU1, "RCIU1", 2, u"RCIU", {}, -1, &TForm1::RCIU1Click},
    {&TForm1::N1, "N1", 2, u"-", {}, -1, nullptr},
    {&TForm1::CAT1, "CAT1", 2, u"CAT", {}, -1, &TForm1::CAT1Click},
    {&TForm1::Marqueurs1, "Marqueurs1", 1, u"Marqueurs", {}, -1, nullptr},
    {&TForm1::Marqueuratypique1, "Marqueuratypique1", 2, u"Marqueur atypique", {}, -1, &TForm1::Marqueuratypique1Click},
    {&TForm1::InfoBiomnis1, "InfoBiomnis1", 2, u"Info Biomnis", {}, -1, &TForm1::InfoBiomnis1Click},
    {&TForm1::N3, "N3", 0, u"&?Aide", {}, -1, nullptr},
    {&TForm1::Aide1, "Aide1", 1, u"Aide", {}, -1, &TForm1::Aide1Click},
    {&TForm1::N6, "N6", 1, u"-", {}, -1, nullptr},
    {&TForm1::Ides1, "Ides1", 1, u"Boîte à &Idées", Qt::CTRL | Qt::Key_I, 4, &TForm1::Ides1Click},
    {&TForm1::N9, "N9", 1, u"-", {}, -1, nullptr},
    {&TForm1::Apropos1, "Apropos1", 1, u"A propos", {}, -1, &TForm1::Apropos1Click},
};
// clang-format on

struct InputPanelRow {
  // Must equal the row's index, which OneRowPerKind checks at compile time.
  InputKind kind;
  TJvCaptionPanel *TForm1::*panel;
  const char *panelName;
  const char16_t *caption;
  TColor captionTextColor;
  int height;
  // Called with the size wanted, 16 for the caption icon; the AFP, B-HCG and Estriol rows differ
  // only in the order of the three tube colours.
  QPixmap (*icon)(int size);
  TTrackBar *TForm1::*track;
  const char *trackName;
  // Track values in slider units; the track's min and max come from SliderScaleOf, not from the
  // row.
  int position, selStart, selEnd, frequency;
  TTickStyle tickStyle;
  int lineSize, pageSize;
  const char16_t *hint;
  // The raised panel under the track that holds the LEDs and the edit.
  TPanel *TForm1::*inner;
  const char *innerName;
  TJvCalcEdit *TForm1::*edit;
  const char *editName;
  TJvLED *TForm1::*lowLed;
  const char *lowLedName;
  TJvLED *TForm1::*highLed = nullptr; // none on the risk panel
  const char *highLedName = nullptr;
  // Form member functions; WireHandlers binds them to this row's edit, track and caption panel.
  NotifyHandler editChange, trackChange;
  CaptionButtonHandler buttonClick;
};

// From the top of the left column, which is also the order of the kinds.
// clang-format off
constexpr InputPanelRow kInputPanelRows[] = {
    {.kind = Risk,
     .panel = &TForm1::panel_triplo, .panelName = "panel_triplo",
     .caption = u"TRIPLO-TEST", .captionTextColor = 0x80FFFF, .height = 88,
     .icon = &RiskPicture,
     .track = &TForm1::Track_triplo, .trackName = "Track_triplo",
     .position = 500, .selStart = 250, .selEnd = 1000, .frequency = 100, .tickStyle = tsManual,
     .lineSize = 10, .pageSize = 100,
     .hint = u"Valeur du Triplo Test  (dénominateur)",
     .inner = &TForm1::Panel1, .innerName = "Panel1",
     .edit = &TForm1::edit_triplo, .editName = "edit_triplo",
     .lowLed = &TForm1::led_triplo, .lowLedName = "led_triplo",
     .editChange = &TForm1::edit_triploChange, .trackChange = &TForm1::Track_triploChange,
     .buttonClick = &TForm1::panel_triploButtonClick},
    {.kind = Afp,
     .panel = &TForm1::panel_afp, .panelName = "panel_afp",
     .caption = u"AFP", .captionTextColor = clWhite, .height = 88,
     .icon = [](int size) { return TubesPicture(size, Qt::yellow, Qt::cyan, Qt::magenta); },
     .track = &TForm1::Track_afp, .trackName = "Track_afp",
     .position = 10, .selStart = 5, .selEnd = 25, .frequency = 5, .tickStyle = tsAuto,
     .lineSize = 1, .pageSize = 2,
     .hint = u"Valeur AFP en ZuZ (0,5 - 2,5)",
     .inner = &TForm1::Panel1_afp, .innerName = "Panel1_afp",
     .edit = &TForm1::edit_afp, .editName = "edit_afp",
     .lowLed = &TForm1::led_afp1, .lowLedName = "led_afp1",
     .highLed = &TForm1::led_afp, .highLedName = "led_afp",
     .editChange = &TForm1::edit_afpChange, .trackChange = &TForm1::track_afpPosChange,
     .buttonClick = &TForm1::panel_afpButtonClick},
    {.kind = Hcg,
     .panel = &TForm1::panel_hcg, .panelName = "panel_hcg",
     .caption = u"B-HCG", .captionTextColor = clWhite, .height = 88,
     .icon = [](int size) { return TubesPicture(size, Qt::cyan, Qt::yellow, Qt::magenta); },
     .track = &TForm1::Track_hcg, .trackName = "Track_hcg",
     .position = 10, .selStart = 5, .selEnd = 20, .frequency = 5, .tickStyle = tsAuto,
     .lineSize = 1, .pageSize = 2,
     .hint = u"Valeur Béta HCG en ZuZ (0,5 - 2 )",
     .inner = &TForm1::Panel4, .innerName = "Panel4",
     .edit = &TForm1::edit_hcg, .editName = "edit_hcg",
     .lowLed = &TForm1::led_hcg1, .lowLedName = "led_hcg1",
     .highLed = &TForm1::led_hcg, .highLedName = "led_hcg",
     .editChange = &TForm1::edit_hcgChange, .trackChange = &TForm1::track_hcgPosChange,
     .buttonClick = &TForm1::panel_hcgButtonClick},
    {.kind = Estriol,
     .panel = &TForm1::panel_E3, .panelName = "panel_E3",
     .caption = u"Estriol", .captionTextColor = clWhite, .height = 83,
     .icon = [](int size) { return TubesPicture(size, Qt::magenta, Qt::cyan, Qt::yellow); },
     .track = &TForm1::Track_E3, .trackName = "Track_E3",
     .position = 10, .selStart = 2, .selEnd = 25, .frequency = 5, .tickStyle = tsAuto,
     .lineSize = 1, .pageSize = 2,
     .hint = u"Valeur Estriol en ZuZ",
     .inner = &TForm1::Panel6, .innerName = "Panel6",
     .edit = &TForm1::edit_E3, .editName = "edit_E3",
     .lowLed = &TForm1::led_e31, .lowLedName = "led_e31",
     .highLed = &TForm1::led_e3, .highLedName = "led_e3",
     .editChange = &TForm1::edit_e3Change, .trackChange = &TForm1::track_e3PosChange,
     .buttonClick = &TForm1::panel_E3ButtonClick},
};
// clang-format on

struct ResultPanelRow {
  // Must equal the row's index, checked like the input table.
  ResultPanel kind;
  TJvCaptionPanel *TForm1::*panel;
  const char *panelName;
  const char16_t *caption;
  TColor captionTextColor;
  int height;
  // The diagnosis line: a link label on the first panel, a label elsewhere.
  TJvLinkLabel *TForm1::*linkLabel = nullptr;
  // Only the first row sets linkLabel; every other row sets label, and labelName names whichever
  // one is set.
  TJvLabel *TForm1::*label = nullptr;
  const char *labelName;
  TJvLinkLabel *TForm1::*cat;
  const char *catName;
  TJvLED *TForm1::*led;
  const char *ledName;
  // Passed to the LED's SetInterval; the first row uses 1500, the others 500.
  int interval;
  TColor offColor;
};

// From the top of the right column, which is also the order of the kinds.
// clang-format off
constexpr ResultPanelRow kResultPanelRows[] = {
    {.kind = Fauxpo,
     .panel = &TForm1::panel_fauxpo, .panelName = "panel_fauxpo",
     .caption = u"Faux positifs", .captionTextColor = 16777088, .height = 88,
     .linkLabel = &TForm1::label_fauxpo, .labelName = "label_fauxpo",
     .cat = &TForm1::cat_fauxpo, .catName = "cat_fauxpo",
     .led = &TForm1::led_fauxpo, .ledName = "led_fauxpo", .interval = 1500, .offColor = 4227327},
    {.kind = Chromo,
     .panel = &TForm1::panel_chromo, .panelName = "panel_chromo",
     .caption = u"Aberrations chromosomiques", .captionTextColor = clWhite, .height = 88,
     .label = &TForm1::label_chromo, .labelName = "label_chromo",
     .cat = &TForm1::cat_chromo, .catName = "cat_chromo",
     .led = &TForm1::led_chromo, .ledName = "led_chromo", .interval = 500, .offColor = clRed},
    {.kind = Malfo,
     .panel = &TForm1::panel_malfo, .panelName = "panel_malfo",
     .caption = u"Malformations", .captionTextColor = clWhite, .height = 88,
     .label = &TForm1::label_malfo, .labelName = "label_malfo",
     .cat = &TForm1::cat_malfo, .catName = "cat_malfo",
     .led = &TForm1::led_malfo, .ledName = "led_malfo", .interval = 500, .offColor = clRed},
    {.kind = Patho,
     .panel = &TForm1::panel_patho, .panelName = "panel_patho",
     .caption = u"Pathologie Obstétricale", .captionTextColor = clWhite, .height = 83,
     .label = &TForm1::label_patho, .labelName = "label_patho",
     .cat = &TForm1::cat_patho, .catName = "cat_patho",
     .led = &TForm1::led_patho, .ledName = "led_patho", .interval = 500, .offColor = clRed},
};
// clang-format on

// Each table has one row per kind, in kind order, so that a kind is its row's
// index.
template <class Row, std::size_t N> consteval bool OneRowPerKind(const Row (&rows)[N], std::size_t kinds) {
  // Runs only at compile time. A missing or extra row fails the count; a swapped pair fails the
  // loop, e.g. Afp and Hcg swapped puts Hcg (2) at index 1.
  if (N != kinds)
    return false;
  for (std::size_t i = 0; i < N; ++i)
    if (std::size_t(rows[i].kind) != i)
      return false;
  return true;
}
// Makes kInputPanelRows[kind] and kResultPanelRows[panel] valid lookups in InputPanelOf and
// ResultPanelOf.
static_assert(OneRowPerKind(kInputPanelRows, kInputs));
static_assert(OneRowPerKind(kResultPanelRows, kResultPanels));

// Gap around each LED inside an input panel's inner panel.
constexpr int kInnerMargin = 2;
// Side of every LED square, also used to place the result LEDs from the panel's right edge.
constexpr int kLedSize = 17;

// The gradient fills the client area behind everything; Panel_haut holds the two columns, whose
// border widths set the sizes used later.
void BuildFrame(TForm1 &f) {
  QWidget *client = f.Client();
  f.JvGradient1 = Make<TJvGradient>(client, "JvGradient1");
  SetAlign(f.JvGradient1, alClient, true, QMargins(3, 3, 3, 3));
  f.JvGradient1->SetStyle(grVertical);
  f.JvGradient1->SetStartColor(clBlue);
  f.JvGradient1->SetEndColor(clBlack);
  f.JvGradient1->SetSteps(100);

  f.Panel_haut = Make<TPanel>(client, "Panel_haut");
  SetAlign(f.Panel_haut, alCustom);
  // With a border of 12, Panel_left gets 400 - 2*12 = 376 in height, and Panel_right gets 551 - 24
  // - 248 = 279 in width.
  SetBounds(f.Panel_haut, 40, 47, 551, 400);
  f.Panel_haut->SetBevelOuter(bvNone);
  f.Panel_haut->SetBorderWidth(12);

  f.Panel_left = Make<TPanel>(f.Panel_haut, "Panel_left");
  SetAlign(f.Panel_left, alLeft);
  SetBounds(f.Panel_left, 12, 12, 248, 376);
  f.Panel_left->SetBevelOuter(bvNone);
  f.Panel_left->SetBorderWidth(6);

  f.Panel_right = Make<TPanel>(f.Panel_haut, "Panel_right");
  SetAlign(f.Panel_right, alClient);
  f.Panel_right->SetBevelOuter(bvNone);
  f.Panel_right->SetBorderWidth(6);
}

// The list has twelve places so that a row's image number is the picture's index: empty pixmaps
// fill 0 to 3 and 8 to 11.
void BuildMenu(TForm1 &f) {
  f.ImageList1 = new TImageList(&f, 16, 16);
  f.ImageList1->setObjectName(QStringLiteral("ImageList1"));
  // Twelve places; the menu shows pictures 4 to 7 only.
  for (int i = 0; i < 12; ++i) {
    switch (i) {
    // Indices here match the menu table: 4 on Boîte à Idées, 5 on Quitter, 6 on Profils and its
    // first item, 7 on Fichiers.
    case 4: f.ImageList1->Add(BulbPicture(16)); break;
    case 5: f.ImageList1->Add(DoorPicture(16)); break;
    case 6: f.ImageList1->Add(HeadPicture(16)); break;
    case 7: f.ImageList1->Add(FlagPicture(16)); break;
    default: f.ImageList1->Add(QPixmap()); break;
    }
  }
  f.MainMenu1 = new TMainMenu(&f);
  f.MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  f.MainMenu1->SetImages(f.ImageList1);
  f.MainMenu1->SetAutoHotkeys(maAutomatic);
  // parents[d] is where a row of depth d goes. Each row of depth 0 or 1 becomes the parent for the
  // next level, so a row's depth may exceed the previous row's by at most one. E.g. Orphanet2 (1)
  // becomes parents[2] for mnu_DEFAFP to mnu_WILLIAMS; then Orphanet1 (1) replaces it, so HELPP1
  // goes under CNGOF.
  TMenuItem *parents[3] = {f.MainMenu1->Items(), nullptr, nullptr};
  for (const MenuRow &row : kMenu) {
    // Owned by the form, while the tree position comes from Add below.
    auto *item = new TMenuItem(&f);
    item->setObjectName(QString::fromLatin1(row.name));
    item->SetCaption(Text(row.caption));
    // Both checks reject the default-constructed combination of rows without a shortcut.
    if (row.shortCut.key() != Qt::Key_unknown && row.shortCut.toCombined() != 0)
      item->SetShortCut(QKeySequence(row.shortCut));
    item->SetImageIndex(row.image);
    parents[row.depth]->Add(item);
    if (row.depth < 2)
      parents[row.depth + 1] = item;
    // Fills the form field named in the row, e.g. Quitter1.
    f.*row.field = item;
  }
  // Gives the Profils submenu the same list, so its first item can show picture 6.
  f.Profils1->SetSubMenuImages(f.ImageList1);
}

void BuildInputPanels(TForm1 &f) {
  for (const InputPanelRow &row : kInputPanelRows) {
    auto *panel = Make<TJvCaptionPanel>(f.Panel_left, row.panelName);
    SetAlign(panel, alTop);
    // Width 236 is Panel_left's 248 minus its 6-pixel border on both sides; the four heights add
    // up to 347, within the 376 - 12 = 364 left inside.
    SetBounds(panel, 6, 6, 236, row.height);
    panel->SetCaption(Text(row.caption));
    panel->SetCaptionColor(clBlue);
    panel->SetCaptionFont(FontOf("MS Sans Serif", -13, fsBold, row.captionTextColor));
    panel->SetIcon(row.icon(16));
    panel->SetButtons({capClose, capHelp});
    panel->SetFlatButtons(true);
    panel->SetTabStop(true);
    f.*row.panel = panel;

    // Min and max are set before the position and selection, so those row values are given against
    // the kind's scale.
    const SliderScale &scale = SliderScaleOf(row.kind);
    auto *track = Make<TTrackBar>(panel, row.trackName);
    SetAlign(track, alTop);
    SetBounds(track, 1, 24, 228, 28);
    track->SetMin(scale.min);
    track->SetMax(scale.max);
    track->SetPosition(row.position);
    track->SetSelStart(row.selStart);
    track->SetSelEnd(row.selEnd);
    track->SetFrequency(row.frequency);
    track->SetTickStyle(row.tickStyle);
    track->SetLineSize(row.lineSize);
    track->SetPageSize(row.pageSize);
    track->SetHint(Text(row.hint));
    f.*row.track = track;

    auto *inner = Make<TPanel>(panel, row.innerName);
    SetAlign(inner, alClient);
    inner->SetBevelOuter(bvRaised);
    inner->SetParentBackground(false);
    f.*row.inner = inner;

    // Each LED sits against one side of the inner panel with a 2-pixel gap; the edit created after
    // them fills what is left.
    auto makeLed = [&](const char *name, TAlign align) {
      auto *led = Make<TJvLED>(inner, name);
      SetAlign(led, align, true, QMargins(kInnerMargin, kInnerMargin, kInnerMargin, kInnerMargin));
      SetBounds(led, 0, 0, kLedSize, kLedSize);
      led->SetInterval(200);
      return led;
    };
    f.*row.lowLed = makeLed(row.lowLedName, alLeft);
    // The risk row has no high LED, so its highLed field is left as it is and InputPanelOf returns
    // null for it.
    if (row.highLed)
      f.*row.highLed = makeLed(row.highLedName, alRight);

    auto *edit = Make<TJvCalcEdit>(inner, row.editName);
    SetAlign(edit, alClient);
    f.*row.edit = edit;
  }
}

void BuildResultPanels(TForm1 &f) {
  // Fonts and the book picture are made once and handed to all four panels.
  const TFont lineFont = FontOf("Arial", -12, fsBold, clWindowText);
  const TFont courseFont = FontOf("Arial", -12, {}, clBlue);
  const QPixmap book = OpenBookPicture(16);
  for (const ResultPanelRow &row : kResultPanelRows) {
    auto *panel = Make<TJvCaptionPanel>(f.Panel_right, row.panelName);
    SetAlign(panel, alTop);
    // Width 267 is Panel_right's 279 minus its 6-pixel border on both sides.
    SetBounds(panel, 6, 6, 267, row.height);
    panel->SetCaption(Text(row.caption));
    panel->SetCaptionColor(clBlue);
    panel->SetCaptionFont(FontOf("MS Sans Serif", -13, fsBold, row.captionTextColor));
    panel->SetIcon(book);
    panel->SetButtons({});
    panel->SetTabStop(false);
    panel->SetColor(clInfoBk);
    f.*row.panel = panel;

    // Points at whichever label kind the row uses, so the settings below apply to either through
    // the common base.
    TCustomLabel *line;
    if (row.linkLabel)
      line = f.*row.linkLabel = Make<TJvLinkLabel>(panel, row.labelName);
    else
      line = f.*row.label = Make<TJvLabel>(panel, row.labelName);
    SetAlign(line, alTop);
    SetBounds(line, 1, 24, 259, 15);
    line->SetFont(lineFont);
    line->SetTransparent(true);
    line->SetCaption(QStringLiteral("Dgic"));

    auto *course = Make<TJvLinkLabel>(panel, row.catName);
    SetAlign(course, alBottom);
    // The top is placed 22 pixels above the panel's bottom, e.g. 88 - 22 = 66, or 61 on the
    // 83-pixel panel.
    SetBounds(course, 1, row.height - 22, 259, 15);
    course->SetFont(courseFont);
    course->SetTransparent(true);
    course->SetCaption(QStringLiteral("CAT"));
    f.*row.cat = course;

    auto *led = Make<TJvLED>(panel, row.ledName);
    // No alignment is set, so the bounds alone place it at x = 267 - 17 - 2 = 248, inside the
    // caption bar's right end.
    SetBounds(led, 267 - kLedSize - 2, 1, kLedSize, kLedSize);
    led->SetColorOn(clLime);
    led->SetColorOff(row.offColor);
    led->SetInterval(row.interval);
    f.*row.led = led;
  }
  // The malformations line keeps an empty hint.
  f.label_malfo->SetHint(QString());
}

// Tab goes B-HCG, AFP, Estriol, then the risk panel; each panel's track comes before its edit,
// except AFP, whose edit comes first.
void KeyboardOrder(TForm1 &f) {
  QWidget *const order[] = {f.panel_hcg, f.Track_hcg, f.edit_hcg, f.panel_afp,    f.edit_afp,     f.Track_afp,
                            f.panel_E3,  f.Track_E3,  f.edit_E3,  f.panel_triplo, f.Track_triplo, f.edit_triplo};
  // Links each neighbouring pair, 11 links for 12 widgets; the last call closes the loop from the
  // risk edit back to the B-HCG panel.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i)
    QWidget::setTabOrder(order[i], order[i + 1]);
  QWidget::setTabOrder(order[std::size(order) - 1], order[0]);
}

// Captures the form by reference and the member pointer by value; the overload is picked by the
// handler's type.
TNotifyEvent Calls(TForm1 &f, NotifyHandler handler) {
  return [&f, handler](TObject *sender) { (f.*handler)(sender); };
}

TJvCapBtnEvent Calls(TForm1 &f, CaptionButtonHandler handler) {
  return [&f, handler](TObject *sender, TJvCapBtnStyle button) { (f.*handler)(sender, button); };
}

// Runs only after every component exists, because each row's field is read through the form here.
void WireHandlers(TForm1 &f) {
  for (const MenuRow &row : kMenu)
    if (row.handler)
      (f.*row.field)->OnClick = Calls(f, row.handler);
  for (const InputPanelRow &row : kInputPanelRows) {
    (f.*row.edit)->OnChange = Calls(f, row.editChange);
    (f.*row.track)->OnChange = Calls(f, row.trackChange);
    (f.*row.panel)->OnButtonClick = Calls(f, row.buttonClick);
  }
  // Among the diagnosis lines, label_malfo alone gets click and mouse-over handlers, and
  // panel_malfo alone among the panels gets a click handler.
  f.label_malfo->OnClick = Calls(f, &TForm1::label_malfoClick);
  f.label_malfo->OnMouseEnter = Calls(f, &TForm1::label_malfoMouseEnter);
  f.label_malfo->OnMouseLeave = Calls(f, &TForm1::label_malfoMouseLeave);
  f.panel_malfo->OnClick = Calls(f, &TForm1::panel_malfoClick);
}
} // namespace

// kind is used as the row index directly, which the static_assert on the table allows.
InputPanelParts InputPanelOf(TForm1 &f, InputKind kind) {
  const InputPanelRow &row = kInputPanelRows[kind];
  return {f.*row.panel, f.*row.track, f.*row.edit, f.*row.lowLed, row.highLed ? f.*row.highLed : nullptr};
}

ResultPanelParts ResultPanelOf(TForm1 &f, ResultPanel panel) {
  const ResultPanelRow &row = kResultPanelRows[panel];
  // Fauxpo's diagnosis line is a link label and the others are plain labels; both are returned as
  // their common base.
  TCustomLabel *diagnosis = row.linkLabel ? static_cast<TCustomLabel *>(f.*row.linkLabel) : f.*row.label;
  return {diagnosis, f.*row.cat, f.*row.led};
}

// Order matters: the frame's columns must exist before the panels that are placed in them, and the
// menu before SetMenu.
template <> void LoadLayout<TForm1>(TForm1 &f) {
  f.setObjectName(QStringLiteral("Form1"));
  f.SetCaption(QStringLiteral("Triprofil"));
  f.SetBorderStyle(bsToolWindow);
  f.SetBorderWidth(2);
  // Panel_haut's fixed bounds, 40 + 551 = 591 wide and 47 + 400 = 447 high, fit inside this 627 by
  // 486 client area.
  f.SetClientSize(627, 486);
  f.SetPosition(poMainFormCenter);
  f.SetColor(clBtnFace);
  f.SetFont(FontOf("MS Sans Serif", -11, {}, clWindowText));
  f.SetIcon(ProgramIcon());
  f.SetShowHint(false);

  BuildFrame(f);
  BuildMenu(f);
  BuildInputPanels(f);
  BuildResultPanels(f);
  f.SetMenu(f.MainMenu1);
  // Applies the alignments after every component exists, so all of them are placed at once.
  RealignTree(f.Client());
  KeyboardOrder(f);
  // Starts on the first widget of the tab loop.
  f.panel_hcg->setFocus();

  // Comes after every value and the focus are set, so those settings call no handler.
  WireHandlers(f);
}
