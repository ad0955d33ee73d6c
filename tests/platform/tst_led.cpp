// The LED: lit or unlit in its two colours, its blink timer, and a blink that
// repaints the lamp alone over exactly what lies behind it. Ticks are
// delivered by firing the timer's own signal, never by waiting.

#include "TestSupport.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <map>
#include <memory>
#include <typeinfo>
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

// Every widget the application paints, with its number of paints.
class PaintedWidgets : public QObject {
public:
  PaintedWidgets() { qApp->installEventFilter(this); }
  ~PaintedWidgets() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType())
      ++paints[watched->objectName().isEmpty() ? QString::fromLatin1(typeid(*watched).name()) : watched->objectName()];
    return false;
  }
  std::map<QString, int> paints;
};

// The window as it is on the screen, what was painted into it last (a grab
// would paint everything afresh), saved under the test pictures folder.
QImage OnScreen(const QString &name) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  const QImage image = Form1->screen()->grabWindow(Form1->winId()).toImage();
  const QString folder = qEnvironmentVariable("TEST_PICTURES", QDir::tempPath());
  QDir().mkpath(folder);
  image.save(folder + u'/' + name + QStringLiteral(".png"));
  return image;
}

// The pixels of the LED's square outside its lamp, where what lies behind
// it shows: a rectangle LED has whole rows above and below the lamp.
QList<QPoint> AroundTheLamp(const TJvLED &led) {
  const double side = std::min(led.width(), led.height());
  const QPointF centre(led.width() / 2.0, led.height() / 2.0);
  QList<QPoint> around;
  for (int y = 0; y < led.height(); ++y)
    for (int x = 0; x < led.width(); ++x)
      if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) > side / 2)
        around.append(QPoint(x, y));
  return around;
}

// Where the pictures differ around the LED's lamp, as "x,y" in the LED.
QStringList DifferencesAround(TJvLED &led, const QImage &seen, const QImage &behind) {
  QStringList differ;
  for (const QPoint &p : AroundTheLamp(led))
    if (PixelAt(seen, Form1, &led, p) != PixelAt(behind, Form1, &led, p))
      differ.append(QStringLiteral("%1,%2").arg(p.x()).arg(p.y()));
  return differ;
}

// The window on the screen with the LED hidden: what lies behind it.
QImage Behind(TJvLED &led, const QString &name) {
  led.hide();
  const QImage behind = OnScreen(name);
  led.show();
  OnScreen(name + QStringLiteral("-shown"));
  return behind;
}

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
  void blinkPaintsTheLampOnly();
  void showsWhatLiesBehind_data();
  void showsWhatLiesBehind();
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

void LedTest::blinkPaintsTheLampOnly() {
  MainWindow window;
  window->T21->Click();
  QList<TJvLED *> leds;
  for (QWidget *widget : window->findChildren<QWidget *>())
    if (auto *led = dynamic_cast<TJvLED *>(widget))
      leds.append(led);
  QCOMPARE(leds.size(), 11);
  // Their own timers stop, so that only the ticks below blink them.
  for (TJvLED *led : leds)
    led->SetActive(false);
  OnScreen(QStringLiteral("led-t21"));
  for (TJvLED *led : leds) {
    for (int blink = 0; blink < 2; ++blink) {
      PaintedWidgets painted;
      Tick(*led);
      QTRY_VERIFY(painted.paints.count(led->objectName()));
      QCoreApplication::processEvents();
      QCOMPARE(painted.paints, (std::map<QString, int>{{led->objectName(), 1}}));
    }
  }
}

void LedTest::showsWhatLiesBehind_data() {
  QTest::addColumn<QString>("led");
  QTest::addColumn<QString>("parent");
  QTest::newRow("result LED on a caption bar") << QStringLiteral("led_chromo") << QString();
  QTest::newRow("input LED in a raised panel") << QStringLiteral("led_hcg") << QString();
  QTest::newRow("LED on the gradient") << QString() << QStringLiteral("JvGradient1");
  QTest::newRow("LED on a see-through panel over the gradient") << QString() << QStringLiteral("Panel_haut");
}

void LedTest::showsWhatLiesBehind() {
  QFETCH(QString, led);
  QFETCH(QString, parent);
  MainWindow window;
  TJvLED *lamp = dynamic_cast<TJvLED *>(window->findChild<QWidget *>(led));
  if (led.isEmpty()) {
    lamp = new TJvLED(window->findChild<QWidget *>(parent));
    lamp->setObjectName(QStringLiteral("lamp"));
    lamp->setGeometry(1, 30, 17, 23);
    lamp->show();
  }
  const QString name = QStringLiteral("led-behind-") + lamp->parentWidget()->objectName();
  OnScreen(name);
  QImage behind = Behind(*lamp, name + QStringLiteral("-hidden"));
  // Unlit, lit again, and lit once more after its colours changed: only the
  // lamp changes.
  Tick(*lamp);
  QCOMPARE(DifferencesAround(*lamp, OnScreen(name + QStringLiteral("-unlit")), behind), QStringList());
  Tick(*lamp);
  QCOMPARE(DifferencesAround(*lamp, OnScreen(name + QStringLiteral("-lit")), behind), QStringList());
  lamp->SetColorOn(clYellow);
  const QImage yellow = OnScreen(name + QStringLiteral("-yellow"));
  QCOMPARE(DifferencesAround(*lamp, yellow, behind), QStringList());
  const QPoint centre(lamp->width() / 2, lamp->height() * 2 / 3);
  QVERIFY(Near(PixelAt(yellow, Form1, lamp, centre), ColorToQColor(clYellow), 24));
  // Unlit once more, in its own colour.
  Tick(*lamp);
  QVERIFY(
      Near(PixelAt(OnScreen(name + QStringLiteral("-unlit-again")), Form1, lamp, centre), ColorToQColor(clRed), 24));
  Tick(*lamp);

  // What is behind changes in the same moment as a blink: the bar or the
  // panel takes another colour.
  QWidget *under = lamp->parentWidget();
  if (auto *panel = dynamic_cast<TJvCaptionPanel *>(under))
    panel->SetCaptionColor(panel->CaptionColor() == clRed ? clBlack : clRed);
  else if (auto *inner = dynamic_cast<TPanel *>(under); inner && inner != window->Panel_haut)
    inner->SetColor(clAqua);
  else if (auto *gradient = dynamic_cast<TJvGradient *>(under))
    gradient->SetStartColor(clGreen);
  else
    window->JvGradient1->SetStartColor(clGreen);
  Tick(*lamp);
  const QImage changed = OnScreen(name + QStringLiteral("-changed"));
  behind = Behind(*lamp, name + QStringLiteral("-changed-hidden"));
  QCOMPARE(DifferencesAround(*lamp, changed, behind), QStringList());
  Tick(*lamp);
  QCOMPARE(DifferencesAround(*lamp, OnScreen(name + QStringLiteral("-changed-lit")), behind), QStringList());
  // And then the lamp is not painted again and again.
  PaintedWidgets painted;
  QTest::qWait(50);
  QCOMPARE(painted.paints.count(lamp->objectName()), 0u);
}

QTEST_MAIN(LedTest)
#include "tst_led.moc"
