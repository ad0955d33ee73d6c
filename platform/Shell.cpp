// The shell's open call on Linux: the desktop's opener, a program on the
// path, or the default text editor.

#include "Shell.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace {
ShellHandler &Handler() {
  static ShellHandler handler;
  return handler;
}

// A scheme of two characters or more: "C:\..." stays a path.
bool IsAddress(const QString &file) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(file).hasMatch();
}

// The Windows program names that stand for the desktop's text editor.
bool IsNotepad(const QString &file) {
  return file.compare(QStringLiteral("notepad.exe"), Qt::CaseInsensitive) == 0 ||
         file.compare(QStringLiteral("notepad"), Qt::CaseInsensitive) == 0;
}

// A value of a desktop entry with its escapes (\s \n \t \r \\) resolved.
QString Unescaped(const QString &value) {
  QString result;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 == value.size()) {
      result.append(value[i]);
      continue;
    }
    switch (value[++i].unicode()) {
    case 's': result.append(u' '); break;
    case 'n': result.append(u'\n'); break;
    case 't': result.append(u'\t'); break;
    case 'r': result.append(u'\r'); break;
    case '\\': result.append(u'\\'); break;
    default: result.append(u'\\').append(value[i]); break;
    }
  }
  return result;
}

// Splits an Exec value by the desktop entry's own quoting rules: blanks part
// words, double quotes group them, and inside quotes a backslash takes the
// next character as it is.
QStringList SplitExec(const QString &exec) {
  QStringList words;
  QString word;
  bool quoted = false, inWord = false;
  for (qsizetype i = 0; i < exec.size(); ++i) {
    const QChar c = exec[i];
    if (quoted) {
      if (c == u'\\' && i + 1 < exec.size())
        word.append(exec[++i]);
      else if (c == u'"')
        quoted = false;
      else
        word.append(c);
    } else if (c == u'"') {
      quoted = inWord = true;
    } else if (c == u' ' || c == u'\t' || c == u'\n') {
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

// The keys of the main group of a desktop entry file.
QHash<QString, QString> DesktopEntry(const QString &path) {
  QHash<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return keys;
  bool inMainGroup = false;
  for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
      continue;
    if (line.startsWith(u'[')) {
      inMainGroup = line == QStringLiteral("[Desktop Entry]");
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (inMainGroup && equals > 0) {
      const QString key = line.left(equals).trimmed();
      if (!keys.contains(key))
        keys.insert(key, Unescaped(line.mid(equals + 1).trimmed()));
    }
  }
  return keys;
}

// The desktop's default application for plain text, with `files` in place of
// its file field codes; nothing when there is none that can start on its own.
ShellCommand TextEditorCommand(const QStringList &files) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit)
    return {};
  const QString entryName = QString::fromUtf8(query.readAllStandardOutput()).trimmed().split(u';').value(0).trimmed();
  if (entryName.isEmpty() || entryName.contains(u'/'))
    return {};
  const QString entryPath = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryName);
  if (entryPath.isEmpty())
    return {};
  const QHash<QString, QString> entry = DesktopEntry(entryPath);
  // A terminal program started detached would have no terminal to run in.
  if (entry.value(QStringLiteral("Terminal")) == QStringLiteral("true") ||
      entry.value(QStringLiteral("Hidden")) == QStringLiteral("true"))
    return {};
  const QStringList words = SplitExec(entry.value(QStringLiteral("Exec")));
  if (words.isEmpty())
    return {};
  QStringList arguments;
  bool placed = false;
  for (const QString &word : words.mid(1)) {
    if (word == QStringLiteral("%f") || word == QStringLiteral("%F") || word == QStringLiteral("%u") ||
        word == QStringLiteral("%U")) {
      if (!placed)
        arguments += files;
      placed = true;
    } else if (word.size() == 2 && word.startsWith(u'%') && word != QStringLiteral("%%")) {
      continue; // the other field codes give nothing here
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
  // The parameters are the caller's own words, split here without a shell.
  const QStringList parameters = QProcess::splitCommand(request.Parameters);
  if (IsNotepad(file))
    return TextEditorCommand(parameters);
  if (IsAddress(file))
    return {QStringLiteral("xdg-open"), {file}};
  // Only a bare name is looked up as a program on the path: a document named
  // by its path is opened, never run, even when it may be executed.
  if (!file.contains(u'/'))
    if (const QString program = QStandardPaths::findExecutable(file); !program.isEmpty())
      return {program, parameters};
  // A document named with a leading "-" must not read as an option of the
  // opener; "./" keeps it the same document.
  return {QStringLiteral("xdg-open"), {file.startsWith(u'-') ? QStringLiteral("./") + file : file}};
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
  // An argument vector, never a command line: no character of the file can
  // change what runs. Detached, so nothing waits for it.
  return QProcess::startDetached(command.Program, command.Arguments, directory) ? 33 : 2;
}
