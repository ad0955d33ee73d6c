#pragma once
// The fixed texts of the help menu.

#include <QDateTime>
#include <QString>

namespace HelpMenu {
// The maker's search page for this program.
QString HelpAddress();
inline const QString kIdeasProgram = QStringLiteral("notepad.exe");
inline const QString kIdeasFile = QStringLiteral("triprofil.txt");
inline const QString kAboutFirstLine =
    QStringLiteral("Aide à la mémorisation de profils sérologiques à risque par l'utilisation du Triplo-Test");
inline const QString kAboutDateLabel = QStringLiteral("Dernière compilation : ");

// The about text for the program file's date.
QString AboutText(const QDateTime &programDate);
} // namespace HelpMenu
