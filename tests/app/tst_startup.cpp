// The program's start: the window, its frame and look, the menu tree, the
// application title, errors in handlers, and the ways to end.

#include "TestSupport.h"

#include <QMenuBar>
#include <QTest>

class StartupTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void startWindowLooksAsLaidOut();
};

void StartupTest::startWindowLooksAsLaidOut() {
  MainWindow window;
  QCOMPARE(window->ClientWidth(), 627);
  QCOMPARE(window->ClientHeight(), 486);
  QCOMPARE(window->Caption(), QStringLiteral("Triprofil"));
  GrabWindow(window->Client(), QStringLiteral("start"));
  GrabWindow(&*window, QStringLiteral("start-window"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
