// The program's start-up in a process of its own, with one scripted way of
// ending it, so that a test can see the process end and its exit status.
//   quit_probe ctrl+q | menu | close | form-error
//   quit_probe options <more arguments>   tells what the toolkit took of them

#include "Unit1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// A form whose layout cannot be read.
class TBrokenForm : public TForm {};
TBrokenForm *BrokenForm = nullptr;
} // namespace

template <> void LoadLayout<TBrokenForm>(TBrokenForm &) {
  throw Exception(QStringLiteral("Ressource TFORM1 introuvable"));
}

int main(int argc, char *argv[]) {
  const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  if (how == QStringLiteral("form-error"))
    return RunProgram(argc, argv, [] {
      Application->Initialize();
      Application->CreateForm(BrokenForm);
      Application->Run();
    });
  return RunProgram(argc, argv, [how] {
    QTimer::singleShot(20000, [] { std::_Exit(3); }); // never hang a test run
    QTimer::singleShot(0, [how] {
      // Keys reach the window's shortcuts only once it is active.
      if (!QTest::qWaitForWindowActive(Form1))
        std::_Exit(4);
      if (how == QStringLiteral("ctrl+q")) {
        Form1->edit_hcg->setFocus();
        QTest::keyClick(Form1->edit_hcg, Qt::Key_Q, Qt::ControlModifier);
      } else if (how == QStringLiteral("menu")) {
        QTest::keyClick(Form1, Qt::Key_F, Qt::AltModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
          std::_Exit(5);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Q);
      } else if (how == QStringLiteral("close")) {
        Form1->close();
      } else if (how == QStringLiteral("options")) {
        // What the toolkit made of the rest of the command line.
        std::printf("direction %s\nstyle sheet \"%s\"\n",
                    QApplication::layoutDirection() == Qt::RightToLeft ? "right-to-left" : "left-to-right",
                    qUtf8Printable(qApp->styleSheet()));
        std::fflush(stdout);
        Application->Terminate();
      }
    });
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
