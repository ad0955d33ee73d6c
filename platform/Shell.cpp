#include "Shell.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {
ShellHandler &Handler() {
  static ShellHandler handler;
  return handler;
}

bool IsAddress(const QString &file) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(file).hasMatch();
}

// Splits the Exec line of a desktop entry by its own quoting rules.
QStringList SplitExec(const QString &exec) {
  QStringList words;
  QString word;
  bool quoted = false, inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'\\' && i + 1 < exec.size()) {
        word.append(exec[++i]);
      } else if (c == u'"') {
        quoted = false;
      } else {
        word.append(c);
      }
    } else if (c == u'"') {
      quoted = inWord = true;
    } else if (c.isSpace()) {
      if (inWord)
        words.append(word);
      word.clear();
      inWord = false;
    } else {
      word.append(c);
      inWord = true;
    }
  }
  if (inWord)
    words.append(word);
  return words;
}

// The desktop's default application for plain text, with `files` in place of
// its file field codes.
ShellCommand TextEditorCommand(const QStringList &files) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  if (!query.waitForFinished(3000))
    return {};
  const QString entryName = QString::fromUtf8(query.readAllStandardOutput()).trimmed().split(u';').value(0);
  if (entryName.isEmpty())
    return {};
  const QString entryPath = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName);
  QFile entry(entryPath);
  if (entryPath.isEmpty() || !entry.open(QIODevice::ReadOnly))
    return {};
  QString exec;
  bool inMainGroup = false;
  for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
    if (line.startsWith(u'['))
      inMainGroup = line.trimmed() == QStringLiteral("[Desktop Entry]");
    else if (inMainGroup && line.startsWith(QStringLiteral("Exec="))) {
      exec = line.mid(5).trimmed();
      break;
    }
  }
  QStringList words = SplitExec(exec);
  if (words.isEmpty())
    return {};
  QStringList arguments;
  bool placed = false;
  for (const QString &word : words.mid(1)) {
    if (word == QStringLiteral("%f") || word == QStringLiteral("%F") || word == QStringLiteral("%u") ||
        word == QStringLiteral("%U")) {
      arguments += files;
      placed = true;
    } else if (word.size() == 2 && word.startsWith(u'%')) {
      continue; // other field codes give nothing here
    } else {
      arguments.append(QString(word).replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
  }
  if (!placed)
    arguments += files;
  return {words.front(), arguments};
}
} // namespace

void SetShellHandler(ShellHandler handler) { Handler() = std::move(handler); }

ShellCommand ShellCommandFor(const ShellRequest &request) {
  const QString &file = request.File;
  if (file.isEmpty())
    return {};
  const QStringList parameters = QProcess::splitCommand(request.Parameters);
  if (file.compare(QStringLiteral("notepad.exe"), Qt::CaseInsensitive) == 0 ||
      file.compare(QStringLiteral("notepad"), Qt::CaseInsensitive) == 0)
    return TextEditorCommand(parameters);
  if (!IsAddress(file)) {
    const QString program = QStandardPaths::findExecutable(file);
    if (!program.isEmpty())
      return {program, parameters};
  }
  return {QStringLiteral("xdg-open"), {file}};
}

qintptr ShellExecute(QWidget *owner, const QString &operation, const QString &file, const QString &parameters,
                     const QString &directory, int showCmd) {
  const ShellRequest request{owner, operation, file, parameters, directory, showCmd};
  if (Handler()) {
    Handler()(request);
    return 33;
  }
  const ShellCommand command = ShellCommandFor(request);
  if (command.Program.isEmpty())
    return 2;
  return QProcess::startDetached(command.Program, command.Arguments, directory) ? 33 : 2;
}
