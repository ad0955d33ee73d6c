// The result panels in the real window: their look as laid out, the readings
// of values typed into the edits, the LEDs' blinking and a look at a reading.

#include "TestSupport.h"

#include <QProperty>
#include <QTest>

#include <array>

namespace {
// The eight lines in screen order: for each panel its diagnosis, then its
// course of action.
using Lines = std::array<QString, 8>;

Lines L(const char16_t *fauxpo, const char16_t *fauxpoCat, const char16_t *chromo, const char16_t *chromoCat,
        const char16_t *malfo, const char16_t *malfoCat, const char16_t *patho, const char16_t *pathoCat) {
  return {QString::fromUtf16(fauxpo),    QString::fromUtf16(fauxpoCat), QString::fromUtf16(chromo),
          QString::fromUtf16(chromoCat), QString::fromUtf16(malfo),     QString::fromUtf16(malfoCat),
          QString::fromUtf16(patho),     QString::fromUtf16(pathoCat)};
}

const Lines kReset = L(u"...", u"", u"", u"", u"", u"", u"", u"");
const Lines kRule1 =
    L(u"Erreur de calcul", u"Vérifiez l'âge gestationnel+++", u" Trisomie 21", u" Caryotype", u"", u"", u"", u"");
const Lines kRule2 = L(u"Métrorragies", u"", u"", u"", u"Spina, Anencéphalie, Laparoschosis, Omphalocèle",
                       u"Contrôle écho, Crâne, Rachis, Ombilic, Reins", u"", u"");
const Lines kRule5 = L(u"", u"", u"", u"", u"", u"", u"Mort Foetale in Utéro (MFIU)", u"Echographie");
const Lines kRule7 = L(u"Déficit congénital en AFP", u"Pas de conséquence foetale", u"T21", u"Caryotype",
                       u"Syndrôme de Williams", u"Echo Cardio", u"", u"");
const Lines kRule9 =
    L(u"Jumeaux, Ins.Rénale Mater.", u"Echographie, Biologie", u"Triploidie, Turner (45 X0), Placenta (T16)",
      u"Caryotype", u"Môle", u"Echographie", u"HTA,HELLP,LUPUS", u"Echographie, Biométrie, Dopplers Art.U, Biologie");
const Lines kRule10 =
    L(u"", u"", u"T18,T13,Triploidie", u"Caryotype", u"", u"", u"RCIU", u"Echographie, Biométrie, Dopplers");
const Lines kRule11 = L(u"", u"", u"Ichtyose X", u"", u"Syndrome de Smith-Lemli-Opitz (SLO)", u"Echographie", u"", u"");

struct Panel {
  TJvCaptionPanel *panel;
  TCustomLabel *label;
  TJvLinkLabel *cat;
  TJvLED *led;
};

std::array<Panel, 4> Panels(TForm1 &f) {
  return {{{f.panel_fauxpo, f.label_fauxpo, f.cat_fauxpo, f.led_fauxpo},
           {f.panel_chromo, f.label_chromo, f.cat_chromo, f.led_chromo},
           {f.panel_malfo, f.label_malfo, f.cat_malfo, f.led_malfo},
           {f.panel_patho, f.label_patho, f.cat_patho, f.led_patho}}};
}

Lines Shown(TForm1 &f) {
  Lines lines;
  int i = 0;
  for (const Panel &p : Panels(f)) {
    lines[i++] = p.label->Caption();
    lines[i++] = p.cat->Caption();
  }
  return lines;
}

QString Describe(const Lines &lines) {
  QStringList quoted;
  for (const QString &line : lines)
    quoted.append(u'"' + line + u'"');
  return quoted.join(QStringLiteral(" | "));
}

// Focuses an edit with a click and types a text into it, key by key.
void Type(TJvCalcEdit *edit, const QString &text) {
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
  QVERIFY(edit->hasFocus());
  QTest::keyClicks(edit, text);
  // A point typed stands for the decimal separator.
  QCOMPARE(edit->Text(), QString(text).replace(u'.', FormatSettings.DecimalSeparator));
}

// Replaces the text of an edit by typing over all of it.
void Retype(TJvCalcEdit *edit, const QString &text) {
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(8, edit->height() / 2));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, text);
  QCOMPARE(edit->Text(), text);
}

// Types each non-empty text into its edit: risk, AFP, hCG, estriol.
void TypeValues(TForm1 &f, const QStringList &texts) {
  TJvCalcEdit *const edits[] = {f.edit_triplo, f.edit_afp, f.edit_hcg, f.edit_E3};
  for (int i = 0; i < 4; ++i)
    if (!texts[i].isEmpty()) {
      Type(edits[i], texts[i]);
      if (QTest::currentTestFailed())
        return;
    }
}

// The point of an LED where its colour shows plain (below its highlight).
QPoint LampPoint(TJvLED *led) { return QPoint(led->width() / 2, led->height() * 2 / 3); }
} // namespace

class ResultPanelsTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void startShowsDesignTexts();
  void typedValues_data();
  void typedValues();
  void secondRunRestartsBlinking();
  void panelsAsLaidOut();
  void grabShowsLedColoursAndLines();
  void linkLineMarkup_data();
  void linkLineMarkup();
};

void ResultPanelsTest::startShowsDesignTexts() {
  MainWindow window;
  for (const Panel &p : Panels(*window)) {
    QCOMPARE(p.label->Caption(), QStringLiteral("Dgic"));
    QCOMPARE(p.label->text(), QStringLiteral("Dgic"));
    QCOMPARE(p.cat->Caption(), QStringLiteral("CAT"));
    QCOMPARE(p.cat->text(), QStringLiteral("CAT"));
    QVERIFY(p.led->Status());
    QVERIFY(!p.led->Active());
  }
}

void ResultPanelsTest::typedValues_data() {
  // clang-format off
  QTest::addColumn<QStringList>("typed"); // risk, AFP, hCG, estriol; empty: left alone
  QTest::addColumn<Lines>("lines");
  QTest::addColumn<QList<bool>>("blinking");

  QTest::newRow("700/1/1/1 the reset") << QStringList{"700", "1", "1", "1"} << kReset
                                       << QList<bool>{true, false, false, false};
  QTest::newRow("200/1/1/1 rule 1") << QStringList{"200", "1", "1", "1"} << kRule1
                                    << QList<bool>{true, true, false, false};
  QTest::newRow("100/0,5/2/1 rule 7") << QStringList{"100", "0,5", "2", "1"} << kRule7
                                      << QList<bool>{true, true, true, false};
  QTest::newRow("700/1/0,2/1 hCG at its bound: rule 10")
      << QStringList{"700", "1", "0,2", "1"} << kRule10 << QList<bool>{false, true, false, true};
  QTest::newRow("700/1/0,21/1 the reset") << QStringList{"700", "1", "0,21", "1"} << kReset
                                          << QList<bool>{true, false, false, false};
  QTest::newRow("700/2.5/0.5/1 typed with points: rule 5")
      << QStringList{"700", "2.5", "0.5", "1"} << kRule5 << QList<bool>{false, false, false, true};
  QTest::newRow("only AFP 1 typed: rules 1, 10, 11") << QStringList{"", "1", "", ""} << kRule11
                                                    << QList<bool>{false, true, true, false};
  QTest::newRow("700/3/1/1 rule 2") << QStringList{"700", "3", "1", "1"} << kRule2
                                    << QList<bool>{true, false, true, false};
  // clang-format on
}

void ResultPanelsTest::typedValues() {
  QFETCH(QStringList, typed);
  QFETCH(Lines, lines);
  QFETCH(QList<bool>, blinking);
  MainWindow window;
  TypeValues(*window, typed);
  QCOMPARE(Describe(Shown(*window)), Describe(lines));
  int i = 0;
  for (const Panel &p : Panels(*window)) {
    QCOMPARE(p.label->text(), p.label->Caption());
    QCOMPARE(p.cat->text(), p.cat->Caption());
    QVERIFY(p.led->Status());
    QCOMPARE(p.led->Active(), blinking[i++]);
  }
}

void ResultPanelsTest::secondRunRestartsBlinking() {
  MainWindow window;
  TypeValues(*window, {"200", "1", "1", "1"});
  QCOMPARE(Shown(*window), kRule1);
  const std::array<Panel, 4> panels = Panels(*window);
  // A tick of the blinking LEDs turns them to their off colour.
  for (const Panel &p : panels)
    if (p.led->Active())
      p.led->Blink();
  QVERIFY(!window->led_fauxpo->Status());
  QVERIFY(!window->led_chromo->Status());

  // Each switch of a blink timer, on or off, is counted.
  std::array<int, 4> switches{};
  std::vector<QPropertyNotifier> watches;
  for (int i = 0; i < 4; ++i) {
    auto &timer = const_cast<QTimer &>(panels[i].led->BlinkTimer());
    watches.push_back(timer.bindableActive().addNotifier([&switches, i] { ++switches[i]; }));
  }
  // The same values again: the decimal separator changes the text, not the
  // value.
  QTest::keyClick(window->edit_E3, Qt::Key_Comma);
  QCOMPARE(window->edit_E3->Text(), QStringLiteral("1,"));

  QCOMPARE(Shown(*window), kRule1);
  const std::array<int, 4> restarted = {2, 2, 0, 0};
  QCOMPARE(switches, restarted);
  for (const Panel &p : panels) {
    const QTimer &timer = p.led->BlinkTimer();
    QVERIFY(p.led->Status());
    if (!p.led->Active())
      continue;
    // A fresh interval: the LED stays lit for a whole one.
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), p.led->Interval());
    QVERIFY2(timer.remainingTime() > timer.interval() / 2, qPrintable(QString::number(timer.remainingTime())));
  }
}

void ResultPanelsTest::panelsAsLaidOut() {
  MainWindow window;
  struct Expected {
    const char16_t *caption;
    TColor captionText;
    int top, height;
    int interval;
    TColor off;
  };
  const Expected expected[] = {
      {u"Faux positifs", 16777088, 6, 88, 1500, 4227327},
      {u"Aberrations chromosomiques", clWhite, 94, 88, 500, clRed},
      {u"Malformations", clWhite, 182, 88, 500, clRed},
      {u"Pathologie Obstétricale", clWhite, 270, 83, 500, clRed},
  };
  QCOMPARE(window->Panel_right->geometry(), QRect(260, 12, 279, 376));
  const std::array<Panel, 4> panels = Panels(*window);
  for (int i = 0; i < 4; ++i) {
    const Panel &p = panels[i];
    const Expected &e = expected[i];
    QCOMPARE(p.panel->parentWidget(), window->Panel_right);
    QCOMPARE(p.panel->geometry(), QRect(6, e.top, 267, e.height));
    QCOMPARE(p.panel->Caption(), QString::fromUtf16(e.caption));
    QCOMPARE(p.panel->CaptionColor(), clBlue);
    QCOMPARE(p.panel->CaptionFont(), (TFont{QStringLiteral("MS Sans Serif"), -13, fsBold, e.captionText}));
    QVERIFY(!p.panel->CaptionButton(capClose));
    QVERIFY(!p.panel->CaptionButton(capHelp));
    QCOMPARE(p.panel->focusPolicy(), Qt::NoFocus);

    QCOMPARE(p.label->parentWidget(), p.panel);
    QCOMPARE(p.label->geometry(), QRect(1, 24, 259, 15));
    QCOMPARE(p.label->Font(), (TFont{QStringLiteral("Arial"), -12, fsBold, clWindowText}));
    QCOMPARE(p.label->font().pixelSize(), 12);
    QVERIFY(p.label->font().bold());
    QVERIFY(!p.label->font().underline());
    QCOMPARE(p.label->palette().color(QPalette::WindowText), ColorToQColor(clWindowText));
    QVERIFY(!p.label->autoFillBackground());
    QCOMPARE(p.label->focusPolicy(), Qt::NoFocus);

    QCOMPARE(p.cat->parentWidget(), p.panel);
    QCOMPARE(p.cat->geometry(), QRect(1, e.height - 22, 259, 15));
    QCOMPARE(p.cat->Font(), (TFont{QStringLiteral("Arial"), -12, {}, clBlue}));
    QVERIFY(!p.cat->font().bold());
    QCOMPARE(p.cat->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!p.cat->autoFillBackground());
    QCOMPARE(p.cat->focusPolicy(), Qt::NoFocus);

    // The LED at the right-hand end of the caption bar, 1 pixel below the
    // panel's top edge.
    QCOMPARE(p.led->parentWidget(), p.panel);
    QCOMPARE(p.led->size(), QSize(17, 17));
    QCOMPARE(p.led->y(), 1);
    const QRect bar = p.panel->CaptionRect();
    QVERIFY(bar.contains(p.led->geometry().topRight()));
    QVERIFY2(bar.right() - p.led->geometry().right() <= 2, qPrintable(QString::number(p.led->x())));
    QCOMPARE(p.led->ColorOn(), clLime);
    QCOMPARE(p.led->ColorOff(), e.off);
    QCOMPARE(p.led->Interval(), e.interval);
  }
  // The diagnosis line of the first panel reads markup; the others are
  // plain labels that report the pointer.
  QVERIFY(dynamic_cast<TJvLinkLabel *>(panels[0].label));
  for (int i = 1; i < 4; ++i)
    QVERIFY(dynamic_cast<TJvLabel *>(panels[i].label));
  QVERIFY(window->label_malfo->Hint().isEmpty());
  QVERIFY(!window->label_malfo->HotTrack());
  QCOMPARE(window->label_malfo->cursor().shape(), Qt::ArrowCursor);
}

void ResultPanelsTest::grabShowsLedColoursAndLines() {
  MainWindow window;
  QWidget *client = window->Client();
  const std::array<Panel, 4> panels = Panels(*window);
  const QColor infoBk = ColorToQColor(clInfoBk);

  // Every line of the panels, with their frame, drawn as expected: caption bar
  // blue with its text colour, clInfoBk beneath, and no line drawn past its
  // end into the panel's edge.
  auto checkPanels = [&](const QImage &grab) {
    const QColor captionText[] = {QColor(128, 255, 255), Qt::white, Qt::white, Qt::white};
    for (int i = 0; i < 4; ++i) {
      const Panel &p = panels[i];
      QVERIFY(Near(PixelAt(grab, client, p.panel, QPoint(2, 12)), QColor(0, 0, 255)));
      QVERIFY(Near(PixelAt(grab, client, p.panel, QPoint(200, 45)), infoBk));
      bool textColoured = false;
      for (int x = 24; x < 200 && !textColoured; ++x)
        for (int y = 4; y < 20 && !textColoured; ++y)
          textColoured = Near(PixelAt(grab, client, p.panel, QPoint(x, y)), captionText[i], 24);
      QVERIFY2(textColoured, qPrintable(p.panel->Caption()));
      for (TCustomLabel *line : {p.label, static_cast<TCustomLabel *>(p.cat)}) {
        const int width = line->fontMetrics().horizontalAdvance(line->text());
        // Past the line's end the panel shows its own colour.
        for (int x = line->geometry().right() + 1; x < p.panel->width() - 1; ++x)
          for (int y = line->y(); y <= line->geometry().bottom(); ++y)
            QVERIFY2(Near(PixelAt(grab, client, p.panel, QPoint(x, y)), infoBk),
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(line->objectName()).arg(x).arg(y)));
        // A line too long for the panel is drawn up to the line's end.
        if (width > line->width()) {
          bool inked = false;
          for (int x = line->width() - 6; x < line->width() && !inked; ++x)
            for (int y = 0; y < line->height() && !inked; ++y)
              inked = !Near(PixelAt(grab, client, line, QPoint(x, y)), infoBk, 40);
          QVERIFY2(inked, qPrintable(line->objectName()));
        }
      }
    }
  };

  // Every diagnosis filled: all four LEDs blink.
  TypeValues(*window, {"700", "1", "3", "1"});
  QCOMPARE(Shown(*window), kRule9);
  window->edit_E3->clearFocus();
  QImage grab = GrabWindow(client, QStringLiteral("result-panels-lit"));
  for (const Panel &p : panels) {
    QVERIFY(p.led->Active());
    QVERIFY(Near(PixelAt(grab, client, p.led, LampPoint(p.led)), QColor(0, 255, 0), 24));
  }
  checkPanels(grab);

  for (const Panel &p : panels)
    p.led->Blink();
  grab = GrabWindow(client, QStringLiteral("result-panels-unlit"));
  const QColor off[] = {QColor(255, 128, 64), Qt::red, Qt::red, Qt::red};
  for (int i = 0; i < 4; ++i)
    QVERIFY2(Near(PixelAt(grab, client, panels[i].led, LampPoint(panels[i].led)), off[i], 24),
             qPrintable(PixelAt(grab, client, panels[i].led, LampPoint(panels[i].led)).name()));

  // The longest diagnosis of all, on the malformations line.
  Retype(window->edit_afp, QStringLiteral("3"));
  Retype(window->edit_hcg, QStringLiteral("1"));
  window->edit_hcg->clearFocus();
  QCOMPARE(Shown(*window), kRule2);
  checkPanels(GrabWindow(client, QStringLiteral("result-panels-long-line")));
}

// The link-label lines read "<" as the start of a tag running to ">" and drop
// line breaks; the program's own texts hold none of these.
void ResultPanelsTest::linkLineMarkup_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("shown");
  QTest::newRow("plain") << QStringLiteral("Echographie, Biométrie") << QStringLiteral("Echographie, Biométrie");
  QTest::newRow("tags") << QStringLiteral("<b>Môle</b> <i>x</i>") << QStringLiteral("Môle x");
  QTest::newRow("line breaks") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("abcd");
  QTest::newRow("unclosed tag") << QStringLiteral("T21 <suite") << QStringLiteral("T21 ");
  QTest::newRow("lone closing") << QStringLiteral("a > b") << QStringLiteral("a > b");
}

void ResultPanelsTest::linkLineMarkup() {
  QFETCH(QString, caption);
  QFETCH(QString, shown);
  MainWindow window(false);
  window->cat_fauxpo->SetCaption(caption);
  QCOMPARE(window->cat_fauxpo->Caption(), caption);
  QCOMPARE(window->cat_fauxpo->text(), shown);
}

QTEST_MAIN(ResultPanelsTest)
#include "tst_resultpanels.moc"
