// The caption-bar buttons of the input panels, clicked where they are drawn:
// close puts the panel's value back to its default, help shows the card on
// the value, and the four cards themselves.

#include "HelpTexts.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <cmath>

namespace {
const QString kRule(46, u'=');

// The four input panels, top to bottom, with what the buttons touch.
struct InputPanel {
  TJvCaptionPanel *TForm1::*panel;
  TJvCalcEdit *TForm1::*edit;
  TTrackBar *TForm1::*track;
  TJvLED *TForm1::*lowLed;
  TJvLED *TForm1::*highLed; // null for the risk panel
  void (TForm1::*handler)(TObject *, TJvCapBtnStyle);
};
const InputPanel kPanels[] = {
    {&TForm1::panel_triplo, &TForm1::edit_triplo, &TForm1::Track_triplo, &TForm1::led_triplo, nullptr,
     &TForm1::panel_triploButtonClick},
    {&TForm1::panel_afp, &TForm1::edit_afp, &TForm1::Track_afp, &TForm1::led_afp1, &TForm1::led_afp,
     &TForm1::panel_afpButtonClick},
    {&TForm1::panel_hcg, &TForm1::edit_hcg, &TForm1::Track_hcg, &TForm1::led_hcg1, &TForm1::led_hcg,
     &TForm1::panel_hcgButtonClick},
    {&TForm1::panel_E3, &TForm1::edit_E3, &TForm1::Track_E3, &TForm1::led_e31, &TForm1::led_e3,
     &TForm1::panel_E3ButtonClick},
};

// Counts the runs of the four sliders' change handlers from its making on.
class SliderRuns {
public:
  SliderRuns() {
    for (int i = 0; i < 4; ++i) {
      TTrackBar *track = Form1->*kPanels[i].track;
      TNotifyEvent handler = track->OnChange;
      track->OnChange = [this, i, handler](TObject *sender) {
        ++runs[i];
        handler(sender);
      };
    }
  }
  int total() const { return runs[0] + runs[1] + runs[2] + runs[3]; }
  int runs[4] = {0, 0, 0, 0};
};

// A press and release of the left button at a point of a widget, handed to
// the window as the pointer would be: the window finds the child under it.
void ClickAt(QWidget *widget, QPoint at) {
  QWidget *window = widget->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, at));
}

// The caption buttons as a grab shows them, from the right end of the bar
// leftwards: runs of columns of the bar where the button face shows.
QList<std::pair<int, int>> ButtonsInGrab(const QImage &grab, QWidget *window, TJvCaptionPanel *panel, int count) {
  const QRect bar = panel->CaptionRect();
  const QColor face = ColorToQColor(clBtnFace);
  const auto isButton = [&](int x) {
    for (int y = bar.top(); y <= bar.bottom(); ++y)
      if (Near(PixelAt(grab, window, panel, QPoint(x, y)), face, 4))
        return true;
    return false;
  };
  QList<std::pair<int, int>> runs;
  int x = bar.right();
  while (x >= bar.left() && int(runs.size()) < count) {
    while (x >= bar.left() && !isButton(x))
      --x;
    const int right = x;
    while (x >= bar.left() && isButton(x))
      --x;
    if (right >= bar.left())
      runs.append({x + 1, right});
  }
  return runs;
}

// Clicks a panel's caption button at the place where the window draws it.
void ClickCaptionButton(TJvCaptionPanel *panel, TJvCapBtnStyle style) {
  QWidget *window = panel->window();
  const QImage grab = GrabWindow(window, QStringLiteral("caption-buttons"));
  const auto buttons = ButtonsInGrab(grab, window, panel, 2);
  QVERIFY2(buttons.size() == 2, "two caption buttons drawn at the right end of the bar");
  const auto [left, right] = buttons[style == capClose ? 0 : 1];
  ClickAt(panel, QPoint((left + right) / 2, panel->CaptionRect().center().y()));
}

// What only a help box itself tells: its owner, its modality and the height
// of its text.
struct HelpBoxLook {
  QWidget *parent = nullptr;
  bool modal = false;
  int labelHeight = 0;
  int lineSpacing = 0;
};

HelpBoxLook LookOf(QMessageBox *box) {
  HelpBoxLook look;
  look.parent = box->parentWidget();
  look.modal = box->isModal() && box->windowModality() == Qt::ApplicationModal;
  if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
    look.labelHeight = label->height();
    look.lineSpacing = label->fontMetrics().lineSpacing();
  }
  GrabWindow(box, QStringLiteral("help-box"));
  return look;
}
} // namespace

class CaptionButtonsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void helpTexts_data();
  void helpTexts();
  void captionBarShowsBothButtons();
  void closeButton_data();
  void closeButton();
  void closeButtonClosesNothing();
  void helpButton_data();
  void helpButton();
  void clicksOnTheBarLeaveTheKeyboard_data();
  void clicksOnTheBarLeaveTheKeyboard();
  void everyStyleHasItsOwnGlyph();
};

void CaptionButtonsTest::helpTexts_data() {
  // clang-format off
  QTest::addColumn<int>("panel");
  QTest::addColumn<QString>("title");
  QTest::addColumn<int>("length");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("risk") << int(Risk) << QString("Triplo test") << 289
                        << QStringList{kRule,
                                       "NOM: Triplo-Test des Marqueurs sériques",
                                       kRule,
                                       "",
                                       "MEDLINE: Triple-Marker Test, Maternal Serum Screening",
                                       "",
                                       "ORIGINE: Algorithme Bayésien protégé par l'industrie",
                                       "",
                                       "NORMES: Seuil d'intervention au delà de 1/250"};
  QTest::newRow("AFP") << int(Afp) << QString("AFP") << 212
                       << QStringList{kRule,
                                      "NOM: Alfpha Foeto Protéine",
                                      kRule,
                                      "",
                                      "MEDLINE: Alpha-Fetoproteins, Fetuin, Fetoprotein,",
                                      "",
                                      "ORIGINE: Foetus",
                                      "",
                                      "NORMES: 0,5 -> 2,5 ZuZ"};
  QTest::newRow("hCG") << int(Hcg) << QString("Bêta-HCG") << 257
                       << QStringList{kRule,
                                      "NOM: Fraction bêta de l'Hormone Gonadotrophine Chorionique",
                                      kRule,
                                      "",
                                      "MESH: Chorionic Gonadotropin, beta Subunit, Human",
                                      "",
                                      "ORIGINE: Trophoblaste, Placenta",
                                      "",
                                      "NORMES: 0,5 - 2 ZuZ"};
  QTest::newRow("estriol") << int(Estriol) << QString("U-E3") << 185
                           << QStringList{kRule,
                                          "NOM: Estriol non conjugué",
                                          kRule,
                                          "",
                                          "MESH: Unconjugated Estriol",
                                          "",
                                          "ORIGINE: Placenta",
                                          "",
                                          "NORMES: > 0,2 ZuZ"};
  // clang-format on
}

void CaptionButtonsTest::helpTexts() {
  QFETCH(int, panel);
  QFETCH(QString, title);
  QFETCH(int, length);
  QFETCH(QStringList, lines);
  const HelpCard &card = HelpCardOf(InputKind(panel));
  QCOMPARE(card.title, title);
  QCOMPARE(card.text.size(), length);
  QVERIFY(!card.text.contains(u'\n'));
  QVERIFY(!card.text.endsWith(u'\r'));
  QCOMPARE(card.text.count(u'\r'), 8);
  QCOMPARE(card.text.split(u'\r'), lines);
  QCOMPARE(kRule.size(), 46);
  for (const QString &line : lines)
    QVERIFY2(line == line.trimmed(), qPrintable(line));
  // The only letters beyond ASCII are é, ê and à, as single code points.
  for (QChar c : card.text + card.title)
    QVERIFY2(c.unicode() < 0x80 || c == u'é' || c == u'ê' || c == u'à', qPrintable(QString(c)));
}

void CaptionButtonsTest::captionBarShowsBothButtons() {
  MainWindow window;
  TJvCaptionPanel *inputs[] = {window->panel_triplo, window->panel_afp, window->panel_hcg, window->panel_E3};
  const QImage grab = GrabWindow(&*window, QStringLiteral("caption-bars"));
  for (TJvCaptionPanel *panel : inputs) {
    QVERIFY(Near(PixelAt(grab, &*window, panel, panel->CaptionRect().topLeft() + QPoint(1, 1)), Qt::blue));
    // Close outermost at the right end of the bar, help to its left, both
    // drawn where they take the clicks.
    const auto drawn = ButtonsInGrab(grab, &*window, panel, 3);
    QVERIFY(drawn.size() >= 2);
    const QRect close = panel->CaptionButton(capClose)->geometry();
    const QRect help = panel->CaptionButton(capHelp)->geometry();
    QCOMPARE(drawn[0], std::pair(close.left(), close.right()));
    QCOMPARE(drawn[1], std::pair(help.left(), help.right()));
    QVERIFY(panel->CaptionRect().right() - close.right() < 6);
    QVERIFY(panel->CaptionRect().contains(close) && panel->CaptionRect().contains(help));
    QVERIFY(help.right() < close.left());
    // Nothing else of the bar is a button: the next run is the caption or
    // the icon, well to the left.
    if (drawn.size() > 2)
      QVERIFY(drawn[2].second < help.left() - 20);
  }
  // Flat: a frame shows round a button only while the pointer is on it.
  TJvCaptionPanel *panel = window->panel_afp;
  QAbstractButton *close = panel->CaptionButton(capClose);
  const QPoint edge(close->width() - 1, close->height() / 2);
  const QColor face = ColorToQColor(clBtnFace), shadow = ColorToQColor(clBtnShadow);
  QTest::mouseMove(window->windowHandle(), panel->mapTo(&*window, QPoint(panel->width() / 2, 60)));
  QTest::mouseMove(window->windowHandle(), close->mapTo(&*window, close->rect().center()));
  QTRY_VERIFY(close->underMouse());
  const QColor hotEdge = PixelAt(GrabWindow(&*window, QStringLiteral("caption-button-hot")), &*window, close, edge);
  QVERIFY2(Near(hotEdge, shadow), qPrintable(hotEdge.name() + u' ' + shadow.name()));
  QTest::mouseMove(window->windowHandle(), panel->mapTo(&*window, QPoint(panel->width() / 2, 60)));
  QTRY_VERIFY(!close->underMouse());
  QVERIFY(Near(PixelAt(GrabWindow(&*window, QStringLiteral("caption-button-flat")), &*window, close, edge), face));

  // The result panels carry no caption buttons.
  for (TJvCaptionPanel *panel :
       {window->panel_fauxpo, window->panel_chromo, window->panel_malfo, window->panel_patho}) {
    QVERIFY(!panel->CaptionButton(capClose));
    QVERIFY(!panel->CaptionButton(capHelp));
  }
}

void CaptionButtonsTest::closeButton_data() {
  // clang-format off
  QTest::addColumn<int>("panel");
  QTest::addColumn<double>("before"); // NaN: as at start
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("positionBefore");
  QTest::addColumn<int>("positionAfter");
  QTest::addColumn<int>("editRuns");
  QTest::addColumn<int>("sliderRuns");
  QTest::addColumn<TColor>("barBefore");
  QTest::addColumn<bool>("blinkingBefore");
  const double start = std::nan("");
  QTest::newRow("risk at 700: nothing runs") << int(Risk) << 700.0 << "700" << 700 << 700 << 0 << 0
                                             << clActiveCaption << false;
  QTest::newRow("AFP at 1: nothing runs") << int(Afp) << 1.0 << "1" << 10 << 10 << 0 << 0 << clActiveCaption
                                          << false;
  QTest::newRow("risk after start") << int(Risk) << start << "700" << 500 << 700 << 1 << 1 << clBlue << false;
  QTest::newRow("AFP after start") << int(Afp) << start << "1" << 10 << 10 << 1 << 0 << clBlue << false;
  QTest::newRow("hCG after start") << int(Hcg) << start << "1" << 10 << 10 << 1 << 0 << clBlue << false;
  QTest::newRow("estriol after start") << int(Estriol) << start << "1" << 10 << 10 << 1 << 0 << clBlue << false;
  QTest::newRow("AFP at 3") << int(Afp) << 3.0 << "1" << 30 << 10 << 1 << 1 << clRed << true;
  QTest::newRow("hCG at 0.2") << int(Hcg) << 0.2 << "1" << 2 << 10 << 1 << 1 << clBlack << true;
  QTest::newRow("risk at 100") << int(Risk) << 100.0 << "700" << 100 << 700 << 1 << 1 << TColor(0x0080FF)
                               << true;
  QTest::newRow("estriol between steps") << int(Estriol) << 1.04 << "1" << 10 << 10 << 1 << 0
                                         << clActiveCaption << false;
  // clang-format on
}

void CaptionButtonsTest::closeButton() {
  QFETCH(int, panel);
  QFETCH(double, before);
  QFETCH(QString, text);
  QFETCH(int, positionBefore);
  QFETCH(int, positionAfter);
  QFETCH(int, editRuns);
  QFETCH(int, sliderRuns);
  QFETCH(TColor, barBefore);
  QFETCH(bool, blinkingBefore);

  MainWindow window;
  const InputPanel &row = kPanels[panel];
  TJvCaptionPanel *captionPanel = &*window->*row.panel;
  TJvCalcEdit *edit = &*window->*row.edit;
  TTrackBar *track = &*window->*row.track;
  QList<TJvLED *> leds{&*window->*row.lowLed};
  if (row.highLed)
    leds << &*window->*row.highLed;

  if (!std::isnan(before))
    edit->SetValue(before);
  const auto blinking = [&] {
    return std::any_of(leds.begin(), leds.end(), [](TJvLED *led) { return led->Active(); });
  };
  QCOMPARE(track->Position(), positionBefore);
  QCOMPARE(captionPanel->CaptionColor(), barBefore);
  QCOMPARE(blinking(), blinkingBefore);

  // A mark in a result line shows whether the evaluation ran again.
  const QString mark = QStringLiteral("(not evaluated)");
  window->cat_patho->SetCaption(mark);
  // Where the keyboard stays is checked by itself (clicksOnTheBarLeaveTheKeyboard).
  const QStringList stateBefore = Without(VisibleState(*window), {QStringLiteral("focus")});
  const QImage grabBefore = GrabWindow(&*window, QStringLiteral("close-before"));
  HandlerRuns editCount;
  SliderRuns sliderCount;

  QList<ShownBox> boxes = CatchBoxes([&] { ClickCaptionButton(captionPanel, capClose); });

  QVERIFY(boxes.isEmpty());
  QCOMPARE(edit->Text(), text);
  QCOMPARE(track->Position(), positionAfter);
  QCOMPARE(editCount.total(), editRuns);
  QCOMPARE(editCount.runs[panel], editRuns);
  QCOMPARE(sliderCount.total(), sliderRuns);
  QCOMPARE(sliderCount.runs[panel], sliderRuns);
  QCOMPARE(captionPanel->CaptionColor(), clActiveCaption);
  for (TJvLED *led : leds) {
    QVERIFY(led->Status());
    QVERIFY(!led->Active());
  }
  QVERIFY(captionPanel->isVisible());
  const QImage grabAfter = GrabWindow(&*window, QStringLiteral("close-after"));
  const QPoint inBar = captionPanel->CaptionRect().topLeft() + QPoint(1, 1);
  QVERIFY(Near(PixelAt(grabBefore, &*window, captionPanel, inBar), ColorToQColor(barBefore)));
  QVERIFY(Near(PixelAt(grabAfter, &*window, captionPanel, inBar), ColorToQColor(clActiveCaption)));

  const QStringList stateAfter = Without(VisibleState(*window), {QStringLiteral("focus")});
  if (editRuns == 0) {
    QCOMPARE(stateAfter, stateBefore);
    return;
  }
  QVERIFY(window->cat_patho->Caption() != mark);
  // The other three panels are as they were, and so is all else but this
  // panel and the result lines and LEDs that the evaluation writes again.
  QStringList written{captionPanel->objectName(), edit->objectName(), track->objectName()};
  for (TJvLED *led : leds)
    written << led->objectName();
  for (QWidget *result : std::initializer_list<QWidget *>{
           window->label_fauxpo, window->cat_fauxpo, window->label_chromo, window->cat_chromo, window->label_malfo,
           window->cat_malfo, window->label_patho, window->cat_patho, window->led_fauxpo, window->led_chromo,
           window->led_malfo, window->led_patho})
    written << result->objectName();
  QCOMPARE(Without(stateAfter, written), Without(stateBefore, written));
}

void CaptionButtonsTest::closeButtonClosesNothing() {
  MainWindow window;
  TJvCaptionPanel *panel = window->panel_hcg;
  const QRect geometry = panel->geometry();
  QWidget *parent = panel->parentWidget();
  const TJvCapBtnEvent handler = panel->OnButtonClick;
  // Neither the panel itself nor the program's handler closes or hides it.
  for (bool wired : {false, true}) {
    panel->OnButtonClick = wired ? handler : nullptr;
    ClickCaptionButton(panel, capClose);
    ClickCaptionButton(panel, capClose);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->parentWidget(), parent);
    QCOMPARE(panel->geometry(), geometry);
    QVERIFY(window->isVisible());
    QCOMPARE(window->edit_hcg->Text(), wired ? QStringLiteral("1") : QString());
  }
}

void CaptionButtonsTest::helpButton_data() { helpTexts_data(); }

void CaptionButtonsTest::helpButton() {
  QFETCH(int, panel);
  QFETCH(QString, title);
  QFETCH(QStringList, lines);

  MainWindow window;
  const InputPanel &row = kPanels[panel];
  TJvCaptionPanel *captionPanel = &*window->*row.panel;
  // Some values first, so that an unwanted change would show.
  window->edit_afp->SetValue(3);
  window->edit_hcg->SetValue(0.2);
  window->edit_triplo->SetValue(100);
  (&*window->*row.edit)->setFocus();
  // The control that has the keyboard when the handler runs has it again
  // once the box is closed.
  QPointer<QWidget> focusAtClick;
  const TJvCapBtnEvent handler = captionPanel->OnButtonClick;
  captionPanel->OnButtonClick = [&](TObject *sender, TJvCapBtnStyle button) {
    focusAtClick = QApplication::focusWidget();
    handler(sender, button);
  };
  // The focus is checked by itself below, once the box has given it back.
  const QStringList before = Without(VisibleState(*window), {QStringLiteral("focus")});
  HandlerRuns runs;

  for (int time = 0; time < 2; ++time) {
    QList<HelpBoxLook> looks;
    const QList<ShownBox> boxes = CatchBoxes([&] { ClickCaptionButton(captionPanel, capHelp); }, QString(),
                                             [&looks](QMessageBox *box) { looks << LookOf(box); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(looks.size(), 1);
    const ShownBox &help = boxes.front();
    const HelpBoxLook &look = looks.front();
    QCOMPARE(help.title, title);
    QCOMPARE(help.icon, int(QMessageBox::Information));
    QCOMPARE(help.buttons, QStringList{QStringLiteral("OK")});
    // Each lone carriage return shows as a line break: nine lines.
    QCOMPARE(help.text.split(u'\n'), lines);
    QVERIFY2(look.labelHeight >= 9 * look.lineSpacing,
             qPrintable(QStringLiteral("%1 < 9 × %2").arg(look.labelHeight).arg(look.lineSpacing)));
    QCOMPARE(look.parent, static_cast<QWidget *>(&*window));
    QVERIFY(look.modal);
    QCOMPARE(Without(VisibleState(*window), {QStringLiteral("focus")}), before);
    QCOMPARE(runs.total(), 0);
    QVERIFY(focusAtClick);
    QTRY_COMPARE(QApplication::focusWidget(), focusAtClick.data());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&*window));
  }
}

void CaptionButtonsTest::clicksOnTheBarLeaveTheKeyboard_data() {
  // clang-format off
  QTest::addColumn<QString>("clicked");
  QTest::addColumn<QString>("text");     // after typing 1, the click, then ",5"
  QTest::addColumn<QString>("keyboard"); // who has it in the end
  QTest::newRow("help button") << "help" << "1,5" << "edit_afp";
  QTest::newRow("close button") << "close" << "1,5" << "edit_afp";
  QTest::newRow("low LED") << "led_afp1" << "1,5" << "edit_afp";
  QTest::newRow("high LED") << "led_afp" << "1,5" << "edit_afp";
  // The panel's own body takes the keyboard, and the keys then miss the edit.
  QTest::newRow("caption bar") << "bar" << "1" << "panel_afp";
  // clang-format on
}

void CaptionButtonsTest::clicksOnTheBarLeaveTheKeyboard() {
  QFETCH(QString, clicked);
  QFETCH(QString, text);
  QFETCH(QString, keyboard);
  MainWindow window;
  TJvCaptionPanel *panel = window->panel_afp;
  TJvCalcEdit *edit = window->edit_afp;
  ClickAt(edit, QPoint(6, edit->height() / 2));
  QVERIFY(edit->hasFocus());
  QTest::keyClicks(edit, "1");
  const QList<ShownBox> boxes = CatchBoxes([&] {
    if (clicked == u"help" || clicked == u"close")
      ClickCaptionButton(panel, clicked == u"help" ? capHelp : capClose);
    else if (clicked == u"bar")
      ClickAt(panel, QPoint(panel->width() / 2, panel->CaptionRect().center().y()));
    else {
      auto *led = panel->findChild<TJvLED *>(clicked);
      QVERIFY(led);
      ClickAt(led, led->rect().center());
    }
  });
  QCOMPARE(boxes.size(), clicked == u"help" ? 1 : 0);
  QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&*window));
  QTRY_VERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), keyboard);
  QTest::keyClicks(QApplication::focusWidget(), ",5");
  QCOMPARE(edit->Text(), text);
}

void CaptionButtonsTest::everyStyleHasItsOwnGlyph() {
  // Close and help, each drawn as itself.
  TJvCaptionPanel panel(nullptr);
  panel.resize(200, 88);
  const TJvCapBtnStyle styles[] = {capClose, capHelp};
  panel.SetButtons({capClose, capHelp});
  QList<QImage> glyphs;
  QStringList names;
  for (TJvCapBtnStyle style : styles) {
    QAbstractButton *button = panel.CaptionButton(style);
    QVERIFY(button);
    glyphs << button->grab().toImage();
    names << button->accessibleName();
  }
  for (int i = 0; i < glyphs.size(); ++i)
    for (int j = i + 1; j < glyphs.size(); ++j)
      QVERIFY2(glyphs[i] != glyphs[j], qPrintable(names[i] + QStringLiteral(" looks like ") + names[j]));
  QCOMPARE(names, (QStringList{"Fermer", "Aide"}));
}

QTEST_MAIN(CaptionButtonsTest)
#include "tst_captionbuttons.moc"
