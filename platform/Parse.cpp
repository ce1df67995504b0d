/*
 * splitNumber strips the signs, a dollar sign and the separators, then checks the shape, giving
 * digit strings. parseNumber rebuilds them into plain text for a double, and parseCurrency shifts
 * them by the exponent and reads whole ten-thousandths without a double. parseDate tries M/d/y,
 * then ISO, then a time alone, and gives a UTC date-time at midnight when no time is written.
 */
#include "platform/Parse.h"

#include <QRegularExpression>
#include <cmath>

namespace vb {
namespace {

// The parts of a number kept as text, so the currency path never passes through a double.
struct Digits {
  bool negative = false;
  QString integer;   // ASCII digits only
  QString fraction;  // ASCII digits only
  int exponent = 0;  // a written "E+5" or "e-3"
};

std::optional<Digits> splitNumber(const QString& raw) {
  QString t = raw.trimmed();
  if (t.isEmpty()) return std::nullopt;
  Digits d;
  if (t.startsWith('(') && t.endsWith(')')) {
    d.negative = true;
    t = t.mid(1, t.size() - 2).trimmed();
  }
  if (t.startsWith('-')) {
    if (d.negative) return std::nullopt;
    d.negative = true;
    t = t.mid(1).trimmed();
  } else if (t.startsWith('+')) {
    t = t.mid(1).trimmed();
  }
  if (t.startsWith('$')) t = t.mid(1).trimmed();
  // A minus after the dollar sign counts only when no sign came before it, so "-$-5" fails the
  // shape check.
  if (!d.negative && t.startsWith('-')) {  // "$-5"
    d.negative = true;
    t = t.mid(1);
  }
  // ASCII digits only: \d would let other scripts' digits through to the conversions below.
  // The exponent is there because the plain number-to-text conversion writes one ("1E-05").
  static const QRegularExpression shape(
      QStringLiteral("^([0-9]{1,3}(,[0-9]{3})+|[0-9]*)(\\.([0-9]*))?([eE]([+-]?[0-9]{1,4}))?$"));
  const auto m = shape.match(t);
  if (!m.hasMatch()) return std::nullopt;
  // Separators pass only in full groups of three after one to three digits, so "1,23" fails; once
  // matched, they are dropped.
  d.integer = m.captured(1).remove(',');
  d.fraction = m.captured(4);
  // A lone "." or nothing after the signs still matches the pattern, so it is refused here.
  if (d.integer.isEmpty() && d.fraction.isEmpty()) return std::nullopt;
  if (m.hasCaptured(6)) d.exponent = m.captured(6).toInt();
  return d;
}

}  // namespace

std::optional<double> parseNumber(const QString& text) {
  const auto d = splitNumber(text);
  if (!d) return std::nullopt;
  bool ok = false;
  QString plain = (d->integer.isEmpty() ? QStringLiteral("0") : d->integer) +
                  (d->fraction.isEmpty() ? QString() : QStringLiteral(".") + d->fraction);
  if (d->exponent != 0) plain += QStringLiteral("e%1").arg(d->exponent);
  const double v = plain.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return d->negative ? -v : v;
}

std::optional<Currency> parseCurrency(const QString& text) {
  const auto d = splitNumber(text);
  if (!d) return std::nullopt;
  QString integer = d->integer;
  QString fraction = d->fraction;
  // A positive exponent moves fraction digits into the integer, padding with zeros: "1.5E3" gives
  // integer "1500" and an empty fraction.
  if (d->exponent > 0) {
    const QString f = fraction.leftJustified(d->exponent, QLatin1Char('0'));
    integer += f.left(d->exponent);
    fraction = f.mid(d->exponent);
  } else if (d->exponent < 0) {
    const QString w = integer.rightJustified(-d->exponent, QLatin1Char('0'));
    fraction = w.right(-d->exponent) + fraction;
    integer = w.left(w.size() + d->exponent);
  }
  while (integer.startsWith(QLatin1Char('0'))) integer.remove(0, 1);
  // The range of a 64-bit count of ten-thousandths: 922,337,203,685,477.5807 (.5808 below zero).
  if (integer.size() > 15) return std::nullopt;
  // With at most 15 integer digits, the product with Scale plus four fraction digits stays within
  // 64 bits, so it cannot wrap before the limit check.
  const quint64 units = integer.isEmpty() ? 0 : integer.toULongLong();
  quint64 ticks = units * Currency::Scale + (fraction + QStringLiteral("0000")).left(4).toULongLong();
  if (fraction.size() > 4 && fraction.at(4) >= QLatin1Char('5')) ticks += 1;  // half away from zero
  // A negative may reach 2^63 ticks, one more than a positive, and 0 - ticks wraps that to the
  // minimum.
  const quint64 limit = d->negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
  if (ticks > limit) return std::nullopt;
  return Currency::fromTicks(d->negative ? static_cast<std::int64_t>(0 - ticks)
                                         : static_cast<std::int64_t>(ticks));
}

std::optional<QDateTime> parseDate(const QString& text) {
  static const QString time = QStringLiteral(
      "([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*([AaPp][Mm])?");
  static const QRegularExpression us(QStringLiteral(
      "^([0-9]{1,2})/([0-9]{1,2})/([0-9]{2}|[0-9]{4})(?:\\s+%1)?$").arg(time));
  static const QRegularExpression iso(QStringLiteral(
      "^([0-9]{4})-([0-9]{2})-([0-9]{2})(?:[ T]%1)?$").arg(time));
  static const QRegularExpression timeOnly(QStringLiteral("^%1$").arg(time));
  const QString t = text.trimmed();
  int year = 0, month = 0, day = 0;
  QRegularExpressionMatch m = us.match(t);
  // timeAt is the first time capture, which is 4 after either date form's three date groups and 1
  // for a time alone.
  int timeAt = 4;
  if (m.hasMatch()) {
    month = m.captured(1).toInt();
    day = m.captured(2).toInt();
    year = m.captured(3).toInt();
    // A two-digit year below 30 falls in the 2000s and any other in the 1900s: "5/1/29" is 2029,
    // "5/1/30" is 1930.
    if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;  // the original's window
  } else if ((m = iso.match(t)).hasMatch()) {
    year = m.captured(1).toInt();
    month = m.captured(2).toInt();
    day = m.captured(3).toInt();
  } else if ((m = timeOnly.match(t)).hasMatch()) {
    // A time alone is that time on day 0 of the original's date serial.
    year = 1899;
    month = 12;
    day = 30;
    timeAt = 1;
  } else {
    return std::nullopt;
  }
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  QTime clock(0, 0);
  if (!m.captured(timeAt).isEmpty()) {
    int h = m.captured(timeAt).toInt();
    const int min = m.captured(timeAt + 1).toInt();
    const int sec = m.captured(timeAt + 2).isEmpty() ? 0 : m.captured(timeAt + 2).toInt();
    const QString ampm = m.captured(timeAt + 3).toUpper();
    // With AM or PM the hour must be 1 to 12, and 12 AM becomes 0, so "12:30 AM" is 00:30.
    if (!ampm.isEmpty()) {
      if (h < 1 || h > 12) return std::nullopt;
      if (ampm == QLatin1String("PM") && h != 12) h += 12;
      if (ampm == QLatin1String("AM") && h == 12) h = 0;
    }
    clock = QTime(h, min, sec);
    if (!clock.isValid()) return std::nullopt;
  }
  return QDateTime(date, clock, Qt::UTC);
}

}  // namespace vb
