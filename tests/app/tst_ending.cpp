// The program in a process of its own. Ending it: each way ends the process
// with status 0, at once, without a question and writing nothing; an error
// while the window is made ends it with status 1 and the message on standard
// error. Its command line reaches nothing, not even the toolkit.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each slot runs the program QUIT_PROBE names in a fresh process and judges it only by what comes
// back: its exit code and status, its output streams, and whatever is left in a temporary folder.
class EndingTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void endsWithStatusZero_data();
  void endsWithStatusZero();
  void errorWhileMakingTheWindowEndsWithStatusOne();
  void commandLineReachesNothing_data();
  void commandLineReachesNothing();
};

namespace {
struct Outcome {
  int status;
  QProcess::ExitStatus exit;
  QByteArray errors;
  QByteArray output;
};

// The probe runs offscreen, with its settings home and working directory moved under workDir, so
// any file it writes lands where the caller can look for it. The caller must make the cwd and
// config folders first.
Outcome RunProbe(const QString &how, const QString &workDir, const QStringList &more = {}) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir + QStringLiteral("/config"));
  probe.setProcessEnvironment(env);
  probe.setWorkingDirectory(workDir + QStringLiteral("/cwd"));
  probe.start(QStringLiteral(QUIT_PROBE), QStringList{how} + more);
  // The probe exits on its own with status 3 after 20 seconds. One still running after 30 seconds
  // is killed rather than left behind.
  if (!probe.waitForFinished(30000))
    probe.kill();
  return {probe.exitCode(), probe.exitStatus(), probe.readAllStandardError(), probe.readAllStandardOutput()};
}

// Hidden entries count, while . and .. do not, so an empty list means nothing at all was created,
// dot-files included.
QStringList Entries(const QString &dir) {
  return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}
} // namespace

void EndingTest::endsWithStatusZero_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Ctrl+Q with the focus in an edit") << "ctrl+q";
  QTest::newRow("Quitter through the menu keys") << "menu";
  QTest::newRow("closing the window") << "close";
}

void EndingTest::endsWithStatusZero() {
  QFETCH(QString, how);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd")));
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("config")));
  const Outcome outcome = RunProbe(how, dir.path());
  QCOMPARE(outcome.exit, QProcess::NormalExit);
  QCOMPARE(outcome.status, 0);
  QVERIFY2(Entries(dir.path() + QStringLiteral("/cwd")).isEmpty(), "wrote into the current directory");
  QVERIFY2(Entries(dir.path() + QStringLiteral("/config")).isEmpty(), "wrote settings");
}

// Only cwd is made here. The errors are passed as the failure text, so a missing message shows
// what the probe did write.
void EndingTest::errorWhileMakingTheWindowEndsWithStatusOne() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd")));
  const Outcome outcome = RunProbe(QStringLiteral("form-error"), dir.path());
  QCOMPARE(outcome.exit, QProcess::NormalExit);
  QCOMPARE(outcome.status, 1);
  QVERIFY2(outcome.errors.contains("Ressource TFORM1 introuvable"), outcome.errors.constData());
}

// These are standard toolkit options. If the toolkit took them, the first would make the direction
// right-to-left and the style-sheet rows would fill the sheet the probe prints.
void EndingTest::commandLineReachesNothing_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::newRow("right to left") << QStringList{"-reverse"};
  QTest::newRow("style sheet") << QStringList{"-stylesheet", "sheet.qss"};
  QTest::newRow("style sheet, one word") << QStringList{"-stylesheet=sheet.qss"};
  QTest::newRow("another platform") << QStringList{"-platform", "xcb:display=:1234"};
  QTest::newRow("anything") << QStringList{"--help", "-geometry", "10x10+0+0", "file.txt"};
}

void EndingTest::commandLineReachesNothing() {
  QFETCH(QStringList, arguments);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd")));
  // The sheet sits in the probe's working directory, so the relative name in the arguments would
  // find a real rule. The empty sheet printed shows it was never read.
  QFile sheet(dir.path() + QStringLiteral("/cwd/sheet.qss"));
  QVERIFY(sheet.open(QIODevice::WriteOnly));
  sheet.write("* { background: red; }");
  sheet.close();
  const Outcome outcome = RunProbe(QStringLiteral("options"), dir.path(), arguments);
  QCOMPARE(outcome.exit, QProcess::NormalExit);
  QCOMPARE(outcome.status, 0);
  QCOMPARE(outcome.output, QByteArray("direction left-to-right\nstyle sheet \"\"\n"));
}

QTEST_GUILESS_MAIN(EndingTest)
#include "tst_ending.moc"
