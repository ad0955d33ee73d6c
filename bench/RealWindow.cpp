// The set-up that the benchmarks on the real window share.

#include "RealWindow.h"

#include "Unit1.h"

#include <QFile>

// Without platformFromEnvironment the offscreen platform is forced even over a set
// QT_QPA_PLATFORM; with it, only an unset or empty one is replaced.
BenchEnvironment::BenchEnvironment(bool platformFromEnvironment) {
  if (!platformFromEnvironment || qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
}

void ShowMainWindow() {
  Application->Initialize();
  Application->CreateForm(Form1);
  // Shows the window without entering the message loop, so each benchmark drives its own loop.
  Form1->ShowMainForm();
}
