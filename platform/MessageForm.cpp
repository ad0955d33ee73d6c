// The one message box: its buttons, its unbroken lines, its place, and the
// keyboard given back.

#include "MessageForm.h"

#include "Forms.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {
// Gives the keyboard back, when a modal box closes, to the window and control
// that had it, whatever the window manager does with the activation.
class KeyboardKeeper {
public:
  KeyboardKeeper() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
  ~KeyboardKeeper() {
    if (window_)
      window_->activateWindow();
    if (focus_)
      focus_->setFocus(Qt::ActiveWindowFocusReason);
  }

private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// Qt's message box wraps any line wider than its own limit, each time it
// sizes itself (as it shows and on every layout request); here a line breaks
// only where the text breaks it, so the box grows to its longest line.
class MessageForm : public QMessageBox {
public:
  MessageForm(QWidget *owner, TBoxPlace place) : QMessageBox(owner), place_(place) {}

protected:
  bool event(QEvent *event) override {
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest)
      Unwrap();
    return handled;
  }

  void showEvent(QShowEvent *event) override {
    QMessageBox::showEvent(event);
    Unwrap();
    Place();
  }

private:
  void Unwrap() {
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap())
      return;
    label->setWordWrap(false);
    layout()->activate();
    const QSize least = layout()->totalMinimumSize();
    setFixedSize(std::max(width(), least.width()), least.height());
    // The new size is final: no layout request may size the box again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
  }

  // Placed once its final size is known.
  void Place() {
    switch (place_.kind) {
    case TBoxPlace::OverOwner: adjustPosition(parentWidget()); break;
    case TBoxPlace::ScreenCentre:
      if (QScreen *screen = QGuiApplication::primaryScreen())
        move(TForm::CenteredPosition(screen->size(), frameGeometry().size(), screen->virtualGeometry().topLeft()));
      break;
    case TBoxPlace::TopLeft: move(place_.topLeft); break;
    }
  }

  TBoxPlace place_;
};
// A text as a box shows it: a lone carriage return breaks the line.
QString DisplayText(const QString &text) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(u'\r', u'\n');
  return shown;
}
} // namespace

bool ShowBox(QWidget *owner, const TBox &message) {
  const KeyboardKeeper keyboard;
  MessageForm form(owner, message.place);
  form.setWindowTitle(message.title);
  form.setIcon(message.icon);
  form.setTextFormat(Qt::PlainText);
  form.setText(DisplayText(message.text));
  QPushButton *ok = form.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  form.setDefaultButton(ok);
  form.setWindowModality(Qt::ApplicationModal);
  form.exec();
  return form.clickedButton() == ok;
}
