// ShellOpen: one call of the desktop shell's open.

#include "ShellTools.h"

#include "Shell.h"

void ShellOpen(const QString &target) {
  // An empty text still goes as an empty string, never as "none".
  const QString file = target.isNull() ? QStringLiteral("") : target;
  ShellExecute(nullptr, QStringLiteral("OPEN"), file, QString(), QString(), SW_SHOW);
}
