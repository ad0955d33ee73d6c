#pragma once
// The desktop shell's open call: a document or web address goes to the
// desktop's opener, a named program starts with its parameters. It never goes
// through a command interpreter, starts what it opens detached and waits for
// nothing.

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

constexpr int SW_SHOW = 5;

// One request, as the caller made it. A null text stands for "none".
struct ShellRequest {
  QWidget *Owner = nullptr;
  QString Operation;
  QString File;
  QString Parameters;
  QString Directory;
  int ShowCmd = 0;
};

// The result is a handle value that callers drop; above 32 means started.
qintptr ShellExecute(QWidget *owner, const QString &operation, const QString &file, const QString &parameters,
                     const QString &directory, int showCmd);

// Test seam: every request goes to `handler` instead of the desktop while set.
using ShellHandler = std::function<void(const ShellRequest &)>;
void SetShellHandler(ShellHandler handler);

// What the Linux desktop runs for a request: the program and its arguments,
// or an empty program when there is nothing to run.
struct ShellCommand {
  QString Program;
  QStringList Arguments;
};
ShellCommand ShellCommandFor(const ShellRequest &request);
