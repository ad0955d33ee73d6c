#pragma once
// The one message box of the program: the application's message box, its
// error box and the message dialog all show through it, so every box has
// the same look. A lone carriage return breaks a line, and lines break
// nowhere else.

#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QString>

class QWidget;

// The buttons a box can carry, with the French desktop's texts.
enum class TBoxButton { Yes, No, Ok, Cancel };

struct TBoxChoice {
  TBoxButton button;
  int result; // what the box returns when this button closes it
};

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
  QList<TBoxChoice> choices; // in order; the first is the default button
  int closedResult = 0;      // when closed without a button
  TBoxPlace place;
};

// Shows the box modally over `owner` and returns the result of the button
// that closed it. When it closes, the window and the control that had the
// keyboard have it again.
int ShowBox(QWidget *owner, const TBox &box);
