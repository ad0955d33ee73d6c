#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

MainWindow::MainWindow(bool show) {
  Application->Initialize();
  FormatSettings = FrenchSettings();
  Application->CreateForm(Form1);
  if (show) {
    RealignTree(Form1->Client());
    Form1->ShowMainForm();
    Form1->activateWindow();
    QTest::qWaitForWindowExposed(Form1);
    QTest::qWaitForWindowActive(Form1);
  }
}

MainWindow::~MainWindow() {
  delete Form1;
  Form1 = nullptr;
}

ShellRecorder::ShellRecorder() {
  SetShellHandler([this](const ShellRequest &request) { calls.append(request); });
}

ShellRecorder::~ShellRecorder() { SetShellHandler({}); }

HandlerRuns::HandlerRuns() {
  TJvCalcEdit *edits[4] = {Form1->edit_triplo, Form1->edit_afp, Form1->edit_hcg, Form1->edit_E3};
  for (int i = 0; i < 4; ++i) {
    TNotifyEvent handler = edits[i]->OnChange;
    edits[i]->OnChange = [this, i, handler](TObject *sender) {
      ++runs[i];
      handler(sender);
    };
  }
}

QList<ShownBox> CatchBoxes(const std::function<void()> &action, const QString &closeWith) {
  QList<ShownBox> boxes;
  QTimer watcher;
  watcher.setInterval(10);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
      return;
    ShownBox shown;
    shown.title = box->windowTitle();
    shown.text = box->text();
    shown.icon = int(box->icon());
    QAbstractButton *chosen = box->defaultButton();
    for (QAbstractButton *button : box->buttons()) {
      shown.buttons.append(button->text());
      if (!closeWith.isEmpty() && button->text() == closeWith)
        chosen = button;
    }
    if (box->defaultButton())
      shown.defaultButton = box->defaultButton()->text();
    boxes.append(shown);
    if (!chosen && !box->buttons().isEmpty())
      chosen = box->buttons().front();
    if (chosen)
      chosen->click();
    else
      box->close();
  });
  watcher.start();
  action();
  watcher.stop();
  return boxes;
}

TFormatSettings FrenchSettings() {
  TFormatSettings s;
  s.DecimalSeparator = u',';
  s.ThousandSeparator = QChar(0x00A0);
  s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
  s.LongTimeFormat = QStringLiteral("HH:mm:ss");
  return s;
}

TFormatSettings EnglishSettings() {
  TFormatSettings s;
  s.DecimalSeparator = u'.';
  s.ThousandSeparator = u',';
  s.ShortDateFormat = QStringLiteral("M/d/yyyy");
  s.LongTimeFormat = QStringLiteral("h:mm:ss AP");
  return s;
}

QImage GrabWindow(QWidget *window, const QString &name) {
  QImage image = window->grab().toImage();
  const QString folder = qEnvironmentVariable("TEST_PICTURES", QDir::tempPath());
  QDir().mkpath(folder);
  image.save(folder + u'/' + name + QStringLiteral(".png"));
  return image;
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor PixelAt(const QImage &grab, QWidget *window, QWidget *widget, QPoint at) {
  const QPoint p = widget->mapTo(window, at);
  const qreal ratio = grab.devicePixelRatio();
  return grab.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
}
