// The LED: lit or unlit in its two colours, and its blink timer. Ticks are
// delivered by firing the timer's own signal, never by waiting.

#include "TestSupport.h"

#include <QAccessible>
#include <QTest>

namespace {
// One interval of the blink timer, as the timer would deliver it.
QString Described(TJvLED &led) {
  QAccessibleInterface *lamp = QAccessible::queryAccessibleInterface(&led);
  return lamp ? lamp->text(QAccessible::Description) : QString();
}

void Tick(TJvLED &led) { QVERIFY(QMetaObject::invokeMethod(const_cast<QTimer *>(&led.BlinkTimer()), "timeout")); }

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

QTEST_MAIN(LedTest)
#include "tst_led.moc"
