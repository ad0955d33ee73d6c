// The message dialog: its French titles and buttons, shown as the one
// message box.

#include "Dialogs.h"

#include "Application.h"
#include "MessageForm.h"

namespace {
// Each type has a fixed title; mtCustom falls back to the application's title.
QString TitleOf(TMsgDlgType type) {
  switch (type) {
  case mtWarning: return QStringLiteral("Avertissement");
  case mtError: return QStringLiteral("Erreur");
  case mtInformation: return QStringLiteral("Informations");
  case mtConfirmation: return QStringLiteral("Confirmation");
  default: return Application->Title();
  }
}

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
  case mtWarning: return QMessageBox::Warning;
  case mtError: return QMessageBox::Critical;
  case mtInformation: return QMessageBox::Information;
  case mtConfirmation: return QMessageBox::Question;
  // mtCustom shows no icon.
  default: return QMessageBox::NoIcon;
  }
}
} // namespace

int MessageDlgPos(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x, int y) {
  // Button set and help context are ignored: the box always has its one OK button.
  Q_UNUSED(buttons);
  Q_UNUSED(helpContext);
  TBox box;
  box.title = TitleOf(type);
  box.icon = IconOf(type);
  box.text = message;
  // x and y of -1 ask for the middle of the screen.
  box.place = x < 0 || y < 0 ? TBoxPlace{TBoxPlace::ScreenCentre, {}} : TBoxPlace{TBoxPlace::TopLeft, QPoint(x, y)};
  // ShowBox's result maps true to mrOk and anything else to mrCancel.
  return ShowBox(Application->MainForm(), box) ? mrOk : mrCancel;
}

int MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  // Passing -1 for x and y selects the screen-centred placement in MessageDlgPos.
  return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}
