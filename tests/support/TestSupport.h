#pragma once
// What the window tests share: a fresh main window per test, the shell
// recorder, a catcher for modal boxes, a readable snapshot of the window,
// and pixel checks on grabs.

#include "Shell.h"
#include "SysUtils.h"
#include "Unit1.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QMessageBox;

// Builds the real main window through the application object and shows it;
// destroys it at the end of the scope.
class MainWindow {
public:
  explicit MainWindow(bool show = true);
  ~MainWindow();
  TForm1 *operator->() const { return Form1; }
  TForm1 &operator*() const { return *Form1; }
};

// Records every shell request instead of opening anything.
class ShellRecorder {
public:
  ShellRecorder();
  ~ShellRecorder();
  QList<ShellRequest> calls;
};

// A modal box as it was shown.
struct ShownBox {
  QString title;
  QString text;
  int icon = 0; // QMessageBox::Icon
  QStringList buttons;
  QString defaultButton;
};

// Runs `action`; each modal message box it opens is read, handed to
// `inspect` when given (for what ShownBox does not keep), and closed with its
// default button (or `closeWith` when it names a button).
QList<ShownBox> CatchBoxes(const std::function<void()> &action, const QString &closeWith = QString(),
                           const std::function<void(QMessageBox *)> &inspect = {});

// Counts the runs of the four edit handlers (each ends with one evaluation)
// from its making on.
class HandlerRuns {
public:
  HandlerRuns();
  int total() const { return runs[0] + runs[1] + runs[2] + runs[3]; }
  int runs[4] = {0, 0, 0, 0}; // risk, AFP, hCG, estriol
};

// Everything the user can see in the window, one entry per thing, its name
// first: "edit_afp \"2,5\"", "Track_afp 25", "panel_afp bar $000000FF shown",
// "led_afp blinking", "led_hcg on steady", "label_malfo \"Môle\" style 5 underlined",
// "title ZuZ", "focus edit_hcg". Two snapshots compared name what differs.
QStringList VisibleState(TForm1 &f);
// `state` without the entries of the things named ("title", "led_afp", ...).
QStringList Without(QStringList state, const QStringList &names);

// French and English settings, fixed for tests.
TFormatSettings FrenchSettings();
// A number written with blanks between its digit groups, as the French
// locale groups them.
QString FrenchGroups(const char *text);
TFormatSettings EnglishSettings();

// A grab of the whole window, saved under the test pictures folder as `name`.png.
QImage GrabWindow(QWidget *window, const QString &name);
// Whether two colours are within `tolerance` on each channel.
bool Near(QColor a, QColor b, int tolerance = 8);
// The colour at a point of a widget, read from a window grab.
QColor PixelAt(const QImage &grab, QWidget *window, QWidget *widget, QPoint at);
