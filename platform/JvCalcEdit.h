#pragma once
// The calculator edit: a numeric edit whose text is the only store of its
// value, written with digit groups and at most two decimals (none that is a
// trailing zero), with a drop-down calculator.

#include "SysUtils.h"
#include "Types.h"

#include <QLineEdit>

class QToolButton;
class TJvCalculatorPopup;

class TJvCalcEdit : public QLineEdit {
public:
  explicit TJvCalcEdit(QWidget *parent);
  ~TJvCalcEdit() override;

  // The text as the user and the code left it (not what is shown without
  // the focus).
  QString Text() const { return text_; }
  // Parses the current text; empty or unreadable reads 0. The value read is
  // remembered: Escape goes back to it.
  double Value();
  // Stores the value and sets the text to it formatted; runs OnChange when
  // the text changes.
  void SetValue(double value);

  int DecimalPlaces() const { return decimalPlaces_; }
  QString DisplayFormat() const { return displayFormat_; }
  int ButtonWidth() const { return 21; }

  // The text a value gives (empty for zero), and the value a text reads as
  // (0 for a number too large for a double, never an infinity).
  static QString ValueText(double value, const TFormatSettings &settings = FormatSettings);
  static double TextValue(const QString &text, const TFormatSettings &settings = FormatSettings);
  // Whether a typed text may stand: a number in the making with at most
  // two decimals.
  static bool AcceptsTyped(const QString &text, const TFormatSettings &settings = FormatSettings);
  // A text with "." and "," as the decimal separator, each where it is not
  // the thousands separator.
  static QString WithDecimalSeparator(QString text, const TFormatSettings &settings = FormatSettings);

  // Opens the calculator under the edit, starting from the current value.
  void DropDown();
  TJvCalculatorPopup *Calculator() const { return popup_; }
  QToolButton *DropDownButton() const { return button_; }

  TNotifyEvent OnChange;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dragMoveEvent(QDragMoveEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  // Shows the text instead of the display, left-aligned, for the user to edit.
  void StartEditing();
  void ShowText(const QString &shown);
  void ShowDisplay();
  void UserChangedText(const QString &text);
  void AcceptCalculator(double value);

  QString text_;
  double lastValue_ = 0.0;
  bool showing_ = false; // a change of the shown text made by the edit itself
  bool editing_ = false; // with the focus: the text shows, left-aligned
  int decimalPlaces_ = 2;
  QString displayFormat_ = QStringLiteral(",0.##");
  QToolButton *button_;
  TJvCalculatorPopup *popup_ = nullptr;
};

// The drop-down calculator: digits, decimal separator, + − × ÷, =, clear and
// back. "=" or Enter gives the result to the edit; Escape leaves it.
class TJvCalculatorPopup : public QWidget {
public:
  explicit TJvCalculatorPopup(QWidget *parent);

  void Start(double value);
  QString Display() const;
  // Presses a key of the calculator: "0".."9", ",", "+", "-", "*", "/",
  // "=", "C", "<" (back).
  void Press(QChar key);

  std::function<void(double)> OnAccept;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void Apply();
  void ShowNumber(double value);
  void Accept();

  QString entry_;
  double accumulator_ = 0;
  QChar pending_;
  bool fresh_ = true;
  bool error_ = false;
  class QLabel *display_;
};
