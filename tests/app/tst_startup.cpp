// The start window: its settings, frame and look, the menu tree, and an
// error escaping a handler.

#include "TestSupport.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

// Each slot builds its own MainWindow and checks one side of the start window against fixed
// numbers.
class StartupTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void windowSettings();
  void windowIsCentredOnTheScreen();
  void columnsAndPanelsSitWhereLaidOut();
  void startLook();
  void menuTree_data();
  void menuTree();
  void hotkeysAreInsertedAndKept();
  void errorInAHandlerShowsTheErrorBox();
};

void StartupTest::windowSettings() {
  MainWindow window;
  // The client area is 627 by 486. The window width of 627 + 4 checked below comes from the
  // 2-pixel frame on the left and on the right.
  QCOMPARE(window->ClientWidth(), 627);
  QCOMPARE(window->ClientHeight(), 486);
  QCOMPARE(window->windowTitle(), QStringLiteral("Triprofil"));
  // A close button only, and a size the user cannot change.
  const Qt::WindowFlags flags = window->windowFlags();
  QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
  QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  QCOMPARE(window->minimumSize(), window->maximumSize());
  // The 2-pixel frame around the client area, below the menu bar.
  const QPoint clientAt = window->Client()->mapTo(&*window, QPoint(0, 0));
  QCOMPARE(clientAt, QPoint(2, window->menuBar()->height() + 2));
  QCOMPARE(window->width(), 627 + 4);
  QVERIFY(!window->ShowHint());
  QVERIFY(!window->windowIcon().isNull());
  // Equal cache keys mean the window shows the very icon set on the application, not merely some
  // icon.
  QCOMPARE(window->windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
  QCOMPARE(Application->MainForm(), static_cast<QWidget *>(Form1));
  // The application title comes from the program's own path, by the rule tried with fixed paths in
  // tst_application. The error box later uses the same text as its title.
  QCOMPARE(Application->Title(), TitleFromProgramPath(QCoreApplication::applicationFilePath()));
  // The title bar is written only when the caption really changes.
  QSignalSpy retitled(&*window, &QWidget::windowTitleChanged);
  window->SetCaption(QStringLiteral("Triprofil"));
  QCOMPARE(retitled.count(), 0);
  window->SetCaption(QStringLiteral("ZuZ"));
  QCOMPARE(retitled.count(), 1);
  QCOMPARE(window->windowTitle(), QStringLiteral("ZuZ"));
}

void StartupTest::windowIsCentredOnTheScreen() {
  MainWindow window;
  const QScreen *screen = QGuiApplication::primaryScreen();
  const QRect frame = window->frameGeometry();
  // This is the same CenteredPosition rule tried with fixed sizes in tst_application, here fed the
  // primary screen's size and the window's frame, so the frame and not the client is what gets
  // centred.
  QCOMPARE(frame.topLeft(), TForm::CenteredPosition(screen->size(), frame.size(), QPoint(0, 0)));
}

void StartupTest::columnsAndPanelsSitWhereLaidOut() {
  MainWindow window;
  // Geometries are relative to each widget's parent. The gradient's 621 by 480 is the 627 by 486
  // client less 3 pixels on each side, which is the margin startLook checks for the form colour.
  QCOMPARE(window->JvGradient1->geometry(), QRect(3, 3, 621, 480));
  QCOMPARE(window->Panel_haut->geometry(), QRect(40, 47, 551, 400));
  QCOMPARE(window->Panel_left->geometry(), QRect(12, 12, 248, 376));
  QCOMPARE(window->Panel_right->geometry(), QRect(260, 12, 279, 376));
  // Inside each column the panels sit 6 pixels in and 88 apart, at 6, 94, 182 and 270, the last
  // only 83 high, so it ends at 353 of the 376-pixel column. Left panels are 236 wide (6 + 236 + 6
  // = 248); right ones are 267 wide (6 + 267 + 6 = 279).
  const QList<QPair<QWidget *, QRect>> panels = {
      {window->panel_triplo, QRect(6, 6, 236, 88)},  {window->panel_afp, QRect(6, 94, 236, 88)},
      {window->panel_hcg, QRect(6, 182, 236, 88)},   {window->panel_E3, QRect(6, 270, 236, 83)},
      {window->panel_fauxpo, QRect(6, 6, 267, 88)},  {window->panel_chromo, QRect(6, 94, 267, 88)},
      {window->panel_malfo, QRect(6, 182, 267, 88)}, {window->panel_patho, QRect(6, 270, 267, 83)}};
  for (const auto &[panel, place] : panels)
    QCOMPARE(panel->geometry(), place);
}

void StartupTest::startLook() {
  MainWindow window;
  const QImage grab = GrabWindow(window->Client(), QStringLiteral("start-client"));
  GrabWindow(&*window, QStringLiteral("start-window"));
  QWidget *client = window->Client();
  // Each margin sample below lies outside the gradient's x 3..623, y 3..482 rectangle: x is 1 or
  // 625, or y is 2 or 484.
  const QColor face = ColorToQColor(clBtnFace);
  // The gradient's 3-pixel margin shows the form colour on every side.
  for (QPoint at : {QPoint(1, 1), QPoint(1, 240), QPoint(625, 240), QPoint(300, 484), QPoint(300, 2)})
    QVERIFY2(Near(PixelAt(grab, client, client, at), face),
             qPrintable(QStringLiteral("margin at %1,%2").arg(at.x()).arg(at.y())));
  // Blue at the top, near black at the bottom, darker on the way down.
  QVERIFY(Near(PixelAt(grab, client, client, QPoint(10, 4)), QColor(0, 0, 255), 4));
  QVERIFY(Near(PixelAt(grab, client, client, QPoint(10, 481)), QColor(0, 0, 0), 4));
  // 256 is above any 8-bit channel, so the first sample always passes. Each later sample, at y 4,
  // 44, …, 444, must be strictly less blue than the one above it.
  int lastBlue = 256;
  for (int y = 4; y < 482; y += 40) {
    const int blue = PixelAt(grab, client, client, QPoint(10, y)).blue();
    QVERIFY(blue < lastBlue);
    lastBlue = blue;
  }
  // The columns paint nothing of their own: the gradient shows between the
  // panels, in the strip below them.
  const QColor strip = PixelAt(grab, client, window->Panel_left, QPoint(100, 368));
  QVERIFY(strip.blue() > strip.red() + 20);
}

namespace {
// One menu item as laid out: parent is the name of the item above it, picture is an image-list
// index or -1 for none, and handled says whether it has an OnClick.
struct MenuEntry {
  const char *name;
  const char *parent; // null: on the menu bar
  const char16_t *caption;
  const char *shortCut;
  int picture;
  bool handled;
};

// Rows run in depth-first menu order, each parent before its children, so a row's index is its
// item's index in MenuOrder's list. Captions are as laid out, before the program adds hotkey
// marks.
const MenuEntry kMenuTree[] = {
    {"Fichiers1", nullptr, u"&Fichiers", "", 7, false},
    {"Quitter1", "Fichiers1", u"&Quitter", "Ctrl+Q", 5, true},
    {"Profils1", nullptr, u"Profils", "", 6, false},
    {"InitialiserlesZuZ1", "Profils1", u"&Initialiser les curseurs", "", 6, true},
    {"N2", "Profils1", u"-", "", -1, false},
    {"Spina1", "Profils1", u"DFTN, Rein, Paroi Abdo", "", -1, true},
    {"T21", "Profils1", u"T21", "", -1, true},
    {"RCIUT18T131", "Profils1", u"RCIU, T18,T13", "", -1, true},
    {"HTARCIU1", "Profils1", u"HTA, TRIPLOIDIE", "", -1, true},
    {"MFIURCIUMAPTRIPLOIDIEGG1", "Profils1", u"MFIU, RCIU, MAP, TRIPLOIDIE, GG", "", -1, true},
    {"MFIU1", "Profils1", u"MFIU", "", -1, true},
    {"RCIUT18T13TRIPLOIDIE1", "Profils1", u"RCIU,T18,T13, TRIPLOIDIE", "", -1, true},
    {"SLO1", "Profils1", u"SLO", "", -1, true},
    {"Biliographie1", nullptr, u"Bibliographie", "", -1, false},
    {"Orphanet2", "Biliographie1", u"Orphanet", "", -1, false},
    {"mnu_DEFAFP", "Orphanet2", u"Déficit congénitale en AFP", "", -1, true},
    {"mnu_ICHTYOSE", "Orphanet2", u"Ichtyose X", "", -1, true},
    {"mnu_T13", "Orphanet2", u"T13", "", -1, true},
    {"mnu_T16", "Orphanet2", u"Trisomie 16 en mosaique", "", -1, true},
    {"mnu_T21", "Orphanet2", u"T21", "", -1, true},
    {"mnu_T18", "Orphanet2", u"T18", "", -1, true},
    {"mnu_TRIPLOIDIE", "Orphanet2", u"Triploidie", "", -1, true},
    {"mnu_SLO", "Orphanet2", u"SLO", "", -1, true},
    {"mnu_WILLIAMS", "Orphanet2", u"Syndrome de Williams", "", -1, true},
    {"Orphanet1", "Biliographie1", u"CNGOF", "", -1, false},
    {"HELPP1", "Orphanet1", u"HELPP", "", -1, true},
    {"RCIU1", "Orphanet1", u"RCIU", "", -1, true},
    {"N1", "Orphanet1", u"-", "", -1, false},
    {"CAT1", "Orphanet1", u"CAT", "", -1, true},
    {"Marqueurs1", "Biliographie1", u"Marqueurs", "", -1, false},
    {"Marqueuratypique1", "Marqueurs1", u"Marqueur atypique", "", -1, true},
    {"InfoBiomnis1", "Marqueurs1", u"Info Biomnis", "", -1, true},
    {"N3", nullptr, u"&?Aide", "", -1, false},
    {"Aide1", "N3", u"Aide", "", -1, true},
    {"N6", "N3", u"-", "", -1, false},
    {"Ides1", "N3", u"Boîte à &Idées", "Ctrl+I", 4, true},
    {"N9", "N3", u"-", "", -1, false},
    {"Apropos1", "N3", u"A propos", "", -1, true},
};

// All the menu's items in menu order, depth first.
QList<TMenuItem *> MenuOrder(TMenuItem *root) {
  // The root itself is not listed; each child comes before its own items, then the next child
  // follows.
  QList<TMenuItem *> items;
  for (int i = 0; i < root->Count(); ++i) {
    items.append(root->Items(i));
    items += MenuOrder(root->Items(i));
  }
  return items;
}
} // namespace

void StartupTest::menuTree_data() {
  QTest::addColumn<int>("index");
  for (int i = 0; i < int(std::size(kMenuTree)); ++i)
    QTest::newRow(kMenuTree[i].name) << i;
}

void StartupTest::menuTree() {
  QFETCH(int, index);
  const MenuEntry &entry = kMenuTree[index];
  MainWindow window(false);
  const QList<TMenuItem *> items = MenuOrder(window->MainMenu1->Items());
  QCOMPARE(items.size(), int(std::size(kMenuTree)));
  TMenuItem *item = items.at(index);
  QCOMPARE(item->objectName(), QString::fromLatin1(entry.name));
  // A top-level item's parent is the menu's root. It is turned into an empty name, which is what
  // the table's null parent gives.
  QCOMPARE(item->Parent() == window->MainMenu1->Items() ? QString() : item->Parent()->objectName(),
           QString::fromLatin1(entry.parent));
  const QString laidOut = QString::fromUtf16(entry.caption);
  // Separators and captions that already carry a mark must match exactly. The rest may have gained
  // one inserted & and are compared with it taken out.
  if (laidOut == QStringLiteral("-") || laidOut.contains(u'&'))
    QCOMPARE(item->Caption(), laidOut);
  else
    QCOMPARE(QString(item->Caption()).remove(u'&'), laidOut);
  // An empty key sequence gives an empty text, matching the "" of items that have no shortcut.
  QCOMPARE(item->ShortCut().toString(QKeySequence::NativeText), QString::fromLatin1(entry.shortCut));
  QCOMPARE(item->Action()->shortcut(), item->ShortCut());
  QCOMPARE(item->ImageIndex(), entry.picture);
  // A picture index must also name a real image in the list, not merely match the table.
  if (entry.picture >= 0)
    QVERIFY(!window->ImageList1->Picture(entry.picture).isNull());
  QCOMPARE(bool(item->OnClick), entry.handled);
  QVERIFY(item->Enabled());
  // Only captions that are exactly "-" become separator actions.
  QCOMPARE(item->Action()->isSeparator(), laidOut == QStringLiteral("-"));
}

void StartupTest::hotkeysAreInsertedAndKept() {
  MainWindow window;
  QCOMPARE(window->ImageList1->Count(), 12);
  // Read once the window exists, a caption laid out without a mark has one.
  for (TMenuItem *item : {window->Profils1, window->T21, window->SLO1, window->mnu_T21, window->Apropos1}) {
    const QString caption = item->Caption();
    QCOMPARE(caption.count(u'&'), 1);
    QVERIFY(caption.at(caption.indexOf(u'&') + 1).isLetterOrNumber());
    QCOMPARE(item->Action()->text(), caption);
  }
  QCOMPARE(window->N3->Caption(), QStringLiteral("&?Aide"));
  QCOMPARE(window->Ides1->Caption(), QStringLiteral("Boîte à &Idées"));
  // Opening a submenu marks its level again and keeps what stands.
  const QString before = window->MFIU1->Caption();
  window->Profils1->SubMenu()->popup(window->mapToGlobal(QPoint(20, 20)));
  QTest::qWait(20);
  GrabWindow(window->Profils1->SubMenu(), QStringLiteral("menu-profils"));
  window->Profils1->SubMenu()->close();
  QCOMPARE(window->MFIU1->Caption(), before);
  // MFIU1 and MFIURCIUMAPTRIPLOIDIEGG1 begin with the same letters, so distinct captions show that
  // each kept a mark of its own.
  QVERIFY(window->MFIU1->Caption() != window->MFIURCIUMAPTRIPLOIDIEGG1->Caption());
}

void StartupTest::errorInAHandlerShowsTheErrorBox() {
  MainWindow window;
  // The handler throws when the action is triggered, and exactly one box must come of it.
  window->Aide1->OnClick = [](TObject *) { throw Exception(QStringLiteral("Boum")); };
  const QList<ShownBox> boxes = CatchBoxes([&] { window->Aide1->Action()->trigger(); });
  QCOMPARE(boxes.size(), 1);
  QCOMPARE(boxes[0].title, Application->Title());
  // "Boum" ends in m, which sorts after the full stop, so one is added, as in the fullStop rows of
  // tst_application.
  QCOMPARE(boxes[0].text, QStringLiteral("Boum."));
  QCOMPARE(boxes[0].icon, int(QMessageBox::Critical));
  QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
  // The program goes on: the window still takes the user's input.
  window->edit_afp->setFocus();
  QTest::keyClicks(window->edit_afp, QStringLiteral("2"));
  QCOMPARE(window->Track_afp->Position(), 20);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
