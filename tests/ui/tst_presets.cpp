// The profiles menu: each preset writes its four values and the window shows
// that profile; the reset writes the defaults and says so in a dialog.

#include "TestSupport.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {
// The caption colour expected for a panel flagged "lower". It is compared as a TColor with
// CaptionColor(), and through ColorToQColor with the pixel grabbed from the window.
constexpr TColor kOrange = 0x0080FF;

// Everything the user can see in the window but the title, which the
// presets change on purpose and the tests check by itself.
QStringList AllButTitle(TForm1 &f) { return Without(VisibleState(f), {QStringLiteral("title")}); }

// Looks the item up by object name with QObject::findChild, which searches every descendant of the
// form. It returns nullptr when no menu item has that name, and each caller checks for that with
// QVERIFY before clicking.
TMenuItem *Item(TForm1 &f, const QString &name) { return f.findChild<TMenuItem *>(name); }

// The one modal box that `action` opens, looked at as soon as it shows and
// closed the way `how` names: "OK", "Escape" or "close".
struct SeenBox {
  // The number of timer ticks that found a visible QMessageBox and acted on it. Each tick closes
  // the box it finds, so a value above 1 means the action opened more than one box.
  int count = 0;
  // This is the frame geometry, window decorations included, which the centring check in
  // resetDialogClosedAnyWay measures against the screen centre.
  QRect geometry;
  bool modal = false;
  // The box's parent widget, which resetDialogClosedAnyWay expects to be the main window.
  QWidget *parent = nullptr;
  QStringList windowWhileShown; // the window as the box showed
};

// `action` must enter a modal event loop for the zero-interval timer to fire while the box is up.
// If it returns without one, the lambda never runs and `count` stays 0. The lambda captures `seen`
// and `how` by reference, which holds because the timer is a local and is stopped before the
// function returns.
SeenBox CloseBox(const std::function<void()> &action, const QString &how) {
  SeenBox seen;
  QTimer watcher;
  // A zero interval makes the timer fire on every pass of whatever event loop is running,
  // including the box's own modal loop.
  watcher.setInterval(0);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    // qobject_cast yields null both when no modal widget is active and when it is not a message
    // box. Such ticks, and ticks while the box is still hidden, return without touching `seen`.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
      return;
    // Everything is recorded before the key or close below, so the values describe the box and
    // window as the user saw them. `Form1` is the global form pointer, not the window the test
    // created.
    ++seen.count;
    seen.geometry = box->frameGeometry();
    seen.modal = box->isModal();
    seen.parent = box->parentWidget();
    seen.windowWhileShown = VisibleState(*Form1);
    // Any value other than "Escape" or "close", "OK" among them, presses Return, which activates
    // the box's default button.
    if (how == QStringLiteral("Escape"))
      QTest::keyClick(box, Qt::Key_Escape);
    else if (how == QStringLiteral("close"))
      box->close();
    else
      QTest::keyClick(box, Qt::Key_Return);
  });
  // Started before the action, because the action blocks inside the modal loop until the box
  // closes.
  watcher.start();
  action();
  // Stopped at once, so a box opened by later code in the test is not caught or closed by this
  // watcher.
  watcher.stop();
  return seen;
}
} // namespace

// Qt Test runs each private slot as a test function. A slot whose name ends in _data supplies rows
// for the slot of the same name, which then runs once per row.
class PresetsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void presetShowsItsProfile_data();
  void presetShowsItsProfile();
  void secondClickRunsNothing_data();
  void secondClickRunsNothing();
  void sloThreeTimesInARow();
  void resetAtTheDefaults();
  void titleFromTheMenuByKeys_data();
  void titleFromTheMenuByKeys();
  void resetDialog();
  void resetDialogClosedAnyWay_data();
  void resetDialogClosedAnyWay();
};

// One row per item of the profiles menu. The lists are indexed by panel in the order triplo, AFP,
// hCG, E3, and `lines` holds two entries per result panel.
void PresetsTest::presetShowsItsProfile_data() {
  // clang-format off
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("texts"); // N, AFP, hCG, estriol as the edits hold them
  QTest::addColumn<QList<double>>("values");
  QTest::addColumn<QList<int>>("positions");
  QTest::addColumn<QStringList>("flags"); // per input panel: "", "upper", "lower" or "lowest"
  QTest::addColumn<QStringList>("lines"); // diagnosis / course of action, panel by panel

  // A null string stands for "no flag" and for a blank line. QString compares null and empty as
  // equal, so it also matches labels showing "".
  const QString e;
  // The reset row is the only one expected to open a dialog, and the only one whose first line is
  // "..." rather than blank.
  QTest::newRow("reset") << "InitialiserlesZuZ1" << "ZuZ" << QStringList{"700", "1", "1", "1"}
                         << QList<double>{700, 1, 1, 1} << QList<int>{700, 10, 10, 10} << QStringList{e, e, e, e}
                         << QStringList{"...", e, e, e, e, e, e, e};
  QTest::newRow("DFTN, Rein, Paroi Abdo")
      << "Spina1" << "DFTN, Rein, Paroi Abdo" << QStringList{"700", "2,5", "1", "1"} << QList<double>{700, 2.5, 1, 1}
      << QList<int>{700, 25, 10, 10} << QStringList{e, "upper", e, e}
      << QStringList{"Métrorragies", e, e, e, "Spina, Anencéphalie, Laparoschosis, Omphalocèle",
                     "Contrôle écho, Crâne, Rachis, Ombilic, Reins", e, e};
  QTest::newRow("T21") << "T21" << "T21" << QStringList{"100", "0,5", "2", "1"} << QList<double>{100, 0.5, 2, 1}
                       << QList<int>{100, 5, 20, 10} << QStringList{"lower", "lower", "upper", e}
                       << QStringList{"Déficit congénital en AFP", "Pas de conséquence foetale", "T21", "Caryotype",
                                      "Syndrôme de Williams", "Echo Cardio", e, e};
  QTest::newRow("RCIU, T18,T13") << "RCIUT18T131" << "RCIU, T18,T13" << QStringList{"700", "1", "0,2", "1"}
                                 << QList<double>{700, 1, 0.2, 1} << QList<int>{700, 10, 2, 10}
                                 << QStringList{e, e, "lowest", e}
                                 << QStringList{e, e, "T18,T13,Triploidie", "Caryotype", e, e, "RCIU",
                                                "Echographie, Biométrie, Dopplers"};
  QTest::newRow("HTA, TRIPLOIDIE") << "HTARCIU1" << "HTA, TRIPLOIDIE" << QStringList{"700", "1", "2,5", "1"}
                                   << QList<double>{700, 1, 2.5, 1} << QList<int>{700, 10, 25, 10}
                                   << QStringList{e, e, "upper", e}
                                   << QStringList{"Jumeaux, Ins.Rénale Mater.", "Echographie, Biologie",
                                                  "Triploidie, Turner (45 X0), Placenta (T16)", "Caryotype", "Môle",
                                                  "Echographie", "HTA,HELLP,LUPUS",
                                                  "Echographie, Biométrie, Dopplers Art.U, Biologie"};
  QTest::newRow("MFIU, RCIU, MAP, TRIPLOIDIE, GG")
      << "MFIURCIUMAPTRIPLOIDIEGG1" << "MFIU, RCIU, MAP, TRIPLOIDIE, GG" << QStringList{"700", "2,5", "2", "1"}
      << QList<double>{700, 2.5, 2, 1} << QList<int>{700, 25, 20, 10} << QStringList{e, "upper", "upper", e}
      << QStringList{"Gémellaire", "Echographie", "Triploidie, T13", "Caryotype", e, e, "MFIU, RCIU, MPA, Oligoamnios",
                     "Echographie"};
  QTest::newRow("MFIU") << "MFIU1" << "MFIU" << QStringList{"700", "2,5", "0,5", "1"}
                        << QList<double>{700, 2.5, 0.5, 1} << QList<int>{700, 25, 5, 10}
                        << QStringList{e, "upper", "lower", e}
                        << QStringList{e, e, e, e, e, e, "Mort Foetale in Utéro (MFIU)", "Echographie"};
  QTest::newRow("RCIU,T18,T13, TRIPLOIDIE")
      << "RCIUT18T13TRIPLOIDIE1" << "RCIU,T18,T13, TRIPLOIDIE" << QStringList{"700", "0,5", "0,5", "1"}
      << QList<double>{700, 0.5, 0.5, 1} << QList<int>{700, 5, 5, 10} << QStringList{e, "lower", "lower", e}
      << QStringList{e, e, "*T18* T13, Triploidie", "Caryotype", e, e, "RCIU", "Echographie, Biométrie, Doppler"};
  // 0.14 puts the slider at 1, which writes 0.1 back.
  QTest::newRow("SLO") << "SLO1" << "SLO" << QStringList{"700", "1", "1", "0,1"} << QList<double>{700, 1, 1, 0.1}
                       << QList<int>{700, 10, 10, 1} << QStringList{e, e, e, "lower"}
                       << QStringList{e, e, "Ichtyose X", e, "Syndrome de Smith-Lemli-Opitz (SLO)", "Echographie", e, e};
  // clang-format on
}

// Clicks one preset on a fresh window. It then checks the title, any dialog, the shell request,
// and for each input panel the edit text and value, slider, caption colour as set and as drawn,
// and both LEDs. Finally it checks the eight result lines and their LEDs.
void PresetsTest::presetShowsItsProfile() {
  QFETCH(QString, item);
  QFETCH(QString, title);
  QFETCH(QStringList, texts);
  QFETCH(QList<double>, values);
  QFETCH(QList<int>, positions);
  QFETCH(QStringList, flags);
  QFETCH(QStringList, lines);
  MainWindow window;
  TForm1 &f = *window;
  TMenuItem *menuItem = Item(f, item);
  QVERIFY(menuItem);
  // The menu has given the item a hotkey mark of its own.
  QVERIFY2(menuItem->Caption().contains(u'&'), qPrintable(menuItem->Caption()));
  // The expected shell target is taken from the bibliography SLO item, so the preset is checked
  // against whatever that item opens rather than against a copy of the address.
  QString slo;
  {
    ShellRecorder reference;
    f.mnu_SLO->Click();
    slo = reference.calls.value(0).File;
  }
  // Created only after the reference block has closed, so `shell` is expected to hold only the
  // requests made by the preset click below.
  ShellRecorder shell;

  const QList<ShownBox> boxes = CatchBoxes([menuItem] { menuItem->Click(); });

  QCOMPARE(f.Caption(), title);
  // Only the reset item shows a box; every other preset writes its values silently.
  QCOMPARE(boxes.size(), item == QStringLiteral("InitialiserlesZuZ1") ? 1 : 0);
  // Only the SLO preset asks the shell to open anything, and it must open the same target as the
  // bibliography item, with no owner window.
  QCOMPARE(shell.calls.size(), item == QStringLiteral("SLO1") ? 1 : 0);
  if (!shell.calls.isEmpty()) {
    QCOMPARE(shell.calls.front().File, slo);
    QCOMPARE(shell.calls.front().Owner, nullptr);
  }

  // These five arrays share the panel index with the data columns. `highLeds[0]` is null because
  // the triplo panel has no upper LED, and the loop skips it there.
  TJvCalcEdit *edits[] = {f.edit_triplo, f.edit_afp, f.edit_hcg, f.edit_E3};
  TTrackBar *tracks[] = {f.Track_triplo, f.Track_afp, f.Track_hcg, f.Track_E3};
  TJvCaptionPanel *panels[] = {f.panel_triplo, f.panel_afp, f.panel_hcg, f.panel_E3};
  TJvLED *lowLeds[] = {f.led_triplo, f.led_afp1, f.led_hcg1, f.led_e31};
  TJvLED *highLeds[] = {nullptr, f.led_afp, f.led_hcg, f.led_e3};
  // The grab is taken once, after the click has settled, and named after the item.
  const QImage grab = GrabWindow(&f, QStringLiteral("preset-") + item);
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(edits[i]->Text(), texts[i]);
    QCOMPARE(edits[i]->Value(), values[i]);
    QCOMPARE(tracks[i]->Position(), positions[i]);
    const QString &flag = flags[i];
    // A flag maps to its colour as follows: "upper" to clRed, "lower" to kOrange, "lowest" to
    // clBlack, and a blank flag to clActiveCaption. For the T21 row, panels 0 and 1 expect
    // kOrange, panel 2 clRed, and panel 3 clActiveCaption.
    const TColor colour = flag == QStringLiteral("upper")    ? clRed
                          : flag == QStringLiteral("lower")  ? kOrange
                          : flag == QStringLiteral("lowest") ? clBlack
                                                             : clActiveCaption;
    QCOMPARE(panels[i]->CaptionColor(), colour);
    const QRect bar = panels[i]->CaptionRect();
    // One pixel is sampled just inside the top of the caption bar, at its horizontal centre. This
    // checks that the colour is actually painted, not only stored in CaptionColor().
    const QColor shown = PixelAt(grab, &f, panels[i], QPoint(bar.center().x(), bar.top() + 1));
    QVERIFY2(Near(shown, ColorToQColor(colour)), qPrintable(panels[i]->objectName() + u' ' + shown.name()));
    // The lower LED lights for both "lower" and "lowest". Status() is expected true for every LED
    // here, whatever its flag.
    QCOMPARE(lowLeds[i]->Active(), flag == QStringLiteral("lower") || flag == QStringLiteral("lowest"));
    QVERIFY(lowLeds[i]->Status());
    if (highLeds[i]) {
      QCOMPARE(highLeds[i]->Active(), flag == QStringLiteral("upper"));
      QVERIFY(highLeds[i]->Status());
    }
  }

  // These labels are in the same order as `lines`: diagnosis then course of action, for each of
  // the four result panels.
  TCustomLabel *shownLines[] = {f.label_fauxpo, f.cat_fauxpo, f.label_chromo, f.cat_chromo,
                                f.label_malfo,  f.cat_malfo,  f.label_patho,  f.cat_patho};
  TJvLED *resultLeds[] = {f.led_fauxpo, f.led_chromo, f.led_malfo, f.led_patho};
  for (int i = 0; i < 8; ++i)
    QCOMPARE(shownLines[i]->Caption(), lines[i]);
  for (int panel = 0; panel < 4; ++panel) {
    // Blinking exactly where a diagnosis shows.
    QCOMPARE(resultLeds[panel]->Active(), !lines[2 * panel].isEmpty());
    QVERIFY(resultLeds[panel]->Status());
  }
}

// The reset and SLO items are left out because each repeat click still shows its dialog or asks
// the shell again. resetAtTheDefaults and sloThreeTimesInARow cover those.
void PresetsTest::secondClickRunsNothing_data() {
  // clang-format off
  QTest::addColumn<QString>("item");
  for (const char *item : {"Spina1", "T21", "RCIUT18T131", "HTARCIU1", "MFIURCIUMAPTRIPLOIDIEGG1", "MFIU1",
                           "RCIUT18T13TRIPLOIDIE1"})
    QTest::newRow(item) << QString::fromLatin1(item);
  // clang-format on
}

// The first click brings the window to the profile. The second, with nothing left to change, must
// run no handler, keep the title and the rest of the window, and make no shell request.
void PresetsTest::secondClickRunsNothing() {
  QFETCH(QString, item);
  MainWindow window;
  TMenuItem *menuItem = Item(*window, item);
  QVERIFY(menuItem);
  menuItem->Click();
  const QString title = window->Caption();
  const QStringList before = AllButTitle(*window);
  // Both counters start only after the first click, so they see the second click alone.
  HandlerRuns runs;
  ShellRecorder shell;

  menuItem->Click();
  QCOMPARE(runs.total(), 0);
  QCOMPARE(window->Caption(), title);
  QCOMPARE(AllButTitle(*window), before);
  QCOMPARE(shell.calls.size(), 0);
}

void PresetsTest::sloThreeTimesInARow() {
  MainWindow window;
  TForm1 &f = *window;
  QString slo;
  {
    ShellRecorder reference;
    f.mnu_SLO->Click();
    QCOMPARE(reference.calls.size(), 1);
    slo = reference.calls.front().File;
  }
  // Each call, with the estriol text and the title at the time it is made.
  QList<ShellRequest> calls;
  QStringList whileCalled;
  // The handler records each shell request, together with the title, the estriol text and the
  // malformations line at the moment of the request. This shows whether the window was already
  // updated when the page was asked for.
  SetShellHandler([&](const ShellRequest &request) {
    calls.append(request);
    whileCalled.append(f.Caption() + u'|' + f.edit_E3->Text() + u'|' + f.label_malfo->Caption());
  });
  // The guard puts back an empty handler on every way out of the function, including the early
  // return of a failed QCOMPARE, so the lambda never outlives `calls` and `whileCalled`.
  const auto restore = qScopeGuard([] { SetShellHandler({}); });
  // These are the expected chromosome diagnosis and action, then the malformations diagnosis and
  // action; the chromosome action is blank.
  const QString rule11[] = {QStringLiteral("Ichtyose X"), QString(),
                            QStringLiteral("Syndrome de Smith-Lemli-Opitz (SLO)"), QStringLiteral("Echographie")};
  auto checkRule11AndFlag = [&] {
    QCOMPARE(f.label_chromo->Caption(), rule11[0]);
    QCOMPARE(f.cat_chromo->Caption(), rule11[1]);
    QCOMPARE(f.label_malfo->Caption(), rule11[2]);
    QCOMPARE(f.cat_malfo->Caption(), rule11[3]);
    QCOMPARE(f.panel_E3->CaptionColor(), kOrange);
    QVERIFY(f.led_e31->Active());
    QCOMPARE(f.Track_E3->Position(), 1);
  };

  // From the start the slider moves to 1 and writes 0.1 back.
  f.SLO1->Click();
  QCOMPARE(f.edit_E3->Text(), QStringLiteral("0,1"));
  QCOMPARE(f.edit_E3->Value(), 0.1);
  checkRule11AndFlag();
  QCOMPARE(calls.size(), 1);
  // The recorded line shows that the title, the estriol text and the malformations line were all
  // written before the shell request.
  QCOMPARE(whileCalled.back(), QStringLiteral("SLO|0,1|Syndrome de Smith-Lemli-Opitz (SLO)"));

  // The slider already stands at 1: 0.14 stays, and one run follows.
  {
    // With the slider already at 1, setting 0.14 does not move it, so no write-back to 0.1
    // follows. Exactly one handler runs, the one counted at index 3.
    HandlerRuns runs;
    f.SLO1->Click();
    QCOMPARE(runs.total(), 1);
    QCOMPARE(runs.runs[3], 1);
  }
  QCOMPARE(f.edit_E3->Text(), QStringLiteral("0,14"));
  QCOMPARE(f.edit_E3->Value(), 0.14);
  checkRule11AndFlag();
  QCOMPARE(calls.size(), 2);
  QCOMPARE(whileCalled.back(), QStringLiteral("SLO|0,14|Syndrome de Smith-Lemli-Opitz (SLO)"));

  // Nothing left to change, but the page is asked for again.
  const QStringList before = AllButTitle(f);
  {
    HandlerRuns runs;
    f.SLO1->Click();
    QCOMPARE(runs.total(), 0);
  }
  QCOMPARE(AllButTitle(f), before);
  QCOMPARE(f.Caption(), QStringLiteral("SLO"));
  QCOMPARE(calls.size(), 3);
  // All three requests share one target, no owner window, the "OPEN" operation and show command 5.
  for (const ShellRequest &call : calls) {
    QCOMPARE(call.File, slo);
    QCOMPARE(call.Owner, nullptr);
    QCOMPARE(call.Operation, QStringLiteral("OPEN"));
    QCOMPARE(call.ShowCmd, 5);
  }
}

// Starting from values equal to the defaults, the reset item must change only the title and show
// its dialog, with no handler run. A second click must do the same again.
void PresetsTest::resetAtTheDefaults() {
  MainWindow window;
  TForm1 &f = *window;
  // The defaults written by hand: the title stays the layout's.
  f.edit_triplo->SetValue(700);
  f.edit_afp->SetValue(1);
  f.edit_hcg->SetValue(1);
  f.edit_E3->SetValue(1);
  // Writing the defaults by hand does not touch the title, so any change of title below comes from
  // the menu item.
  QCOMPARE(f.Caption(), QStringLiteral("Triprofil"));
  const QStringList before = AllButTitle(f);
  HandlerRuns runs;

  // The click opens its dialog even though no value needs writing.
  QList<ShownBox> boxes = CatchBoxes([&f] { f.InitialiserlesZuZ1->Click(); });
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(f.Caption(), QStringLiteral("ZuZ"));
  QCOMPARE(runs.total(), 0);
  QCOMPARE(AllButTitle(f), before);

  // Once more: only the dialog.
  boxes = CatchBoxes([&f] { f.InitialiserlesZuZ1->Click(); });
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(f.Caption(), QStringLiteral("ZuZ"));
  QCOMPARE(runs.total(), 0);
  QCOMPARE(AllButTitle(f), before);
}

// Row i is reached with i + 1 presses of Down, in the same order as the titles in the menu. For
// example, "T21" is row 1 and needs 2 presses.
void PresetsTest::titleFromTheMenuByKeys_data() {
  // clang-format off
  QTest::addColumn<int>("downs"); // from the first item of "Profils", past the separator
  QTest::addColumn<QString>("title");
  const char *titles[] = {"DFTN, Rein, Paroi Abdo", "T21", "RCIU, T18,T13", "HTA, TRIPLOIDIE",
                          "MFIU, RCIU, MAP, TRIPLOIDIE, GG", "MFIU", "RCIU,T18,T13, TRIPLOIDIE", "SLO"};
  for (int i = 0; i < 8; ++i)
    QTest::newRow(titles[i]) << i + 1 << QString::fromUtf8(titles[i]);
  // clang-format on
}

// Opens the "Profils" menu with Alt+P, moves down `downs` entries, and activates the highlighted
// one with Return.
void PresetsTest::titleFromTheMenuByKeys() {
  QFETCH(int, downs);
  QFETCH(QString, title);
  MainWindow window;
  ShellRecorder shell;
  QTest::keyClick(&*window, Qt::Key_P, Qt::AltModifier);
  // QTRY_VERIFY keeps processing events until the popup shows or its timeout runs out, since the
  // menu opens asynchronously.
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  // This makes sure that Alt+P opened the profiles submenu and not some other popup.
  QCOMPARE(menu, window->Profils1->SubMenu());
  for (int i = 0; i < downs; ++i)
    QTest::keyClick(menu, Qt::Key_Down);
  // The caption behind the highlighted entry carries a hotkey mark.
  QVERIFY(menu->activeAction());
  QVERIFY2(menu->activeAction()->text().contains(u'&'), qPrintable(menu->activeAction()->text()));
  QTest::keyClick(menu, Qt::Key_Return);
  // The popup must have closed before the title is read, since the item runs only once the menu is
  // dismissed.
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QCOMPARE(window->Caption(), title);
  // The title must reach both the form's caption and the Qt window title.
  QCOMPARE(window->windowTitle(), title);
}

// Checks the box shown by the reset item: its title, text, information icon, and a single OK
// button that is also the default.
void PresetsTest::resetDialog() {
  MainWindow window;
  const QList<ShownBox> boxes = CatchBoxes([&window] { window->InitialiserlesZuZ1->Click(); });
  QCOMPARE(boxes.size(), 1);
  const ShownBox &box = boxes.front();
  QCOMPARE(box.title, QStringLiteral("Informations"));
  QCOMPARE(box.text, QStringLiteral("Curseurs placés à leurs valeurs par défaut!"));
  // The icon is stored as an int, so the enum value is converted to int for the comparison.
  QCOMPARE(box.icon, int(QMessageBox::Information));
  QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
  QCOMPARE(box.defaultButton, QStringLiteral("OK"));
  // The values were written before the dialog showed.
  QCOMPARE(window->Caption(), QStringLiteral("ZuZ"));
}

void PresetsTest::resetDialogClosedAnyWay_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter on OK") << QStringLiteral("OK");
  QTest::newRow("Escape") << QStringLiteral("Escape");
  QTest::newRow("window closed") << QStringLiteral("close");
}

// Whichever of the three ways closes the dialog, it must have been modal, parented to the main
// window and centred on the primary screen. The window must look the same during and after the
// dialog.
void PresetsTest::resetDialogClosedAnyWay() {
  QFETCH(QString, how);
  MainWindow window;
  const SeenBox seen = CloseBox([&window] { window->InitialiserlesZuZ1->Click(); }, how);
  QCOMPARE(seen.count, 1);
  // Modal over the main window, centred on the screen.
  QVERIFY(seen.modal);
  QCOMPARE(seen.parent, &*window);
  // A tolerance of one pixel absorbs the rounding of centres on odd-sized rectangles.
  const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
  QVERIFY2(std::abs(seen.geometry.center().x() - screenCentre.x()) <= 1 &&
               std::abs(seen.geometry.center().y() - screenCentre.y()) <= 1,
           qPrintable(QStringLiteral("%1,%2 %3x%4 in %5,%6")
                          .arg(seen.geometry.x())
                          .arg(seen.geometry.y())
                          .arg(seen.geometry.width())
                          .arg(seen.geometry.height())
                          .arg(screenCentre.x())
                          .arg(screenCentre.y())));
  // The defaults were written and shown before the dialog came.
  QCOMPARE(seen.windowWhileShown, VisibleState(*window));
  QCOMPARE(window->Caption(), QStringLiteral("ZuZ"));
  QCOMPARE(window->edit_triplo->Text(), QStringLiteral("700"));
  QCOMPARE(window->label_fauxpo->Caption(), QStringLiteral("..."));
  // No modal widget may be left once CloseBox has returned, whichever way the box was closed.
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// QTEST_MAIN creates the QApplication and runs every private slot of PresetsTest with its data
// rows.
QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
