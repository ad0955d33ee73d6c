#include "Dialogs.h"

#include "Application.h"
#include "Forms.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {
// Centres itself on the screen once its final size is known, as it shows.
class CentredBox : public QMessageBox {
public:
  explicit CentredBox(QWidget *parent, bool centre) : QMessageBox(parent), centre_(centre) {}

protected:
  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    if (!centre_)
      return;
    if (QScreen *screen = QGuiApplication::primaryScreen())
      move(TForm::CenteredPosition(screen->size(), frameGeometry().size(), screen->virtualGeometry().topLeft()));
  }

private:
  bool centre_;
};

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
  default: return QMessageBox::NoIcon;
  }
}
} // namespace

int MessageDlgPos(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext, int x,
                  int y) {
  Q_UNUSED(helpContext);
  const TKeyboardKeeper keyboard;
  // x and y of -1 ask for the middle of the screen.
  CentredBox box(Application->MainForm(), x < 0 || y < 0);
  box.setWindowTitle(TitleOf(type));
  box.setIcon(IconOf(type));
  box.setTextFormat(Qt::PlainText);
  box.setText(DisplayText(message));
  struct Entry {
    TMsgDlgBtn button;
    QString text;
    QMessageBox::ButtonRole role;
    int result;
  };
  const Entry entries[] = {{mbYes, QStringLiteral("&Oui"), QMessageBox::YesRole, mrYes},
                           {mbNo, QStringLiteral("&Non"), QMessageBox::NoRole, mrNo},
                           {mbOK, QStringLiteral("OK"), QMessageBox::AcceptRole, mrOk},
                           {mbCancel, QStringLiteral("Annuler"), QMessageBox::RejectRole, mrCancel}};
  QList<QPair<QAbstractButton *, int>> results;
  for (const Entry &entry : entries)
    if (buttons.testFlag(entry.button)) {
      QPushButton *button = box.addButton(entry.text, entry.role);
      results.append({button, entry.result});
      if (!box.defaultButton())
        box.setDefaultButton(button);
    }
  if (results.size() == 1)
    box.setEscapeButton(results.front().first);
  box.setWindowModality(Qt::ApplicationModal);
  if (x >= 0 && y >= 0)
    box.move(x, y);
  box.exec();
  for (const auto &entry : results)
    if (box.clickedButton() == entry.first)
      return entry.second;
  return mrCancel;
}

int MessageDlg(const QString &message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  return MessageDlgPos(message, type, buttons, helpContext, -1, -1);
}
