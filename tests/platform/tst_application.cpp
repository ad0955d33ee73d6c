// The application object's rules that need no window: the default title,
// the error box's full stop, the hotkeys the menu gives its items, and where
// the main window is placed.

#include "TestSupport.h"

#include <QTest>

class ApplicationTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void titleFromProgramPath_data();
  void titleFromProgramPath();
  void fullStop_data();
  void fullStop();
  void hotkeys_data();
  void hotkeys();
  void centredPosition_data();
  void centredPosition();
};

// The title is the file name cut at its first full stop, with the first letter upper case and the
// rest lower. "Tri.Profil.exe" gives "Tri", ".hidden" gives an empty title, and a dot in a folder
// name plays no part.
void ApplicationTest::titleFromProgramPath_data() {
  // clang-format off
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("plain") << "/usr/bin/triprofil" << "Triprofil";
  QTest::newRow("upper case") << "/opt/TRIPROFIL" << "Triprofil";
  QTest::newRow("cut at first full stop") << "/x/Tri.Profil.exe" << "Tri";
  QTest::newRow("no folder") << "triprofil.exe" << "Triprofil";
  QTest::newRow("mixed case") << "/a/tRiPrOfIl" << "Triprofil";
  QTest::newRow("accented") << "/a/ÉCHO.bin" << "Écho";
  QTest::newRow("leading dot") << "/a/.hidden" << "";
  QTest::newRow("dot in folder only") << "/some.dir/prog" << "Prog";
  // clang-format on
}

void ApplicationTest::titleFromProgramPath() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(TitleFromProgramPath(path), title);
}

// A full stop is added when the last character's code is above that of "." itself. "!" and ")"
// sort below it and are left alone, "/" sorts above it and gets one, and an empty message stays
// empty.
void ApplicationTest::fullStop_data() {
  // clang-format off
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "Argument incorrect pour l'encodage de date"
                          << "Argument incorrect pour l'encodage de date.";
  QTest::newRow("full stop already") << "Fini." << "Fini.";
  QTest::newRow("exclamation sorts before") << "Attention!" << "Attention!";
  QTest::newRow("parenthesis sorts before") << "(x)" << "(x)";
  QTest::newRow("slash sorts after") << "a/b/" << "a/b/.";
  QTest::newRow("digit") << "Erreur 42" << "Erreur 42.";
  QTest::newRow("accented letter") << "Terminé" << "Terminé.";
  QTest::newRow("empty") << "" << "";
  // clang-format on
}

void ApplicationTest::fullStop() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(WithFullStop(message), shown);
}

// Marks already laid out are kept, a later one included, and the earlier of two equal marks wins.
// Each unmarked caption then takes its first letter or digit not yet taken, letters compared
// without case. "Trois" gets r because the later "&Tout" holds T. In "nothing free", "a" finds no
// letter and stays unmarked. "&&" is a literal ampersand, not a mark.
void ApplicationTest::hotkeys_data() {
  // clang-format off
  QTest::addColumn<QStringList>("captions");
  QTest::addColumn<QStringList>("marked");
  QTest::newRow("menu bar") << QStringList{"&Fichiers", "Profils", "Bibliographie", "&?Aide"}
                            << QStringList{"&Fichiers", "&Profils", "&Bibliographie", "&?Aide"};
  QTest::newRow("first free letter") << QStringList{"MFIU", "MFIU, RCIU", "RCIU"}
                                     << QStringList{"&MFIU", "M&FIU, RCIU", "&RCIU"};
  QTest::newRow("separators left alone") << QStringList{"Aide", "-", "Boîte à &Idées", "-", "A propos"}
                                         << QStringList{"&Aide", "-", "Boîte à &Idées", "-", "A &propos"};
  QTest::newRow("duplicate mark removed below") << QStringList{"&Quitter", "&Quand", "Autre"}
                                                << QStringList{"&Quitter", "Q&uand", "&Autre"};
  QTest::newRow("case-insensitive letters") << QStringList{"&abc", "Abc"} << QStringList{"&abc", "A&bc"};
  QTest::newRow("digits count") << QStringList{"T21", "T18", "T13"} << QStringList{"&T21", "T&18", "T1&3"};
  QTest::newRow("mark taken by a later mark kept") << QStringList{"Trois", "&Tout"}
                                                   << QStringList{"T&rois", "&Tout"};
  QTest::newRow("nothing free") << QStringList{"ab", "ba", "a"} << QStringList{"&ab", "&ba", "a"};
  QTest::newRow("literal ampersand") << QStringList{"A&&B"} << QStringList{"&A&&B"};
  // clang-format on
}

void ApplicationTest::hotkeys() {
  QFETCH(QStringList, captions);
  QFETCH(QStringList, marked);
  QCOMPARE(InsertHotkeys(captions), marked);
}

// The place is half the spare room on each axis, cut towards zero and never below zero. (1025 −
// 640) / 2 = 192.5 gives 192, and (769 − 520) / 2 = 124.5 gives 124. A window larger than the
// screen on both axes goes to 0,0.
void ApplicationTest::centredPosition_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QPoint>("place");
  QTest::newRow("even") << QSize(1920, 1080) << QSize(640, 520) << QPoint(640, 280);
  QTest::newRow("odd halves towards zero") << QSize(1025, 769) << QSize(640, 520) << QPoint(192, 124);
  QTest::newRow("larger than the screen") << QSize(600, 400) << QSize(640, 520) << QPoint(0, 0);
}

void ApplicationTest::centredPosition() {
  QFETCH(QSize, screen);
  QFETCH(QSize, window);
  QFETCH(QPoint, place);
  QCOMPARE(TForm::CenteredPosition(screen, window, QPoint(0, 0)), place);
}

QTEST_MAIN(ApplicationTest)
#include "tst_application.moc"
