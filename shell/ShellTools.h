#pragma once
// The shell-open routine of the reference documents and of the malformations
// line.

#include <QString>

// Opens a web address or document through the desktop shell, with no owner
// window; the outcome is not looked at.
void ShellOpen(const QString &target);
