// The malformations diagnosis line under the pointer: underlined while the
// pointer rests on it, its hint handed to the shell on a click; nothing else
// in the result panels reacts to the pointer.

#include "TestSupport.h"

#include <QApplication>
#include <QTest>

namespace {
// The state that a pointer on the result panels could change: the whole
// window but the input panels' LEDs, which blink on their own clock.
QStringList Snapshot(TForm1 &f) {
  return Without(VisibleState(f), {QStringLiteral("led_triplo"), QStringLiteral("led_afp1"), QStringLiteral("led_afp"),
                                   QStringLiteral("led_hcg1"), QStringLiteral("led_hcg"), QStringLiteral("led_e31"),
                                   QStringLiteral("led_e3")});
}

// Types values into the edits with the keyboard only, so that the pointer
// stays where it is.
void TypeValues(TForm1 &f, const QStringList &texts) {
  TJvCalcEdit *const edits[] = {f.edit_triplo, f.edit_afp, f.edit_hcg, f.edit_E3};
  for (int i = 0; i < 4; ++i) {
    if (texts[i].isNull())
      continue;
    edits[i]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edits[i], Qt::Key_A, Qt::ControlModifier);
    if (texts[i].isEmpty())
      QTest::keyClick(edits[i], Qt::Key_Delete);
    else
      QTest::keyClicks(edits[i], texts[i]);
    QCOMPARE(edits[i]->Text(), texts[i]);
  }
}

// Ticks the blinking LEDs to their off colour, where any new evaluation
// would show: it lights them again.
void TickBlinking(TForm1 &f) {
  for (TJvLED *led : {f.led_fauxpo, f.led_chromo, f.led_malfo, f.led_patho})
    if (led->Active())
      led->Blink();
}

const TFontStyles kResting = fsBold;
const TFontStyles kHovered = fsBold | fsUnderline;

// A place under the pointer away from every result panel: the background.
void MoveAway(TForm1 &f) { QTest::mouseMove(f.Client(), QPoint(10, 10)); }
void MoveOnto(QWidget *w, QPoint at = QPoint()) { QTest::mouseMove(w, at.isNull() ? w->rect().center() : at); }
// Clicks go through the window, which finds the control under the pointer.
void ClickAt(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(w->window()->windowHandle(), button, {}, w->mapTo(w->window(), at));
}
// Off the line but still inside its panel, between its two lines.
void MoveOffLine(TForm1 &f) { QTest::mouseMove(f.panel_malfo, QPoint(130, 52)); }

// The rows of a line's grab that are drawn dark over at least 90 % of `width`.
QList<int> RuledRows(const QImage &grab, QWidget *window, QWidget *line, int width) {
  const QColor background = ColorToQColor(clInfoBk);
  QList<int> rows;
  for (int y = 0; y < line->height(); ++y) {
    int dark = 0;
    for (int x = 0; x < width; ++x)
      dark += PixelAt(grab, window, line, QPoint(x, y)).lightness() < background.lightness() / 2;
    if (dark * 10 >= width * 9)
      rows << y;
  }
  return rows;
}
} // namespace

class ResultLineHoverTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void enterUnderlinesLeaveRestores_data();
  void enterUnderlinesLeaveRestores();
  void newTextWhileRestingShowsUnderlined();
  void noActiveWindowNoChange();
  void clickHandsEmptyHintToShell();
  void othersChangeNothing_data();
  void othersChangeNothing();
  void grabShowsUnderlinedLine();
};

void ResultLineHoverTest::enterUnderlinesLeaveRestores_data() {
  QTest::addColumn<QStringList>("typed");
  QTest::addColumn<QString>("text");
  QTest::newRow("design text") << QStringList{QString(), QString(), QString(), QString()} << QStringLiteral("Dgic");
  QTest::newRow("a diagnosis") << QStringList{"700", "3", "1", "1"}
                               << QStringLiteral("Spina, Anencéphalie, Laparoschosis, Omphalocèle");
  QTest::newRow("an empty line") << QStringList{"700", "1", "1", "1"} << QString();
}

void ResultLineHoverTest::enterUnderlinesLeaveRestores() {
  QFETCH(QStringList, typed);
  QFETCH(QString, text);
  MainWindow window;
  TJvLabel *line = window->label_malfo;
  MoveAway(*window);
  TypeValues(*window, typed);
  QCOMPARE(line->Caption(), text);
  QCOMPARE(line->FontStyle(), kResting);

  MoveOnto(line);
  QCOMPARE(line->FontStyle(), kHovered);
  QVERIFY(line->font().underline());
  QVERIFY(line->font().bold());
  MoveOffLine(*window);
  QCOMPARE(line->FontStyle(), kResting);
  QVERIFY(!line->font().underline());
  QVERIFY(line->font().bold());

  // Passes in and out by every neighbour of the line; moving about on the
  // line changes nothing.
  QWidget *const neighbours[] = {window->panel_malfo,  window->led_malfo,  window->cat_malfo,
                                 window->label_chromo, window->cat_chromo, window->Client()};
  for (int pass = 0; pass < 30; ++pass) {
    MoveOnto(line, QPoint(3 + pass * 8, 2 + pass % 12));
    QCOMPARE(line->FontStyle(), kHovered);
    MoveOnto(line, QPoint(250 - pass * 8, 12 - pass % 12));
    QCOMPARE(line->FontStyle(), kHovered);
    MoveOnto(neighbours[pass % std::size(neighbours)]);
    QCOMPARE(line->FontStyle(), kResting);
  }
  QCOMPARE(line->Caption(), text);
  // At rest, the line looks like the other diagnosis lines.
  QCOMPARE(line->Font(), window->label_chromo->Font());
  QCOMPARE(line->font(), window->label_patho->font());
}

void ResultLineHoverTest::newTextWhileRestingShowsUnderlined() {
  MainWindow window;
  TJvLabel *line = window->label_malfo;
  MoveAway(*window);
  MoveOnto(line);
  QCOMPARE(line->FontStyle(), kHovered);

  TypeValues(*window, {"700", "0,5", "1", "1"});
  QCOMPARE(line->Caption(), QStringLiteral("Syndrôme de Williams"));
  QCOMPARE(line->FontStyle(), kHovered);
  QVERIFY(line->font().underline());
  TypeValues(*window, {QString(), "1", QString(), "0,2"});
  QCOMPARE(line->Caption(), QStringLiteral("Syndrome de Smith-Lemli-Opitz (SLO)"));
  QCOMPARE(line->FontStyle(), kHovered);

  // The underline goes only when the pointer leaves.
  MoveOffLine(*window);
  QCOMPARE(line->FontStyle(), kResting);
  QCOMPARE(line->Caption(), QStringLiteral("Syndrome de Smith-Lemli-Opitz (SLO)"));
}

void ResultLineHoverTest::noActiveWindowNoChange() {
  MainWindow window;
  TJvLabel *line = window->label_malfo;
  MoveAway(*window);
  // Another program's window takes the activation.
  QApplication::setActiveWindow(nullptr);
  QVERIFY(!QApplication::activeWindow());

  for (int pass = 0; pass < 3; ++pass) {
    MoveOnto(line);
    QCOMPARE(line->FontStyle(), kResting);
    MoveOffLine(*window);
    QCOMPARE(line->FontStyle(), kResting);
  }
  // Coming back while the pointer rests on the line is no entering.
  MoveOnto(line);
  QApplication::setActiveWindow(&*window);
  QCOMPARE(QApplication::activeWindow(), &*window);
  QCOMPARE(line->FontStyle(), kResting);
  MoveOffLine(*window);
  QCOMPARE(line->FontStyle(), kResting);

  // Active again: the line reacts.
  MoveOnto(line);
  QCOMPARE(line->FontStyle(), kHovered);
  MoveOffLine(*window);
  QCOMPARE(line->FontStyle(), kResting);
}

void ResultLineHoverTest::clickHandsEmptyHintToShell() {
  MainWindow window;
  TypeValues(*window, {"700", "0,5", "1", "1"});
  TickBlinking(*window);
  QVERIFY(!window->led_malfo->Status());
  int panelClicks = 0;
  const TNotifyEvent panelClick = window->panel_malfo->OnClick;
  window->panel_malfo->OnClick = [&](TObject *sender) {
    ++panelClicks;
    panelClick(sender);
  };
  MoveAway(*window);
  MoveOnto(window->label_malfo);
  QCOMPARE(window->label_malfo->FontStyle(), kHovered);
  const QStringList before = Snapshot(*window);

  ShellRecorder shell;
  HandlerRuns runs;
  TJvLabel *line = window->label_malfo;
  const QPoint centre = line->rect().center();
  const QList<ShownBox> boxes = CatchBoxes([&] { ClickAt(line, centre); });
  QVERIFY(boxes.isEmpty());
  QCOMPARE(shell.calls.size(), 1);
  const ShellRequest &call = shell.calls.front();
  QVERIFY(!call.Owner);
  QCOMPARE(call.Operation, QStringLiteral("OPEN"));
  QVERIFY(call.File.isEmpty());
  QVERIFY(!call.File.isNull());
  QVERIFY(call.Parameters.isNull());
  QVERIFY(call.Directory.isNull());
  QCOMPARE(call.ShowCmd, 5);
  QCOMPARE(runs.total(), 0);
  QCOMPARE(panelClicks, 0);
  QCOMPARE(Snapshot(*window), before);

  // A double click is one click; a right click none.
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, line->mapTo(&*window, centre));
  QCOMPARE(shell.calls.size(), 2);
  ClickAt(line, centre, Qt::RightButton);
  QCOMPARE(shell.calls.size(), 2);
  QCOMPARE(shell.calls.back().File, call.File);
  QCOMPARE(runs.total(), 0);
  QCOMPARE(panelClicks, 0);
  QCOMPARE(Snapshot(*window), before);

  // A press taken off the line before its release is no click.
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, line->mapTo(&*window, centre));
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                      window->panel_malfo->mapTo(&*window, QPoint(130, 52)));
  QCOMPARE(shell.calls.size(), 2);
  QCOMPARE(panelClicks, 0);
  QCOMPARE(runs.total(), 0);
}

void ResultLineHoverTest::othersChangeNothing_data() {
  // clang-format off
  QTest::addColumn<QString>("target");
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<int>("panelClicks"); // runs of panel_malfo's click handler; -1: not counted
  for (const char *line : {"label_fauxpo", "cat_fauxpo", "label_chromo", "cat_chromo", "cat_malfo", "label_patho",
                           "cat_patho"})
    QTest::newRow(line) << QString::fromLatin1(line) << QPoint(20, 7) << 0;
  for (const char *led : {"led_fauxpo", "led_chromo", "led_patho"})
    QTest::newRow(led) << QString::fromLatin1(led) << QPoint(8, 8) << 0;
  QTest::newRow("led_malfo") << QStringLiteral("led_malfo") << QPoint(8, 8) << -1;
  for (const char *panel : {"panel_fauxpo", "panel_chromo", "panel_malfo", "panel_patho"}) {
    const int clicks = QByteArray(panel) == "panel_malfo" ? 1 : 0;
    QTest::newRow(QByteArray(panel) + " caption bar") << QString::fromLatin1(panel) << QPoint(120, 12) << clicks;
    QTest::newRow(QByteArray(panel) + " between its lines") << QString::fromLatin1(panel) << QPoint(130, 52)
                                                            << clicks;
  }
  // clang-format on
}

void ResultLineHoverTest::othersChangeNothing() {
  QFETCH(QString, target);
  QFETCH(QPoint, at);
  QFETCH(int, panelClicks);
  MainWindow window;
  // Every line filled, every LED blinking.
  TypeValues(*window, {"700", "1", "3", "1"});
  TickBlinking(*window);
  auto *widget = window->findChild<QWidget *>(target);
  QVERIFY(widget);
  int clicks = 0;
  const TNotifyEvent panelClick = window->panel_malfo->OnClick;
  window->panel_malfo->OnClick = [&](TObject *sender) {
    ++clicks;
    panelClick(sender);
  };
  MoveAway(*window);
  const QStringList before = Snapshot(*window);
  ShellRecorder shell;
  HandlerRuns runs;

  const QList<ShownBox> boxes = CatchBoxes([&] {
    MoveOnto(widget, at);
    QCOMPARE(Snapshot(*window), before);
    ClickAt(widget, at);
    QCOMPARE(Snapshot(*window), before);
    MoveOnto(widget, at + QPoint(5, 1));
    MoveAway(*window);
  });
  QVERIFY(boxes.isEmpty());
  QCOMPARE(Snapshot(*window), before);
  QVERIFY(shell.calls.isEmpty());
  QCOMPARE(runs.total(), 0);
  if (panelClicks >= 0)
    QCOMPARE(clicks, panelClicks);
}

void ResultLineHoverTest::grabShowsUnderlinedLine() {
  MainWindow window;
  QWidget *client = window->Client();
  TJvLabel *line = window->label_malfo;
  TypeValues(*window, {"700", "0,5", "1", "1"});
  window->edit_E3->clearFocus();
  MoveAway(*window);
  const int width = line->fontMetrics().horizontalAdvance(line->text());
  QVERIFY(width > 60 && width < line->width());

  const QList<int> resting = RuledRows(GrabWindow(client, QStringLiteral("result-line-resting")), client, line, width);
  MoveOnto(line);
  QCOMPARE(line->FontStyle(), kHovered);
  const QImage hovered = GrabWindow(client, QStringLiteral("result-line-underlined"));
  const QList<int> ruled = RuledRows(hovered, client, line, width);
  QVERIFY2(resting.isEmpty(), qPrintable(QString::number(resting.size())));
  QVERIFY2(!ruled.isEmpty(), "no underline drawn");
  // The rule lies under the text's baseline, within the line.
  const QFontMetrics metrics = line->fontMetrics();
  QVERIFY2(
      ruled.front() >= metrics.ascent() - 1 && ruled.back() < line->height(),
      qPrintable(QStringLiteral("rows %1..%2, ascent %3").arg(ruled.front()).arg(ruled.back()).arg(metrics.ascent())));
  // The other diagnosis lines stay without one.
  QVERIFY(RuledRows(hovered, client, window->label_chromo,
                    window->label_chromo->fontMetrics().horizontalAdvance(window->label_chromo->text()))
              .isEmpty());
}

QTEST_MAIN(ResultLineHoverTest)
#include "tst_resultlinehover.moc"
