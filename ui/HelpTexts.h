#pragma once
// The short cards on the four values, shown by the help buttons of the input
// panels: nine lines joined by a lone carriage return.

#include "InputValues.h"

#include <QString>

struct HelpCard {
  QString title;
  QString text;
};

const HelpCard &HelpCardOf(InputKind kind);
