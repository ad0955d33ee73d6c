// The program's start-up in a process of its own, with one scripted way of
// ending it, so that a test can see the process end and its exit status.
//   quit_probe ctrl+q | menu | close | form-error

#include "Unit1.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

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
  QApplication app(argc, argv);
  const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  QTimer::singleShot(20000, [] { std::_Exit(3); }); // never hang a test run
  if (how == QStringLiteral("form-error"))
    return RunProgram([] {
      Application->Initialize();
      Application->CreateForm(BrokenForm);
      Application->Run();
    });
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
    }
  });
  return RunProgram([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
