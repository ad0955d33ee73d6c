// The help menu: the maker's help page, the ideas box and the about box.

#include "Unit1.h"

#include "Dialogs.h"
#include "HelpMenu.h"
#include "Shell.h"
#include "SysUtils.h"

QString HelpMenu::HelpAddress() {
  return QStringLiteral("http://" TRIPROFIL_HELP_HOST "/spip/spip.php?page=recherche&recherche=triprofil");
}

QString HelpMenu::AboutText(const QDateTime &programDate) {
  return kAboutFirstLine + QStringLiteral("\r\r") + kAboutDateLabel + DateTimeToStr(programDate);
}

void TForm1::Aide1Click(TObject *) {
  ShellExecute(Handle(), QStringLiteral("OPEN"), HelpMenu::HelpAddress(), QString(), QString(), SW_SHOW);
}

void TForm1::Ides1Click(TObject *) {
  ShellExecute(Handle(), QStringLiteral("OPEN"), HelpMenu::kIdeasProgram, HelpMenu::kIdeasFile, QString(), SW_SHOW);
}

void TForm1::Apropos1Click(TObject *) {
  // Read afresh on every click: the file's date and the format settings.
  const QDateTime programDate = FileDateToDateTime(FileAge(ProgramFilePath()));
  MessageDlgPos(HelpMenu::AboutText(programDate), mtInformation, mbOK, 0, -1, -1);
}
