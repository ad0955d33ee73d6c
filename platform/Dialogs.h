#pragma once
// The modal message dialog with its French titles and buttons.

#include <QFlags>
#include <QString>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
// The program's dialogs all have the one OK button.
enum TMsgDlgBtn { mbOK = 0x4 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

constexpr int mrOk = 1;
constexpr int mrCancel = 2;

// Shows the dialog modally over the main window and returns mrOk when its
// OK button closed it, or mrCancel when it was closed otherwise; x and y of
// -1 centre it on the screen.
int MessageDlgPos(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x, int y);
int MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
