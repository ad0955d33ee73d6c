#pragma once
// The modal message dialog with its French titles and buttons.

#include <QFlags>
#include <QString>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8 };
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Shows the dialog modally over the main window and returns the button
// chosen, or mrCancel when it was closed otherwise; x and y of -1 centre it
// on the screen.
int MessageDlgPos(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x, int y);
int MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
