#pragma once
// Basic types shared by every component: objects, events, colours, fonts and errors.

#include <QByteArray>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;

// Colours are $00BBGGRR. A value with the top byte $FF names a system colour,
// resolved through the desktop's palette when painted.
using TColor = qint32;
constexpr TColor SystemColor(int index) { return TColor(0xFF000000u | unsigned(index)); }

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor clInfoBk = SystemColor(24);

// Resolves a colour value, system colours through the application palette.
QColor ColorToQColor(TColor color);

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFontStyles)

// A font as the layout stores it: a negative height is the character height
// in pixels, as the window library counts it.
struct TFont {
  QString Name = QStringLiteral("MS Sans Serif");
  int Height = -11;
  TFontStyles Style;
  TColor Color = clWindowText;

  QFont ToQFont() const;
  bool operator==(const TFont &) const = default;
};

// The run time's error: a message for the user.
class Exception : public std::exception {
public:
  explicit Exception(QString message);
  const QString &Message() const { return message_; }
  const char *what() const noexcept override { return utf8_.constData(); }

private:
  QString message_;
  QByteArray utf8_;
};

class EConvertError : public Exception {
public:
  using Exception::Exception;
};
