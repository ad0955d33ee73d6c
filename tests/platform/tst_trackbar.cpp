// The track bar: code writes are held to the range and notify only a change;
// every notification from the user's keys and mouse runs OnChange, also at
// an unchanged position; line and page steps; the band and the ticks.

#include "TestSupport.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <climits>

namespace {
// A shown track bar of the panels' size that records each OnChange with the
// position it saw.
struct TrackHost {
  // Parentless, so show() below makes it a window of its own, sized like the panels' sliders.
  TTrackBar track{nullptr};
  // Holds the positions read inside each OnChange, in call order; tests compare whole lists, so
  // both the number and the order of notifications matter.
  QList<int> seen;

  // The range is set before the position because writes are held to the current range. OnChange is
  // attached only after every setter, so the setup writes leave seen empty.
  TrackHost(int min, int max, int position, int lineSize, int pageSize) {
    // looksAsSet reads tick pixels at y 23, which relies on this 28-pixel height.
    track.resize(228, 28);
    track.SetMin(min);
    track.SetMax(max);
    track.SetPosition(position);
    track.SetLineSize(lineSize);
    track.SetPageSize(pageSize);
    track.OnChange = [this](TObject *sender) {
      // A failed QCOMPARE returns from the lambda alone, which skips the append, and the test is
      // marked failed.
      QCOMPARE(sender, &track);
      seen.append(track.Position());
    };
    track.show();
    track.activateWindow();
    // Waits until the window is active before any event is sent; a timeout only warns and leaves
    // the assertions to report.
    if (!QTest::qWaitForWindowActive(&track))
      qWarning("track bar not active");
  }
  QPoint Thumb() const { return track.ThumbRect().center(); }
  // Gives the x of a position on the channel's middle line, for clicks that land in the channel
  // rather than on the thumb.
  QPoint ChannelAt(int position) const { return QPoint(track.PositionToX(position), track.ChannelRect().center().y()); }
};
} // namespace

class TrackBarTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void codeWrite_data();
  void codeWrite();
  void keys_data();
  void keys();
  void endOfDragAtSamePosition();
  void dragNotifiesEachStepThenTheEnd();
  void channelClickPages();
  void ticks_data();
  void ticks();
  void looksAsSet();
  void wheelStepsByNotch_data();
  void wheelStepsByNotch();
};

void TrackBarTest::codeWrite_data() {
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("write");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("changes");

  // changes counts the notifications from one SetPosition. A write that ends at the current value
  // notifies nothing, even after being held: 0 with -3 written stays 0.
  QTest::newRow("inside, moves") << 10 << 12 << 12 << 1;
  QTest::newRow("same position") << 10 << 10 << 10 << 0;
  QTest::newRow("below held to min") << 10 << -3 << 0 << 1;
  QTest::newRow("below at min") << 0 << -3 << 0 << 0;
  QTest::newRow("above held to max") << 10 << 36 << 35 << 1;
  QTest::newRow("above at max") << 35 << 99 << 35 << 0;
  // The extreme ints check that holding to the range does not overflow: INT_MAX ends at 35 and
  // INT_MIN at 0.
  QTest::newRow("largest int") << 10 << INT_MAX << 35 << 1;
  QTest::newRow("smallest int") << 10 << INT_MIN << 0 << 1;
}

void TrackBarTest::codeWrite() {
  QFETCH(int, start);
  QFETCH(int, write);
  QFETCH(int, position);
  QFETCH(int, changes);
  // The marker slider's range 0..35, with a line of 1 and a page of 2.
  TrackHost host(0, 35, start, 1, 2);
  host.track.SetPosition(write);
  QCOMPARE(host.track.Position(), position);
  QCOMPARE(host.seen.size(), changes);
  // The handler already sees the held position, such as 35 for a write of 36, not the written
  // value.
  if (changes)
    QCOMPARE(host.seen.last(), position);
}

void TrackBarTest::keys_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("lineSize");
  QTest::addColumn<int>("pageSize");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("position");

  // The marker sliders (1, 2) and the risk slider (10, 100).
  QTest::newRow("marker right") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_Right) << 11;
  // Down and Up step like Right and Left, adding or taking one line: 10 becomes 11 or 9.
  QTest::newRow("marker down") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_Down) << 11;
  QTest::newRow("marker left") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_Left) << 9;
  QTest::newRow("marker up") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_Up) << 9;
  // Page keys move by the page size 2: 10 becomes 12 or 8.
  QTest::newRow("marker page down") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_PageDown) << 12;
  QTest::newRow("marker page up") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_PageUp) << 8;
  QTest::newRow("marker home") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_Home) << 0;
  QTest::newRow("marker end") << 0 << 35 << 1 << 2 << 10 << int(Qt::Key_End) << 35;
  QTest::newRow("marker right at max") << 0 << 35 << 1 << 2 << 35 << int(Qt::Key_Right) << 35;
  // 1 minus a page of 2 gives -1, held to the minimum 0.
  QTest::newRow("marker page up near min") << 0 << 35 << 1 << 2 << 1 << int(Qt::Key_PageUp) << 0;
  QTest::newRow("risk right") << 1 << 5000 << 10 << 100 << 500 << int(Qt::Key_Right) << 510;
  QTest::newRow("risk page down") << 1 << 5000 << 10 << 100 << 500 << int(Qt::Key_PageDown) << 600;
  // 5 minus a line of 10 gives -5, held to the minimum 1.
  QTest::newRow("risk left near min") << 1 << 5000 << 10 << 100 << 5 << int(Qt::Key_Left) << 1;
  // 4950 plus a page of 100 gives 5050, held to the maximum 5000.
  QTest::newRow("risk page down near max") << 1 << 5000 << 10 << 100 << 4950 << int(Qt::Key_PageDown) << 5000;
  QTest::newRow("risk home at min") << 1 << 5000 << 10 << 100 << 1 << int(Qt::Key_Home) << 1;
}

void TrackBarTest::keys() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, lineSize);
  QFETCH(int, pageSize);
  QFETCH(int, start);
  QFETCH(int, key);
  QFETCH(int, position);
  TrackHost host(min, max, start, lineSize, pageSize);
  // The key is sent straight to the widget, so the result does not depend on which widget holds
  // the focus.
  QTest::keyClick(&host.track, Qt::Key(key));
  QCOMPARE(host.track.Position(), position);
  // One notification, also when the key could not move the thumb.
  QCOMPARE(host.seen, QList<int>{position});
}

void TrackBarTest::endOfDragAtSamePosition() {
  TrackHost host(0, 35, 12, 1, 2);
  // Pressing the thumb alone must not notify.
  QTest::mousePress(&host.track, Qt::LeftButton, {}, host.Thumb());
  QVERIFY(host.seen.isEmpty());
  QTest::mouseRelease(&host.track, Qt::LeftButton, {}, host.Thumb());
  QCOMPARE(host.track.Position(), 12);
  // The release notifies once, although the thumb never left 12.
  QCOMPARE(host.seen, QList<int>{12});
}

void TrackBarTest::dragNotifiesEachStepThenTheEnd() {
  TrackHost host(0, 35, 10, 1, 2);
  QTest::mousePress(&host.track, Qt::LeftButton, {}, host.Thumb());
  // The second move to 12 changes nothing.
  for (int p : {11, 12, 12, 14})
    QTest::mouseMove(&host.track, QPoint(host.track.PositionToX(p), host.Thumb().y()));
  QTest::mouseRelease(&host.track, Qt::LeftButton, {}, QPoint(host.track.PositionToX(14), host.Thumb().y()));
  QCOMPARE(host.track.Position(), 14);
  // Moves notify only a change (11, 12 and 14), while the release adds one more at 14.
  QCOMPARE(host.seen, (QList<int>{11, 12, 14, 14}));

  // Dragged past the end of the channel: held at the end.
  host.seen.clear();
  QTest::mousePress(&host.track, Qt::LeftButton, {}, host.Thumb());
  // 40 pixels past the right edge of the widget.
  QTest::mouseMove(&host.track, QPoint(host.track.width() + 40, host.Thumb().y()));
  QTest::mouseRelease(&host.track, Qt::LeftButton, {}, QPoint(host.track.width() + 40, host.Thumb().y()));
  QCOMPARE(host.track.Position(), 35);
  // One notification for the move that reaches 35 and one for the release.
  QCOMPARE(host.seen, (QList<int>{35, 35}));
}

void TrackBarTest::channelClickPages() {
  TrackHost host(1, 5000, 500, 10, 100);
  // The click lies right of the thumb at 500, so the position steps one page of 100 towards it
  // instead of jumping to 3000.
  QTest::mouseClick(&host.track, Qt::LeftButton, {}, host.ChannelAt(3000));
  QCOMPARE(host.track.Position(), 600);
  QCOMPARE(host.seen.first(), 600);
  // Only the first and the last notifications are pinned; both must carry the paged position.
  QCOMPARE(host.seen.last(), 600);
  QVERIFY(host.track.hasFocus());

  host.seen.clear();
  // Position 1 lies left of the thumb at 600, so the click pages back by 100 to 500.
  QTest::mouseClick(&host.track, Qt::LeftButton, {}, host.ChannelAt(1));
  QCOMPARE(host.track.Position(), 500);
  QCOMPARE(host.seen.last(), 500);
}

void TrackBarTest::ticks_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("frequency");
  QTest::addColumn<int>("style");
  QTest::addColumn<QList<int>>("ticks");

  QTest::newRow("marker, every 5") << 0 << 35 << 5 << int(tsAuto) << QList<int>{0, 5, 10, 15, 20, 25, 30, 35};
  // With tsManual only the two ends get ticks, whatever the frequency.
  QTest::newRow("risk, ends only") << 1 << 5000 << 100 << int(tsManual) << QList<int>{1, 5000};
  // Steps of 5 from 0 give 0 and 5; the maximum 7 is added although it is only 2 past the last
  // step.
  QTest::newRow("last step short") << 0 << 7 << 5 << int(tsAuto) << QList<int>{0, 5, 7};
  QTest::newRow("none") << 0 << 35 << 5 << int(tsNone) << QList<int>{};
}

void TrackBarTest::ticks() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, frequency);
  QFETCH(int, style);
  QFETCH(QList<int>, ticks);
  // Ticks are computed from the settings alone, with no window shown.
  TTrackBar track(nullptr);
  track.SetMin(min);
  track.SetMax(max);
  track.SetFrequency(frequency);
  track.SetTickStyle(TTickStyle(style));
  QCOMPARE(track.TickPositions(), ticks);
}

void TrackBarTest::looksAsSet() {
  // The AFP slider as laid out: the band 5..25 highlighted on the channel,
  // a tick every 5 below it; the hint is kept but never shown.
  TrackHost host(0, 35, 10, 1, 2);
  host.track.SetSelStart(5);
  host.track.SetSelEnd(25);
  host.track.SetFrequency(5);
  host.track.SetTickStyle(tsAuto);
  host.track.SetHint(QStringLiteral("Valeur AFP en ZuZ (0,5 - 2,5)"));
  QCOMPARE(host.track.Hint(), QStringLiteral("Valeur AFP en ZuZ (0,5 - 2,5)"));
  // Setting the hint leaves the Qt tool tip empty.
  QVERIFY(host.track.toolTip().isEmpty());

  const QImage grab = GrabWindow(&host.track, QStringLiteral("trackbar"));
  const int channelY = host.track.ChannelRect().center().y();
  const QColor highlight = ColorToQColor(clHighlight), window = ColorToQColor(clWindow);
  // 20 lies inside the band 5..25; 30 beyond it and 3 before it show the plain window colour.
  QVERIFY(Near(grab.pixelColor(host.track.PositionToX(20), channelY), highlight));
  QVERIFY(Near(grab.pixelColor(host.track.PositionToX(30), channelY), window));
  QVERIFY(Near(grab.pixelColor(host.track.PositionToX(3), channelY), window));
  // Ticks: dark below each fifth position, nothing between.
  const int tickY = 23;
  const QColor text = ColorToQColor(clWindowText);
  for (int p : {0, 5, 15, 35})
    QVERIFY2(Near(grab.pixelColor(host.track.PositionToX(p), tickY), text, 60), qPrintable(QString::number(p)));
  // 17 falls between the ticks at 15 and 20.
  QVERIFY(!Near(grab.pixelColor(host.track.PositionToX(17), tickY), text, 60));
}

void TrackBarTest::wheelStepsByNotch_data() {
  QTest::addColumn<QList<int>>("deltas"); // one wheel event each
  QTest::addColumn<QList<int>>("seen");
  // One notch is an angle delta of 120; a positive delta lowers the position by one line, from 10
  // to 9.
  QTest::newRow("a notch away: a line down") << QList<int>{120} << QList<int>{9};
  QTest::newRow("a notch back: a line up") << QList<int>{-120} << QList<int>{11};
  // Two notches in one event give two separate notifications, 9 then 8.
  QTest::newRow("two notches at once") << QList<int>{240} << QList<int>{9, 8};
  // Eight events of 15 add up to one notch of 120.
  QTest::newRow("a touchpad's eighths make one line") << QList<int>(8, 15) << QList<int>{9};
  QTest::newRow("half a notch: nothing") << QList<int>{60} << QList<int>{};
  // The partial deltas add with their sign and reach at most 60, so no notch is ever completed.
  QTest::newRow("there and back: nothing") << QList<int>{60, -60, 60} << QList<int>{};
  // From 10 in 0..12, two lines up reach 12; the third step is held at 12 yet still notifies.
  QTest::newRow("at the end: notified all the same") << QList<int>{-120, -120, -120} << QList<int>{11, 12, 12};
}

void TrackBarTest::wheelStepsByNotch() {
  QFETCH(QList<int>, deltas);
  QFETCH(QList<int>, seen);
  // A maximum of 12 lets three steps up run into the end.
  TrackHost host(0, 12, 10, 1, 2);
  const QPointF at = host.Thumb();
  for (int delta : deltas) {
    // Only the vertical angle delta is set; the pixel delta is empty and the event is not
    // inverted.
    QWheelEvent wheel(at, host.track.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&host.track, &wheel);
  }
  QCOMPARE(host.seen, seen);
}

QTEST_MAIN(TrackBarTest)
#include "tst_trackbar.moc"
