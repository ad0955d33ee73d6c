// Colours, fonts and the run time's error.

#include "Types.h"

#include <QApplication>
#include <QPalette>

// A top byte of $FF picks a palette role by the low byte, and any index not listed gives the
// window colour. Other values split as $00BBGGRR with the top byte ignored: clRed, 0x0000FF, gives
// red 255.
QColor ColorToQColor(TColor color) {
  const auto value = quint32(color);
  if ((value & 0xFF000000u) == 0xFF000000u) {
    const QPalette palette = QApplication::palette();
    switch (value & 0xFFu) {
    case 2: return palette.color(QPalette::Active, QPalette::Highlight);
    case 5: return palette.color(QPalette::Base);
    case 8: return palette.color(QPalette::WindowText);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 16: return palette.color(QPalette::Dark);
    case 20: return palette.color(QPalette::Light);
    case 24: return palette.color(QPalette::ToolTipBase);
    default: return palette.color(QPalette::Window);
    }
  }
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont TFont::ToQFont() const {
  QFont font(Name);
  // A negative height gives its magnitude in pixels; zero gives 11 pixels.
  font.setPixelSize(Height < 0 ? -Height : (Height > 0 ? Height : 11));
  font.setBold(Style.testFlag(fsBold));
  font.setItalic(Style.testFlag(fsItalic));
  font.setUnderline(Style.testFlag(fsUnderline));
  font.setStrikeOut(Style.testFlag(fsStrikeOut));
  return font;
}

// message_ is declared before utf8_, so it is set first and utf8_ reads it after the move. The
// bytes held keep what() valid for the exception's life.
Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
