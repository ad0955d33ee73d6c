// Fuzzes the calculator edit's parse (TextValue), format (ValueText,
// FormatFloat) and number check (TakenText) in French and English settings:
// nothing crashes, no value is ever non-finite, a parsed value formatted and
// parsed again gives the same value to two decimals, and a text that the
// check lets stand reads as the number it shows.
//
// Input: one byte choosing the settings (bit 0: English) and the mode
// (bits 1-2: 0 or 3 a text to parse, 1 a double's 8 bytes to format, 2 a
// format pattern, "|", then a text), then the mode's bytes.

#include "JvCalcEdit.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
TFormatSettings French() { return TFormatSettings::FromLocale(QLocale(QLocale::French, QLocale::France)); }

TFormatSettings English() {
  TFormatSettings s;
  s.DecimalSeparator = u'.';
  s.ThousandSeparator = u',';
  return s;
}

[[noreturn]] void Fail(const char *what, const QString &text, double value, const QString &formatted, double again) {
  std::fprintf(stderr, "%s\n  text: \"%s\"\n  value: %.17g\n  formatted: \"%s\"\n  parsed again: %.17g\n", what,
               qUtf8Printable(text), value, qUtf8Printable(formatted), again);
  std::abort();
}

// A value the edit holds: formatting it and parsing the text gives it back
// rounded to two decimals.
void CheckRoundTrip(const QString &source, double value, const TFormatSettings &settings) {
  if (!std::isfinite(value))
    Fail("non-finite value", source, value, QString(), 0);
  const QString text = TJvCalcEdit::ValueText(value, settings);
  if (value == 0.0 && !text.isEmpty())
    Fail("zero does not give the empty text", source, value, text, 0);
  const double again = TJvCalcEdit::TextValue(text, settings);
  if (!std::isfinite(again))
    Fail("non-finite value parsed from a formatted one", source, value, text, again);
  // Two decimals, and no finer than the double itself can hold.
  const double tolerance = 0.005 * (1 + 1e-9) + std::fabs(value) * 4e-16;
  if (std::fabs(again - value) > tolerance)
    Fail("formatted then parsed, not the same value to two decimals", source, value, text, again);
  // Once rounded, a value goes round unchanged. (Its text may differ: a
  // value below a half hundredth but not zero shows "0", zero shows nothing.)
  const QString second = TJvCalcEdit::ValueText(again, settings);
  if (TJvCalcEdit::TextValue(second, settings) != again)
    Fail("a rounded value does not go round unchanged", source, again, second,
         TJvCalcEdit::TextValue(second, settings));
}

// A text that the number check lets stand, typed or brought in, reads as the
// number it shows: its digits, without the blanks between them.
void CheckShownNumber(const QString &text, const TFormatSettings &settings) {
  QString plain;
  for (QChar c : text)
    if (c.category() != QChar::Separator_Space && c != settings.ThousandSeparator)
      plain.append(c);
  double shown = 0.0;
  const bool digits = std::any_of(plain.begin(), plain.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (digits && !TryTextToFloat(plain, shown, settings))
    Fail("a text let stand holds no number a double can hold", text, 0, plain, 0);
  const double read = TJvCalcEdit::TextValue(text, settings);
  if (read != shown)
    Fail("a text let stand does not read as the number it shows", text, shown, plain, read);
}

void CheckText(const QString &text, const TFormatSettings &settings) {
  const double value = TJvCalcEdit::TextValue(text, settings);
  if (TJvCalcEdit::AcceptsTyped(text, settings))
    CheckShownNumber(text, settings);
  using Source = TJvCalcEdit::TChangeSource;
  if (const std::optional<QString> taken = TJvCalcEdit::TakenText(QString(), text, Source::Other, settings))
    CheckShownNumber(*taken, settings);
  CheckRoundTrip(text, value, settings);
}

void CheckValue(double value, const TFormatSettings &settings) {
  if (!std::isfinite(value))
    return; // the edit only holds finite values: parsing never gives others
  CheckRoundTrip(QStringLiteral("(a double)"), value, settings);
  // The display format without the focus: zero shows 0.
  const QString shown = FormatFloat(QStringLiteral(",0.##"), value, settings);
  if (shown.isEmpty() || !std::isfinite(TJvCalcEdit::TextValue(shown, settings)))
    Fail("display text does not read back", shown, value, shown, 0);
}

void CheckPattern(const QString &pattern, const QString &text, const TFormatSettings &settings) {
  const double value = TJvCalcEdit::TextValue(text, settings);
  const QString formatted = FormatFloat(pattern.left(64), value, settings);
  if (!std::isfinite(TJvCalcEdit::TextValue(formatted, settings)))
    Fail("non-finite value from a formatted text", text, value, formatted, 0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  static const TFormatSettings french = French(), english = English();
  const TFormatSettings &settings = (data[0] & 1) ? english : french;
  const int mode = (data[0] >> 1) & 3;
  const auto *bytes = reinterpret_cast<const char *>(data + 1);
  const qsizetype length = qsizetype(size - 1);
  switch (mode) {
  case 1:
    if (length >= 8) {
      double value;
      std::memcpy(&value, bytes, sizeof value);
      CheckValue(value, settings);
    }
    break;
  case 2: {
    const QString all = QString::fromUtf8(bytes, length);
    const qsizetype split = all.indexOf(u'|');
    CheckPattern(all.left(split < 0 ? 0 : split), all.mid(split + 1), settings);
    break;
  }
  default: CheckText(QString::fromUtf8(bytes, length), settings); break;
  }
  return 0;
}
