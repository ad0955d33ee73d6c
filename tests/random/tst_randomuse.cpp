// Random use of the whole window: thousands of seeded random user actions
// (keys, pastes, clicks, slider drags, caption buttons, menu commands, the
// calculator) and, after each one, the invariants that must always hold:
// - an input panel that never changed keeps its start look (blue bar, LEDs
//   lit and steady, slider at its stored position, empty edit); one that
//   changed shows the look of the value its last change saw, and its slider
//   stands at that value's position;
// - the edits hold the values of the last evaluation (give or take the
//   reformatting to two decimals when an edit loses the focus);
// - the eight result lines are the rules' reading of those values, and a
//   result LED blinks exactly when its diagnosis line is not empty; before
//   any evaluation they show their design texts with steady LEDs.
//
// Each row runs one seed; a failure prints the seed, the action number and
// the last actions. To replay one row: tst_randomuse randomUse:<row tag>.
// To try other seeds, add rows to kRuns.

#include "TestSupport.h"

#include "ProfileRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <cmath>
#include <random>

namespace {
// Chooses the format settings that a row installs before its run.
enum Settings { French, English };

struct RandomRun {
  const char *tag;
  unsigned seed;
  Settings settings;
  int actions;
};

// Each row gives its tag as the QTest row name, the seed for User's generator, the settings and
// the number of actions to run.
const RandomRun kRuns[] = {
    {"french, seed 20240613", 20240613u, French, 2000},
    {"french, seed 7", 7u, French, 2000},
    {"english, seed 42", 42u, English, 1500},
};

constexpr TColor kOrange = 0x0080FF;
constexpr int kPanels = 4; // risk, AFP, hCG, estriol

// One input panel's parts, and its stored slider position.
struct Panel {
  TJvCaptionPanel *panel;
  TTrackBar *track;
  TJvCalcEdit *edit;
  TJvLED *low;
  TJvLED *high; // none on the risk panel
  // The slider position that a panel which never changed must still show.
  int storedPosition;
  // The multiplier from an edit value to a slider position: 1 for the risk and 10 for the others,
  // so an AFP of 1.2 maps to 12.
  double scale;
};

// Indexes 0 to 3 follow the order in kPanels' comment; any other index falls to the last panel.
Panel PanelOf(int i) {
  TForm1 &f = *Form1;
  switch (i) {
  case 0: return {f.panel_triplo, f.Track_triplo, f.edit_triplo, f.led_triplo, nullptr, 500, 1};
  case 1: return {f.panel_afp, f.Track_afp, f.edit_afp, f.led_afp1, f.led_afp, 10, 10};
  case 2: return {f.panel_hcg, f.Track_hcg, f.edit_hcg, f.led_hcg1, f.led_hcg, 10, 10};
  default: return {f.panel_E3, f.Track_E3, f.edit_E3, f.led_e31, f.led_e3, 10, 10};
  }
}

// The look of an input panel for the value of its last change: caption bar
// and which LED blinks (the other ones lit and steady).
struct Look {
  TColor caption;
  bool lowBlinks;
  bool highBlinks;
};

Look ExpectedLook(int panel, double v) {
  switch (panel) {
  case 0:
    if (v < 250)
      return {kOrange, true, false};
    return {clActiveCaption, false, false};
  case 1:
    if (v >= 2.5)
      return {clRed, false, true};
    if (v <= 0.5)
      return {kOrange, true, false};
    return {clActiveCaption, false, false};
  case 2:
    if (v >= 2.0)
      return {clRed, false, true};
    if (v <= 0.2)
      return {clBlack, true, false};
    if (v <= 0.5)
      return {kOrange, true, false};
    return {clActiveCaption, false, false};
  default:
    if (v >= 2.0)
      return {clRed, false, true};
    if (v <= 0.2)
      return {kOrange, true, false};
    return {clActiveCaption, false, false};
  }
}

// For example, hCG 0.25 times 10 is 2.5, which rounds to 2 under the default rounding mode.
int ExpectedPosition(const Panel &p, double v) {
  const double rounded = std::nearbyint(v * p.scale); // ties to even
  // Written as a negated >= so that a NaN from an unreadable text also goes to Min.
  if (!(rounded >= p.track->Min()))
    return p.track->Min();
  // The comparison is done on the double before the cast, so a huge value, such as a pasted
  // 30-digit number, never reaches the conversion to int.
  return rounded > p.track->Max() ? p.track->Max() : int(rounded);
}

QString Hex(TColor c) { return QString::number(quint32(c), 16); }

// Active() is reported as blinking and Status() as lit.
QString LedState(TJvLED *led) {
  return QStringLiteral("%1/%2").arg(led->Active() ? "blinking" : "steady", led->Status() ? "lit" : "unlit");
}

// What the handlers have done so far, recorded as each edit handler ends.
struct Record {
  // Set once a panel's edit handler has run, and never cleared.
  bool changed[kPanels] = {};
  double changeValue[kPanels] = {}; // the value the panel's last change saw
  bool evaluated = false;
  // All four edits as read after the last handler run of any panel.
  double evaluatedValues[kPanels] = {};
};

double Read(int i) { return TJvCalcEdit::TextValue(PanelOf(i).edit->Text()); }

// Whether the edit still holds `v`, or its text as reformatted on leaving.
bool Holds(int i, double v) {
  const TJvCalcEdit *edit = PanelOf(i).edit;
  // True when the parsed text equals v exactly, or when the text is what ValueText makes of v.
  return Read(i) == v || edit->Text() == TJvCalcEdit::ValueText(v);
}

// Returns an empty string when every invariant holds, otherwise a message for the first one
// broken. Panels are checked in index order, then the result lines.
QString CheckInvariants(const Record &record) {
  TForm1 &f = *Form1;
  for (int i = 0; i < kPanels; ++i) {
    const Panel p = PanelOf(i);
    const QString name = p.panel->objectName();
    // The risk panel has only its low LED, so its list has one entry and the loop below never
    // reads blinks[1] for it.
    QList<TJvLED *> leds{p.low};
    if (p.high)
      leds.append(p.high);
    if (!record.changed[i]) {
      if (p.panel->CaptionColor() != clBlue)
        return name + QStringLiteral(" never changed, yet its bar is ") + Hex(p.panel->CaptionColor());
      for (TJvLED *led : leds)
        if (led->Active() || !led->Status())
          return name + QStringLiteral(" never changed, yet ") + led->objectName() + u' ' + LedState(led);
      if (p.track->Position() != p.storedPosition || !p.edit->Text().isEmpty())
        return name + QStringLiteral(" never changed, yet its slider is at %1 and its text \"%2\"")
                          .arg(p.track->Position())
                          .arg(p.edit->Text());
      continue;
    }
    const double v = record.changeValue[i];
    const Look look = ExpectedLook(i, v);
    // 17 significant digits print the recorded double exactly, so values close to a bound can be
    // told apart.
    const QString at = QStringLiteral(" (last change at %1, text now \"%2\")").arg(v, 0, 'g', 17).arg(p.edit->Text());
    if (!Holds(i, v))
      return name + QStringLiteral(": the text changed without a change") + at;
    if (p.panel->CaptionColor() != look.caption)
      return name + QStringLiteral(": bar ") + Hex(p.panel->CaptionColor()) + QStringLiteral(", expected ") +
             Hex(look.caption) + at;
    const bool blinks[2] = {look.lowBlinks, look.highBlinks};
    for (int l = 0; l < leds.size(); ++l) {
      TJvLED *led = leds[l];
      // A LED that is not expected to blink must also be lit.
      if (led->Active() != blinks[l] || (!blinks[l] && !led->Status()))
        return led->objectName() + u' ' + LedState(led) + QStringLiteral(", expected ") +
               (blinks[l] ? QStringLiteral("blinking") : QStringLiteral("steady/lit")) + at;
    }
    if (p.track->Position() != ExpectedPosition(p, v))
      return p.track->objectName() +
             QStringLiteral(" at %1, expected %2").arg(p.track->Position()).arg(ExpectedPosition(p, v)) + at;
  }

  // The three arrays are indexed alike: one diagnosis label, one course label and one LED per
  // result panel.
  TCustomLabel *const diagnoses[kResultPanels] = {f.label_fauxpo, f.label_chromo, f.label_malfo, f.label_patho};
  TCustomLabel *const courses[kResultPanels] = {f.cat_fauxpo, f.cat_chromo, f.cat_malfo, f.cat_patho};
  TJvLED *const leds[kResultPanels] = {f.led_fauxpo, f.led_chromo, f.led_malfo, f.led_patho};
  if (!record.evaluated) {
    for (int r = 0; r < kResultPanels; ++r)
      if (diagnoses[r]->Caption() != QStringLiteral("Dgic") || courses[r]->Caption() != QStringLiteral("CAT") ||
          leds[r]->Active() || !leds[r]->Status())
        return QStringLiteral("before any evaluation, ") + diagnoses[r]->objectName() + QStringLiteral(" shows \"") +
               diagnoses[r]->Caption() + QStringLiteral("\" with ") + LedState(leds[r]);
    return QString();
  }
  const double *values = record.evaluatedValues;
  // The edits are checked against the values recorded at the last evaluation, not at each panel's
  // own last change.
  for (int i = 0; i < kPanels; ++i)
    if (!Holds(i, values[i]))
      return PanelOf(i).edit->objectName() + QStringLiteral(" holds \"%1\", not the %2 of the last evaluation")
                                                 .arg(PanelOf(i).edit->Text())
                                                 .arg(values[i]);
  // The expected reading comes from applying the rules to the recorded values, independent of what
  // the form shows.
  const ProfileReading reading = EvaluateRules({values[0], values[1], values[2], values[3]});
  for (int r = 0; r < kResultPanels; ++r) {
    const QString shown = diagnoses[r]->Caption() + QStringLiteral(" / ") + courses[r]->Caption();
    const QString expected = reading[r].Diagnosis + QStringLiteral(" / ") + reading[r].Course;
    const QString of =
        QStringLiteral(" for %1 / %2 / %3 / %4").arg(values[0]).arg(values[1]).arg(values[2]).arg(values[3]);
    if (shown != expected)
      return diagnoses[r]->objectName() + QStringLiteral(" shows \"") + shown + QStringLiteral("\", expected \"") +
             expected + u'"' + of;
    const bool blinks = !reading[r].Diagnosis.isEmpty();
    if (leds[r]->Active() != blinks || (!blinks && !leds[r]->Status()))
      return leds[r]->objectName() + u' ' + LedState(leds[r]) + of;
  }
  return QString();
}

// The random user.
class User {
public:
  // log_ refers to the caller's list, which must outlive this User. The generator is seeded once,
  // so the same seed draws the same numbers.
  User(unsigned seed, QStringList &log) : random_(seed), log_(log) {}

  void Act() {
    // A draw in 0..99 picks the action by cumulative weights: 22 for typing, 12 each for pasting,
    // slider keys and drags, 8 for channel clicks, 10 for clicks anywhere, 6 for caption buttons,
    // 8 for menu commands, 4 for the calculator, and 3 each for tab runs and hovers.
    const int pick = Below(100);
    if (pick < 22)
      TypeKeys();
    else if (pick < 34)
      Paste();
    else if (pick < 46)
      SliderKeys();
    else if (pick < 58)
      DragSlider();
    else if (pick < 66)
      ClickChannel();
    else if (pick < 76)
      ClickAnywhere();
    else if (pick < 82)
      CaptionButton();
    else if (pick < 90)
      MenuCommand();
    else if (pick < 94)
      Calculator();
    else if (pick < 97)
      TabKeys();
    else
      HoverMalformations();
    // A click elsewhere closes an open drop-down, as it would for a person.
    if (QWidget *popup = QApplication::activePopupWidget()) {
      // Logged so that a failure after this step shows the close among the last actions.
      log_.append(QStringLiteral("close the drop-down"));
      popup->close();
    }
  }

private:
  // Uniform in 0..n-1, so n must be at least 1; MenuCommand checks that its list is not empty
  // before calling Among.
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <class T> const T &Among(const QList<T> &list) { return list.at(Below(int(list.size()))); }

  Panel AnyPanel() { return PanelOf(Below(kPanels)); }

  // A failed QVERIFY returns from this helper only; randomUse notices it through
  // QTest::currentTestFailed after the action.
  void Activate() {
    if (!Form1->isActiveWindow()) {
      Form1->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
  }

  // Clicks in the edit's text (away from its drop-down button), which gives
  // it the focus.
  TJvCalcEdit *FocusEdit() {
    Activate();
    TJvCalcEdit *edit = AnyPanel().edit;
    // An x from 4 to 23 keeps the click at the left of the text.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4 + Below(20), edit->height() / 2));
    // Gives the focus directly when the click did not.
    if (!edit->hasFocus())
      edit->setFocus(Qt::MouseFocusReason);
    return edit;
  }

  void TypeKeys() {
    TJvCalcEdit *edit = FocusEdit();
    static const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
        {Qt::Key_0, {}},
        {Qt::Key_1, {}},
        {Qt::Key_2, {}},
        {Qt::Key_3, {}},
        {Qt::Key_4, {}},
        {Qt::Key_5, {}},
        {Qt::Key_6, {}},
        {Qt::Key_7, {}},
        {Qt::Key_8, {}},
        {Qt::Key_9, {}},
        {Qt::Key_Comma, {}},
        {Qt::Key_Period, {}},
        {Qt::Key_Minus, {}},
        {Qt::Key_Plus, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_A, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Return, {}},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Home, Qt::ShiftModifier},
        {Qt::Key_Left, Qt::ShiftModifier},
    };
    // One to six keys per action; each entry of the list is equally likely and may repeat.
    const int count = 1 + Below(6);
    QString typed;
    for (int i = 0; i < count; ++i) {
      const auto &key = Among(keys);
      // Combined only for the log.
      typed += QKeySequence(key.first | key.second).toString() + u' ';
      QTest::keyClick(edit, Qt::Key(key.first), key.second);
    }
    log_.append(QStringLiteral("type %1into %2").arg(typed, edit->objectName()));
  }

  QString RandomText() {
    switch (Below(6)) {
    case 0: { // a number as the French or English locale writes it
      // One time in five this draws a value up to 5999.99, of the order of the risk values;
      // otherwise it draws 0 to 3.99 in hundredths.
      const double v = Below(5) == 0 ? Below(6000) + Below(100) / 100.0 : Below(40) / 10.0 + Below(10) / 100.0;
      // The locale is drawn independently of the row's settings, so texts in the other locale's
      // format get pasted too.
      const TFormatSettings s = Below(2) ? FrenchSettings() : EnglishSettings();
      return FormatFloat(Below(2) ? QStringLiteral(",0.##") : QStringLiteral("0.###"), v, s);
    }
    case 1: // many digits
      // One non-zero digit followed by 10 to 29 copies of a single digit, giving a whole number of
      // 11 to 30 digits.
      return QString::number(Below(9) + 1) + QString(10 + Below(20), QChar(u'0' + Below(10)));
    case 2: return QString();
    // A negative value from 0 to 2.99; a draw of 0 gives "-0".
    case 3: return QStringLiteral("-") + QString::number(Below(300) / 100.0);
    default: { // anything from number-like characters
      // Besides digits, signs and exponent letters, the pool holds a no-break space and a narrow
      // no-break space, as grouping separators may be written.
      static const QString pool = QStringLiteral("0123456789,.-+ eE\u00A0\u202Fabc/");
      QString text;
      // Zero to eleven characters, so this case can also give an empty text.
      for (int i = Below(12); i > 0; --i)
        text += pool[Below(int(pool.size()))];
      return text;
    }
    }
  }

  void Paste() {
    TJvCalcEdit *edit = FocusEdit();
    const QString text = RandomText();
    QApplication::clipboard()->setText(text);
    // Half the time everything is selected first, so the paste replaces the text instead of
    // inserting at the cursor.
    const bool all = Below(2);
    if (all)
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    log_.append(QStringLiteral("paste \"%1\" %2 %3").arg(text, all ? "over all of" : "into", edit->objectName()));
  }

  void SliderKeys() {
    Activate();
    TTrackBar *track = AnyPanel().track;
    // The focus is set directly rather than by a click, which could move the slider.
    track->setFocus(Qt::TabFocusReason);
    static const QList<int> keys = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const int count = 1 + Below(4);
    QString pressed;
    for (int i = 0; i < count; ++i) {
      const int key = Among(keys);
      pressed += QKeySequence(key).toString() + u' ';
      QTest::keyClick(track, Qt::Key(key));
    }
    log_.append(QStringLiteral("keys %1on %2").arg(pressed, track->objectName()));
  }

  void DragSlider() {
    TTrackBar *track = AnyPanel().track;
    const QPoint from = track->ThumbRect().center();
    // The target x runs from 10 pixels left of the widget to 9 past its right edge, so drags
    // overshoot both ends; y strays by up to 4 pixels.
    const QPoint to(Below(track->width() + 20) - 10, from.y() + Below(9) - 4);
    QTest::mousePress(track, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 3; ++step)
      QTest::mouseMove(track, from + (to - from) * step / 3);
    QTest::mouseRelease(track, Qt::LeftButton, {}, to);
    log_.append(QStringLiteral("drag %1 from x %2 to x %3").arg(track->objectName()).arg(from.x()).arg(to.x()));
  }

  void ClickChannel() {
    TTrackBar *track = AnyPanel().track;
    // Any point of the widget, the thumb included.
    const QPoint at(Below(track->width()), Below(track->height()));
    QTest::mouseClick(track, Qt::LeftButton, {}, at);
    log_.append(QStringLiteral("click %1 at %2,%3").arg(track->objectName()).arg(at.x()).arg(at.y()));
  }

  void ClickAnywhere() {
    QWidget *client = Form1->Client();
    const QPoint at(Below(client->width()), Below(client->height()));
    // Takes the deepest child under the point; when there is none, the client itself is clicked at
    // that point, mapped into the target's coordinates.
    QWidget *target = client->childAt(at);
    if (!target)
      target = client;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
    log_.append(QStringLiteral("click %1 at %2,%3").arg(target->objectName()).arg(at.x()).arg(at.y()));
  }

  void CaptionButton() {
    const Panel p = AnyPanel();
    // Two draws in three press the close button and one presses the help button.
    const TJvCapBtnStyle style = Below(3) ? capClose : capHelp;
    QAbstractButton *button = p.panel->CaptionButton(style);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    log_.append(QStringLiteral("%1 button of %2").arg(style == capClose ? "close" : "help", p.panel->objectName()));
  }

  void MenuCommand() {
    // Every command but quitting, which would end the run.
    QList<TMenuItem *> items;
    // Walks the whole menu tree; an item with its own OnClick is taken even when it also has
    // children.
    std::function<void(TMenuItem *)> collect = [&](TMenuItem *parent) {
      for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem *item = parent->Items(i);
        if (item->OnClick && item != Form1->Quitter1)
          items.append(item);
        collect(item);
      }
    };
    collect(Form1->MainMenu1->Items());
    QVERIFY(!items.isEmpty());
    TMenuItem *item = Among(items);
    log_.append(QStringLiteral("menu %1").arg(item->objectName()));
    // Runs the item's command directly, without opening the menu.
    item->Click();
  }

  void Calculator() {
    TJvCalcEdit *edit = FocusEdit();
    // F4 is expected to open the calculator popup, as checked just below.
    QTest::keyClick(edit, Qt::Key_F4);
    TJvCalculatorPopup *calculator = edit->Calculator();
    QVERIFY(calculator && calculator->isVisible());
    // The comma appears twice, so it is drawn twice as often as any other key.
    static const QString keys = QStringLiteral("0123456789,,+-*/<C");
    QString pressed;
    // Zero to six presses.
    for (int i = Below(7); i > 0; --i) {
      const QChar key = keys[Below(int(keys.size()))];
      pressed += key;
      calculator->Press(key);
    }
    // Two times in three Return accepts the result. If the popup is still shown afterwards, Escape
    // closes it so the next action starts without it.
    const bool accept = Below(3);
    if (accept)
      QTest::keyClick(calculator, Qt::Key_Return);
    if (calculator->isVisible())
      QTest::keyClick(calculator, Qt::Key_Escape);
    log_.append(
        QStringLiteral("calculator of %1: %2 then %3").arg(edit->objectName(), pressed, accept ? "=" : "Escape"));
  }

  void TabKeys() {
    Activate();
    // Used only for the log.
    QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
    const bool back = Below(2);
    const int count = 1 + Below(5);
    for (int i = 0; i < count; ++i) {
      // Each Tab goes to the widget that holds the focus at that moment, which the previous Tab
      // has moved.
      QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
      QTest::keyClick(at, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    }
    log_.append(
        QStringLiteral("%1 %2 times from %3").arg(back ? "Shift+Tab" : "Tab").arg(count).arg(from->objectName()));
  }

  void HoverMalformations() {
    TJvLabel *line = Form1->label_malfo;
    QTest::mouseMove(line, line->rect().center());
    if (Below(2))
      QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
    // Moving away ends the hover before the next action.
    QTest::mouseMove(Form1->Client(), QPoint(2, 2));
    log_.append(QStringLiteral("pointer over the malformations line"));
  }

  std::mt19937 random_;
  QStringList &log_;
};
} // namespace

// The offscreen platform warns on every popup and box it cannot raise or
// grab for; thousands of those would bury a failure.
QtMessageHandler qtHandler = nullptr;
// Drops only the warnings that begin with this text and forwards every other message to the
// handler installed before.
void QuietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
    return;
  qtHandler(type, context, message);
}

class RandomUseTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  // Keeps the previous handler for QuietPlatform to forward to; it is stored before any action
  // runs.
  void initTestCase() { qtHandler = qInstallMessageHandler(QuietPlatform); }
  void randomUse_data();
  void randomUse();
};

void RandomUseTest::randomUse_data() {
  QTest::addColumn<unsigned>("seed");
  QTest::addColumn<int>("settings");
  QTest::addColumn<int>("actions");
  for (const RandomRun &run : kRuns)
    QTest::newRow(run.tag) << run.seed << int(run.settings) << run.actions;
}

void RandomUseTest::randomUse() {
  QFETCH(unsigned, seed);
  QFETCH(int, settings);
  QFETCH(int, actions);
  // Lives until the row ends, so every action and check runs against one window.
  MainWindow window;
  // The format settings are set after the window exists and before any action.
  FormatSettings = settings == English ? EnglishSettings() : FrenchSettings();
  // Records the shell calls made during the run, which are counted in the final report.
  ShellRecorder shell;

  Record record;
  int evaluations = 0, boxes = 0;
  for (int i = 0; i < kPanels; ++i) {
    TJvCalcEdit *edit = PanelOf(i).edit;
    // The form's own handler is kept and called first by the wrapper, so the record reflects what
    // that handler left in the edits.
    TNotifyEvent handler = edit->OnChange;
    // Captures record and evaluations by reference; both outlive every action of the row.
    edit->OnChange = [&record, &evaluations, i, handler](TObject *sender) {
      handler(sender);
      ++evaluations;
      record.changed[i] = true;
      record.changeValue[i] = Read(i);
      // A change in any panel counts as an evaluation of all four values, read straight after the
      // handler.
      record.evaluated = true;
      for (int j = 0; j < kPanels; ++j)
        record.evaluatedValues[j] = Read(j);
    };
  }

  QStringList log;
  User user(seed, log);
  // Checked before the first action too, so the start look itself is verified.
  QString failure = CheckInvariants(record);
  QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("at start: ") + failure));
  for (int n = 1; n <= actions; ++n) {
    // Every action runs inside CatchBoxes, and the number of boxes it returns is summed for the
    // final report.
    boxes += int(CatchBoxes([&] { user.Act(); }).size());
    // A QVERIFY failing inside an action only returns from its helper, so a failed test is turned
    // into a failure here instead of going on.
    failure = QTest::currentTestFailed() ? QStringLiteral("the action could not be done") : CheckInvariants(record);
    if (!failure.isEmpty()) {
      // The last 12 logged actions, or all of them when there are fewer.
      const QStringList last = log.mid(std::max<qsizetype>(0, log.size() - 12));
      QFAIL(qPrintable(QStringLiteral("seed %1, after action %2 of %3: %4\nlast actions:\n  %5")
                           .arg(seed)
                           .arg(n)
                           .arg(actions)
                           .arg(failure, last.join(QStringLiteral("\n  ")))));
    }
  }
  // Grabs the window's final state after all actions.
  GrabWindow(Form1, QStringLiteral("randomuse-%1").arg(seed));
  qInfo("%d actions: %d runs of the edit handlers, %d boxes closed, %d shell calls", actions, evaluations, boxes,
        int(shell.calls.size()));
}

QTEST_MAIN(RandomUseTest)
#include "tst_randomuse.moc"
