// The calculator edit: how its text reads and is written in French and
// English settings, what typing lets through, when it raises OnChange, how
// it shows with and without the focus, and its drop-down calculator.

#include "TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <clocale>
#include <cmath>
#include <string>

namespace {
TFormatSettings SettingsNamed(const QString &name) { return name == u"fr" ? FrenchSettings() : EnglishSettings(); }

// A shown, active window holding one calculator edit and a plain edit to
// take the focus away; counts the edit's change events and the value each
// one read.
struct EditHost {
  QWidget window;
  TJvCalcEdit *edit;
  QLineEdit *other;
  int changes = 0;
  QStringList textsSeen;
  bool readsValue = true;

  explicit EditHost(bool editFocusedFirst = false) {
    auto *layout = new QVBoxLayout(&window);
    edit = new TJvCalcEdit(&window);
    other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    edit->OnChange = [this](TObject *) {
      ++changes;
      textsSeen.append(edit->Text());
      if (readsValue)
        edit->Value();
    };
    window.resize(200, 80);
    (editFocusedFirst ? static_cast<QWidget *>(edit) : other)->setFocus();
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
      qWarning("host window not active");
  }
  void Focus() {
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
    QVERIFY(edit->hasFocus());
  }
  void Leave() {
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(other->hasFocus());
  }
};

// A key whose text is a whole string (an emoji comes as two UTF-16 units).
void TypeText(QWidget *widget, const QString &text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// The ways text comes into an edit, each as the user or a tool brings it.
enum WayIn {
  Typing,
  CtrlV,
  ShiftInsert,
  CtrlShiftInsert, // the X selection
  MenuPaste,
  MiddleClick, // the X selection
  InputMethod,
  AccessibleSet,    // a screen reader sets the whole text
  AccessibleInsert, // an on-screen keyboard inserts at the cursor
};

// Picks an item of the edit's context menu, opened by the right button
// through the window: the one with the shortcut given, or the one after it,
// whatever the language of the captions.
void TriggerMenuItem(TJvCalcEdit *edit, QKeySequence::StandardKey shortcut, int after = 0) {
  QWidget *window = edit->window();
  const QPoint inside(5, edit->height() / 2);
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, edit->mapTo(window, inside));
  QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  const QString shown = u'\t' + QKeySequence(shortcut).toString(QKeySequence::NativeText);
  const QList<QAction *> items = menu->actions();
  const auto item =
      std::find_if(items.begin(), items.end(), [&](QAction *action) { return action->text().endsWith(shown); });
  QVERIFY(item != items.end() && item + after < items.end());
  (*(item + after))->trigger();
  menu->close();
}

bool NeedsXSelection(WayIn way) { return way == CtrlShiftInsert || way == MiddleClick; }

void BringIn(EditHost &host, WayIn way, const QString &text) {
  TJvCalcEdit *edit = host.edit;
  QClipboard *clipboard = QGuiApplication::clipboard();
  const QPoint inside(5, edit->height() / 2);
  switch (way) {
  case MiddleClick:
    clipboard->setText(text, QClipboard::Selection);
    QTest::mouseClick(edit, Qt::MiddleButton, {}, inside);
    return;
  case MenuPaste:
    clipboard->setText(text);
    TriggerMenuItem(edit, QKeySequence::Paste);
    return;
  default: break;
  }
  host.Focus();
  switch (way) {
  case Typing:
    // Qt Test knows the keys of printable ASCII characters only.
    for (QChar c : text) {
      if (c >= u' ' && c.unicode() < 127)
        QTest::keyClicks(edit, QString(c));
      else
        TypeText(edit, QString(c));
    }
    break;
  case CtrlV:
    clipboard->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    break;
  case ShiftInsert:
    clipboard->setText(text);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    break;
  case CtrlShiftInsert:
    clipboard->setText(text, QClipboard::Selection);
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
    break;
  case InputMethod: {
    // What an input method sends once a dead key or a compose sequence is done.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
    break;
  }
  case AccessibleSet:
    QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value, edit->text() + text);
    break;
  case AccessibleInsert:
    QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->insertText(edit->cursorPosition(), text);
    break;
  default: break;
  }
}

// The C library's number locale of a desktop with a decimal comma (French,
// German), for the scope of one test: the program must read and write the
// same texts as under "C". Uses an installed locale, else compiles a French
// one into a folder of its own; `inForce` is false when neither works.
class CommaCLocale {
public:
  CommaCLocale() : saved_(setlocale(LC_NUMERIC, nullptr)), savedPath_(qgetenv("LOCPATH")) {
    for (const char *name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR", "de_DE"})
      if (Use(name))
        return;
    static QTemporaryDir store;
    static const bool built = [] {
      if (!store.isValid())
        return false;
      // 1 means warnings only: the locale is written all the same.
      const int status = QProcess::execute(QStringLiteral("localedef"),
                                           {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"),
                                            QStringLiteral("UTF-8"), store.filePath(QStringLiteral("fr_FR.UTF-8"))});
      return status == 0 || status == 1;
    }();
    if (built) {
      qputenv("LOCPATH", QFile::encodeName(store.path()));
      Use("fr_FR.UTF-8");
    }
  }
  ~CommaCLocale() {
    setlocale(LC_NUMERIC, saved_.c_str());
    if (savedPath_.isNull())
      qunsetenv("LOCPATH");
    else
      qputenv("LOCPATH", savedPath_);
  }
  bool inForce = false;

private:
  bool Use(const char *name) {
    inForce = setlocale(LC_NUMERIC, name) && std::string(localeconv()->decimal_point) == ",";
    return inForce;
  }
  std::string saved_;
  QByteArray savedPath_;
};
} // namespace

class CalcEditTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void init() { FormatSettings = FrenchSettings(); }

  void readsText_data();
  void readsText();
  void writesValue_data();
  void writesValue();
  void readsTextUnderACommaCLocale_data() { readsText_data(); }
  void readsTextUnderACommaCLocale();
  void writesValueUnderACommaCLocale_data() { writesValue_data(); }
  void writesValueUnderACommaCLocale();
  void roundHalfEven_data();
  void roundHalfEven();
  void typingKeepsANumber_data();
  void typingKeepsANumber();
  void changeEventFollowsTheText();
  void everyWayInTakesANumber_data();
  void everyWayInTakesANumber();
  void broughtText_data();
  void broughtText();
  void undoAndRedo();
  void menuRemovesAsKeysDo_data();
  void menuRemovesAsKeysDo();
  void accessibleChangeWithoutFocus();
  void takesNoDrop();
  void focusReformatsWithoutChange();
  void escapeRestoresLastValue();
  void focusFromWindowActivation();
  void calculator_data();
  void calculator();
  void calculatorByMouse();
};

void CalcEditTest::readsText_data() {
  // clang-format off
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("value");

  QTest::newRow("fr comma") << "fr" << "1,5" << 1.5;
  QTest::newRow("fr point reads as comma") << "fr" << "1.5" << 1.5;
  QTest::newRow("fr grouped") << "fr" << FrenchGroups("5 000") << 5000.0;
  QTest::newRow("fr plain blank dropped") << "fr" << "5 000" << 5000.0;
  QTest::newRow("fr trailing blanks") << "fr" << "2,25  " << 2.25;
  QTest::newRow("fr negative") << "fr" << "-2,5" << -2.5;
  QTest::newRow("fr plus sign") << "fr" << "+3" << 3.0;
  QTest::newRow("fr more decimals than shown") << "fr" << "0,125" << 0.125;
  QTest::newRow("fr empty") << "fr" << "" << 0.0;
  QTest::newRow("fr minus alone") << "fr" << "-" << 0.0;
  QTest::newRow("fr letters dropped") << "fr" << "1a2,b5" << 12.5;
  QTest::newRow("fr letters only") << "fr" << "abc" << 0.0;
  QTest::newRow("fr exponent letter dropped") << "fr" << "1e999" << 1999.0;
  QTest::newRow("fr largest that fits") << "fr" << (u'1' + QString(308, u'0')) << 1e308;
  QTest::newRow("fr too large for a double") << "fr" << QString(400, u'9') << 0.0;
  QTest::newRow("fr too small keeps finite") << "fr" << (QStringLiteral("0,") + QString(400, u'0') + u'1') << 0.0;
  QTest::newRow("fr double minus") << "fr" << "--5" << 0.0;
  QTest::newRow("fr minus inside") << "fr" << "5-3" << 0.0;
  QTest::newRow("fr inf") << "fr" << "inf" << 0.0;
  QTest::newRow("fr nan") << "fr" << "nan" << 0.0;
  QTest::newRow("fr separators only") << "fr" << ",.," << 0.0;
  QTest::newRow("fr two decimal separators") << "fr" << "1,2.3" << 0.0;
  QTest::newRow("fr emoji") << "fr" << QStringLiteral("😀") << 0.0;
  QTest::newRow("fr emoji around digits") << "fr" << QStringLiteral("7😀,5") << 7.5;
  QTest::newRow("en point") << "en" << "1.5" << 1.5;
  QTest::newRow("en comma groups") << "en" << "1,234.5" << 1234.5;
  QTest::newRow("en comma is not decimal") << "en" << "1,5" << 15.0;
  QTest::newRow("en grouped") << "en" << "5,000" << 5000.0;
  QTest::newRow("en empty") << "en" << "" << 0.0;
  // clang-format on
}

void CalcEditTest::readsText() {
  QFETCH(QString, settings);
  QFETCH(QString, text);
  QFETCH(double, value);
  const double read = TJvCalcEdit::TextValue(text, SettingsNamed(settings));
  QVERIFY(std::isfinite(read));
  QCOMPARE(read, value);
}

void CalcEditTest::writesValue_data() {
  // clang-format off
  QTest::addColumn<QString>("settings");
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");

  QTest::newRow("fr zero is empty") << "fr" << 0.0 << "";
  QTest::newRow("fr negative zero is empty") << "fr" << -0.0 << "";
  QTest::newRow("fr one decimal") << "fr" << 1.2 << "1,2";
  QTest::newRow("fr two decimals") << "fr" << 0.14 << "0,14";
  QTest::newRow("fr half") << "fr" << 3.5 << "3,5";
  QTest::newRow("fr whole") << "fr" << 2.0 << "2";
  QTest::newRow("fr grouped") << "fr" << 5000.0 << FrenchGroups("5 000");
  QTest::newRow("fr two groups, cut decimals")
      << "fr" << 1234567.891 << FrenchGroups("1 234 567,89");
  QTest::newRow("fr third decimal rounds down") << "fr" << 1.234 << "1,23";
  QTest::newRow("fr third decimal rounds up") << "fr" << 1.235 << "1,24";
  QTest::newRow("fr rounds into the integer") << "fr" << 999.999 << FrenchGroups("1 000");
  QTest::newRow("fr small nonzero shows 0") << "fr" << 0.004 << "0";
  QTest::newRow("fr negative") << "fr" << -1.5 << "-1,5";
  QTest::newRow("en grouped") << "en" << 5000.0 << "5,000";
  QTest::newRow("en decimals") << "en" << 1234567.891 << "1,234,567.89";
  QTest::newRow("en one decimal") << "en" << 1.2 << "1.2";
  // clang-format on
}

void CalcEditTest::writesValue() {
  QFETCH(QString, settings);
  QFETCH(double, value);
  QFETCH(QString, text);
  const TFormatSettings s = SettingsNamed(settings);
  QCOMPARE(TJvCalcEdit::ValueText(value, s), text);

  // The component writes the same text, and keeps it as its only store.
  FormatSettings = s;
  TJvCalcEdit edit(nullptr);
  edit.SetValue(value);
  QCOMPARE(edit.Text(), text);
  QCOMPARE(edit.Value(), TJvCalcEdit::TextValue(text, s));
}

// The same tables with the C library set as on a French desktop.
void CalcEditTest::readsTextUnderACommaCLocale() {
  const CommaCLocale comma;
  if (!comma.inForce)
    QSKIP("no locale with a decimal comma on this machine, and localedef can't make one");
  readsText();
}

void CalcEditTest::writesValueUnderACommaCLocale() {
  const CommaCLocale comma;
  if (!comma.inForce)
    QSKIP("no locale with a decimal comma on this machine, and localedef can't make one");
  writesValue();
}

void CalcEditTest::roundHalfEven_data() {
  // clang-format off
  QTest::addColumn<double>("value");
  QTest::addColumn<double>("rounded");

  QTest::newRow("half to even 0") << 0.5 << 0.0;
  QTest::newRow("half to even 2") << 1.5 << 2.0;
  QTest::newRow("half to even 2 from above") << 2.5 << 2.0;
  QTest::newRow("negative half to even") << -2.5 << -2.0;
  QTest::newRow("below half") << 2.4999999 << 2.0;
  QTest::newRow("above half") << 2.5000001 << 3.0;
  QTest::newRow("beyond an int stays") << 1e300 << 1e300;
  // clang-format on
}

void CalcEditTest::roundHalfEven() {
  QFETCH(double, value);
  QFETCH(double, rounded);
  QCOMPARE(RoundHalfEven(value), rounded);
}

void CalcEditTest::typingKeepsANumber_data() {
  // clang-format off
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");

  QTest::newRow("fr comma") << "fr" << "1,23" << "1,23";
  QTest::newRow("fr point enters comma") << "fr" << "1.5" << "1,5";
  QTest::newRow("fr third decimal refused") << "fr" << "1,234" << "1,23";
  QTest::newRow("fr letters refused") << "fr" << "1a2e3" << "123";
  QTest::newRow("fr second separator refused") << "fr" << "1,2,3" << "1,23";
  QTest::newRow("fr leading separator") << "fr" << ",5" << ",5";
  QTest::newRow("fr sign first only") << "fr" << "-5-" << "-5";
  QTest::newRow("fr double minus") << "fr" << "--5" << "-5";
  QTest::newRow("fr blank refused") << "fr" << "5 000" << "5000";
  QTest::newRow("en point") << "en" << "1.5" << "1.5";
  QTest::newRow("en comma is the group, refused") << "en" << "1,5" << "15";
  // clang-format on
}

void CalcEditTest::typingKeepsANumber() {
  QFETCH(QString, settings);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  FormatSettings = SettingsNamed(settings);
  EditHost host;
  host.Focus();
  QTest::keyClicks(host.edit, keys);
  QCOMPARE(host.edit->Text(), text);
  QCOMPARE(host.edit->text(), text);
  // Each key that was taken changed the text once.
  QCOMPARE(host.changes, text.size());
}

void CalcEditTest::changeEventFollowsTheText() {
  EditHost host;
  // Written values: an event only when the text differs, and the handler
  // already reads the new text.
  host.edit->SetValue(0);
  QCOMPARE(host.changes, 0);
  host.edit->SetValue(1.234);
  QCOMPARE(host.changes, 1);
  QCOMPARE(host.textsSeen.last(), QStringLiteral("1,23"));
  host.edit->SetValue(1.23);
  QCOMPARE(host.changes, 1);
  host.edit->SetValue(1.2);
  QCOMPARE(host.changes, 2);
  host.edit->SetValue(0);
  QCOMPARE(host.changes, 3);
  QCOMPARE(host.edit->Text(), QString());

  // Keys that leave the text alone raise nothing; emoji and letters are
  // refused; editing keys that change it raise one event each.
  host.Focus();
  QTest::keyClicks(host.edit, "12");
  QCOMPARE(host.changes, 5);
  TypeText(host.edit, QStringLiteral("😀"));
  QTest::keyClick(host.edit, Qt::Key_X);
  QTest::keyClick(host.edit, Qt::Key_Left);
  QCOMPARE(host.edit->Text(), QStringLiteral("12"));
  QCOMPARE(host.changes, 5);
  QTest::keyClick(host.edit, Qt::Key_Backspace);
  QCOMPARE(host.edit->Text(), QStringLiteral("2"));
  QCOMPARE(host.changes, 6);
  // A write while the edit has the focus shows at once, left-aligned.
  host.edit->SetValue(3.5);
  QCOMPARE(host.changes, 7);
  QCOMPARE(host.edit->text(), QStringLiteral("3,5"));
  QVERIFY(host.edit->alignment() & Qt::AlignLeft);
}

void CalcEditTest::everyWayInTakesANumber_data() {
  // clang-format off
  QTest::addColumn<int>("way");
  QTest::addColumn<double>("start"); // written first; the cursor then stands at the text's start
  QTest::addColumn<QString>("brought");
  QTest::addColumn<QString>("text");

  const QChar narrow = FrenchSettings().ThousandSeparator; // U+202F
  const QString nines(309, u'9');                       // beyond a double
  const std::pair<WayIn, const char *> ways[] = {
      {Typing, "typing"}, {CtrlV, "Ctrl+V"}, {ShiftInsert, "Shift+Insert"},
      {CtrlShiftInsert, "Ctrl+Shift+Insert"}, {MenuPaste, "context menu paste"}, {MiddleClick, "middle click"},
      {InputMethod, "input method"}, {AccessibleSet, "accessible set"}, {AccessibleInsert, "accessible insert"}};
  for (const auto &[way, name] : ways) {
    // Keys come one by one, each under the typing rule; the other ways
    // bring the whole text under the reading rule.
    const bool typing = way == Typing;
    auto row = [&](const char *tag, double start, const QString &brought, const QString &typed, const QString &other) {
      QTest::addRow("%s, %s", name, tag) << int(way) << start << brought << (typing ? typed : other);
    };
    // Each starts from an edit without the focus that shows 0: nothing joins
    // the 0 shown.
    row("a digit", 0, "2", "2", "2");
    row("a point enters the comma", 0, "1.5", "1,5", "1,5");
    row("grouped as the locale groups", 0, FrenchGroups("2 500"), "2500", FrenchGroups("2 500"));
    row("grouped by a space", 0, "5 000", "5000", "5 000");
    row("grouped by a no-break space", 0, QStringLiteral("5\u00A0000"), "5000", QStringLiteral("5\u00A0000"));
    row("a line break after", 0, "1,5\n", "1,5", "1,5");
    row("CR LF after", 0, "2,50\r\n", "2,50", "2,50");
    row("blanks around", 0, " 1,5 ", "1,5", "1,5");
    row("blanks before a sign", 0, QString(2, narrow) + "-2", "-2", "-2");
    row("a blank before a number", 3.53, QString(narrow), "3,53", "3,53");
    row("three decimals", 0, "1,234", "1,23", "1,234");
    row("letters refused", 0, "x1", "1", "");
    row("an exponent refused", 0, "1e999", "1999", "");
    row("a unit refused", 0, "1,5 ZuZ", "1,5", "");
    row("a blank before the comma refused", 0, "1 ,5", "1,5", "");
    row("a tab inside refused", 0, "1\t5", "15", "");
    row("other digits refused", 0, QStringLiteral("\u0661\u0662"), "", "");
    row("beyond a double refused", 0, nines, nines.left(308), "");
  }
  // clang-format on
}

void CalcEditTest::everyWayInTakesANumber() {
  QFETCH(int, way);
  QFETCH(double, start);
  QFETCH(QString, brought);
  QFETCH(QString, text);
  if (NeedsXSelection(WayIn(way)) && !QGuiApplication::clipboard()->supportsSelection())
    QSKIP("no X selection on this platform");
  EditHost host;
  host.edit->SetValue(start);
  host.changes = 0;
  const QString before = host.edit->Text();
  BringIn(host, WayIn(way), brought);
  QVERIFY(host.edit->hasFocus());
  QCOMPARE(host.edit->Text(), text.isEmpty() ? before : text);
  QCOMPARE(host.edit->text(), host.edit->Text());
  // The value read is the number shown, whatever way it came.
  bool number = false;
  const double shown = QString(host.edit->Text())
                           .remove(u' ')
                           .remove(u'\u00A0')
                           .remove(FormatSettings.ThousandSeparator)
                           .replace(u',', u'.')
                           .toDouble(&number);
  QCOMPARE(host.edit->Value(), number ? shown : 0.0);
  // One change event for a change taken, none for one refused.
  if (way != Typing)
    QCOMPARE(host.changes, host.edit->Text() == before ? 0 : 1);

  // Refused or not, the check stays in force: letters still go nowhere.
  const QString kept = host.edit->Text();
  QTest::keyClicks(host.edit, "ab");
  QGuiApplication::clipboard()->setText(QStringLiteral("cd"));
  QTest::keyClick(host.edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(host.edit->Text(), kept);
}

void CalcEditTest::broughtText_data() {
  // clang-format off
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  QTest::addColumn<QString>("taken"); // "refused" when refused

  // Texts in the making, as undo brings them back.
  QTest::newRow("fr empty") << "fr" << "1" << "" << "";
  QTest::newRow("fr sign alone") << "fr" << "-5" << "-" << "-";
  QTest::newRow("fr separator alone") << "fr" << "" << "," << ",";
  QTest::newRow("fr trailing separator") << "fr" << "1,5" << "1," << "1,";
  QTest::newRow("fr leading separator") << "fr" << "" << ".5" << ",5";
  // Only what was inserted is put right.
  QTest::newRow("fr blanks of the insert dropped") << "fr" << "12" << "1 3 2" << "132";
  QTest::newRow("fr point inserted") << "fr" << "1" << "1.5" << "1,5";
  QTest::newRow("fr groups kept") << "fr" << "" << FrenchGroups("1 234 567,5") << FrenchGroups("1 234 567,5");
  QTest::newRow("fr sign inside refused") << "fr" << "5" << "5-3" << "refused";
  QTest::newRow("fr second separator refused") << "fr" << "1,5" << "1,5,2" << "refused";
  QTest::newRow("fr blank after the comma refused") << "fr" << "" << "1, 5" << "refused";
  QTest::newRow("fr line break inside refused") << "fr" << "" << "1\n5" << "refused";
  QTest::newRow("fr largest double") << "fr" << "" << (u'1' + QString(308, u'0')) << (u'1' + QString(308, u'0'));
  QTest::newRow("fr tiny reads 0, taken") << "fr" << "" << (QStringLiteral("0,") + QString(400, u'0') + u'1')
                                          << (QStringLiteral("0,") + QString(400, u'0') + u'1');
  QTest::newRow("en comma groups") << "en" << "" << "1,234.5" << "1,234.5";
  QTest::newRow("en comma is no decimal") << "en" << "" << "1.5,2" << "1.5,2";
  QTest::newRow("en comma first refused") << "en" << "" << ",5" << "refused";
  // clang-format on
}

void CalcEditTest::broughtText() {
  QFETCH(QString, settings);
  QFETCH(QString, before);
  QFETCH(QString, after);
  QFETCH(QString, taken);
  const std::optional<QString> result =
      TJvCalcEdit::TakenText(before, after, TJvCalcEdit::TChangeSource::Other, SettingsNamed(settings));
  QCOMPARE(result.value_or(QStringLiteral("refused")), taken);
}

void CalcEditTest::undoAndRedo() {
  // A typed point enters the comma at the key: the text is never rewritten,
  // so undo goes back over what was typed, and redo brings it again.
  EditHost host;
  host.edit->SetValue(1);
  host.Focus();
  host.edit->selectAll();
  QTest::keyClicks(host.edit, "2.5");
  QCOMPARE(host.edit->Text(), QStringLiteral("2,5"));
  QTest::keyClick(host.edit, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(host.edit->Text(), QStringLiteral("1"));
  QTest::keyClick(host.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(host.edit->Text(), QStringLiteral("2,5"));
  QCOMPARE(host.changes, 1 + 3 + 1 + 1);

  // A paste, by key or by the menu, undone and redone, line break and all.
  QGuiApplication::clipboard()->setText(QStringLiteral("3.25\n"));
  for (bool byMenu : {false, true}) {
    const QString before = host.edit->Text();
    const int changes = host.changes;
    host.edit->selectAll();
    if (byMenu)
      TriggerMenuItem(host.edit, QKeySequence::Paste);
    else
      QTest::keyClick(host.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(host.edit->Text(), QStringLiteral("3,25"));
    QTest::keyClick(host.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(host.edit->Text(), before);
    QTest::keyClick(host.edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(host.edit->Text(), QStringLiteral("3,25"));
    QCOMPARE(host.changes, changes + 3);
    QTest::keyClick(host.edit, Qt::Key_Home);
    QTest::keyClicks(host.edit, "1");
  }
}

void CalcEditTest::menuRemovesAsKeysDo_data() {
  QTest::addColumn<QString>("way");
  QTest::newRow("Delete key") << "Delete key";
  QTest::newRow("menu delete") << "menu delete";
  QTest::newRow("Ctrl+X") << "Ctrl+X";
  QTest::newRow("menu cut") << "menu cut";
  QTest::newRow("accessible delete") << "accessible delete";
}

void CalcEditTest::menuRemovesAsKeysDo() {
  // The menu's cut and delete, and a tool's delete, take away what the keys
  // take away, also the digit before a group blank.
  QFETCH(QString, way);
  EditHost host;
  host.edit->SetValue(5000);
  host.Focus();
  host.edit->setSelection(0, 1);
  if (way == u"Delete key")
    QTest::keyClick(host.edit, Qt::Key_Delete);
  else if (way == u"Ctrl+X")
    QTest::keyClick(host.edit, Qt::Key_X, Qt::ControlModifier);
  else if (way == u"menu cut")
    TriggerMenuItem(host.edit, QKeySequence::Cut);
  else if (way == u"menu delete")
    TriggerMenuItem(host.edit, QKeySequence::Paste, 1); // the item after paste
  else
    QAccessible::queryAccessibleInterface(host.edit)->editableTextInterface()->deleteText(0, 1);
  QCOMPARE(host.edit->Text(), FrenchGroups(" 000"));
  QCOMPARE(host.changes, 2);
}

void CalcEditTest::accessibleChangeWithoutFocus() {
  // A screen reader may set the text of an edit that shows its display: the
  // display then shows the new value, right-aligned; a refused text leaves
  // it as it was.
  EditHost host;
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(host.edit);
  accessible->setText(QAccessible::Value, QStringLiteral("1.5"));
  QCOMPARE(host.edit->Text(), QStringLiteral("1,5"));
  QCOMPARE(host.edit->text(), QStringLiteral("1,5"));
  QVERIFY(host.edit->alignment() & Qt::AlignRight);
  QCOMPARE(host.changes, 1);
  accessible->editableTextInterface()->insertText(0, QStringLiteral("ZZ"));
  QCOMPARE(host.edit->Text(), QStringLiteral("1,5"));
  QCOMPARE(host.edit->text(), QStringLiteral("1,5"));
  QCOMPARE(host.changes, 1);
}

void CalcEditTest::takesNoDrop() {
  // Neither a drop on the display nor one on the text while editing.
  EditHost host;
  QVERIFY(!host.edit->acceptDrops());
  for (bool focused : {false, true}) {
    if (focused)
      host.Focus();
    const QString before = host.edit->text();
    QMimeData data;
    data.setText(QStringLiteral("2"));
    const QPoint at(5, host.edit->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(host.edit, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(host.edit, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(host.edit->text(), before);
    QCOMPARE(host.edit->Text(), QString());
    QCOMPARE(host.changes, 0);
  }
}

void CalcEditTest::focusReformatsWithoutChange() {
  EditHost host;
  // Without the focus: the last value, right-aligned; 0 for the empty text.
  QCOMPARE(host.edit->Text(), QString());
  QCOMPARE(host.edit->text(), QStringLiteral("0"));
  QVERIFY(host.edit->alignment() & Qt::AlignRight);

  host.Focus();
  QCOMPARE(host.edit->text(), QString());
  QVERIFY(host.edit->alignment() & Qt::AlignLeft);
  QTest::keyClicks(host.edit, "1,20");
  QCOMPARE(host.changes, 4);

  host.Leave();
  QCOMPARE(host.changes, 4);
  QCOMPARE(host.edit->Text(), QStringLiteral("1,2"));
  QCOMPARE(host.edit->text(), QStringLiteral("1,2"));
  QVERIFY(host.edit->alignment() & Qt::AlignRight);

  host.Focus();
  QCOMPARE(host.changes, 4);
  QCOMPARE(host.edit->text(), QStringLiteral("1,2"));
  QVERIFY(host.edit->alignment() & Qt::AlignLeft);

  // A large value shows grouped either way, and comes back unchanged.
  host.edit->SetValue(12345.6);
  host.Leave();
  QCOMPARE(host.edit->text(), FrenchGroups("12 345,6"));
  host.Focus();
  QCOMPARE(host.edit->text(), FrenchGroups("12 345,6"));
  QCOMPARE(host.changes, 5);
}

void CalcEditTest::escapeRestoresLastValue() {
  EditHost host;
  host.readsValue = false;
  host.edit->SetValue(2);
  host.Focus();
  host.edit->selectAll();
  QTest::keyClick(host.edit, Qt::Key_3);
  QCOMPARE(host.edit->Text(), QStringLiteral("3"));
  // Nothing has read the 3: Escape goes back to the 2 and selects it.
  QTest::keyClick(host.edit, Qt::Key_Escape);
  QCOMPARE(host.edit->Text(), QStringLiteral("2"));
  QCOMPARE(host.edit->selectedText(), QStringLiteral("2"));
  QCOMPARE(host.changes, 3);
  // Same text: selects, raises nothing.
  QTest::keyClick(host.edit, Qt::Key_End);
  QTest::keyClick(host.edit, Qt::Key_Escape);
  QCOMPARE(host.edit->selectedText(), QStringLiteral("2"));
  QCOMPARE(host.changes, 3);

  // Once read, the typed text is the last value: Escape reformats it.
  host.readsValue = true;
  QTest::keyClick(host.edit, Qt::Key_End);
  QTest::keyClicks(host.edit, ",50");
  QCOMPARE(host.edit->Text(), QStringLiteral("2,50"));
  QTest::keyClick(host.edit, Qt::Key_Escape);
  QCOMPARE(host.edit->Text(), QStringLiteral("2,5"));
  QCOMPARE(host.changes, 7);
}

void CalcEditTest::focusFromWindowActivation() {
  // The edit gets the focus as its window comes up: it edits its text.
  EditHost host(true);
  QVERIFY(host.edit->hasFocus());
  QCOMPARE(host.edit->text(), QString());
  QVERIFY(host.edit->alignment() & Qt::AlignLeft);
  QTest::keyClicks(host.edit, "1,5");
  QCOMPARE(host.edit->Text(), QStringLiteral("1,5"));
  QCOMPARE(host.edit->text(), QStringLiteral("1,5"));
}

void CalcEditTest::calculator_data() {
  // clang-format off
  QTest::addColumn<double>("start");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("display");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("changes");

  QTest::newRow("add") << 1.5 << "2+3=" << "" << "5" << 1;
  QTest::newRow("from the start value") << 1.5 << "*2=" << "" << "3" << 1;
  QTest::newRow("divide to a decimal") << 1.5 << "7/2=" << "" << "3,5" << 1;
  QTest::newRow("decimal key") << 1.5 << "1,25*2=" << "" << "2,5" << 1;
  QTest::newRow("point key") << 1.5 << "10-2.5=" << "" << "7,5" << 1;
  QTest::newRow("more decimals than shown") << 1.5 << "1/3=" << "" << "0,33" << 1;
  QTest::newRow("back") << 1.5 << "98<7=" << "" << "97" << 1;
  QTest::newRow("clear") << 1.5 << "5+4C6=" << "" << "6" << 1;
  QTest::newRow("same value, same text") << 1.5 << "=" << "" << "1,5" << 0;
  QTest::newRow("zero empties") << 1.5 << "0=" << "" << "" << 1;
  QTest::newRow("divide by zero refused") << 1.5 << "1/0=" << "Erreur" << "1,5" << 0;
  QTest::newRow("overflow refused") << 1.5 << QStringLiteral("999999999999999*").repeated(22) + u'='
                                    << "Erreur" << "1,5" << 0;
  // clang-format on
}

void CalcEditTest::calculator() {
  QFETCH(double, start);
  QFETCH(QString, keys);
  QFETCH(QString, display);
  QFETCH(QString, text);
  QFETCH(int, changes);
  EditHost host;
  host.edit->SetValue(start);
  host.changes = 0;

  QTest::mouseClick(host.edit->DropDownButton(), Qt::LeftButton);
  TJvCalculatorPopup *calculator = host.edit->Calculator();
  QVERIFY(calculator && calculator->isVisible());
  QCOMPARE(calculator->Display(), QStringLiteral("1,5"));
  // "<" stands for Backspace (back) and "C" for Delete (clear).
  for (QChar key : keys) {
    if (key == u'<')
      QTest::keyClick(calculator, Qt::Key_Backspace);
    else if (key == u'C')
      QTest::keyClick(calculator, Qt::Key_Delete);
    else
      QTest::keyClicks(calculator, QString(key));
  }
  if (!display.isEmpty()) {
    QCOMPARE(calculator->Display(), display);
    QVERIFY(calculator->isVisible());
    QTest::keyClick(calculator, Qt::Key_Escape);
  }
  QVERIFY(!calculator->isVisible());
  QCOMPARE(host.edit->Text(), text);
  // The accepted value raises the change event like any other write.
  QCOMPARE(host.changes, changes);
}

void CalcEditTest::calculatorByMouse() {
  EditHost host;
  QCOMPARE(host.edit->DropDownButton()->width(), 21);
  QCOMPARE(host.edit->DropDownButton()->geometry().right(), host.edit->width() - 2);

  // Alt+Down opens it too; its buttons take the mouse; Escape leaves the
  // value alone.
  host.Focus();
  QTest::keyClick(host.edit, Qt::Key_Down, Qt::AltModifier);
  TJvCalculatorPopup *calculator = host.edit->Calculator();
  QVERIFY(calculator->isVisible());
  auto button = [&](const QString &label) {
    for (QPushButton *b : calculator->findChildren<QPushButton *>())
      if (b->text() == label)
        return b;
    return static_cast<QPushButton *>(nullptr);
  };
  const QStringList labels = {QStringLiteral("7"), QStringLiteral("×"), QStringLiteral("3"), QStringLiteral("−"),
                              QStringLiteral("0"), QStringLiteral(","), QStringLiteral("5")};
  for (const QString &label : labels)
    QTest::mouseClick(button(label), Qt::LeftButton);
  QCOMPARE(calculator->Display(), QStringLiteral("0,5"));
  QTest::mouseClick(button(QStringLiteral("=")), Qt::LeftButton);
  QVERIFY(!calculator->isVisible());
  QCOMPARE(host.edit->Text(), QStringLiteral("20,5"));
  QCOMPARE(host.changes, 1);
  QVERIFY(host.edit->hasFocus());

  QTest::keyClick(host.edit, Qt::Key_F4);
  QVERIFY(calculator->isVisible());
  QTest::mouseClick(button(QStringLiteral("9")), Qt::LeftButton);
  QTest::keyClick(calculator, Qt::Key_Escape);
  QVERIFY(!calculator->isVisible());
  QCOMPARE(host.edit->Text(), QStringLiteral("20,5"));
  QCOMPARE(host.changes, 1);
}

QTEST_MAIN(CalcEditTest)
#include "tst_calcedit.moc"
