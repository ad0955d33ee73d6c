// The LED: lit or unlit in its two colours, and its blink timer. Ticks are
// delivered by firing the timer's own signal, never by waiting.

#include "TestSupport.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>

#include <memory>
#include <vector>

namespace {
// One interval of the blink timer, as the timer would deliver it.
QString Described(TJvLED &led) {
  QAccessibleInterface *lamp = QAccessible::queryAccessibleInterface(&led);
  return lamp ? lamp->text(QAccessible::Description) : QString();
}

void Tick(TJvLED &led) { QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer *>(&led.BlinkTimer()), "timeout")); }

// The moment each tick of an LED's blink timer arrives, taken before the LED
// handles it (and so before it counts its next interval).
class TickStamps : public QObject {
public:
  TickStamps(TJvLED *led, const QElapsedTimer &clock) : clock_(clock) {
    const_cast<QTimer &>(led->BlinkTimer()).installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Timer)
      stamps.append(clock_.nsecsElapsed());
    return false;
  }
  QList<qint64> stamps;

private:
  const QElapsedTimer &clock_;
};

QColor CentreOf(TJvLED &led) {
  const QImage image = led.grab().toImage();
  return image.pixelColor(image.width() / 2, image.height() * 2 / 3);
}
} // namespace

class LedTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void startsLitAndSteady();
  void tickInvertsStatus();
  void switchingOffKeepsStatus();
  void restartsLitWithFreshInterval();
  void pausedWhileMinimised();
  void drawnInItsColours();
  void neverBlinksEarly();
};

void LedTest::startsLitAndSteady() {
  TJvLED led(nullptr);
  QVERIFY(led.Status());
  QVERIFY(!led.Active());
  QCOMPARE(led.ColorOn(), clLime);
  QCOMPARE(led.ColorOff(), clRed);
  QCOMPARE(led.Interval(), 1000);
}

void LedTest::tickInvertsStatus() {
  TJvLED led(nullptr);
  led.SetInterval(200);
  led.SetActive(true);
  QVERIFY(led.BlinkTimer().isActive());
  QCOMPARE(led.BlinkTimer().interval(), 200);
  QCOMPARE(Described(led), QStringLiteral("allumé, clignotant"));
  Tick(led);
  QVERIFY(!led.Status());
  // Screen readers read the lamp's state.
  QCOMPARE(Described(led), QStringLiteral("éteint, clignotant"));
  Tick(led);
  QVERIFY(led.Status());
  QVERIFY(led.Active());
  led.SetActive(false);
  QCOMPARE(Described(led), QStringLiteral("allumé, fixe"));
}

void LedTest::switchingOffKeepsStatus() {
  TJvLED led(nullptr);
  led.SetActive(true);
  Tick(led);
  led.SetActive(false);
  QVERIFY(!led.BlinkTimer().isActive());
  QVERIFY(!led.Status());
  led.SetStatus(true);
  QVERIFY(led.Status());
  QVERIFY(!led.Active());
}

void LedTest::restartsLitWithFreshInterval() {
  // What every run of an input panel's handler does to a blinking LED.
  TJvLED led(nullptr);
  led.SetInterval(200);
  led.SetActive(true);
  Tick(led);
  QVERIFY(!led.Status());
  led.SetActive(false);
  led.SetStatus(true);
  led.SetActive(true);
  QVERIFY(led.Status());
  QVERIFY(led.BlinkTimer().isActive());
  // Just started: the first switch is about a whole interval away (a coarse
  // timer may report up to 5 % more).
  QVERIFY(led.BlinkTimer().remainingTime() > 100);
  QVERIFY(led.BlinkTimer().remainingTime() <= 210);
  // Switching on what already blinks starts nothing new.
  Tick(led);
  led.SetActive(true);
  QVERIFY(!led.Status());
}

void LedTest::pausedWhileMinimised() {
  MainWindow window;
  TJvLED &led = *window->led_hcg;
  led.SetActive(true);
  window->showMinimized();
  QVERIFY(Application->Minimized());
  Tick(led);
  Tick(led);
  Tick(led);
  QVERIFY(led.Status());
  QVERIFY(led.Active());
  window->showNormal();
  QVERIFY(!Application->Minimized());
  Tick(led);
  QVERIFY(!led.Status());
}

void LedTest::drawnInItsColours() {
  TJvLED led(nullptr);
  led.resize(17, 17);
  QVERIFY(Near(CentreOf(led), ColorToQColor(clLime), 24));
  led.SetStatus(false);
  QVERIFY(Near(CentreOf(led), ColorToQColor(clRed), 24));
  led.SetColorOff(0x4080FF);
  QVERIFY(Near(CentreOf(led), QColor(0xFF, 0x80, 0x40), 24));
}

void LedTest::neverBlinksEarly() {
  // The three intervals of the window, as a risk below 250 sets them off.
  MainWindow window;
  for (TJvCalcEdit *marker : {window->edit_afp, window->edit_hcg, window->edit_E3})
    marker->SetValue(1);
  QElapsedTimer clock;
  clock.start();
  TJvLED *const leds[] = {window->led_triplo, window->led_chromo, window->led_fauxpo};
  std::vector<std::unique_ptr<TickStamps>> ticks;
  for (TJvLED *led : leds)
    ticks.push_back(std::make_unique<TickStamps>(led, clock));
  const qint64 started = clock.nsecsElapsed();
  window->edit_triplo->SetValue(100);
  for (TJvLED *led : leds)
    QVERIFY2(led->Active(), qPrintable(led->objectName()));
  // Two whole intervals of the slowest, and many of the others.
  QVERIFY(QTest::qWaitFor([&] { return ticks.back()->stamps.size() >= 2; }, 3 * 1500 + 5000));
  for (std::size_t i = 0; i < std::size(leds); ++i) {
    const qint64 interval = qint64(leds[i]->Interval()) * 1000000;
    qint64 previous = started;
    for (qint64 stamp : ticks[i]->stamps) {
      QVERIFY2(stamp - previous >= interval, qPrintable(QStringLiteral("%1: %2 ns after the last, interval %3 ms")
                                                            .arg(leds[i]->objectName())
                                                            .arg(stamp - previous)
                                                            .arg(leds[i]->Interval())));
      previous = stamp;
    }
  }
  QVERIFY(ticks.front()->stamps.size() >= 10);
}

QTEST_MAIN(LedTest)
#include "tst_led.moc"
