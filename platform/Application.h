#pragma once
// The application object: start-up, the main form, the message loop, message
// boxes, and the one guard that turns an error escaping a handler into the
// error box.

#include "Types.h"

#include <QPointer>
#include <QWidget>

class TForm;

// Message box flags, as the desktop's message box takes them.
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Each form class of the program gives its own layout.
template <class T> void LoadLayout(T &form);

class TApplication {
public:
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

// Gives the keyboard back, when a modal box closes, to the window and control
// that had it, whatever the window manager does with the activation.
class TKeyboardKeeper {
public:
  TKeyboardKeeper();
  ~TKeyboardKeeper();

private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

// The default title: the file name without folder, cut at its first full
// stop, in lower case but for its first character, which is upper case.
QString TitleFromProgramPath(const QString &path);

// An error message as the error box shows it: a full stop is added when the
// last character sorts after ".".
QString WithFullStop(const QString &message);

// Shows a text of the program in a message box: a lone carriage return
// breaks the line.
QString DisplayText(const QString &text);

// Runs a handler that the user's action started; an error escaping it shows
// the error box and the program goes on.
template <class F> void Guard(F &&handler) {
  try {
    handler();
  } catch (const std::exception &error) {
    Application->ShowException(error);
  }
}

// The program's entry around start-up: an error before the message loop runs
// is written to standard error and gives exit status 1.
int RunProgram(const std::function<void()> &startUp);
