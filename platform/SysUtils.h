#pragma once
// Run-time services: the locale's format settings, number formatting and
// parsing, the program file and its date, date-time text.

#include "Types.h"

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

struct TFormatSettings {
  QChar DecimalSeparator = u'.';
  QChar ThousandSeparator = u',';
  QString ShortDateFormat = QStringLiteral("dd/MM/yyyy"); // QDate pattern
  QString LongTimeFormat = QStringLiteral("HH:mm:ss");    // QTime pattern, seconds, no zone
  QLocale Locale = QLocale::c();                          // names in dates and times: months, days, AM and PM

  static TFormatSettings FromLocale(const QLocale &locale);
};

// The settings in force: read once from the user's locale at start-up (a
// running program is told of no change of the regional settings).
extern TFormatSettings FormatSettings;
void GetFormatSettings();

// Formats a number by a pattern such as ",0.##": "," groups the integer
// digits by three, each "0" after "." is a decimal always shown and each "#"
// one shown when not zero. Rounds half away from zero on the value's 18
// significant digits.
QString FormatFloat(const QString &format, double value, const TFormatSettings &settings = FormatSettings);

// Converts "[+|-]digits[sep digits]" with the settings' decimal separator;
// false when the text is not such a number or too large for a double.
bool TryTextToFloat(const QString &text, double &value, const TFormatSettings &settings = FormatSettings);

// Every occurrence of `from` in `text` replaced by `to`.
QString StringReplaceAll(const QString &text, const QString &from, const QString &to);

// Rounds to the nearest integer, an exact half to the even neighbour.
double RoundHalfEven(double value);

// The full path of the running program's own file.
QString ProgramFilePath();

// The last-write time of a file in local time, with the offset from UTC in
// force now, packed as a DOS date and time (two-second steps, years 1980 to
// 2107); -1 when it can't be read or lies outside those years.
int FileAge(const QString &path);
// Packs a local date and time; -1 outside 1980 to 2107.
int DateTimeToFileDate(const QDateTime &local);
// Unpacks a DOS date and time; raises EConvertError for one that holds no
// valid date.
QDateTime FileDateToDateTime(int fileDate);

// The short date, then, unless the time is 00:00:00, a blank and the long time.
QString DateTimeToStr(const QDateTime &value, const TFormatSettings &settings = FormatSettings);
