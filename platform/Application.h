#pragma once
// The application object: start-up, the main form, the message loop, the
// message box, and the error box in which it reports an error that escapes a
// handler.

#include "Types.h"

#include <QPointer>
#include <QWidget>

class TForm;

// Message box flags, as the desktop's message box takes them: the program's
// boxes all have the one OK button, so only the icon varies.
constexpr int MB_OK = 0x0;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;

// Each form class of the program gives its own layout.
template <class T> void LoadLayout(T &form);

class TApplication {
public:
  // Errors that escape a handler show in this application's error box.
  TApplication();

  // Sets up fonts, style, translations and format settings.
  void Initialize();

  // Makes a form, stores it in reference, and builds it from its layout. The
  // first form made becomes the main form.
  template <class T> void CreateForm(T *&reference) {
    reference = new T();
    if (!mainForm_)
      mainForm_ = reference;
    try {
      LoadLayout(*reference);
    } catch (...) {
      delete reference;
      reference = nullptr;
      throw;
    }
  }

  // Shows the main form and runs the message loop until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // A box with one OK button; however it is closed, the result is IDOK.
  int MessageBox(const QString &text, const QString &caption, int flags);

  QString Title() const;
  void SetTitle(const QString &title) { title_ = title; }
  QWidget *MainForm() const { return mainForm_; }
  bool Minimized() const;

  // The default handling of an error that escapes a handler: the error box.
  void ShowException(const std::exception &error);

private:
  QPointer<QWidget> mainForm_;
  QString title_;
  bool terminated_ = false;
};

extern TApplication *const Application;

// The default title: the file name without folder, cut at its first full
// stop, in lower case but for its first character, which is upper case.
QString TitleFromProgramPath(const QString &path);

// An error message as the error box shows it: a full stop is added when the
// last character sorts after ".".
QString WithFullStop(const QString &message);

// The program's entry: starts the toolkit with the program's name only, so
// that none of the toolkit's own command-line options (style, style sheet,
// layout direction, ...) reaches it, then runs `startUp`. An error before the
// message loop runs is written to standard error and gives exit status 1.
int RunProgram(int argc, char *argv[], const std::function<void()> &startUp);
