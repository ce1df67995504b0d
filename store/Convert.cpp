/*
 * Turns a value typed into a box into the kind a column declares, and stores and reads dates as
 * text. toColumn is the entry point: Null and Auto columns pass through, Text takes anything but
 * binary data, and an empty box gives no value. Every other kind goes to a converter that returns
 * an empty optional when the value does not fit, and refuse then raises a data type mismatch.
 * kindOfDeclType maps a declared column type to a kind. dateToStorage writes a date in one of the
 * two text forms that dateFromStorage reads back.
 */
#include "store/Convert.h"

#include "platform/Parse.h"
#include "platform/VbError.h"

#include <cmath>
#include <limits>

namespace store {
namespace {

// Long columns hold 32-bit numbers; conversions work in qint64 and then check against these
// bounds.
constexpr qint64 kLongMin = std::numeric_limits<qint32>::min();
constexpr qint64 kLongMax = std::numeric_limits<qint32>::max();
// The largest count of whole units whose tick count, units times Scale, still fits in qint64;
// toCurrency refuses counts beyond it in either direction.
constexpr qint64 kMaxCurrencyUnits = std::numeric_limits<qint64>::max() / vb::Currency::Scale;

// Words for the refusal message; Auto leaves the switch and reads "a value".
QString kindWords(Kind kind) {
  switch (kind) {
    case Kind::Long: return QStringLiteral("a whole number");
    case Kind::Double: return QStringLiteral("a number");
    case Kind::Currency: return QStringLiteral("an amount of money");
    case Kind::Bool: return QStringLiteral("Yes or No");
    case Kind::Date: return QStringLiteral("a date");
    case Kind::Bytes: return QStringLiteral("binary data");
    case Kind::Text: return QStringLiteral("text");
    case Kind::Auto: break;
  }
  return QStringLiteral("a value");
}

// Text is quoted so an empty or blank entry still shows in the message, and binary data is never
// printed.
QString shown(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Bytes: return QStringLiteral("binary data");
    case vb::VType::Text: return QLatin1Char('"') + v.toText() + QLatin1Char('"');
    default: return v.toText();
  }
}

// Raises, for example, Data type mismatch: the field 'Qty' takes a whole number, not "abc". An
// empty column name reads "the field".
[[noreturn]] void refuse(Kind kind, const vb::Value& v, const QString& column) {
  const QString field = column.isEmpty() ? QStringLiteral("the field")
                                         : QStringLiteral("the field '%1'").arg(column);
  vb::raise(vb::err::DataTypeMismatch, QStringLiteral("Data type mismatch: %1 takes %2, not %3.")
                                           .arg(field, kindWords(kind), shown(v)));
}

// A whole number from a text the boxes write; "7.0" is whole, "7.3" is not.
std::optional<qint64> wholeNumber(const QString& text) {
  // Exact through the currency reading; a number it cannot hold ("1E-05") is no whole number.
  const auto n = vb::parseNumber(text);
  // The fraction test comes first, so "7.3" fails here; "7.0" passes, its ticks divide evenly by
  // Scale, and it gives 7.
  if (!n || *n != std::floor(*n)) return std::nullopt;
  const auto c = vb::parseCurrency(text);
  if (!c || c->ticks % vb::Currency::Scale != 0) return std::nullopt;
  return c->ticks / vb::Currency::Scale;
}

// True becomes -1 and False becomes 0. Currency must have no fractional ticks. A Double must be
// whole and below 1e18 in magnitude before the cast, so the cast to qint64 stays in range. Every
// path then meets the Long bounds, so 3000000000 is refused.
std::optional<vb::Value> toLong(const vb::Value& v) {
  std::optional<qint64> n;
  switch (v.type()) {
    case vb::VType::Text: n = wholeNumber(v.toText()); break;
    case vb::VType::Long: n = v.toLong(); break;
    case vb::VType::Bool: n = v.toBool() ? -1 : 0; break;
    case vb::VType::Currency: {
      const auto t = v.toCurrency().ticks;
      if (t % vb::Currency::Scale == 0) n = t / vb::Currency::Scale;
      break;
    }
    case vb::VType::Double: {
      const double d = v.toDouble();
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e18) n = static_cast<qint64>(d);
      break;
    }
    default: break;
  }
  if (!n || *n < kLongMin || *n > kLongMax) return std::nullopt;
  return vb::Value(*n);
}

// Bool gives -1 or 0 units, as toLong does. A Double must be finite and strictly inside the unit
// bound, and other types such as dates and bytes are refused.
std::optional<vb::Value> toCurrency(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Text:
      if (const auto c = vb::parseCurrency(v.toText())) return vb::Value(*c);
      return std::nullopt;
    case vb::VType::Currency: return v;
    case vb::VType::Long: {
      const qint64 units = v.toLong();
      if (units > kMaxCurrencyUnits || units < -kMaxCurrencyUnits) return std::nullopt;
      return vb::Value(vb::Currency::fromUnits(units));
    }
    case vb::VType::Bool: return vb::Value(vb::Currency::fromUnits(v.toBool() ? -1 : 0));
    case vb::VType::Double: {
      const double d = v.toDouble();
      if (!std::isfinite(d) || std::fabs(d) >= static_cast<double>(kMaxCurrencyUnits))
        return std::nullopt;
      return vb::Value(vb::Currency::fromDouble(d));
    }
    default: return std::nullopt;
  }
}

std::optional<vb::Value> toDouble(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Text:
      if (const auto d = vb::parseNumber(v.toText())) return vb::Value(*d);
      return std::nullopt;
    case vb::VType::Long: case vb::VType::Double: case vb::VType::Currency: case vb::VType::Bool:
      return vb::Value(v.toDouble());
    default: return std::nullopt;
  }
}

// The words are matched after trimming and in any case, so " yes " is true. Other text must read
// as a number, true when nonzero: "2" is true, "0" false.
std::optional<vb::Value> toBool(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Bool: return v;
    case vb::VType::Long: case vb::VType::Double: case vb::VType::Currency:
      return vb::Value(v.toDouble() != 0);
    case vb::VType::Text: {
      const QString t = v.toText().trimmed();
      static const char* const yes[] = {"True", "Yes", "On"};
      static const char* const no[] = {"False", "No", "Off"};
      for (const char* w : yes)
        if (t.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return vb::Value(true);
      for (const char* w : no)
        if (t.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return vb::Value(false);
      if (const auto d = vb::parseNumber(t)) return vb::Value(*d != 0);
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

// Only Long and Double are read as a date serial. Currency and Bool fall to the default and are
// refused.
std::optional<vb::Value> toDate(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Date: return v;
    case vb::VType::Text:
      if (const auto d = vb::parseDate(v.toText())) return vb::Value(*d);
      return std::nullopt;
    case vb::VType::Long: case vb::VType::Double: {  // a date serial, as CDate reads it
      const double d = v.toDouble();
      if (!std::isfinite(d)) return std::nullopt;
      try {
        return vb::Value(v.toDate());
      } catch (const vb::Error&) {  // outside the years 100 to 9999
        return std::nullopt;
      }
    }
    default: return std::nullopt;
  }
}

std::optional<vb::Value> toBytes(const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Bytes: return v;
    // Text becomes its UTF-8 bytes.
    case vb::VType::Text: return vb::Value(v.toText().toUtf8());
    default: return std::nullopt;
  }
}

}  // namespace

// The type is trimmed, upper-cased and cut at a parenthesis, so "Text(50)" gives Text. An unknown
// type such as "VARCHAR" gives Auto, which toColumn stores unconverted.
Kind kindOfDeclType(const QString& declType) {
  QString t = declType.trimmed().toUpper();
  const qsizetype paren = t.indexOf(QLatin1Char('('));
  if (paren >= 0) t = t.left(paren).trimmed();
  if (t == QLatin1String("LONG") || t == QLatin1String("INTEGER") || t == QLatin1String("INT"))
    return Kind::Long;
  if (t == QLatin1String("DOUBLE") || t == QLatin1String("REAL")) return Kind::Double;
  if (t == QLatin1String("CURRENCY")) return Kind::Currency;
  if (t == QLatin1String("YESNO")) return Kind::Bool;
  if (t == QLatin1String("DATETIME")) return Kind::Date;
  if (t == QLatin1String("TEXT")) return Kind::Text;
  if (t == QLatin1String("BLOB")) return Kind::Bytes;
  return Kind::Auto;
}

// An empty optional means no value to write, never a failure, because failures raise. For a Text
// column an empty box gives an empty string, where every other kind gives no value.
std::optional<vb::Value> toColumn(Kind kind, const vb::Value& v, const QString& column) {
  if (v.isNull()) return v;
  if (kind == Kind::Auto) return v;
  if (kind == Kind::Text) {
    if (v.isEmpty()) return vb::Value(QString());
    // A Text column refuses binary data rather than turning it into text.
    if (v.type() == vb::VType::Bytes) refuse(kind, v, column);
    return vb::Value(v.toText());
  }
  // An empty box gives no value: the column keeps what it has.
  if (v.isEmpty()) return std::nullopt;
  // Blank text counts as an empty box too: "  " for a Long column gives no value, not a refusal.
  if (v.type() == vb::VType::Text && v.toText().trimmed().isEmpty()) return std::nullopt;

  std::optional<vb::Value> out;
  switch (kind) {
    case Kind::Long: out = toLong(v); break;
    case Kind::Double: out = toDouble(v); break;
    case Kind::Currency: out = toCurrency(v); break;
    case Kind::Bool: out = toBool(v); break;
    case Kind::Date: out = toDate(v); break;
    case Kind::Bytes: out = toBytes(v); break;
    // Unreachable, since both kinds returned above.
    case Kind::Text: case Kind::Auto: break;
  }
  if (!out) refuse(kind, v, column);
  return out;
}

// Only hour, minute and second are tested, so a midnight value, milliseconds included, is stored
// as the 10-character date alone. Any other value is stored as 19 characters with the time after a
// space. Milliseconds are dropped either way.
QString dateToStorage(const QDateTime& d) {
  const QTime t = d.time();
  if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
    return d.date().toString(QStringLiteral("yyyy-MM-dd"));
  return d.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
         t.toString(QStringLiteral("HH:mm:ss"));
}

// Read by hand, not by a pattern: lists read thousands of dates.
std::optional<QDateTime> dateFromStorage(const QString& text) {
  // Reads a fixed number of digits; a sign, space or other non-digit fails. The length test below
  // runs first, so every index is inside the text.
  const auto number = [&](int from, int length, int& out) {
    out = 0;
    for (int i = from; i < from + length; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') return false;
      out = out * 10 + (c - u'0');
    }
    return true;
  };
  const qsizetype size = text.size();
  // Only the two lengths dateToStorage writes are read; a date without leading zeros is refused.
  if (size != 10 && size != 19) return std::nullopt;
  int year, month, day;
  if (!number(0, 4, year) || text[4] != u'-' || !number(5, 2, month) || text[7] != u'-' || !number(8, 2, day))
    return std::nullopt;
  QTime time(0, 0);
  // A 'T' is taken as the separator as well as a space.
  if (size == 19) {
    int hour, minute, second;
    if ((text[10] != u' ' && text[10] != u'T') || !number(11, 2, hour) || text[13] != u':' ||
        !number(14, 2, minute) || text[16] != u':' || !number(17, 2, second))
      return std::nullopt;
    time = QTime(hour, minute, second);
  }
  const QDate date(year, month, day);
  // QDate and QTime check the ranges, so month 13, hour 24 or a 30th of February gives no date.
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  // The text carries no zone; it is read as UTC with no conversion.
  return QDateTime(date, time, Qt::UTC);
}

}  // namespace store
