#pragma once
// What a benchmark on the real window sets up: its environment, then the
// main window as the program makes it.

#include <QTemporaryDir>

// Qt's offscreen platform (unless `platformFromEnvironment` and
// QT_QPA_PLATFORM names another), no session bus, and a private runtime
// folder, which Qt wants; for the life of the benchmark, made before the
// application object.
class BenchEnvironment {
public:
  explicit BenchEnvironment(bool platformFromEnvironment = false);

private:
  QTemporaryDir runtime_;
};

// Creates the main window as the program does, and shows it.
void ShowMainWindow();
