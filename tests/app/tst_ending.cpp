// Ending the program: each way ends the process with status 0, at once,
// without a question and writing nothing; an error while the window is made
// ends it with status 1 and the message on standard error.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class EndingTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void endsWithStatusZero_data();
  void endsWithStatusZero();
  void errorWhileMakingTheWindowEndsWithStatusOne();
};

namespace {
struct Outcome {
  int status;
  QProcess::ExitStatus exit;
  QByteArray errors;
};

Outcome RunProbe(const QString &how, const QString &workDir) {
  QProcess probe;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), workDir + QStringLiteral("/config"));
  probe.setProcessEnvironment(env);
  probe.setWorkingDirectory(workDir + QStringLiteral("/cwd"));
  probe.start(QStringLiteral(QUIT_PROBE), {how});
  if (!probe.waitForFinished(30000))
    probe.kill();
  return {probe.exitCode(), probe.exitStatus(), probe.readAllStandardError()};
}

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

void EndingTest::errorWhileMakingTheWindowEndsWithStatusOne() {
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("cwd")));
  const Outcome outcome = RunProbe(QStringLiteral("form-error"), dir.path());
  QCOMPARE(outcome.exit, QProcess::NormalExit);
  QCOMPARE(outcome.status, 1);
  QVERIFY2(outcome.errors.contains("Ressource TFORM1 introuvable"), outcome.errors.constData());
}

QTEST_GUILESS_MAIN(EndingTest)
#include "tst_ending.moc"
