/*
 * Implements a Format(value, format text) conversion to display text. Values become a Decimal of
 * digit strings, so rounding and scaling act on readable digits. compiled() splits the format text
 * into ';' sections of literal or raw characters, works out each section as a number layout, and
 * caches the result per thread. Format() first tries a named format, then a date pattern, then a
 * number pattern. formatNumber() chooses a section by sign, zero or null, and
 * formatNumberSection() places the digits. Date patterns are tokenised by dateTokens() and written
 * by formatDateTokens().
 */
#include "platform/Format.h"

#include "platform/Parse.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace vb {
namespace {

// ---------------------------------------------------------------------------------------------
// The decimal form of a value: its magnitude as digit strings, so rounding is done on the digits
// the user would read, never on the binary double.

struct Decimal {
  bool negative = false;
  // Together with the fraction rule, zero is held as both strings empty, which isZero() relies on.
  QString whole;     // no leading zeros; empty for a value below 1
  QString fraction;  // no trailing zeros

  bool isZero() const { return whole.isEmpty() && fraction.isEmpty(); }

  // Run after every change so that whole and fraction keep the forms stated above.
  void normalise() {
    int lead = 0;
    while (lead < whole.size() && whole.at(lead) == QLatin1Char('0')) ++lead;
    whole.remove(0, lead);
    while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  }

  // Multiplies by 10^k (k may be negative).
  void shift(int k) {
    // Digits move across the point with zero padding. For example, 12.5 shifted by 2 gives whole
    // "1250" and an empty fraction, and 12 shifted by -3 gives an empty whole and fraction "012"
    // (0.012).
    if (k > 0) {
      QString f = fraction.leftJustified(k, QLatin1Char('0'));
      whole += f.left(k);
      fraction = f.mid(k);
    } else if (k < 0) {
      const int n = -k;
      QString w = whole.rightJustified(n, QLatin1Char('0'));
      fraction = w.right(n) + fraction;
      whole = w.left(w.size() - n);
    }
    normalise();
  }

  // Rounds half away from zero to `places` decimals.
  void round(int places) {
    // Only the magnitude is rounded; the sign stays in `negative`, which makes this half away from
    // zero. Example, 2.995 to 2 places: the digit '5' rounds up, "299" carries to "300", and this
    // gives whole "3" with an empty fraction. For 99.95 to 1 place, every digit is 9, so a '1' is
    // prepended, giving 100.
    if (fraction.size() <= places) return;
    const bool up = fraction.at(places) >= QLatin1Char('5');
    fraction.truncate(places);
    if (up) {
      QString all = whole + fraction;
      int i = all.size() - 1;
      while (i >= 0 && all.at(i) == QLatin1Char('9')) all[i--] = QLatin1Char('0');
      if (i >= 0)
        all[i] = QChar(all.at(i).unicode() + 1);
      else
        all.prepend(QLatin1Char('1'));
      // The fraction keeps exactly `places` digits, so any carry into a new leading digit lands in
      // the whole part.
      const int wholeLen = all.size() - places;
      whole = all.left(wholeLen);
      fraction = all.mid(wholeLen);
    }
    normalise();
  }
};

Decimal decimalOfUnsigned(quint64 magnitude, bool negative, int decimals) {
  Decimal d;
  d.negative = negative;
  // The padding gives at least one digit before the point. For example, 5 ticks with 4 decimals
  // becomes "00005", which is whole "0" and fraction "0005", then normalised to 0.0005.
  QString digits = QString::number(magnitude).rightJustified(decimals + 1, QLatin1Char('0'));
  d.whole = digits.left(digits.size() - decimals);
  d.fraction = digits.right(decimals);
  d.normalise();
  return d;
}

Decimal decimalOf(qint64 v) {
  // The value is negated as unsigned, so the lowest qint64 gets its magnitude without signed
  // overflow.
  const quint64 mag = v < 0 ? 0 - static_cast<quint64>(v) : static_cast<quint64>(v);
  return decimalOfUnsigned(mag, v < 0, 0);
}

Decimal decimalOf(Currency c) {
  const quint64 mag = c.ticks < 0 ? 0 - static_cast<quint64>(c.ticks) : static_cast<quint64>(c.ticks);
  return decimalOfUnsigned(mag, c.ticks < 0, 4);
}

Decimal decimalOf(double v) {
  Decimal d;
  // Zero, infinities and NaN all come out as the zero Decimal.
  if (v == 0 || !std::isfinite(v)) return d;
  d.negative = v < 0;
  // 15 significant digits, as the plain conversion shows the number.
  const QString e = QString::number(std::fabs(v), 'e', 14);
  const qsizetype at = e.indexOf(QLatin1Char('e'));
  QString digits = e.left(at);
  digits.remove(QLatin1Char('.'));
  const int point = e.mid(at + 1).toInt() + 1;  // digits before the decimal point
  if (point <= 0) {
    d.fraction = QString(-point, QLatin1Char('0')) + digits;
  } else if (point >= digits.size()) {
    d.whole = digits + QString(point - digits.size(), QLatin1Char('0'));
  } else {
    d.whole = digits.left(point);
    d.fraction = digits.mid(point);
  }
  d.normalise();
  return d;
}

// ---------------------------------------------------------------------------------------------
// Format strings: quoted text and \escaped characters are literal; everything else is "raw" and
// may mean something to the number or date formatter.

struct Piece {
  QChar ch;
  bool literal;
};
using Pieces = QList<Piece>;

// Returns at least one section. A ';' inside quotes stays literal, because the quote loop consumes
// it. An unclosed quote runs to the end, and a trailing backslash is dropped.
QList<Pieces> splitSections(const QString& fmt) {
  QList<Pieces> sections(1);
  for (qsizetype i = 0; i < fmt.size(); ++i) {
    const QChar c = fmt.at(i);
    if (c == QLatin1Char('"')) {
      for (++i; i < fmt.size() && fmt.at(i) != QLatin1Char('"'); ++i)
        sections.last().append({fmt.at(i), true});
    } else if (c == QLatin1Char('\\')) {
      if (i + 1 < fmt.size()) sections.last().append({fmt.at(++i), true});
    } else if (c == QLatin1Char(';')) {
      sections.append(Pieces());
    } else {
      sections.last().append({c, false});
    }
  }
  return sections;
}

// Only raw characters count, compared without regard to case, so quoted or escaped letters never
// mark a format as a date or number format.
bool hasRaw(const QList<Pieces>& sections, QLatin1StringView chars) {
  for (const Pieces& s : sections)
    for (const Piece& p : s)
      if (!p.literal && chars.contains(p.ch, Qt::CaseInsensitive)) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// Numbers

enum class NKind { Literal, Zero, Hash, Point, Comma, Percent, Skip };
struct NTok {
  NKind kind;
  QChar ch;
};

QList<NTok> numberTokens(const Pieces& section) {
  QList<NTok> out;
  for (const Piece& p : section) {
    NKind k = NKind::Literal;
    if (!p.literal) {
      switch (p.ch.unicode()) {
        case '0': k = NKind::Zero; break;
        case '#': k = NKind::Hash; break;
        case '.': k = NKind::Point; break;
        case ',': k = NKind::Comma; break;
        case '%': k = NKind::Percent; break;
        default: break;
      }
    }
    out.append({k, p.ch});
  }
  return out;
}

bool isPlaceholder(const NTok& t) { return t.kind == NKind::Zero || t.kind == NKind::Hash; }

// What a number section asks for, worked out once per format text (see compiled()).
struct NumberLayout {
  QList<NTok> toks;
  qsizetype point = -1;
  qsizetype intEnd = 0;
  int intCount = 0;
  bool grouping = false;
  int thousands = 0;
  int places = 0;
  bool percent = false;
};

// Example "#,##0.00": the point sits at index 5, and the integer placeholders are at 0, 2, 3 and 4
// (intCount 4). The comma at 1 lies between them, which turns on grouping, and the two
// placeholders after the point give 2 places. With "0," the comma follows the last integer
// placeholder, so thousands becomes 1.
NumberLayout layoutOf(const Pieces& section) {
  NumberLayout l;
  QList<NTok>& toks = l.toks;
  toks = numberTokens(section);

  qsizetype& point = l.point;
  for (qsizetype i = 0; i < toks.size(); ++i) {
    if (toks[i].kind != NKind::Point) continue;
    if (point < 0)
      point = i;
    else
      toks[i].kind = NKind::Literal;  // a second point is plain text
  }
  l.intEnd = point < 0 ? toks.size() : point;
  const qsizetype intEnd = l.intEnd;

  qsizetype firstInt = -1, lastInt = -1;
  for (qsizetype i = 0; i < intEnd; ++i) {
    if (!isPlaceholder(toks[i])) continue;
    if (firstInt < 0) firstInt = i;
    lastInt = i;
    ++l.intCount;
  }

  // Commas between integer placeholders turn on grouping; commas after the last one divide by
  // a thousand each; any other comma is plain text.
  for (qsizetype i = 0; i < toks.size(); ++i) {
    if (toks[i].kind != NKind::Comma) continue;
    if (i < intEnd && firstInt >= 0 && i > firstInt && i < lastInt) {
      l.grouping = true;
    } else if (i < intEnd && firstInt >= 0 && i > lastInt) {
      ++l.thousands;
    } else {
      toks[i].kind = NKind::Literal;
      continue;
    }
    // Grouping and scaling commas are consumed here. They print nothing themselves, because
    // grouping commas are emitted by emitDigit.
    toks[i].kind = NKind::Skip;
  }

  for (qsizetype i = 0; i < toks.size(); ++i) {
    if (toks[i].kind == NKind::Percent) l.percent = true;
    // Decimal places count every placeholder after the point, even one separated by literal text.
    if (i > point && point >= 0 && isPlaceholder(toks[i])) ++l.places;
  }
  return l;
}

QString formatNumberSection(const NumberLayout& layout, Decimal d) {
  const QList<NTok>& toks = layout.toks;
  const qsizetype point = layout.point;
  const qsizetype intEnd = layout.intEnd;
  const int intCount = layout.intCount;
  const bool grouping = layout.grouping;
  const int thousands = layout.thousands;
  const int places = layout.places;
  const bool percent = layout.percent;

  // The percent scale and the thousands division are applied to the digits before rounding, so
  // "0%" of 0.125 gives 13%, not 12%.
  if (percent) d.shift(2);
  if (thousands > 0) d.shift(-3 * thousands);
  d.round(places);

  const QString& digits = d.whole;
  const int nd = static_cast<int>(digits.size());
  QString out;
  out.reserve(toks.size() + nd + nd / 3 + 1);
  // `position` is the digit's power of ten. A comma follows each digit at a positive multiple of
  // 3, so 1234567 with grouping prints 1,234,567.
  auto emitDigit = [&](QChar c, int position) {
    out += c;
    if (grouping && position > 0 && position % 3 == 0) out += QLatin1Char(',');
  };
  auto emitWholeDigits = [&](int from) {  // the digits at positions from-1 .. 0
    for (int p = from - 1; p >= 0; --p) emitDigit(digits.at(nd - 1 - p), p);
  };

  // Integer placeholders take the digits from the right; the first one takes any surplus.
  int placeholder = 0;
  const QString fraction = d.fraction.leftJustified(places, QLatin1Char('0'));
  int shown = places;  // trailing '#' decimals that would show a 0 show nothing
  // Walking back from the last decimal placeholder, each '#' whose digit is '0' is dropped. The
  // walk stops at a '0' placeholder or a nonzero digit: "0.0#" gives 1.5 for 1.50, but 1.05 keeps
  // both digits.
  for (qsizetype i = toks.size() - 1; i > point && point >= 0 && shown > 0; --i) {
    if (!isPlaceholder(toks[i])) continue;
    if (toks[i].kind == NKind::Hash && fraction.at(shown - 1) == QLatin1Char('0'))
      --shown;
    else
      break;
  }
  int decimal = 0;

  for (qsizetype i = 0; i < toks.size(); ++i) {
    const NTok& t = toks[i];
    if (i < intEnd && isPlaceholder(t)) {
      const int position = intCount - 1 - placeholder;
      // The first integer placeholder also writes any digits beyond the placeholders' count. For
      // example, "00" with 12345 writes "123" here, then '4' and '5' for the two placeholders.
      // With 7, the missing tens digit prints '0' for a '0' placeholder and nothing for a '#'.
      if (placeholder == 0 && nd > intCount) {
        for (int p = nd - 1; p > position; --p) emitDigit(digits.at(nd - 1 - p), p);
      }
      if (position < nd)
        emitDigit(digits.at(nd - 1 - position), position);
      else if (t.kind == NKind::Zero)
        emitDigit(QLatin1Char('0'), position);
      ++placeholder;
      continue;
    }
    switch (t.kind) {
      case NKind::Point:
        // With no integer placeholders, the whole part is still written before the point, so ".00"
        // gives 12.50 for 12.5.
        if (intCount == 0) emitWholeDigits(nd);  // ".00" still shows the whole part
        out += QLatin1Char('.');
        break;
      case NKind::Zero:
      case NKind::Hash:
        if (decimal < shown) out += fraction.at(decimal);
        ++decimal;
        break;
      case NKind::Percent:
        out += QLatin1Char('%');
        break;
      case NKind::Skip:
        break;
      case NKind::Literal:
      case NKind::Comma:
        out += t.ch;
        break;
    }
  }
  return out;
}

// Long and Currency values use their own text forms. Every other type goes through its double.
QString plainNumber(const Value& v) {
  switch (v.type()) {
    case VType::Long: return QString::number(v.toLong());
    case VType::Currency: return currencyToText(v.toCurrency());
    default: return numberToText(v.toDouble());
  }
}

Decimal decimalOfValue(const Value& v) {
  switch (v.type()) {
    case VType::Long: return decimalOf(v.toLong());
    case VType::Currency: return decimalOf(v.toCurrency());
    default: return decimalOf(v.toDouble());
  }
}

// Shows two decimals with an exponent of at least two digits. 12345 gives exponent 4, and the
// mantissa 1.2345 rounds to "1.23E+04". The value 0.00123 has no whole part and two leading zeros,
// which gives "1.23E-03".
QString scientific(Decimal d) {
  if (d.isZero()) return QStringLiteral("0.00E+00");
  QString digits = d.whole + d.fraction;
  int exponent = static_cast<int>(d.whole.size()) - 1;
  int lead = 0;
  while (digits.at(lead) == QLatin1Char('0')) ++lead;
  digits.remove(0, lead);
  exponent -= lead;
  Decimal m;
  m.whole = digits.left(1);
  m.fraction = digits.mid(1);
  m.normalise();
  m.round(2);
  // Rounding can carry the mantissa to two digits. Shifting it back one place and raising the
  // exponent turns 9.995 into 1.00E+01.
  if (m.whole.size() > 1) {  // 9.995 became 10.00
    m.shift(-1);
    ++exponent;
  }
  const QString mant = m.whole + QLatin1Char('.') + m.fraction.leftJustified(2, QLatin1Char('0'));
  const QString exp = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
  return (d.negative ? QStringLiteral("-") : QString()) + mant + QLatin1Char('E') +
         QLatin1Char(exponent < 0 ? '-' : '+') + exp;
}

// ---------------------------------------------------------------------------------------------
// Dates

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

enum class DKind { Literal, Day, Weekday, Week, Month, Minute, Quarter, Year, Hour, Second, LongTime, General, AmPm };
struct DTok {
  DKind kind;
  int count = 0;
  QString text;  // literal text, or the AM/PM marker pair as written ("AM/PM", "a/p", ...)
};

// A run of the same raw letter, in any case, becomes one token capped at that letter's maximum.
// The rest of the run starts the next token, so seven d's give a count-6 day, then a count-1 day.
QList<DTok> dateTokens(const Pieces& s) {
  QList<DTok> out;
  auto raw = [&](qsizetype i) -> QChar {
    return i < s.size() && !s[i].literal ? s[i].ch.toLower() : QChar();
  };
  auto rawMatch = [&](qsizetype i, QLatin1StringView word) {
    for (qsizetype k = 0; k < word.size(); ++k)
      if (raw(i + k) != QChar(word.at(k))) return false;
    return true;
  };
  for (qsizetype i = 0; i < s.size();) {
    if (s[i].literal) {
      out.append({DKind::Literal, 0, QString(s[i].ch)});
      ++i;
      continue;
    }
    const QChar c = raw(i);
    qsizetype run = 1;
    while (raw(i + run) == c) ++run;
    auto take = [&](DKind k, int maxRun) {
      const int n = static_cast<int>(std::min<qsizetype>(run, maxRun));
      out.append({k, n, QString()});
      i += n;
    };
    switch (c.unicode()) {
      case 'd': take(DKind::Day, 6); break;
      // A single w is the weekday number, and ww is the week of the year.
      case 'w': take(run >= 2 ? DKind::Week : DKind::Weekday, 2); break;
      case 'm': take(DKind::Month, 4); break;
      case 'q': take(DKind::Quarter, 1); break;
      case 'y': take(DKind::Year, 4); break;
      case 'h': take(DKind::Hour, 2); break;
      case 'n': take(DKind::Minute, 2); break;
      case 's': take(DKind::Second, 2); break;
      case 'c': take(DKind::General, 1); break;
      // Only five t's are the long time; fewer are plain text, taken one character at a time.
      case 't':
        if (run >= 5) {
          take(DKind::LongTime, 5);
        } else {
          out.append({DKind::Literal, 0, QString(s[i].ch)});
          ++i;
        }
        break;
      case 'a': {
        QString written;
        qsizetype len = 0;
        if (rawMatch(i, QLatin1StringView("am/pm"))) len = 5;
        else if (rawMatch(i, QLatin1StringView("ampm"))) len = 4;
        else if (rawMatch(i, QLatin1StringView("a/p"))) len = 3;
        if (len == 0) {
          out.append({DKind::Literal, 0, QString(s[i].ch)});
          ++i;
          break;
        }
        for (qsizetype k = 0; k < len; ++k) written += s[i + k].ch;
        // "ampm" has no slash, so it is stored as "AM/PM"; the marker code splits that text at its
        // slash.
        if (len == 4) written = QStringLiteral("AM/PM");
        out.append({DKind::AmPm, 0, written});
        i += len;
        break;
      }
      default:
        out.append({DKind::Literal, 0, QString(s[i].ch)});
        ++i;
        break;
    }
  }
  // m and mm mean minutes right after an hour or right before seconds.
  for (qsizetype i = 0; i < out.size(); ++i) {
    // An m or mm is read as minutes when the nearest non-literal token before it is an hour, or
    // the nearest one after it is a second. "h:mm" shows minutes, while "mm/dd" and "mmm" stay
    // months.
    if (out[i].kind != DKind::Month || out[i].count > 2) continue;
    DKind before = DKind::Literal, after = DKind::Literal;
    for (qsizetype j = i - 1; j >= 0; --j)
      if (out[j].kind != DKind::Literal) { before = out[j].kind; break; }
    for (qsizetype j = i + 1; j < out.size(); ++j)
      if (out[j].kind != DKind::Literal) { after = out[j].kind; break; }
    if (before == DKind::Hour || after == DKind::Second) out[i].kind = DKind::Minute;
  }
  return out;
}

QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString formatDateTokens(const QDateTime& dt, const QList<DTok>& toks);

QString formatDatePattern(const QDateTime& dt, const QString& pattern) {
  return formatDateTokens(dt, dateTokens(splitSections(pattern).first()));
}

QString formatDateTokens(const QDateTime& dt, const QList<DTok>& toks) {
  const QDate d = dt.date();
  const QTime t = dt.time();
  // Hours switch to the 12-hour clock only when the same pattern has an AM/PM marker.
  bool twelveHour = false;
  for (const DTok& k : toks)
    if (k.kind == DKind::AmPm) twelveHour = true;
  // Qt numbers Monday 1 to Sunday 7; the modulo makes Sunday 0 so that it indexes kDays.
  const int weekday0 = d.dayOfWeek() % 7;  // Sunday = 0
  QString out;
  for (const DTok& k : toks) {
    switch (k.kind) {
      case DKind::Literal: out += k.text; break;
      case DKind::Day:
        switch (k.count) {
          case 1: out += QString::number(d.day()); break;
          case 2: out += two(d.day()); break;
          case 3: out += QString::fromLatin1(kDays[weekday0]).left(3); break;
          case 4: out += QString::fromLatin1(kDays[weekday0]); break;
          // Counts 5 and 6 of d expand to the short and long date patterns.
          case 5: out += formatDatePattern(dt, QStringLiteral("m/d/yyyy")); break;
          default: out += formatDatePattern(dt, QStringLiteral("dddd, mmmm d, yyyy")); break;
        }
        break;
      case DKind::Weekday: out += QString::number(weekday0 + 1); break;
      case DKind::Week: {
        // Weeks start on Sunday, and week 1 holds January 1. If that is a Thursday (jan1 4), then
        // Sunday January 4 is (3 + 4) / 7 + 1, which is week 2.
        const int jan1 = QDate(d.year(), 1, 1).dayOfWeek() % 7;
        out += QString::number((d.dayOfYear() - 1 + jan1) / 7 + 1);
        break;
      }
      case DKind::Month:
        switch (k.count) {
          case 1: out += QString::number(d.month()); break;
          case 2: out += two(d.month()); break;
          case 3: out += QString::fromLatin1(kMonths[d.month() - 1]).left(3); break;
          default: out += QString::fromLatin1(kMonths[d.month() - 1]); break;
        }
        break;
      case DKind::Quarter: out += QString::number((d.month() - 1) / 3 + 1); break;
      case DKind::Year:
        // A single y is the day of the year, not a year.
        if (k.count == 1) out += QString::number(d.dayOfYear());
        else if (k.count == 2) out += two(d.year() % 100);
        else out += QString::number(d.year());
        break;
      case DKind::Hour: {
        int h = t.hour();
        // Midnight and noon show as 12, and 13 shows as 1.
        if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
        out += k.count == 1 ? QString::number(h) : two(h);
        break;
      }
      case DKind::Minute: out += k.count == 1 ? QString::number(t.minute()) : two(t.minute()); break;
      case DKind::Second: out += k.count == 1 ? QString::number(t.second()) : two(t.second()); break;
      case DKind::LongTime: out += formatDatePattern(dt, QStringLiteral("h:nn:ss AM/PM")); break;
      case DKind::General: out += Value(dt).toText(); break;
      case DKind::AmPm: {
        const qsizetype slash = k.text.indexOf(QLatin1Char('/'));
        // Hours before noon take the text before the slash, as written; later hours take the text
        // after it. For example, "a/p" gives "a" or "p".
        out += t.hour() < 12 ? k.text.left(slash) : k.text.mid(slash + 1);
        break;
      }
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------

enum class Named { None, GeneralNumber, Boolean, Scientific, GeneralDate, DatePattern, NumberPattern };

struct NamedFormat {
  const char* name;
  Named kind;
  const char* pattern;  // the pattern it stands for, or the true/false words
};

// Boolean entries hold their true/false words split at the slash. Number and date entries hold a
// format text that is formatted as if it had been given directly.
const NamedFormat kNamed[] = {
    {"General Number", Named::GeneralNumber, ""},
    {"Currency", Named::NumberPattern, "$#,##0.00;($#,##0.00)"},
    {"Fixed", Named::NumberPattern, "0.00"},
    {"Standard", Named::NumberPattern, "#,##0.00"},
    {"Percent", Named::NumberPattern, "0.00%"},
    {"Scientific", Named::Scientific, ""},
    {"Yes/No", Named::Boolean, "Yes/No"},
    {"True/False", Named::Boolean, "True/False"},
    {"On/Off", Named::Boolean, "On/Off"},
    {"General Date", Named::GeneralDate, ""},
    {"Long Date", Named::DatePattern, "dddd, mmmm d, yyyy"},
    {"Medium Date", Named::DatePattern, "dd-mmm-yy"},
    {"Short Date", Named::DatePattern, "m/d/yyyy"},
    {"Long Time", Named::DatePattern, "h:nn:ss AM/PM"},
    {"Medium Time", Named::DatePattern, "hh:nn AM/PM"},
    {"Short Time", Named::DatePattern, "hh:nn"},
};

const NamedFormat* findNamed(const QString& fmt) {
  for (const NamedFormat& n : kNamed)
    if (fmt.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) return &n;
  return nullptr;
}

// The value as a number for a number format, or nothing when it is text that is no number.
std::optional<Value> asNumber(const Value& v) {
  switch (v.type()) {
    case VType::Text: {
      // Plain digits (a phone, a zip) read at once as the whole number they are; up to 15 of
      // them, a double would hold the same value.
      const QString t = v.toText();
      // "007" reads as 7 here, through toLongLong.
      if (!t.isEmpty() && t.size() <= 15 &&
          std::all_of(t.begin(), t.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return Value(t.toLongLong());
      const auto n = parseNumber(t);
      if (!n) return std::nullopt;
      return Value(*n);
    }
    case VType::Bytes: return std::nullopt;
    case VType::Date: return Value(v.toDouble());
    case VType::Empty: return Value(qint64(0));
    default: return v;
  }
}

// Text is tried as a date first, then as a number turned into a date. A number whose conversion
// raises an Error, or gives an invalid date, is no date.
std::optional<QDateTime> asDate(const Value& v) {
  switch (v.type()) {
    case VType::Date: return v.toDate();
    case VType::Text: {
      if (const auto d = parseDate(v.toText())) return d;
      if (const auto n = parseNumber(v.toText())) return asDate(Value(*n));
      return std::nullopt;
    }
    case VType::Long: case VType::Double: case VType::Currency: case VType::Bool: {
      try {
        const QDateTime d = v.toDate();
        if (d.isValid()) return d;
      } catch (const Error&) {
      }
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

QString unchanged(const Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText(); }

// The magnitude of an amount of ten-thousandths, already rounded half away from zero to the
// decimals the layout shows (when it neither scales the value nor shows more than four).
Decimal moneyDecimal(qint64 ticks, const NumberLayout& layout) {
  const quint64 mag = ticks < 0 ? 0 - static_cast<quint64>(ticks) : static_cast<quint64>(ticks);
  // Scaled or longer layouts get all four exact decimals; formatNumberSection then scales and
  // rounds them.
  if (layout.percent || layout.thousands > 0 || layout.places > 4) return decimalOfUnsigned(mag, false, 4);
  quint64 unit = 1;
  for (int i = layout.places; i < 4; ++i) unit *= 10;
  const quint64 rounded = mag / unit + (mag % unit >= (unit + 1) / 2 && unit > 1 ? 1 : 0);
  quint64 scale = 1;
  for (int i = 0; i < layout.places; ++i) scale *= 10;
  Decimal d;
  if (const quint64 whole = rounded / scale; whole > 0) d.whole = QString::number(whole);
  if (layout.places > 0) {
    d.fraction = QString::number(rounded % scale).rightJustified(layout.places, QLatin1Char('0'));
    while (d.fraction.endsWith(QLatin1Char('0'))) d.fraction.chop(1);
  }
  return d;
}

// A format text split into its sections, with the layout of each as a number format. The
// windows format every row of a list with one of a handful of constant texts, so each is
// worked out once per thread.
struct Compiled {
  const NamedFormat* named = nullptr;
  bool isDate = false;  // a date format, not a number format
  QList<Pieces> sections;
  std::vector<NumberLayout> layouts;
};

const Compiled& compiled(const QString& fmt) {
  // Entries live behind shared pointers, so a returned reference stays valid until the cache is
  // cleared.
  thread_local QHash<QString, std::shared_ptr<const Compiled>> cache;
  if (auto it = cache.constFind(fmt); it != cache.constEnd()) return **it;
  // At 256 texts the whole cache is dropped and built up again.
  if (cache.size() >= 256) cache.clear();  // texts the program builds at run time stay few
  auto c = std::make_shared<Compiled>();
  c->named = findNamed(fmt);
  c->sections = splitSections(fmt);
  // A format is a date format only when it has no raw 0 or #, and it has a raw date letter or an
  // am/pm or a/p marker anywhere in its text.
  c->isDate = !hasRaw(c->sections, QLatin1StringView("0#")) &&
              (hasRaw(c->sections, QLatin1StringView("dwmqyhnsct")) ||
               fmt.contains(QLatin1String("am/pm"), Qt::CaseInsensitive) ||
               fmt.contains(QLatin1String("a/p"), Qt::CaseInsensitive));
  // Every section gets a layout, even in a date format, so that section i's layout is layouts[i].
  for (const Pieces& section : c->sections) c->layouts.push_back(layoutOf(section));
  return **cache.insert(fmt, std::move(c));
}

QString formatNumber(const Value& v, const Compiled& format) {
  const QList<Pieces>& sections = format.sections;
  const auto layout = [&](const Pieces* section) -> const NumberLayout& {
    // The layout's index is the section's offset in `sections`, as both lists run in parallel.
    return format.layouts[static_cast<std::size_t>(section - sections.constData())];
  };
  // Section 4 serves Null and prints as zero, with no digits placed for '#'. With fewer sections,
  // Null gives empty text.
  if (v.isNull()) {
    if (sections.size() >= 4) return formatNumberSection(format.layouts[3], Decimal());
    return QString();
  }
  const auto n = asNumber(v);
  if (!n) return unchanged(v);
  // Money is rounded on its ten-thousandths directly (the lists format one amount per row).
  const bool money = n->type() == VType::Currency;
  const qint64 ticks = money ? n->toCurrency().ticks : 0;
  Decimal d = money ? Decimal() : decimalOfValue(*n);
  const bool zero = money ? ticks == 0 : d.isZero();
  const bool negative = money ? ticks < 0 : d.negative;
  const Pieces* section = &sections[0];
  bool minus = false;
  // Sections run positive, negative, zero. An absent or empty zero section falls back to the first
  // section. A negative value without its own section uses the first section with a '-' in front.
  // For "0.00;(0.00)", -3.456 prints (3.46) with no minus.
  if (zero) {
    if (sections.size() >= 3 && !sections[2].isEmpty()) section = &sections[2];
  } else if (negative) {
    if (sections.size() >= 2 && !sections[1].isEmpty())
      section = &sections[1];
    else
      minus = true;
  }
  // The sign comes only from the chosen section or the minus prefix, so the digits are formatted
  // as a magnitude.
  d.negative = false;
  if (section->isEmpty()) {  // ";(0)" and the like: the plain text
    const QString plain = plainNumber(*n);
    // An empty section prints the plain number. It keeps the '-' only when the minus prefix
    // applies.
    return minus || !plain.startsWith(QLatin1Char('-')) ? plain : plain.mid(1);
  }
  if (money) d = moneyDecimal(ticks, layout(section));
  const QString text = formatNumberSection(layout(section), d);
  return minus ? QLatin1Char('-') + text : text;
}

QString formatDate(const Value& v, const QList<Pieces>& sections) {
  const auto d = asDate(v);
  if (!d) return unchanged(v);
  return formatDateTokens(*d, dateTokens(sections[0]));
}

}  // namespace

QString Format(const Value& v, const QString& fmt) {
  // An empty format gives the plain text, and empty text for Null and Empty.
  if (fmt.isEmpty()) return v.isNull() || v.isEmpty() ? QString() : v.toText();

  const Compiled& format = compiled(fmt);
  if (const NamedFormat* named = format.named) {
    switch (named->kind) {
      case Named::GeneralNumber: {
        if (v.isNull()) return QString();
        const auto n = asNumber(v);
        return n ? plainNumber(*n) : unchanged(v);
      }
      case Named::Boolean: {
        if (v.isNull()) return QString();
        const auto n = asNumber(v);
        if (!n) return unchanged(v);
        const QStringList words = QString::fromLatin1(named->pattern).split(QLatin1Char('/'));
        // Zero gives the second word, and any other number gives the first, so 0 with "Yes/No"
        // prints No.
        return decimalOfValue(*n).isZero() ? words[1] : words[0];
      }
      case Named::Scientific: {
        if (v.isNull()) return QString();
        const auto n = asNumber(v);
        return n ? scientific(decimalOfValue(*n)) : unchanged(v);
      }
      case Named::GeneralDate: {
        if (v.isNull()) return QString();
        const auto d = asDate(v);
        return d ? Value(*d).toText() : unchanged(v);
      }
      case Named::DatePattern:
        return formatDate(v, splitSections(QString::fromLatin1(named->pattern)));
      case Named::NumberPattern:
        // Named number patterns are compiled and cached like any other format text.
        return formatNumber(v, compiled(QString::fromLatin1(named->pattern)));
      case Named::None: break;
    }
  }

  // A date format shows Null as empty text. Any value that is no date comes back as its plain
  // text.
  if (format.isDate) return v.isNull() ? QString() : formatDate(v, format.sections);
  return formatNumber(v, format);
}

}  // namespace vb
