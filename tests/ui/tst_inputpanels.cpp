// The four input panels in the real window: start state, slider and edit
// kept in step (typing, pasting, writing, dragging, the calculator), the
// caption bar and LEDs at each threshold, bad input, and the keyboard order.

#include "TestSupport.h"

#include "InputValues.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {
// The caption colour for values at or below the low threshold, as the thresholds and feedback rows
// show.
constexpr TColor kOrange = 0x0080FF;

// The widgets of one input panel in the window; kind also indexes HandlerRuns::runs and the bands
// in startState.
struct InputPanel {
  InputKind kind;
  TJvCaptionPanel *panel;
  TTrackBar *track;
  TJvCalcEdit *edit;
  TJvLED *low;
  TJvLED *high; // none on the risk panel
  // The risk panel has only its low LED, so it gives a list of one.
  QList<TJvLED *> Leds() const { return high ? QList<TJvLED *>{low, high} : QList<TJvLED *>{low}; }
};

// Reads the global Form1, so a MainWindow must exist. Any name not matched above gives the estriol
// panel.
InputPanel PanelNamed(const QString &name) {
  TForm1 &f = *Form1;
  if (name == u"risk")
    return {Risk, f.panel_triplo, f.Track_triplo, f.edit_triplo, f.led_triplo, nullptr};
  if (name == u"AFP")
    return {Afp, f.panel_afp, f.Track_afp, f.edit_afp, f.led_afp1, f.led_afp};
  if (name == u"hCG")
    return {Hcg, f.panel_hcg, f.Track_hcg, f.edit_hcg, f.led_hcg1, f.led_hcg};
  return {Estriol, f.panel_E3, f.Track_E3, f.edit_E3, f.led_e31, f.led_e3};
}

QList<InputPanel> AllPanels() {
  return {PanelNamed(QStringLiteral("risk")), PanelNamed(QStringLiteral("AFP")), PanelNamed(QStringLiteral("hCG")),
          PanelNamed(QStringLiteral("estriol"))};
}

// Puts the focus in an edit with a click, as the user does.
void ClickInto(TJvCalcEdit *edit) {
  // Clicks near the left end of the text at half height, so the click lands in the text and gives
  // the edit the focus.
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(6, edit->height() / 2));
  QVERIFY(edit->hasFocus());
}

void Paste(TJvCalcEdit *edit, const QString &text) {
  ClickInto(edit);
  // Selects all first, so the paste replaces the text instead of inserting into it.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// One interval of every running blink timer.
void TickRunningLeds(const InputPanel &p) {
  // Emits timeout directly, once for each running timer, instead of waiting an interval;
  // BlinkTimer gives a const reference, hence the const_cast.
  for (TJvLED *led : p.Leds())
    if (led->BlinkTimer().isActive())
      QMetaObject::invokeMethod(const_cast<QTimer *>(&led->BlinkTimer()), "timeout");
}

// One pixel below the caption's top, in the middle of the bar, where the caption colour shows.
QPoint CaptionPoint(TJvCaptionPanel *panel) { return QPoint(panel->width() / 2, TJvCaptionPanel::kCaptionTop + 1); }
QPoint LampPoint(TJvLED *led) { return QPoint(led->width() / 2, led->height() * 2 / 3); }
} // namespace

class InputPanelsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void sliderPosition_data();
  void sliderPosition();
  void sliderPositionOfEveryHundredth();
  void startState();
  void feedback_data();
  void feedback();
  void thresholds_data();
  void thresholds();
  void endOfDrag_data();
  void endOfDrag();
  void pasted_data();
  void pasted();
  void calculatorRunsTheChain();
  void editingOutlastsAnotherWindow();
  void keyboardOrder();
  void lookAfterChanges();
};

void InputPanelsTest::sliderPosition_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("position");

  // Markers take ten times the value rounded half to even, held to 0..35: 0.25 gives 2.5 and then
  // 2, 1.55 gives 15.5 and then 16, and 3.56 gives 36, held to 35.
  QTest::newRow("marker 0.25 to even 2") << int(Afp) << 0.25 << 2;
  QTest::newRow("marker 0.35 to even 4") << int(Afp) << 0.35 << 4;
  QTest::newRow("marker 1.55 to even 16") << int(Hcg) << 1.55 << 16;
  QTest::newRow("marker 1.23 down") << int(Hcg) << 1.23 << 12;
  QTest::newRow("marker 0.14 down") << int(Estriol) << 0.14 << 1;
  QTest::newRow("marker 3.54 at max") << int(Afp) << 3.54 << 35;
  QTest::newRow("marker 3.56 held to max") << int(Afp) << 3.56 << 35;
  QTest::newRow("marker negative held to 0") << int(Afp) << -0.5 << 0;
  // Values far beyond the range, up to the largest double, are held to the ends.
  QTest::newRow("marker huge") << int(Afp) << 1e300 << 35;
  QTest::newRow("marker huge negative") << int(Afp) << -1e300 << 0;
  QTest::newRow("marker largest double") << int(Afp) << 1.7976931348623157e308 << 35;
  // Risk positions are the value rounded half to even, held to 1..5000: 249.5 and 250.5 both give
  // 250, and 0.5 gives 0, held to 1.
  QTest::newRow("risk 249.5 to even 250") << int(Risk) << 249.5 << 250;
  QTest::newRow("risk 250.5 to even 250") << int(Risk) << 250.5 << 250;
  QTest::newRow("risk 0 held to 1") << int(Risk) << 0.0 << 1;
  QTest::newRow("risk 0.5 held to 1") << int(Risk) << 0.5 << 1;
  QTest::newRow("risk beyond an int") << int(Risk) << 1e12 << 5000;
  QTest::newRow("risk far below") << int(Risk) << -1e12 << 1;
}

void InputPanelsTest::sliderPosition() {
  QFETCH(int, kind);
  QFETCH(double, value);
  QFETCH(int, position);
  QCOMPARE(SliderPosition(InputKind(kind), value), position);
}

void InputPanelsTest::sliderPositionOfEveryHundredth() {
  // Every value with at most two decimals gets the position of its exact
  // decimal value: k hundredths are k / 10 tenths, a half to the even one.
  for (int k = 0; k <= 350; ++k) {
    // Example: k = 25 gives 2 tenths with a rest of 5, and 2 is even, so the position is 2; k = 35
    // gives 3, which is odd, so 4; k = 123 gives 12.
    const int tenths = k / 10, rest = k % 10;
    const int exact = tenths + (rest > 5 || (rest == 5 && tenths % 2 == 1) ? 1 : 0);
    QCOMPARE(SliderPosition(Afp, k / 100.0), std::min(exact, 35));
  }
}

void InputPanelsTest::startState() {
  MainWindow window;
  // At start the focus is on the hCG panel, the first in the keyboard order.
  QCOMPARE(QApplication::focusWidget(), window->panel_hcg);
  const QImage grab = GrabWindow(&*window, QStringLiteral("inputs-start"));
  // Each slider's highlighted band, in risk, AFP, hCG and estriol order.
  const std::pair<int, int> bands[] = {{250, 1000}, {5, 25}, {5, 20}, {2, 25}};
  for (const InputPanel &p : AllPanels()) {
    const QString name = p.edit->objectName();
    // Text() is empty while the displayed text() is "0", so a panel that was never filled shows 0
    // without holding a value.
    QVERIFY2(p.edit->Text().isEmpty(), qPrintable(name));
    QCOMPARE(p.edit->text(), QStringLiteral("0"));
    QVERIFY(p.edit->alignment() & Qt::AlignRight);
    // Risk starts at position 500 and each marker at 10.
    QCOMPARE(p.track->Position(), p.kind == Risk ? 500 : 10);
    // The band is looked up by kind, so the InputKind values must follow the order of the bands
    // array.
    QCOMPARE(std::pair(p.track->SelStart(), p.track->SelEnd()), bands[p.kind]);
    QCOMPARE(p.panel->CaptionColor(), clBlue);
    QVERIFY2(Near(PixelAt(grab, &*window, p.panel, CaptionPoint(p.panel)), ColorToQColor(clBlue)), qPrintable(name));
    for (TJvLED *led : p.Leds()) {
      // Lit and not blinking; the lamp tolerance is wider than the caption's.
      QVERIFY2(led->Status() && !led->Active(), qPrintable(led->objectName()));
      QVERIFY2(Near(PixelAt(grab, &*window, led, LampPoint(led)), ColorToQColor(clLime), 24),
               qPrintable(led->objectName()));
    }
  }
}

void InputPanelsTest::feedback_data() {
  // clang-format off
  QTest::addColumn<QString>("panel");
  QTest::addColumn<double>("before");
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("caption");
  QTest::addColumn<int>("runs"); // of the panel's edit handler

  // Typing three characters runs the handler three times and keeps the typed text, while pasting
  // the same number ends on the step's text, with two runs.
  QTest::newRow("hCG 1, keys comma 2 3") << "hCG" << 1.0 << "append" << ",23" << "1,23" << 12 << clActiveCaption << 3;
  QTest::newRow("hCG 1, paste 1,23") << "hCG" << 1.0 << "paste" << "1,23" << "1,2" << 12 << clActiveCaption << 2;
  QTest::newRow("AFP 2,5, type 1,55") << "AFP" << 2.5 << "replace" << "1,55" << "1,6" << 16 << clActiveCaption << 5;
  // 0 in a marker empties the text, puts the slider at 0 and turns the caption orange.
  QTest::newRow("marker not at 0, type 0") << "AFP" << 1.0 << "replace" << "0" << "" << 0 << kOrange << 2;
  // 4 is above the estriol range, so it is held to 3,5 at position 35, with a red caption.
  QTest::newRow("marker at 10, type 4") << "estriol" << 1.0 << "replace" << "4" << "3,5" << 35 << clRed << 2;
  QTest::newRow("marker at 35, type 5") << "hCG" << 3.5 << "replace" << "5" << "5" << 35 << clRed << 1;
  QTest::newRow("risk at 500, type 0") << "risk" << 500.0 << "replace" << "0" << "1" << 1 << kOrange << 2;
  QTest::newRow("risk at 500, type 6000") << "risk" << 500.0 << "replace" << "6000" << FrenchGroups("5 000") << 5000
                                          << clActiveCaption << 5;
  // Writing 0.14 from 1.0 moves the slider from 10 to 1, and the text takes the step's text, 0,1;
  // from 0.1 the slider is already at 1, so 0,14 stays and the handler runs once.
  QTest::newRow("estriol at 10, write 0.14") << "estriol" << 1.0 << "write" << "0.14" << "0,1" << 1 << kOrange << 2;
  QTest::newRow("estriol at 1, write 0.14") << "estriol" << 0.1 << "write" << "0.14" << "0,14" << 1 << kOrange << 1;
  // clang-format on
}

void InputPanelsTest::feedback() {
  QFETCH(QString, panel);
  QFETCH(double, before);
  QFETCH(QString, action);
  QFETCH(QString, input);
  QFETCH(QString, text);
  QFETCH(int, position);
  QFETCH(int, caption);
  QFETCH(int, runs);
  MainWindow window;
  const InputPanel p = PanelNamed(panel);
  p.edit->SetValue(before);
  // Writing the start value puts the slider where SliderPosition says, before anything else is
  // tested.
  QCOMPARE(p.track->Position(), SliderPosition(p.kind, before));

  HandlerRuns handlerRuns;
  if (action == u"write") {
    p.edit->SetValue(input.toDouble());
  } else if (action == u"paste") {
    Paste(p.edit, input);
  } else {
    ClickInto(p.edit);
    // "append" goes to the end of the text and types after it; "replace" selects all with Ctrl+A,
    // so typing replaces the text.
    QTest::keyClick(p.edit, action == u"append" ? Qt::Key_End : Qt::Key_A,
                    action == u"append" ? Qt::NoModifier : Qt::ControlModifier);
    QTest::keyClicks(p.edit, input);
  }
  QCOMPARE(p.edit->Text(), text);
  QCOMPARE(p.track->Position(), position);
  QCOMPARE(p.panel->CaptionColor(), TColor(caption));
  QCOMPARE(handlerRuns.runs[p.kind], runs);
  // Only this panel's handler ran: its own count equals the total.
  QCOMPARE(handlerRuns.total(), runs);
}

void InputPanelsTest::thresholds_data() {
  QTest::addColumn<QString>("panel");
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("caption");
  QTest::addColumn<QString>("blinking"); // the LED that blinks, if any

  // Risk below 250 is orange and blinks its only LED; 249.5 still counts as low even though its
  // slider stands at 250.
  QTest::newRow("risk 1") << "risk" << 1.0 << kOrange << "led_triplo";
  QTest::newRow("risk 249") << "risk" << 249.0 << kOrange << "led_triplo";
  QTest::newRow("risk 249,5 at 250") << "risk" << 249.5 << kOrange << "led_triplo";
  QTest::newRow("risk 250") << "risk" << 250.0 << clActiveCaption << "";
  QTest::newRow("risk 5000") << "risk" << 5000.0 << clActiveCaption << "";
  // Markers at or above their upper threshold turn red and blink the upper LED; at or below the
  // lower one they turn orange and blink the lower LED.
  QTest::newRow("AFP 3,5") << "AFP" << 3.5 << clRed << "led_afp";
  QTest::newRow("AFP 2,5") << "AFP" << 2.5 << clRed << "led_afp";
  QTest::newRow("AFP 2,49") << "AFP" << 2.49 << clActiveCaption << "";
  QTest::newRow("AFP 0,51") << "AFP" << 0.51 << clActiveCaption << "";
  QTest::newRow("AFP 0,5") << "AFP" << 0.5 << kOrange << "led_afp1";
  QTest::newRow("AFP empty") << "AFP" << 0.0 << kOrange << "led_afp1";
  QTest::newRow("hCG 2") << "hCG" << 2.0 << clRed << "led_hcg";
  QTest::newRow("hCG 1,99") << "hCG" << 1.99 << clActiveCaption << "";
  QTest::newRow("hCG 0,51") << "hCG" << 0.51 << clActiveCaption << "";
  QTest::newRow("hCG 0,5") << "hCG" << 0.5 << kOrange << "led_hcg1";
  QTest::newRow("hCG 0,3") << "hCG" << 0.3 << kOrange << "led_hcg1";
  QTest::newRow("hCG 0,21") << "hCG" << 0.21 << kOrange << "led_hcg1";
  // At 0.2 and below, hCG's caption turns black instead of orange, with the same lower LED
  // blinking.
  QTest::newRow("hCG 0,2") << "hCG" << 0.2 << clBlack << "led_hcg1";
  QTest::newRow("hCG empty") << "hCG" << 0.0 << clBlack << "led_hcg1";
  QTest::newRow("estriol 2") << "estriol" << 2.0 << clRed << "led_e3";
  QTest::newRow("estriol 1,99") << "estriol" << 1.99 << clActiveCaption << "";
  QTest::newRow("estriol 0,3") << "estriol" << 0.3 << clActiveCaption << "";
  QTest::newRow("estriol 0,21") << "estriol" << 0.21 << clActiveCaption << "";
  QTest::newRow("estriol 0,2") << "estriol" << 0.2 << kOrange << "led_e31";
  QTest::newRow("estriol 0,1") << "estriol" << 0.1 << kOrange << "led_e31";
}

void InputPanelsTest::thresholds() {
  QFETCH(QString, panel);
  QFETCH(double, value);
  QFETCH(int, caption);
  QFETCH(QString, blinking);
  MainWindow window;
  const InputPanel p = PanelNamed(panel);
  // The slider stands at the value's step first, so that the written value
  // keeps its own text.
  p.edit->SetValue(value == 1.0 ? 1.5 : 1.0);
  // Moves the slider to the value's step before writing the value, so writing it does not move the
  // slider again.
  p.track->SetPosition(SliderPosition(p.kind, value));
  p.edit->SetValue(value);
  QCOMPARE(p.edit->Text(), TJvCalcEdit::ValueText(value));

  QCOMPARE(p.panel->CaptionColor(), TColor(caption));
  for (TJvLED *led : p.Leds()) {
    QVERIFY2(led->Status(), qPrintable(led->objectName()));
    QCOMPARE(led->Active(), led->objectName() == blinking);
  }

  // After one interval the blinking LED shows unlit, the other stays lit.
  TickRunningLeds(p);
  // The data tag becomes a file name for the grab, with spaces and commas turned into dashes.
  const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').replace(u',', u'-');
  const QImage grab = GrabWindow(&*window, QStringLiteral("threshold-") + tag);
  QVERIFY(Near(PixelAt(grab, &*window, p.panel, CaptionPoint(p.panel)), ColorToQColor(TColor(caption))));
  for (TJvLED *led : p.Leds()) {
    const TColor shown = led->objectName() == blinking ? clRed : clLime;
    QVERIFY2(Near(PixelAt(grab, &*window, led, LampPoint(led)), ColorToQColor(shown), 24),
             qPrintable(led->objectName()));
  }
  // The other panels keep their start look.
  for (const InputPanel &other : AllPanels())
    if (other.panel != p.panel)
      QCOMPARE(other.panel->CaptionColor(), clBlue);
}

void InputPanelsTest::endOfDrag_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("runs");

  // A press and release on the thumb leaves text already on a step untouched with no run; 1,23
  // lies between steps, so it is rewritten to 1,2, with one run.
  QTest::newRow("text of the step") << 1.2 << "1,2" << 0;
  QTest::newRow("between two steps") << 1.23 << "1,2" << 1;
}

void InputPanelsTest::endOfDrag() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QFETCH(int, runs);
  MainWindow window;
  TTrackBar *track = window->Track_hcg;
  window->edit_hcg->SetValue(1.2);
  window->edit_hcg->SetValue(value);
  QCOMPARE(track->Position(), 12);

  // Press and release on the thumb without moving it.
  HandlerRuns handlerRuns;
  const QPoint thumb = track->ThumbRect().center();
  QTest::mousePress(track, Qt::LeftButton, {}, thumb);
  QTest::mouseRelease(track, Qt::LeftButton, {}, thumb);
  QCOMPARE(track->Position(), 12);
  QCOMPARE(window->edit_hcg->Text(), text);
  QCOMPARE(handlerRuns.runs[Hcg], runs);
  QCOMPARE(handlerRuns.total(), runs);
}

void InputPanelsTest::pasted_data() {
  // clang-format off
  QTest::addColumn<QString>("panel");
  QTest::addColumn<double>("start"); // a value written first; 0 leaves the panel as at start
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("position");

  // A no-break space, so the paste can be tested with both kinds of group separator.
  const QString nbsp(QChar(0x00A0));
  // Ten digits are held to the top of each range: 5 000 for risk, 3,5 for a marker.
  QTest::newRow("risk, ten digits") << "risk" << 0.0 << "1234567890" << FrenchGroups("5 000") << 5000;
  QTest::newRow("AFP, ten digits") << "AFP" << 0.0 << "1234567890" << "3,5" << 35;
  QTest::newRow("hCG, twenty digits") << "hCG" << 0.0 << "12345678901234567890" << "3,5" << 35;
  QTest::newRow("risk, grouped") << "risk" << 0.0 << FrenchGroups("2 500") << FrenchGroups("2 500") << 2500;
  QTest::newRow("risk, grouped by a space") << "risk" << 500.0 << "5 000" << FrenchGroups("5 000") << 5000;
  QTest::newRow("risk, grouped by a no-break space")
      << "risk" << 500.0 << "5" + nbsp + "000" << FrenchGroups("5 000") << 5000;
  QTest::newRow("AFP, decimal point") << "AFP" << 0.0 << "1.5" << "1,5" << 15;
  QTest::newRow("AFP, a line break after") << "AFP" << 1.0 << "1,5\n" << "1,5" << 15;
  QTest::newRow("AFP, CR LF after") << "AFP" << 1.0 << "2,50\r\n" << "2,5" << 25;
  QTest::newRow("AFP, blanks around") << "AFP" << 1.0 << " 1,5 " << "1,5" << 15;
  // Three decimals: taken, then the slider's step when the slider moves.
  QTest::newRow("hCG, three decimals at its step") << "hCG" << 1.2 << "1,234" << "1,234" << 12;
  QTest::newRow("AFP, three decimals off its step") << "AFP" << 0.0 << "1,234" << "1,2" << 12;
  // A negative risk is held to the lowest position, 1.
  QTest::newRow("risk, negative") << "risk" << 0.0 << "-250" << "1" << 1;
  // No number, or none a double can hold: the paste is refused, the edit
  // and its slider stay as they were.
  QTest::newRow("estriol, 309 nines refused") << "estriol" << 0.0 << QString(309, u'9') << "" << 10;
  QTest::newRow("risk, 309 nines refused") << "risk" << 500.0 << QString(309, u'9') << "500" << 500;
  QTest::newRow("hCG, 1e999 refused") << "hCG" << 0.0 << "1e999" << "" << 10;
  QTest::newRow("AFP, double minus refused") << "AFP" << 0.0 << "--5" << "" << 10;
  QTest::newRow("estriol, inf refused") << "estriol" << 0.0 << "inf" << "" << 10;
  QTest::newRow("hCG, nan refused") << "hCG" << 0.0 << "nan" << "" << 10;
  QTest::newRow("risk, separators only refused") << "risk" << 0.0 << ",.," << "" << 500;
  QTest::newRow("AFP, emoji refused") << "AFP" << 0.0 << QStringLiteral("😀") << "" << 10;
  // The paste is refused, so the "1" written first stays and the slider stays at 10.
  QTest::newRow("AFP, a unit after refused") << "AFP" << 1.0 << "1,5 ZuZ" << "1" << 10;
  QTest::newRow("AFP, letters around a value refused") << "AFP" << 0.0 << "env 0,4 ZuZ" << "" << 10;
  // clang-format on
}

void InputPanelsTest::pasted() {
  QFETCH(QString, panel);
  QFETCH(double, start);
  QFETCH(QString, pasted);
  QFETCH(QString, text);
  QFETCH(int, position);
  MainWindow window;
  const InputPanel p = PanelNamed(panel);
  if (start != 0)
    p.edit->SetValue(start);
  // The caption colour before the paste, compared only when the paste leaves the text as it was.
  const int flagsBefore = p.panel->CaptionColor();
  Paste(p.edit, pasted);
  QCOMPARE(p.edit->Text(), text);
  QCOMPARE(p.track->Position(), position);
  // The value read is the number shown.
  QCOMPARE(p.edit->Value(), TJvCalcEdit::TextValue(text));
  // When the text is the start value's own text, the caption must not have changed.
  if (text == TJvCalcEdit::ValueText(start))
    QCOMPARE(p.panel->CaptionColor(), flagsBefore);
  // Leaving the edit shows a number.
  QTest::keyClick(p.edit, Qt::Key_Tab);
  QVERIFY(!p.edit->hasFocus());
  bool number = false;
  QString shown = p.edit->text();
  shown.remove(FormatSettings.ThousandSeparator).replace(u',', u'.').toDouble(&number);
  QVERIFY2(number, qPrintable(p.edit->text()));
}

void InputPanelsTest::calculatorRunsTheChain() {
  // A value taken from the drop-down calculator changes the text, so the
  // slider, caption bar and LEDs follow it like any other change.
  MainWindow window;
  HandlerRuns handlerRuns;
  // The drop-down button opens the calculator attached to the AFP edit.
  QTest::mouseClick(window->edit_afp->DropDownButton(), Qt::LeftButton);
  TJvCalculatorPopup *calculator = window->edit_afp->Calculator();
  QVERIFY(calculator && calculator->isVisible());
  // 1,5 × 2 = 3 closes the calculator and puts 3 in the edit: slider 30, red caption, upper LED
  // blinking, and a single handler run.
  QTest::keyClicks(calculator, "1,5*2=");
  QVERIFY(!calculator->isVisible());
  QCOMPARE(window->edit_afp->Text(), QStringLiteral("3"));
  QCOMPARE(window->Track_afp->Position(), 30);
  QCOMPARE(window->panel_afp->CaptionColor(), clRed);
  QVERIFY(window->led_afp->Active());
  QCOMPARE(handlerRuns.runs[Afp], 1);
}

void InputPanelsTest::editingOutlastsAnotherWindow() {
  // A reference opens the browser while the user types: the browser's window
  // takes the activation, and back in the program the edit still holds what
  // was typed, as typed, with nothing run on the way.
  MainWindow window;
  // Waits until the window is active, so the click and the typing reach the edit.
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&*window));
  TJvCalcEdit *edit = window->edit_afp;
  ClickInto(edit);
  QTest::keyClicks(edit, "1,20");
  QCOMPARE(edit->text(), QStringLiteral("1,20"));
  HandlerRuns handlerRuns;

  QWidget browser;
  // Another top-level window takes the activation while the edit still holds text being typed.
  browser.show();
  browser.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &browser);
  QVERIFY(!edit->hasFocus());
  QCOMPARE(edit->text(), QStringLiteral("1,20"));
  // While being edited the text stays aligned left, against the right alignment of a value shown
  // at rest.
  QVERIFY(edit->alignment() & Qt::AlignLeft);

  window->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&*window));
  // Back in the window, the focus returns to the same edit with the typed text kept.
  QVERIFY(edit->hasFocus());
  QCOMPARE(edit->text(), QStringLiteral("1,20"));
  QCOMPARE(edit->Text(), QStringLiteral("1,20"));
  QVERIFY(edit->alignment() & Qt::AlignLeft);
  QCOMPARE(handlerRuns.total(), 0);
}

void InputPanelsTest::keyboardOrder() {
  MainWindow window;
  // AFP puts its edit before its slider; the other panels put the slider first.
  const QStringList order = {"panel_hcg", "Track_hcg", "edit_hcg", "panel_afp",    "edit_afp",     "Track_afp",
                             "panel_E3",  "Track_E3",  "edit_E3",  "panel_triplo", "Track_triplo", "edit_triplo"};
  QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
  QStringList forward;
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    forward.append(QApplication::focusWidget()->objectName());
  }
  // Twelve Tabs go round once, so the list is the order shifted by one, ending back on the first.
  QCOMPARE(forward, order.mid(1) + order.mid(0, 1));

  QStringList backward;
  for (int i = 0; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    backward.append(QApplication::focusWidget()->objectName());
  }
  // Starting from the first again, Shift+Tab visits the widgets in reverse order.
  QStringList reversed(order.crbegin(), order.crend());
  QCOMPARE(backward, reversed);
  // Moving through the panels changed nothing.
  QCOMPARE(window->edit_hcg->Text(), QString());
  QCOMPARE(window->Track_hcg->Position(), 10);
}

void InputPanelsTest::lookAfterChanges() {
  // One window with every panel changed: red, black, caption-coloured and
  // orange bars; the blinking LEDs unlit after one interval.
  MainWindow window;
  // AFP 3 is high (red), hCG 0.1 is very low (black), estriol 1.2 is in range, and risk 100 is low
  // (orange).
  window->edit_afp->SetValue(3);
  window->edit_hcg->SetValue(0.1);
  window->edit_E3->SetValue(1.2);
  window->edit_triplo->SetValue(100);
  for (const InputPanel &p : AllPanels())
    TickRunningLeds(p);
  const QImage grab = GrabWindow(&*window, QStringLiteral("inputs-changed"));
  const struct {
    TJvCaptionPanel *panel;
    TColor caption;
  } bars[] = {{window->panel_afp, clRed},
              {window->panel_hcg, clBlack},
              {window->panel_E3, clActiveCaption},
              {window->panel_triplo, kOrange}};
  for (const auto &bar : bars)
    QVERIFY2(Near(PixelAt(grab, &*window, bar.panel, CaptionPoint(bar.panel)), ColorToQColor(bar.caption)),
             qPrintable(bar.panel->objectName()));
  const struct {
    TJvLED *led;
    TColor shown;
  } lamps[] = {{window->led_afp, clRed},   {window->led_afp1, clLime}, {window->led_hcg, clLime},
               {window->led_hcg1, clRed},  {window->led_e3, clLime},   {window->led_e31, clLime},
               {window->led_triplo, clRed}};
  for (const auto &lamp : lamps)
    QVERIFY2(Near(PixelAt(grab, &*window, lamp.led, LampPoint(lamp.led)), ColorToQColor(lamp.shown), 24),
             qPrintable(lamp.led->objectName()));
}

QTEST_MAIN(InputPanelsTest)
#include "tst_inputpanels.moc"
