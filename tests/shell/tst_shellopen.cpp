// The shell-open routine and the desktop shell's open call on Linux: what is
// asked for, what really starts, and that no character of a text can change
// what runs.

#include "ShellTools.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Stands for xdg-open, the text editor and any named program: writes where it
// runs, its parent and its arguments, one per line, to $FAKE_OUT, then stays
// until released (or five seconds), so that a caller that waited would be
// seen.
const char kRecorderScript[] = R"sh(#!/bin/sh
out="$FAKE_OUT"
{
  printf 'cwd=%s\n' "$(pwd -P)"
  printf 'ppid=%s\n' "$PPID"
  printf 'argc=%s\n' "$#"
  for a in "$@"; do printf '%s\n' "$a"; done
} > "$out.part"
mv "$out.part" "$out"
i=0
while [ ! -e "$out.release" ] && [ $i -lt 100 ]; do sleep 0.05; i=$((i+1)); done
: > "$out.done"
)sh";

// Answers the one question the shell asks xdg-mime.
const char kMimeScript[] = R"sh(#!/bin/sh
[ "$1 $2 $3" = "query default text/plain" ] || exit 1
printf '%s\n' "$FAKE_MIME_DEFAULT"
)sh";

// Truncates any earlier file and reports false if the file cannot be opened or fewer bytes are
// written. executable adds the owner execute bits so the scripts can be started from the path.
bool WriteFile(const QString &path, const QByteArray &content, bool executable = false) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    return false;
  file.close();
  if (executable)
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  return true;
}

// What the recorder wrote: its lines, split at the fixed header.
struct Recorded {
  // The recorder's working folder as pwd -P prints it, with symbolic links resolved.
  QString cwd;
  // The recorder's parent process id; it stays 0 when the file cannot be read.
  qint64 parent = 0;
  QStringList arguments;
};

Recorded ReadRecorded(const QString &path) {
  QFile file(path);
  Recorded recorded;
  if (!file.open(QIODevice::ReadOnly))
    return recorded;
  QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  // The recorder ends every line with a newline, so split leaves a trailing empty item. Fewer than
  // four items, or no empty last item, leaves every field empty.
  if (lines.size() < 4 || !lines.last().isEmpty())
    return recorded;
  lines.removeLast();
  // The header prefixes "cwd=", "ppid=" and "argc=" are cut off by their lengths: 4, 5 and 5
  // characters.
  recorded.cwd = lines.takeFirst().mid(4);
  recorded.parent = lines.takeFirst().mid(5).toLongLong();
  const int count = lines.takeFirst().mid(5).toInt();
  // Arguments "a" and "b" give "cwd=/x\nppid=12\nargc=2\na\nb\n": six items, five after the
  // trailing one goes, two after the header, matching argc 2. A mismatch, as when an argument
  // holds a newline, becomes one marker string so the comparison shows it.
  if (count == lines.size())
    recorded.arguments = lines;
  else
    recorded.arguments = {QStringLiteral("<argc %1 for %2 lines>").arg(count).arg(lines.size())};
  return recorded;
}
} // namespace

// Three groups of tests: what ShellOpen asks for, caught by a recorder; what the real ShellExecute
// starts, caught by fake programs on the path; and which program and arguments ShellCommandFor
// picks for a request.
class ShellOpenTest : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void init();

  void shellOpenMakesOneRequest_data();
  void shellOpenMakesOneRequest();
  void realCallPassesTheTextAsOneArgument_data();
  void realCallPassesTheTextAsOneArgument();
  void commandForRequest_data();
  void commandForRequest();

private:
  void SetEditorEntry(const QString &answer, const QByteArray &entry);

  // Holds bin for the fakes, data/applications for desktop entries, out for the recorders' files,
  // and an empty home; QTemporaryDir removes it all when the test object goes away.
  QTemporaryDir root_;
  QString bin_, apps_, outputs_, mark_;
  // PATH as it was before the fakes were put first; cleanupTestCase puts it back.
  QByteArray oldPath_;
  // Counts real calls so each gets its own output file, and a late write from one run cannot
  // satisfy the next.
  int run_ = 0;
};

void ShellOpenTest::initTestCase() {
  QVERIFY(root_.isValid());
  const QDir root(root_.path());
  bin_ = root.filePath(QStringLiteral("bin"));
  apps_ = root.filePath(QStringLiteral("data/applications"));
  outputs_ = root.filePath(QStringLiteral("out"));
  mark_ = root.filePath(QStringLiteral("MARK"));
  QVERIFY(QDir().mkpath(bin_) && QDir().mkpath(apps_) && QDir().mkpath(outputs_) &&
          QDir().mkpath(root.filePath(QStringLiteral("home"))));
  // The fakes come first on the path, so nothing real is ever opened.
  QVERIFY(WriteFile(bin_ + QStringLiteral("/xdg-open"), kRecorderScript, true));
  QVERIFY(WriteFile(bin_ + QStringLiteral("/fake-editor"), kRecorderScript, true));
  QVERIFY(WriteFile(bin_ + QStringLiteral("/fake-tool"), kRecorderScript, true));
  QVERIFY(WriteFile(bin_ + QStringLiteral("/xdg-mime"), kMimeScript, true));
  oldPath_ = qgetenv("PATH");
  qputenv("PATH", bin_.toLocal8Bit() + ':' + oldPath_);
  // XDG_DATA_HOME points at an empty home and XDG_DATA_DIRS at the data folder, so desktop entries
  // come only from data/applications, which the tests fill.
  qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
  qputenv("XDG_DATA_DIRS", root.filePath(QStringLiteral("data")).toLocal8Bit());
  // Only a shell would expand this; the texts below name it.
  qputenv("MARK", mark_.toLocal8Bit());
}

void ShellOpenTest::cleanupTestCase() {
  SetShellHandler({});
  qputenv("PATH", oldPath_);
}

// Each test function and each data row starts with an empty shell handler and an emptied
// applications folder, so an entry written for one row is not found by the next.
void ShellOpenTest::init() {
  SetShellHandler({});
  QDir(apps_).removeRecursively();
  QVERIFY(QDir().mkpath(apps_));
}

// The fake xdg-mime prints answer as the default text application. An entry file of that name is
// written only when entry is not empty, so a row with an answer but no entry sees a default that
// names a missing file.
void ShellOpenTest::SetEditorEntry(const QString &answer, const QByteArray &entry) {
  qputenv("FAKE_MIME_DEFAULT", answer.toUtf8());
  if (!entry.isEmpty())
    QVERIFY(WriteFile(apps_ + u'/' + answer, entry));
}

// The expected file differs from the text only for the null text, which must reach the request as
// an empty string.
void ShellOpenTest::shellOpenMakesOneRequest_data() {
  // clang-format off
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("file");
  const QString address = QStringLiteral("http://www.orpha.net/consor/www/cgi-bin/Disease_Search.php?lng=FR"
                                         "&Maladie%28s%29/groupes%20de%20maladies=Trisomie-21");
  QTest::newRow("address with escapes") << address << address;
  QTest::newRow("empty text") << QStringLiteral("") << QStringLiteral("");
  QTest::newRow("null text") << QString() << QStringLiteral("");
  QTest::newRow("blanks, quotes, accents") << QStringLiteral(" « d'un \"côté\" ; $(x) ")
                                           << QStringLiteral(" « d'un \"côté\" ; $(x) ");
  // clang-format on
}

// ShellRecorder collects the requests ShellOpen makes. Each row expects exactly one OPEN request
// that carries the text as its file, with no owner, null parameters and folder, and show value 5.
void ShellOpenTest::shellOpenMakesOneRequest() {
  QFETCH(QString, text);
  QFETCH(QString, file);
  ShellRecorder shell;
  ShellOpen(text);
  QCOMPARE(shell.calls.size(), 1);
  const ShellRequest &call = shell.calls.front();
  QCOMPARE(call.Owner, nullptr);
  QCOMPARE(call.Operation, QStringLiteral("OPEN"));
  QCOMPARE(call.File, file);
  QVERIFY(!call.File.isNull()); // an empty text goes as an empty string
  QVERIFY(call.Parameters.isNull());
  QVERIFY(call.Directory.isNull());
  QCOMPARE(call.ShowCmd, 5);
}

// Each text mixes shell syntax with $MARK. If any part were run by a shell, the MARK file would
// appear; the test checks for it after the call and again after the program ends.
void ShellOpenTest::realCallPassesTheTextAsOneArgument_data() {
  // clang-format off
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("parameters");
  QTest::addColumn<QStringList>("arguments");
  // The text doubles as the row tag and must come back as the one and only argument.
  auto opened = [](const QString &text) { QTest::newRow(qPrintable(text)) << text << QString() << QStringList{text}; };
  opened(QStringLiteral("rapport.pdf; touch $MARK"));
  opened(QStringLiteral("$(touch $MARK).pdf"));
  opened(QStringLiteral("`touch $MARK`"));
  opened(QStringLiteral("\"mon  document\" 'v2' && touch $MARK || touch $MARK > $MARK"));
  opened(QStringLiteral("http://www.example.org/p?a=1&b=2|touch%20$MARK;touch $MARK"));
  // A leading dash gets "./" in front, so xdg-open receives a path and not an option.
  QTest::newRow("leading dash stays a document") << QStringLiteral("--help") << QString()
                                                 << QStringList{QStringLiteral("./--help")};
  // The file names notepad.exe and the parameters name the document; the entry written by the test
  // sends it to the fake editor, which receives only the document.
  QTest::newRow("notepad.exe starts the text editor") << QStringLiteral("notepad.exe")
                                                      << QStringLiteral("triprofil.txt")
                                                      << QStringList{QStringLiteral("triprofil.txt")};
  // clang-format on
}

void ShellOpenTest::realCallPassesTheTextAsOneArgument() {
  QFETCH(QString, file);
  QFETCH(QString, parameters);
  QFETCH(QStringList, arguments);
  // Exec uses %F, so the document takes the place of that code as a single argument.
  SetEditorEntry(QStringLiteral("fake-editor.desktop"),
                 "[Desktop Entry]\nType=Application\nName=Fake\nExec=fake-editor %F\n");
  // FAKE_OUT tells the recorder where to write, and the run number keeps each row's files apart.
  const QString out = outputs_ + QStringLiteral("/run%1").arg(++run_);
  qputenv("FAKE_OUT", out.toLocal8Bit());

  // No recorder: the real call, with the fakes first on the path.
  const qintptr result = ShellExecute(nullptr, QStringLiteral("OPEN"), file, parameters, QString(), SW_SHOW);
  // It returned while the program still runs: nothing waited for it.
  QVERIFY(!QFile::exists(out + QStringLiteral(".done")));
  QCOMPARE(result > 32, true);
  // The recorder moves its finished file into place in one step, so once out exists it can be read
  // complete; the wait allows up to ten seconds.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
  const Recorded recorded = ReadRecorded(out);
  QCOMPARE(recorded.arguments, arguments);
  // The program must run in the test's own current folder, compared with symbolic links resolved
  // on both sides.
  QCOMPARE(recorded.cwd, QDir::current().canonicalPath());
  QVERIFY(recorded.parent != QCoreApplication::applicationPid()); // detached
  QVERIFY(!QFile::exists(mark_));

  // The .release file ends the recorder's wait loop, which otherwise lasts about five seconds (100
  // rounds of 0.05 s). The .done file it then writes shows it has finished, so the last MARK check
  // covers everything it did.
  QVERIFY(WriteFile(out + QStringLiteral(".release"), {}));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out + QStringLiteral(".done")), 10000);
  QVERIFY(!QFile::exists(mark_));
}

// Each row gives a request, the fake xdg-mime answer and desktop entry it needs, and the program
// and arguments expected. Where no program is expected, the program is empty and there are no
// arguments.
void ShellOpenTest::commandForRequest_data() {
  // clang-format off
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("parameters");
  QTest::addColumn<QString>("mimeAnswer");
  QTest::addColumn<QByteArray>("entry");
  QTest::addColumn<QString>("program"); // "<bin>" stands for the fakes' folder
  QTest::addColumn<QStringList>("arguments");

  const QString address = QStringLiteral("http://www.cngof.fr/data/RCP/CNGOF_2013_FINAL_RPC_rciu.pdf");
  const QString ideas = QStringLiteral("triprofil.txt");
  const QString editor = QStringLiteral("fake-editor.desktop");
  const QStringList nothing;
  QTest::newRow("web address to xdg-open") << address << QString() << QString() << QByteArray()
                                           << QStringLiteral("xdg-open") << QStringList{address};
  QTest::newRow("document path to xdg-open")
      << QStringLiteral("/tmp/mon document.pdf") << QString() << QString() << QByteArray()
      << QStringLiteral("xdg-open") << QStringList{QStringLiteral("/tmp/mon document.pdf")};
  QTest::newRow("leading dash is no option") << QStringLiteral("-x") << QString() << QString() << QByteArray()
                                             << QStringLiteral("xdg-open") << QStringList{QStringLiteral("./-x")};
  // A file given by its path goes to xdg-open even when it is executable, and its parameters are
  // dropped.
  QTest::newRow("executable document by its path: opened, not run")
      << QStringLiteral("<bin>/fake-tool") << QStringLiteral("one") << QString() << QByteArray()
      << QStringLiteral("xdg-open") << QStringList{QStringLiteral("<bin>/fake-tool")};
  QTest::newRow("executable document in the current folder: opened, not run")
      << QStringLiteral("./fake-tool") << QString() << QString() << QByteArray() << QStringLiteral("xdg-open")
      << QStringList{QStringLiteral("./fake-tool")};
  // A bare name found on the path runs that program. The parameters are split by quoting alone, so
  // "two words" stays one argument, and ;, $( ) and backticks stay literal text.
  QTest::newRow("program on the path, parameters split without a shell")
      << QStringLiteral("fake-tool") << QStringLiteral("one \"two words\" a;b $(c) `d`") << QString() << QByteArray()
      << QStringLiteral("<bin>/fake-tool")
      << QStringList{QStringLiteral("one"), QStringLiteral("two words"), QStringLiteral("a;b"), QStringLiteral("$(c)"),
                     QStringLiteral("`d`")};
  // Only Exec in the [Desktop Entry] group is used; the comment line and the later action group
  // are skipped. Options before %F are kept, and %F becomes the document.
  QTest::newRow("notepad.exe to the default text editor")
      << QStringLiteral("notepad.exe") << ideas << editor
      << QByteArray("# comment\n[Desktop Entry]\nType=Application\nName=Fake\nExec=fake-editor --new-window %F\n"
                    "[Desktop Action new]\nExec=other %F\n")
      << QStringLiteral("fake-editor") << QStringList{QStringLiteral("--new-window"), ideas};
  // The match on notepad.exe ignores case.
  QTest::newRow("NOTEPAD.EXE in capitals") << QStringLiteral("NOTEPAD.EXE") << ideas << editor
                                           << QByteArray("[Desktop Entry]\nExec=fake-editor %f\n")
                                           << QStringLiteral("fake-editor") << QStringList{ideas};
  // Spaces around = are accepted, and the quoted path stays one program. The literal puts four
  // backslashes in the file; the entry's string escapes leave two, and the quoting rules leave
  // one, giving a\b. %U takes the document as %F does.
  QTest::newRow("quoted program path, %U")
      << QStringLiteral("notepad.exe") << ideas << editor
      << QByteArray("[Desktop Entry]\nExec = \"/opt/mon editeur/bin/ed\" --flag \"a\\\\\\\\b\" %U\n")
      << QStringLiteral("/opt/mon editeur/bin/ed")
      << QStringList{QStringLiteral("--flag"), QStringLiteral("a\\b"), ideas};
  // Without a file code, the document is appended after the Exec arguments.
  QTest::newRow("no file code: the file comes last")
      << QStringLiteral("notepad.exe") << ideas << editor << QByteArray("[Desktop Entry]\nExec=fake-editor -s\n")
      << QStringLiteral("fake-editor") << QStringList{QStringLiteral("-s"), ideas};
  // %i, %c and %k vanish without leaving an argument behind, and %% turns into a single %.
  QTest::newRow("other field codes dropped, %% kept")
      << QStringLiteral("notepad.exe") << ideas << editor
      << QByteArray("[Desktop Entry]\nExec=fake-editor %i --title=100%% %c %k %f\n") << QStringLiteral("fake-editor")
      << QStringList{QStringLiteral("--title=100%"), ideas};
  // An entry marked Terminal=true yields no program and no arguments.
  QTest::newRow("terminal editor: nothing") << QStringLiteral("notepad.exe") << ideas << editor
                                            << QByteArray("[Desktop Entry]\nExec=vi %F\nTerminal=true\n") << QString()
                                            << nothing;
  QTest::newRow("no default application: nothing")
      << QStringLiteral("notepad.exe") << ideas << QString() << QByteArray() << QString() << nothing;
  // The answer names an entry file that was never written.
  QTest::newRow("default entry missing: nothing")
      << QStringLiteral("notepad.exe") << ideas << QStringLiteral("absent.desktop") << QByteArray() << QString()
      << nothing;
  QTest::newRow("entry without Exec: nothing") << QStringLiteral("notepad.exe") << ideas << editor
                                               << QByteArray("[Desktop Entry]\nName=Fake\n") << QString() << nothing;
  QTest::newRow("empty file: nothing") << QStringLiteral("") << QString() << QString() << QByteArray() << QString()
                                       << nothing;
  // clang-format on
}

// ShellCommandFor is called with bin_ as the current folder, so that "./fake-tool" names the fake.
// The folder is restored before any comparison, so a failed comparison leaves it unchanged. <bin>
// is replaced in the file, the program and the arguments alike.
void ShellOpenTest::commandForRequest() {
  QFETCH(QString, file);
  QFETCH(QString, parameters);
  QFETCH(QString, mimeAnswer);
  QFETCH(QByteArray, entry);
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  SetEditorEntry(mimeAnswer, entry);
  ShellRequest request;
  request.Operation = QStringLiteral("OPEN");
  request.File = QString(file).replace(QStringLiteral("<bin>"), bin_);
  request.Parameters = parameters;
  request.ShowCmd = SW_SHOW;
  // The fakes' folder is the current one, so that "./" names them.
  const QString saved = QDir::currentPath();
  QVERIFY(QDir::setCurrent(bin_));
  const ShellCommand command = ShellCommandFor(request);
  QVERIFY(QDir::setCurrent(saved));
  program.replace(QStringLiteral("<bin>"), bin_);
  for (QString &argument : arguments)
    argument.replace(QStringLiteral("<bin>"), bin_);
  QCOMPARE(command.Program, program);
  QCOMPARE(command.Arguments, arguments);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this source file.
QTEST_MAIN(ShellOpenTest)
#include "tst_shellopen.moc"
