// Run-time services: format settings, numbers, file dates and date-time text.

#include "SysUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// Holds the built-in defaults ('.', ',' and the C locale) until GetFormatSettings replaces them;
// every call that leaves out its settings argument reads it at that moment.
TFormatSettings FormatSettings;

namespace {
// Drops the time-zone field of a time pattern, the long time shows none,
// with what only frames it: the blanks before it, brackets round it, a comma
// before it. Quoted text stays as it is.
QString WithoutTimeZone(const QString &pattern) {
  // Example: "HH:mm:ss (t)" reaches the t with "HH:mm:ss (", finds the ")" after it, drops both
  // brackets and the blank and gives "HH:mm:ss"; "HH:mm:ss, t" loses its blank and comma the same
  // way.
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // The quote itself is copied too, so a t between quotes stays as text.
    if (c == u'\'')
      quoted = !quoted;
    if (quoted || c != u't') {
      result.append(c);
      continue;
    }
    while (i + 1 < pattern.size() && pattern[i + 1] == u't')
      ++i;
    const auto chopBlanks = [&result] {
      while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    };
    chopBlanks();
    // The opening bracket goes only when its own closing one follows, blanks allowed between;
    // otherwise it stays.
    if (!result.isEmpty() && (result.back() == u'(' || result.back() == u'[')) {
      const QChar close = result.back() == u'(' ? u')' : u']';
      qsizetype next = i + 1;
      while (next < pattern.size() && pattern[next].isSpace())
        ++next;
      if (next < pattern.size() && pattern[next] == close) {
        result.chop(1);
        chopBlanks();
        i = next;
      }
    }
    if (!result.isEmpty() && result.back() == u',')
      result.chop(1);
  }
  // A zone field at the start of the pattern leaves the blank after it at the front.
  return result.trimmed();
}
} // namespace

TFormatSettings TFormatSettings::FromLocale(const QLocale &locale) {
  TFormatSettings settings;
  const QString decimal = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  // Only the first character is kept; an empty text falls back to '.', and to a blank for the
  // group separator.
  settings.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.front();
  settings.ThousandSeparator = group.isEmpty() ? QChar(u' ') : group.front();
  settings.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
  settings.LongTimeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
  settings.Locale = locale;
  return settings;
}

void GetFormatSettings() { FormatSettings = TFormatSettings::FromLocale(QLocale::system()); }

// The pattern is only counted: each "0" and "#", and any "," before the point. Example: ",0.##"
// with 1234.5678 has no fixed decimals, at most two and at least one integer digit. The digits
// 12345678… have the point after four, so the seventh digit, 7, rounds "123456" up to "123457",
// giving "1,234.57".
QString FormatFloat(const QString &format, double value, const TFormatSettings &settings) {
  if (std::isnan(value))
    return QStringLiteral("NAN");
  if (std::isinf(value))
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

  const qsizetype point = format.indexOf(u'.');
  const QString integerPart = point < 0 ? format : format.left(point);
  const QString decimalPart = point < 0 ? QString() : format.mid(point + 1);
  const bool grouped = integerPart.contains(u',');
  const int minDecimals = int(decimalPart.count(u'0'));
  const int maxDecimals = minDecimals + int(decimalPart.count(u'#'));
  const int minIntegers = std::max<int>(1, int(integerPart.count(u'0')));

  // 18 significant digits of the value: d.ddddddddddddddddde±x.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
  std::string digits;
  for (const char *p = buffer; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9')
      digits.push_back(*p);
  // The exponent plus one counts the integer digits. For example, 0.05 prints as 5.0…e-02, which
  // gives -1 and two leading zeros below.
  int pointAt = std::atoi(std::strchr(buffer, 'e') + 1) + 1; // digits before the point

  // Pad so that every integer digit and every kept decimal exists.
  if (pointAt <= 0) {
    digits.insert(0, std::size_t(1 - pointAt), '0');
    pointAt = 1;
  }
  const int keep = pointAt + maxDecimals;
  if (int(digits.size()) < keep + 1)
    digits.append(std::size_t(keep + 1 - int(digits.size())), '0');
  // Half away from zero at the last kept decimal.
  const bool up = digits[std::size_t(keep)] >= '5';
  digits.resize(std::size_t(keep));
  if (up) {
    int i = keep - 1;
    for (; i >= 0; --i) {
      if (digits[std::size_t(i)] == '9') {
        digits[std::size_t(i)] = '0';
      } else {
        ++digits[std::size_t(i)];
        break;
      }
    }
    // Here the carry runs past the first digit. For example, 9.996 with "0.##" turns "999" into
    // "000" and gains a leading 1 and an integer digit, printing "10".
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++pointAt;
    }
  }
  std::string integers = digits.substr(0, std::size_t(pointAt));
  std::string decimals = digits.substr(std::size_t(pointAt));
  while (integers.size() > 1 && integers.front() == '0')
    integers.erase(integers.begin());
  while (int(integers.size()) < minIntegers)
    integers.insert(integers.begin(), '0');
  // Trailing zeros go down to the count of "0"s: "0.00" keeps 1.50, "0.##" gives 1.5.
  while (int(decimals.size()) > minDecimals && !decimals.empty() && decimals.back() == '0')
    decimals.pop_back();

  QString text;
  // A value that rounds to nothing prints unsigned: -0.001 under "0.##" gives "0".
  const bool zero =
      integers.find_first_not_of('0') == std::string::npos && decimals.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !zero)
    text.append(u'-');
  for (std::size_t i = 0; i < integers.size(); ++i) {
    // A separator goes before each digit that starts a group of three counted from the right, so
    // 1234567 gives 1,234,567.
    if (grouped && i > 0 && (integers.size() - i) % 3 == 0)
      text.append(settings.ThousandSeparator);
    text.append(QChar(integers[i]));
  }
  if (!decimals.empty()) {
    text.append(settings.DecimalSeparator);
    text.append(QString::fromLatin1(decimals.data(), qsizetype(decimals.size())));
  }
  return text;
}

bool TryTextToFloat(const QString &text, double &value, const TFormatSettings &settings) {
  // Optional sign, digits, at most one decimal separator, at least one digit.
  std::string plain;
  plain.reserve(std::size_t(text.size()));
  bool seenDigit = false, seenPoint = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // A sign counts only as the first character, so "+-5" and "5-" fail.
    if ((c == u'+' || c == u'-') && i == 0) {
      plain.push_back(char(c.unicode()));
    } else if (c >= u'0' && c <= u'9') {
      plain.push_back(char(c.unicode()));
      seenDigit = true;
    } else if (c == settings.DecimalSeparator && !seenPoint) {
      plain.push_back('.');
      seenPoint = true;
    } else {
      return false;
    }
  }
  if (!seenDigit)
    return false;
  // from_chars reads "." whatever the C library's locale: a desktop in a
  // locale with a decimal comma would make strtod stop at the point.
  const char *first = plain.c_str(), *last = first + plain.size();
  if (*first == '+')
    ++first;
  double result = 0.0;
  const auto [end, error] = std::from_chars(first, last, result);
  if (error == std::errc::result_out_of_range) {
    // Too small for a double reads as zero; too large is no number.
    const bool tiny = plain.find_first_of("123456789") > plain.find('.');
    if (!tiny)
      return false;
    result = plain.front() == '-' ? -0.0 : 0.0;
  } else if (error != std::errc() || end != last) {
    return false;
  }
  value = result;
  return true;
}

QString StringReplaceAll(const QString &text, const QString &from, const QString &to) {
  QString result = text;
  return result.replace(from, to);
}

// Rounding follows the current mode, which by default sends a half to even: 2.5 gives 2, 3.5 gives
// 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

QString ProgramFilePath() { return QCoreApplication::applicationFilePath(); }

// The fields are read as they stand, without any zone conversion. The seconds are halved, so
// 10:30:45 packs as 10:30:44. Years from 2044 set the top bit and give a negative result, and only
// -1 marks failure.
int DateTimeToFileDate(const QDateTime &local) {
  const QDate d = local.date();
  const QTime t = local.time();
  if (!d.isValid() || d.year() < 1980 || d.year() > 2107)
    return -1;
  const unsigned date = unsigned((d.year() - 1980) << 9 | d.month() << 5 | d.day());
  const unsigned time = unsigned(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
  return int(date << 16 | time);
}

int FileAge(const QString &path) {
  const QFileInfo info(path);
  if (!info.exists())
    return -1;
  const QDateTime utc = info.lastModified().toUTC();
  if (!utc.isValid())
    return -1;
  // The offset in force now, as the desktop converts file times.
  const int offset = QDateTime::currentDateTime().offsetFromUtc();
  const QDateTime shifted = utc.addSecs(offset);
  // The shifted fields are rebuilt as UTC so that DateTimeToFileDate packs them unchanged.
  return DateTimeToFileDate(QDateTime(shifted.date(), shifted.time(), Qt::UTC));
}

QDateTime FileDateToDateTime(int fileDate) {
  const auto packed = unsigned(fileDate);
  const unsigned date = packed >> 16, time = packed & 0xFFFFu;
  // Month 0 or 13 to 15, day 0 or seconds of 60 and above make these invalid; -1 unpacks to month
  // 15 and raises.
  const QDate d(int(date >> 9) + 1980, int((date >> 5) & 0xF), int(date & 0x1F));
  const QTime t(int(time >> 11), int((time >> 5) & 0x3F), int(time & 0x1F) * 2);
  if (!d.isValid() || !t.isValid())
    throw EConvertError(QStringLiteral("Argument incorrect pour l'encodage de date"));
  // Held as plain fields: no time zone may move them.
  return QDateTime(d, t, Qt::UTC);
}

// The whole time is compared, so 00:00:00.500 still shows a time.
QString DateTimeToStr(const QDateTime &value, const TFormatSettings &settings) {
  QString text = settings.Locale.toString(value.date(), settings.ShortDateFormat);
  if (value.time() != QTime(0, 0))
    text += u' ' + settings.Locale.toString(value.time(), settings.LongTimeFormat);
  return text;
}
