#pragma once
// The program's pictures, drawn at start-up.

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Three upright tubes of falling height, left to right in the given colours,
// outlined in green.
QPixmap TubesPicture(int size, QColor left, QColor middle, QColor right);
// The window and program icon: yellow, cyan and magenta tubes, drawn at a
// size, and the icon of the sizes the window uses.
QPixmap ProgramPicture(int size);
QIcon ProgramIcon();
// A test tube with red liquid beside a gauge, a document and a clock.
QPixmap RiskPicture(int size);
QPixmap OpenBookPicture(int size);
QPixmap BulbPicture(int size);
QPixmap DoorPicture(int size);
QPixmap HeadPicture(int size);
QPixmap FlagPicture(int size);
