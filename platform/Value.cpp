#include "platform/Value.h"

#include "platform/Parse.h"
#include "platform/VbError.h"

#include <QLocale>
#include <cmath>
#include <cstdlib>

namespace vb {
namespace {

// Day 0 of the serial; toText also uses it to spot a value that holds only a time.
const QDate kOleEpoch(1899, 12, 30);

[[noreturn]] void nullUse() { raiseInvalidUseOfNull(); }
[[noreturn]] void mismatch() { raise(err::TypeMismatch, QStringLiteral("Type mismatch")); }

// The original's date serial: whole days since 12/30/1899, the time as a fraction of a day
// that counts away from zero (-1.25 is 12/29/1899 6:00 AM).
double dateToOle(const QDateTime& d) {
  // 12/29/1899 6:00 AM: days is -1 and time is 0.25, so the time is subtracted and gives -1.25.
  const double days = static_cast<double>(kOleEpoch.daysTo(d.date()));
  const double time = d.time().msecsSinceStartOfDay() / 86400000.0;
  return days < 0 ? days - time : days + time;
}

QDateTime oleToDate(double v) {
  // 1/1/100 to 12/31/9999, the original's range of dates.
  if (!(v > -657435.0 && v < 2958466.0)) raiseOverflow();
  // trunc goes toward zero, so -1.25 gives -1 days and a fraction of 0.25, which is 21600000 ms,
  // 6:00 AM, added forward from the day's midnight.
  const double days = std::trunc(v);
  const qint64 ms = std::llround(std::fabs(v - days) * 86400000.0);
  return QDateTime(kOleEpoch.addDays(static_cast<qint64>(days)), QTime(0, 0), Qt::UTC).addMSecs(ms);
}

}  // namespace

Currency Currency::fromDouble(double v) {
  const double scaled = v * Scale;
  // Past the range of a 64-bit count (and NaN) llround has no defined result.
  if (!(std::fabs(scaled) < 9223372036854775807.0)) raiseOverflow();
  // Rounded on the decimal form the number shows (1.00005 is a tie there, not in binary).
  if (const auto exact = parseCurrency(numberToText(v))) return *exact;
  // Reached only when the displayed text does not parse as a currency; llround rounds halves away
  // from zero.
  return fromTicks(static_cast<std::int64_t>(std::llround(scaled)));
}

Currency Currency::roundedToCents() const {
  const std::int64_t cents = 100;
  const std::int64_t q = ticks / cents;
  const std::int64_t r = ticks % cents;
  std::int64_t t = q;
  // Halves go away from zero: 250 ticks gives q 2 and r 50, so 300; -250 gives -300.
  if (std::llabs(r) * 2 >= cents) t += (ticks < 0 ? -1 : 1);
  return fromTicks(t * cents);
}

QString numberToText(double v) {
  // Also catches -0.0, which would otherwise print as "-0".
  if (v == 0) return QStringLiteral("0");
  QString s = QString::number(v, 'g', 15);
  // 1e+20 is shown as "1E+20".
  if (s.contains('e')) s = s.toUpper();
  return s;
}

QString currencyToText(Currency c) {
  // Negating in unsigned arithmetic keeps the most negative tick count from overflowing.
  const quint64 a = c.ticks < 0 ? 0 - static_cast<quint64>(c.ticks) : static_cast<quint64>(c.ticks);
  QString s = QString::number(a / Currency::Scale);
  const quint64 frac = a % Currency::Scale;
  if (frac != 0) {
    // The fraction is padded to four digits and its trailing zeros dropped: 500 becomes "0500",
    // then "05".
    QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
    while (f.endsWith('0')) f.chop(1);
    s += '.' + f;
  }
  return c.ticks < 0 ? '-' + s : s;
}

bool Value::isNumeric() const {
  switch (type()) {
    // Empty counts as numeric, since it converts to 0.
    case VType::Long: case VType::Double: case VType::Currency: case VType::Bool: case VType::Empty:
      return true;
    case VType::Text:
      return parseNumber(std::get<QString>(v_)).has_value();
    default:
      return false;
  }
}

namespace {
// "M/d/yyyy" put together by hand: lists show thousands of dates.
QString shortDateText(const QDate& date) {
  const int year = date.year();
  if (year < 1000 || year > 9999) return date.toString(QStringLiteral("M/d/yyyy"));
  // "12/31/9999" is the longest form, at 10 characters; the year check above keeps the year at
  // four digits.
  char16_t out[10];
  int n = 0;
  const auto put = [&](int v) {
    if (v >= 10) out[n++] = static_cast<char16_t>(u'0' + v / 10);
    out[n++] = static_cast<char16_t>(u'0' + v % 10);
  };
  put(date.month());
  out[n++] = u'/';
  put(date.day());
  out[n++] = u'/';
  put(year / 100);
  // The year's inner zero: 2005 is written as "20", then "0", then "5".
  if (year % 100 < 10) out[n++] = u'0';
  put(year % 100);
  return QString(reinterpret_cast<const QChar*>(out), n);
}
}  // namespace

QString Value::toText() const {
  switch (type()) {
    case VType::Empty: return QString();
    // nullUse never returns, so there is no fall-through to the next case.
    case VType::Null: nullUse();
    case VType::Long: return QString::number(std::get<qint64>(v_));
    case VType::Double: return numberToText(std::get<double>(v_));
    case VType::Currency: return currencyToText(std::get<Currency>(v_));
    case VType::Bool: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case VType::Text: return std::get<QString>(v_);
    case VType::Date: {
      // The date is left out on day 0 (a time alone), the time at midnight.
      const QDateTime& d = std::get<QDateTime>(v_);
      const QDate date = d.date();
      const QTime clock = d.time();
      const auto time = [&] { return QLocale::c().toString(clock, QStringLiteral("h:mm:ss AP")); };
      if (date == kOleEpoch) return time();
      QString s = shortDateText(date);
      if (clock != QTime(0, 0)) s += ' ' + time();
      return s;
    }
    case VType::Bytes: return QString::fromLatin1(std::get<QByteArray>(v_));
  }
  return QString();
}

double Value::toDouble() const {
  switch (type()) {
    case VType::Empty: return 0;
    case VType::Null: nullUse();
    case VType::Long: return static_cast<double>(std::get<qint64>(v_));
    case VType::Double: return std::get<double>(v_);
    case VType::Currency: return std::get<Currency>(v_).toDouble();
    // True is -1, as in the original.
    case VType::Bool: return std::get<bool>(v_) ? -1 : 0;
    case VType::Text: {
      const auto n = parseNumber(std::get<QString>(v_));
      if (!n) mismatch();
      return *n;
    }
    case VType::Date: return dateToOle(std::get<QDateTime>(v_));
    case VType::Bytes: mismatch();
  }
  mismatch();
}

qint64 Value::toLong() const {
  if (type() == VType::Long) return std::get<qint64>(v_);
  // Half to even under the default rounding mode; the range is the original's 32-bit Long.
  const double r = std::nearbyint(toDouble());
  // The negated test also rejects NaN.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) raiseOverflow();
  return static_cast<qint64>(r);
}

Currency Value::toCurrency() const {
  switch (type()) {
    case VType::Currency: return std::get<Currency>(v_);
    // A Long becomes whole units directly, without going through a double.
    case VType::Long: return Currency::fromUnits(std::get<qint64>(v_));
    case VType::Text: {
      const auto c = parseCurrency(std::get<QString>(v_));
      if (!c) mismatch();
      return *c;
    }
    default: return Currency::fromDouble(toDouble());
  }
}

bool Value::toBool() const {
  if (type() == VType::Bool) return std::get<bool>(v_);
  if (type() == VType::Text) {
    // Only "True" or "False" (any case, surrounding space ignored) are read as words; other text
    // must parse as a number or it raises a type mismatch.
    const QString t = std::get<QString>(v_).trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
  }
  return toDouble() != 0;
}

QDateTime Value::toDate() const {
  switch (type()) {
    case VType::Date: return std::get<QDateTime>(v_);
    case VType::Null: nullUse();
    case VType::Text: {
      const auto d = parseDate(std::get<QString>(v_));
      if (!d) mismatch();
      return *d;
    }
    // A number is read as a day serial: a Long 1 gives 12/31/1899.
    default: return oleToDate(toDouble());
  }
}

QByteArray Value::toBytes() const {
  if (type() == VType::Bytes) return std::get<QByteArray>(v_);
  if (isNull()) nullUse();
  // Empty gives an empty array, through its empty text.
  return toText().toUtf8();
}

}  // namespace vb
