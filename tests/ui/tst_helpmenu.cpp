// The help menu: the help page and the ideas box through the shell, and the
// about box with the program file's date, chosen through the real menu.

#include "HelpMenu.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdlib>
#include <optional>

namespace {
const QString kFirstLine =
    QStringLiteral("Aide à la mémorisation de profils sérologiques à risque par l'utilisation du Triplo-Test");
const QString kDateLabel = QStringLiteral("Dernière compilation : ");
const QString kDateError = QStringLiteral("Argument incorrect pour l'encodage de date.");

// Chooses an item of the help menu with the mouse: its title on the menu
// bar, then the item in the menu that drops down.
void ChooseHelpItem(TForm1 &f, TMenuItem *item) {
  // Clicks the centre of the help title on the menu bar, mapped from bar coordinates into the
  // window, because the click is sent to the window's own handle.
  QMenuBar *bar = f.menuBar();
  const QPoint title = bar->actionGeometry(f.N3->Action()).center();
  QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&f, title));
  QMenu *menu = f.N3->SubMenu();
  // The drop-down opens through the event loop, so this waits for the menu to show before clicking
  // in it; on failure the check returns from this function and the item is never clicked.
  QTRY_VERIFY(menu->isVisible());
  // The item's centre is taken in the menu's coordinates and sent to the menu's own window, which
  // is separate from the main window.
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, menu->actionGeometry(item->Action()).center());
}

// The program file's modification time, set for one test and put back to
// the nanosecond afterwards.
class ProgramFileTime {
public:
  // Reads the current modification time. If stat fails, saved_ stays empty, so nothing is restored
  // on exit; tests that need the restore check saved() first.
  ProgramFileTime() : path_(QFile::encodeName(ProgramFilePath())) {
    struct stat st {};
    if (::stat(path_.constData(), &st) == 0)
      saved_ = st.st_mtim;
  }
  // Puts back the full timespec read at construction, nanoseconds included, so the file keeps its
  // time to the nanosecond once the test ends.
  ~ProgramFileTime() {
    if (saved_)
      Set(*saved_);
  }
  bool saved() const { return saved_.has_value(); }
  // Dates the file at a local wall time, read with the offset in force now.
  bool SetLocal(const QDateTime &wall) {
    // Reads the wall fields as if they were UTC, then subtracts the offset in force now rather
    // than the offset on that date. Example: with an offset of 7200, a wall time of 14:00 becomes
    // 12:00 UTC, even for a winter date.
    const QDateTime asUtc(wall.date(), wall.time(), Qt::UTC);
    const qint64 ms = asUtc.toMSecsSinceEpoch() - qint64(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
    return SetUtc(ms);
  }
  bool SetUtc(qint64 msSinceEpoch) {
    timespec t{};
    // Floor division, so negative times split correctly: -1500 ms gives -1500/1000 = -1, and since
    // -1500 % 1000 = -500 is below zero, tv_sec = -2.
    t.tv_sec = time_t(msSinceEpoch / 1000 - (msSinceEpoch % 1000 < 0 ? 1 : 0));
    // The remainder is moved into 0..999 before it becomes nanoseconds. For -1500 ms that is (-500
    // + 1000) % 1000 = 500, so 500000000 ns, and -2 s + 0.5 s gives back -1.5 s.
    t.tv_nsec = long(((msSinceEpoch % 1000) + 1000) % 1000) * 1000000L;
    return Set(t);
  }

private:
  bool Set(const timespec &modified) {
    // The first entry is the access time, which UTIME_OMIT leaves as it is; only the modification
    // time changes. A flags value of 0 follows symbolic links.
    const timespec times[2] = {{0, UTIME_OMIT}, modified};
    return ::utimensat(AT_FDCWD, path_.constData(), times, 0) == 0;
  }
  QByteArray path_;
  std::optional<timespec> saved_;
};

// The time zone of the process for one test.
class TimeZone {
public:
  // Keeps whether TZ was set at all, apart from its value, so the destructor can tell an unset
  // variable from an empty one. tzset makes the C library's local time follow the new zone.
  explicit TimeZone(const char *zone) : had_(qEnvironmentVariableIsSet("TZ")), saved_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    ::tzset();
  }
  ~TimeZone() {
    // Restores the old value or removes the variable, then calls tzset again so later local-time
    // conversions use the restored zone.
    if (had_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    ::tzset();
  }

private:
  bool had_;
  QByteArray saved_;
};

// Only "en" gives the English settings; any other name, including a misspelt one, gives the French
// settings.
TFormatSettings SettingsNamed(const QString &name) {
  return name == QStringLiteral("en") ? EnglishSettings() : FrenchSettings();
}

// The text that the box shows for an about text: each carriage return
// breaks the line.
QString Shown(const QString &dateText) { return kFirstLine + QStringLiteral("\n\n") + kDateLabel + dateText; }
} // namespace

// QTest runs each slot in turn, once for each row of its _data function; each test builds its own
// MainWindow.
class HelpMenuTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void shellCalls_data();
  void shellCalls();
  void dateText_data();
  void dateText();
  void unobtainableDate_data();
  void unobtainableDate();
  void localeFormats_data();
  void localeFormats();
  void aboutTextCharacters();
  void aboutBox_data();
  void aboutBox();
  void aboutBoxFollowsFormatChange();
  void aboutBoxUsesOffsetInForceNow();
  void aboutBoxDateOutOfRange_data();
  void aboutBoxDateOutOfRange();
  void aboutBoxKeepsItsFirstLineWhole_data();
  void aboutBoxKeepsItsFirstLineWhole();
  void everyBoxHasOneLook();
};

enum Trigger { HelpItem, IdeasItem, CtrlIInEdit, CtrlIOnSlider, CtrlIOnPanel };

void HelpMenuTest::shellCalls_data() {
  // clang-format off
  QTest::addColumn<int>("trigger");
  QTest::addColumn<QString>("file");
  // QString treats null and empty as equal, so shellCalls also compares isNull to tell "no
  // parameters" from empty parameters.
  QTest::addColumn<QString>("parameters"); // null: none
  // The help page's address is built from the TRIPROFIL_HELP_HOST build macro followed by a fixed
  // search path.
  const QString address = QStringLiteral("http://") + QStringLiteral(TRIPROFIL_HELP_HOST) +
                          QStringLiteral("/spip/spip.php?page=recherche&recherche=triprofil");
  QTest::newRow("Aide") << int(HelpItem) << address << QString();
  QTest::newRow("Boîte à Idées") << int(IdeasItem) << "notepad.exe" << "triprofil.txt";
  QTest::newRow("Ctrl+I in an edit") << int(CtrlIInEdit) << "notepad.exe" << "triprofil.txt";
  QTest::newRow("Ctrl+I on a slider") << int(CtrlIOnSlider) << "notepad.exe" << "triprofil.txt";
  QTest::newRow("Ctrl+I on a panel") << int(CtrlIOnPanel) << "notepad.exe" << "triprofil.txt";
  // clang-format on
}

void HelpMenuTest::shellCalls() {
  QFETCH(int, trigger);
  QFETCH(QString, file);
  QFETCH(QString, parameters);
  MainWindow window;
  // Values away from the start state, so the state comparison at the end also covers edits and
  // sliders that a shell call must not touch.
  window->edit_afp->SetValue(2.5);
  window->edit_triplo->SetValue(100);
  // The keyboard moves on purpose for the Ctrl+I rows.
  const QStringList before = Without(VisibleState(*window), {QStringLiteral("focus")});
  // ShellRecorder keeps the shell requests made while it lives; HandlerRuns counts the panels'
  // edit handlers that run.
  ShellRecorder shell;
  HandlerRuns runs;

  QWidget *focus = trigger == CtrlIInEdit     ? static_cast<QWidget *>(window->edit_afp)
                   : trigger == CtrlIOnSlider ? static_cast<QWidget *>(window->Track_E3)
                                              : static_cast<QWidget *>(window->panel_triplo);
  // Every click makes the same one call.
  for (int time = 1; time <= 2; ++time) {
    switch (trigger) {
    case HelpItem: ChooseHelpItem(*window, window->Aide1); break;
    case IdeasItem: ChooseHelpItem(*window, window->Ides1); break;
    default:
      focus->setFocus();
      QTRY_COMPARE(QApplication::focusWidget(), focus);
      QTest::keyClick(focus, Qt::Key_I, Qt::ControlModifier);
      break;
    }
    // The count must match the loop number, so each trigger adds exactly one request and none is
    // left over from the previous one.
    QCOMPARE(shell.calls.size(), time);
    const ShellRequest &call = shell.calls.back();
    QCOMPARE(call.Owner, static_cast<QWidget *>(&*window));
    QCOMPARE(call.Operation, QStringLiteral("OPEN"));
    QCOMPARE(call.File, file);
    QCOMPARE(call.Parameters, parameters);
    QCOMPARE(call.Parameters.isNull(), parameters.isNull());
    QVERIFY(call.Directory.isNull());
    QCOMPARE(call.ShowCmd, 5);
  }
  // Opening help or the ideas file runs no input handler.
  QCOMPARE(runs.total(), 0);
  QCOMPARE(Without(VisibleState(*window), {QStringLiteral("focus")}), before);
}

void HelpMenuTest::dateText_data() {
  // clang-format off
  QTest::addColumn<QDateTime>("local");
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("text");
  // The dates are built in UTC so that no zone conversion changes the fields before they are
  // packed.
  const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
  };
  // The packed file date keeps seconds in steps of two, so 31.900 s shows as 30 and 59 s as 58.
  QTest::newRow("odd seconds shown even") << at(2021, 3, 7, 14, 5, 31, 900) << "fr" << "07/03/2021 14:05:30";
  QTest::newRow("even seconds") << at(2021, 3, 7, 14, 5, 30) << "fr" << "07/03/2021 14:05:30";
  // At exactly 00:00:00 only the date is shown; 00:00:01 drops to 0 s and shows the date alone
  // too, while 00:00:02 brings the time back.
  QTest::newRow("midnight: date alone") << at(2021, 3, 7, 0, 0, 0) << "fr" << "07/03/2021";
  QTest::newRow("a second past midnight: date alone") << at(2021, 3, 7, 0, 0, 1) << "fr" << "07/03/2021";
  QTest::newRow("two seconds past midnight") << at(2021, 3, 7, 0, 0, 2) << "fr" << "07/03/2021 00:00:02";
  QTest::newRow("last second of a day") << at(2021, 3, 7, 23, 59, 59) << "fr" << "07/03/2021 23:59:58";
  // 1980 and 2107 are the first and last years that pack; unobtainableDate checks that the years
  // just outside give -1.
  QTest::newRow("first date") << at(1980, 1, 1, 0, 0, 0) << "fr" << "01/01/1980";
  QTest::newRow("last date") << at(2107, 12, 31, 23, 59, 59) << "fr" << "31/12/2107 23:59:58";
  QTest::newRow("leap day") << at(2024, 2, 29, 8, 0, 0) << "fr" << "29/02/2024 08:00:00";
  QTest::newRow("English afternoon") << at(2021, 3, 7, 14, 5, 31) << "en" << "3/7/2021 2:05:30 PM";
  QTest::newRow("English noon") << at(2021, 3, 7, 12, 0, 0) << "en" << "3/7/2021 12:00:00 PM";
  QTest::newRow("English midnight") << at(2021, 3, 7, 0, 0, 0) << "en" << "3/7/2021";
  // clang-format on
}

void HelpMenuTest::dateText() {
  QFETCH(QDateTime, local);
  QFETCH(QString, settings);
  QFETCH(QString, text);
  // -1 means the date could not be packed, so every row here must lie inside the range.
  const int packed = DateTimeToFileDate(local);
  QVERIFY(packed != -1);
  QCOMPARE(DateTimeToStr(FileDateToDateTime(packed), SettingsNamed(settings)), text);
}

void HelpMenuTest::unobtainableDate_data() {
  QTest::addColumn<QDateTime>("local");
  QTest::newRow("1979") << QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59), Qt::UTC);
  QTest::newRow("2108") << QDateTime(QDate(2108, 1, 1), QTime(0, 0), Qt::UTC);
}

void HelpMenuTest::unobtainableDate() {
  QFETCH(QDateTime, local);
  // Both a date outside the range and a file that does not exist give -1.
  QCOMPARE(DateTimeToFileDate(local), -1);
  QCOMPARE(FileAge(QStringLiteral("/nonexistent/triprofil")), -1);
  try {
    // Unpacking -1 must throw EConvertError; the QFAIL below is reached only if no exception is
    // thrown.
    FileDateToDateTime(-1);
    QFAIL("no conversion error");
  } catch (const EConvertError &error) {
    QCOMPARE(error.Message(), QStringLiteral("Argument incorrect pour l'encodage de date"));
  }
}

void HelpMenuTest::localeFormats_data() {
  // clang-format off
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("shortDate");
  QTest::addColumn<QString>("longTime");
  QTest::addColumn<QString>("text");
  QTest::newRow("fr_FR") << "fr_FR" << "dd/MM/yyyy" << "HH:mm:ss" << "07/03/2021 14:05:30";
  QTest::newRow("en_US") << "en_US" << "M/d/yy" << "h:mm:ss AP" << "3/7/21 2:05:30 PM";
  QTest::newRow("de_DE") << "de_DE" << "dd.MM.yy" << "HH:mm:ss" << "07.03.21 14:05:30";
  QTest::newRow("zone in brackets") << "ca_ES" << "d/M/yy" << "H:mm:ss" << "7/3/21 14:05:30";
  QTest::newRow("zone after a comma") << "be_BY" << "d.MM.yy" << "HH:mm:ss" << "7.03.21 14:05:30";
  QTest::newRow("zone first") << "zh_HK" << "d/M/yyyy" << "APh:mm:ss" << "7/3/2021 下午2:05:30";
  QTest::newRow("quoted text kept") << "fr_CA" << "yyyy-MM-dd" << "HH 'h' mm 'min' ss 's'"
                                    << "2021-03-07 14 h 05 min 30 s";
  QTest::newRow("the locale's own AM") << "ko_KR" << "yy. M. d." << "AP h시 m분 s초" << "21. 3. 7. 오후 2시 5분 30초";
  // clang-format on
}

void HelpMenuTest::localeFormats() {
  QFETCH(QString, locale);
  QFETCH(QString, shortDate);
  QFETCH(QString, longTime);
  QFETCH(QString, text);
  // Builds the formats from the locale, then checks both the format strings taken and the text
  // that results for one afternoon.
  const TFormatSettings settings = TFormatSettings::FromLocale(QLocale(locale));
  QCOMPARE(settings.ShortDateFormat, shortDate);
  QCOMPARE(settings.LongTimeFormat, longTime);
  QCOMPARE(DateTimeToStr(QDateTime(QDate(2021, 3, 7), QTime(14, 5, 30), Qt::UTC), settings), text);
}

void HelpMenuTest::aboutTextCharacters() {
  const QDateTime date(QDate(2021, 3, 7), QTime(14, 5, 30), Qt::UTC);
  // FormatSettings is the global read by AboutText, so it is set before the call.
  FormatSettings = FrenchSettings();
  const QString text = HelpMenu::AboutText(date);
  // The offsets below depend on these lengths: 88 characters of first line plus 2 carriage returns
  // gives 90, and 23 more for the label gives 113, where the date starts.
  QCOMPARE(kFirstLine.size(), 88);
  QCOMPARE(kDateLabel.size(), 23);
  QCOMPARE(text.left(88), kFirstLine);
  QCOMPARE(text.mid(88, 2), QStringLiteral("\r\r"));
  QCOMPARE(text.mid(90, 23), kDateLabel);
  QCOMPARE(text.mid(113), QStringLiteral("07/03/2021 14:05:30"));
  // The about text breaks lines with carriage returns only; Shown builds the text as the box
  // displays it, with a line break for each of them.
  QVERIFY(!text.contains(u'\n'));
  QCOMPARE(text.count(u'\r'), 2);
}

void HelpMenuTest::aboutBox_data() {
  // clang-format off
  QTest::addColumn<QDateTime>("local");
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("dateText");
  const auto at = [](int y, int mo, int d, int h, int mi, int s, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
  };
  QTest::newRow("odd seconds shown even") << at(2021, 3, 7, 14, 5, 31, 900) << "fr" << "07/03/2021 14:05:30";
  QTest::newRow("midnight: date alone") << at(2021, 3, 7, 0, 0, 0) << "fr" << "07/03/2021";
  QTest::newRow("English settings") << at(2021, 11, 23, 9, 41, 7) << "en" << "11/23/2021 9:41:06 AM";
  QTest::newRow("first date") << at(1980, 1, 1, 0, 0, 0) << "fr" << "01/01/1980";
  QTest::newRow("last date") << at(2107, 12, 31, 23, 59, 59) << "fr" << "31/12/2107 23:59:58";
  // clang-format on
}

void HelpMenuTest::aboutBox() {
  QFETCH(QDateTime, local);
  QFETCH(QString, settings);
  QFETCH(QString, dateText);
  MainWindow window;
  // Set after the window exists, because the about box reads FormatSettings when it is opened, as
  // aboutBoxFollowsFormatChange checks.
  FormatSettings = SettingsNamed(settings);
  ProgramFileTime programFile;
  // The test fails unless the old time was read, so the destructor is sure to put it back.
  QVERIFY(programFile.saved());
  QVERIFY(programFile.SetLocal(local));
  window->edit_hcg->SetValue(0.2);
  const QStringList before = VisibleState(*window);
  ShellRecorder shell;

  // Twice: the same text each time.
  for (int time = 0; time < 2; ++time) {
    // CatchBoxes runs the action and returns each message box shown while it runs.
    const QList<ShownBox> boxes = CatchBoxes([&] { ChooseHelpItem(*window, window->Apropos1); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Informations"));
    QCOMPARE(boxes[0].icon, int(QMessageBox::Information));
    QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(boxes[0].defaultButton, QStringLiteral("OK"));
    QCOMPARE(boxes[0].text, Shown(dateText));
  }
  // Neither the box nor its closing changes the window or makes a shell call.
  QCOMPARE(VisibleState(*window), before);
  QVERIFY(shell.calls.isEmpty());
}

void HelpMenuTest::aboutBoxFollowsFormatChange() {
  MainWindow window;
  ProgramFileTime programFile;
  QVERIFY(programFile.SetLocal(QDateTime(QDate(2022, 6, 30), QTime(18, 30, 44), Qt::UTC)));
  FormatSettings = FrenchSettings();
  const QList<ShownBox> first = CatchBoxes([&] { window->Apropos1->Click(); });
  FormatSettings = EnglishSettings();
  const QList<ShownBox> second = CatchBoxes([&] { window->Apropos1->Click(); });
  QCOMPARE(first.size(), 1);
  QCOMPARE(second.size(), 1);
  QCOMPARE(first[0].text, Shown(QStringLiteral("30/06/2022 18:30:44")));
  QCOMPARE(second[0].text, Shown(QStringLiteral("6/30/2022 6:30:44 PM")));
}

void HelpMenuTest::aboutBoxUsesOffsetInForceNow() {
  // Paris is an hour ahead of UTC in winter and two in summer: read with the
  // offset in force now, a winter and a summer noon UTC show the same hour.
  TimeZone paris("Europe/Paris");
  MainWindow window;
  FormatSettings = FrenchSettings();
  ProgramFileTime programFile;
  // The about box reads the file time with the offset in force now, so both dates show 12:00 plus
  // this offset: 13:00:00 for 3600, 14:00:00 for 7200.
  const int offsetNow = QDateTime::currentDateTime().offsetFromUtc();
  QVERIFY(offsetNow == 3600 || offsetNow == 7200);
  const QString hour = QTime(12, 0).addSecs(offsetNow).toString(QStringLiteral("HH:mm:ss"));
  const QDateTime winter(QDate(2021, 1, 15), QTime(12, 0), Qt::UTC);
  const QDateTime summer(QDate(2021, 7, 15), QTime(12, 0), Qt::UTC);
  for (const QDateTime &utc : {winter, summer}) {
    QVERIFY(programFile.SetUtc(utc.toMSecsSinceEpoch()));
    const QList<ShownBox> boxes = CatchBoxes([&] { window->Apropos1->Click(); });
    QCOMPARE(boxes.size(), 1);
    // Noon plus at most two hours stays on the same day, so the UTC date is the date shown.
    QCOMPARE(boxes[0].text, Shown(utc.toString(QStringLiteral("dd/MM/yyyy ")) + hour));
  }
}

void HelpMenuTest::aboutBoxDateOutOfRange_data() {
  QTest::addColumn<QDateTime>("local");
  QTest::newRow("1979") << QDateTime(QDate(1979, 12, 31), QTime(23, 59, 59), Qt::UTC);
  QTest::newRow("2108") << QDateTime(QDate(2108, 1, 1), QTime(0, 0), Qt::UTC);
}

void HelpMenuTest::aboutBoxDateOutOfRange() {
  QFETCH(QDateTime, local);
  MainWindow window;
  ProgramFileTime programFile;
  QVERIFY(programFile.SetLocal(local));
  window->edit_afp->SetValue(3);
  window->edit_E3->SetValue(0.2);
  const QStringList before = VisibleState(*window);
  HandlerRuns runs;

  const QList<ShownBox> boxes = CatchBoxes([&] { ChooseHelpItem(*window, window->Apropos1); });
  QCOMPARE(boxes.size(), 1);
  // An unpackable date gives an error box with the application's title, a critical icon and one OK
  // button, instead of the about box.
  QCOMPARE(boxes[0].title, Application->Title());
  QCOMPARE(boxes[0].icon, int(QMessageBox::Critical));
  QCOMPARE(boxes[0].buttons, QStringList{QStringLiteral("OK")});
  QCOMPARE(boxes[0].text, kDateError);
  QCOMPARE(runs.total(), 0);
  QCOMPARE(VisibleState(*window), before);

  // The program goes on: the window takes the keyboard again.
  ShellRecorder shell;
  window->edit_hcg->setFocus();
  QTest::keyClick(window->edit_hcg, Qt::Key_I, Qt::ControlModifier);
  QCOMPARE(shell.calls.size(), 1);
}

void HelpMenuTest::aboutBoxKeepsItsFirstLineWhole_data() {
  QTest::addColumn<int>("pixels");
  for (int pixels : {11, 12, 13, 15, 17})
    QTest::addRow("font of %d pixels", pixels) << pixels;
}

void HelpMenuTest::aboutBoxKeepsItsFirstLineWhole() {
  QFETCH(int, pixels);
  // The application font is changed for this row only; it is restored before any check below, so a
  // failed check cannot leave the larger font to later tests.
  const QFont saved = QApplication::font();
  QFont font = saved;
  font.setPixelSize(pixels);
  QApplication::setFont(font);
  MainWindow window;
  ProgramFileTime programFile;
  QVERIFY(programFile.SetLocal(QDateTime(QDate(2022, 6, 30), QTime(18, 30, 44), Qt::UTC)));
  int textWidth = 0, firstLineWidth = 0, textHeight = 0, lineSpacing = 0;
  QRect shown;
  // The callback runs while the box is shown, so it reads the label's sizes and grabs the picture
  // before the box closes.
  CatchBoxes([&] { window->Apropos1->Click(); }, QString(),
             [&](QMessageBox *box) {
               // QMessageBox gives its text label the object name qt_msgbox_label.
               auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
               QVERIFY(label);
               textWidth = label->contentsRect().width();
               textHeight = label->contentsRect().height();
               firstLineWidth = label->fontMetrics().horizontalAdvance(kFirstLine);
               lineSpacing = label->fontMetrics().lineSpacing();
               shown = box->frameGeometry();
               GrabWindow(box, QStringLiteral("about-box-%1px").arg(pixels));
             });
  QApplication::setFont(saved);
  // A label at least as wide as the first line's advance shows that line on one line, without
  // wrapping.
  QVERIFY2(textWidth >= firstLineWidth, qPrintable(QStringLiteral("%1 < %2").arg(textWidth).arg(firstLineWidth)));
  // Its three lines: the first, an empty one, the date.
  QVERIFY2(textHeight < 4 * lineSpacing, qPrintable(QStringLiteral("%1 >= 4 × %2").arg(textHeight).arg(lineSpacing)));
  // The whole frame, title bar included, must fit on the primary screen.
  QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(shown));
}

void HelpMenuTest::everyBoxHasOneLook() {
  // The help card, the error box, the about box and the reset's dialog: one
  // OK button of one look in each.
  MainWindow window;
  ProgramFileTime programFile;
  struct Look {
    QString box;
    bool picture;
    QSize size;
    bool isDefault;
  };
  QList<Look> looks;
  // Each box must have exactly one button, a push button. The lambda records its title, whether it
  // shows an icon, its size hint and whether it is the default button.
  const auto look = [&looks](QMessageBox *box) {
    const QList<QAbstractButton *> buttons = box->buttons();
    QCOMPARE(buttons.size(), 1);
    auto *ok = qobject_cast<QPushButton *>(buttons.front());
    QVERIFY(ok);
    looks.append({box->windowTitle(), !ok->icon().isNull(), ok->sizeHint(), ok->isDefault()});
  };
  // The help card of the AFP panel, opened as its help caption button does.
  CatchBoxes([&] { window->panel_afpButtonClick(window->panel_afp, capHelp); }, QString(), look);
  QVERIFY(programFile.SetLocal(QDateTime(QDate(2022, 6, 30), QTime(18, 30, 44), Qt::UTC)));
  CatchBoxes([&] { window->Apropos1->Click(); }, QString(), look);
  // A 1979 date cannot be packed, so choosing the about item this time shows the error box.
  QVERIFY(programFile.SetLocal(QDateTime(QDate(1979, 6, 30), QTime(18, 30, 44), Qt::UTC)));
  CatchBoxes([&] { ChooseHelpItem(*window, window->Apropos1); }, QString(), look);
  CatchBoxes([&] { window->InitialiserlesZuZ1->Click(); }, QString(), look);
  QCOMPARE(looks.size(), 4);
  for (const Look &each : looks) {
    QVERIFY2(!each.picture, qPrintable(each.box));
    QVERIFY2(each.isDefault, qPrintable(each.box));
    // Each button must have the same size hint as the first one recorded.
    QCOMPARE(each.size, looks.front().size);
  }
}

QTEST_MAIN(HelpMenuTest)
#include "tst_helpmenu.moc"
