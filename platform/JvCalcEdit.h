#pragma once
// The calculator edit: a numeric edit whose text is the only store of its
// value, written with digit groups and at most two decimals (none that is a
// trailing zero), with a drop-down calculator.

#include "SysUtils.h"
#include "Types.h"

#include <QClipboard>
#include <QLineEdit>

#include <optional>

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

  // What brought a change of the text: a typed key (Backspace, Delete and a
  // cut by key included), or anything else: a paste, an input method, undo
  // and redo, an accessibility tool.
  enum class TChangeSource { Key, Other };
  // The text that a change from `before` to `after` leaves, or none when the
  // change is refused. A key may leave a number in the making with at most
  // two decimals, and brings no group blank. Anything else has the blanks
  // and line breaks at the two ends of what it inserted dropped, "." and ","
  // entered as the decimal separator, and may then leave a sign, digits
  // with blanks only between digits and at most one decimal separator, any
  // number of decimals; what only takes text away may also leave what its
  // key could. Either way the number must fit in a double, so that the value
  // read is always the number shown.
  static std::optional<QString> TakenText(const QString &before, const QString &after, TChangeSource source,
                                          const TFormatSettings &settings = FormatSettings);
  // Whether a typed text may stand (the rule for keys above).
  static bool AcceptsTyped(const QString &text, const TFormatSettings &settings = FormatSettings);
  // Whether a text brought in otherwise may stand (the rule for the rest).
  static bool AcceptsBrought(const QString &text, const TFormatSettings &settings = FormatSettings);
  // What a paste or an input method inserts: its two ends without blanks or
  // line breaks, "." and "," as the decimal separator.
  static QString Inserted(const QString &text, const TFormatSettings &settings = FormatSettings);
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
  void inputMethodEvent(QInputMethodEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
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
  // Whether the number check lets the line edit's text become `text`.
  bool Admits(const QString &text) const;
  void TextChanged(const QString &text);
  void UserChangedText(const QString &text);
  // Inserts the clipboard's (or the X selection's) text as a paste brings it.
  void Paste(QClipboard::Mode mode);
  void AcceptCalculator(double value);

  QString text_;
  QString shown_; // what the line edit holds, before a change is checked
  TChangeSource source_ = TChangeSource::Other;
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
