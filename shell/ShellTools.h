#pragma once

#include <QString>

// Opens a web address or document through the desktop shell, with no owner
// window; the outcome is not looked at.
void ShellOpen(const QString &target);
