#pragma once
// The components of each input and result panel, looked up in the layout's
// tables by the panel's kind: which field belongs to which panel is written
// once, in the layout.

#include "InputValues.h"
#include "ProfileRules.h"
#include "Unit1.h"

struct InputPanelParts {
  TJvCaptionPanel *panel;
  TTrackBar *track;
  TJvCalcEdit *edit;
  TJvLED *lowLed;
  TJvLED *highLed; // null on the risk panel
};

InputPanelParts InputPanelOf(TForm1 &f, InputKind kind);

struct ResultPanelParts {
  TCustomLabel *diagnosis; // the `label_` line
  TJvLinkLabel *course;    // the `cat_` line
  TJvLED *led;
};

ResultPanelParts ResultPanelOf(TForm1 &f, ResultPanel panel);
