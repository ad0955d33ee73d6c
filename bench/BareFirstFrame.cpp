// The least a Qt Widgets program does to show a window of the same size with
// a slider, a line edit and a label: the yardstick for the program's start-up.

#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(627, 486);
  auto *layout = new QVBoxLayout(&window);
  layout->addWidget(new QSlider(Qt::Horizontal));
  layout->addWidget(new QLineEdit);
  layout->addWidget(new QLabel(QStringLiteral("Triprofil")));
  EndAtFirstFrame(&window, [] { QCoreApplication::quit(); });
  window.show();
  return app.exec();
}
