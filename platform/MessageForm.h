#pragma once
// The one message box of the program: the application's message box, its
// error box and the message dialog all show through it, so every box has
// the same look. A lone carriage return breaks a line, and lines break
// nowhere else.

#include <QMessageBox>
#include <QPoint>
#include <QString>

class QWidget;

// Where a box shows: over its owner, centred on the primary screen, or with
// its top-left corner at a given point.
struct TBoxPlace {
  enum Kind { OverOwner, ScreenCentre, TopLeft } kind = OverOwner;
  QPoint topLeft;
};

struct TBox {
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  TBoxPlace place;
};

// Shows the box, with its one default button "OK", modally over `owner`, and
// tells whether that button closed it. When it closes, the window and the
// control that had the keyboard have it again.
bool ShowBox(QWidget *owner, const TBox &box);
