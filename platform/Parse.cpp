#include "platform/Parse.h"

#include <QRegularExpression>
#include <cmath>

namespace vb {
namespace {

struct Digits {
  bool negative = false;
  QString integer;   // digits only
  QString fraction;  // digits only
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
  if (!d.negative && t.startsWith('-')) {  // "$-5"
    d.negative = true;
    t = t.mid(1);
  }
  static const QRegularExpression shape(
      QStringLiteral("^(\\d{1,3}(,\\d{3})+|\\d*)(\\.(\\d*))?$"));
  const auto m = shape.match(t);
  if (!m.hasMatch()) return std::nullopt;
  d.integer = m.captured(1).remove(',');
  d.fraction = m.captured(4);
  if (d.integer.isEmpty() && d.fraction.isEmpty()) return std::nullopt;
  return d;
}

}  // namespace

std::optional<double> parseNumber(const QString& text) {
  const auto d = splitNumber(text);
  if (!d) return std::nullopt;
  bool ok = false;
  const QString plain = (d->integer.isEmpty() ? QStringLiteral("0") : d->integer) +
                        (d->fraction.isEmpty() ? QString() : QStringLiteral(".") + d->fraction);
  double v = plain.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return d->negative ? -v : v;
}

std::optional<Currency> parseCurrency(const QString& text) {
  const auto d = splitNumber(text);
  if (!d) return std::nullopt;
  if (d->integer.size() > 15) return std::nullopt;
  bool ok = true;
  const qint64 units = d->integer.isEmpty() ? 0 : d->integer.toLongLong(&ok);
  if (!ok) return std::nullopt;
  QString frac = d->fraction;
  qint64 ticks = units * Currency::Scale;
  const QString four = (frac + QStringLiteral("0000")).left(4);
  ticks += four.toLongLong();
  if (frac.size() > 4 && frac.at(4) >= QLatin1Char('5')) ticks += 1;
  return Currency::fromTicks(d->negative ? -ticks : ticks);
}

std::optional<QDateTime> parseDate(const QString& text) {
  static const QRegularExpression us(QStringLiteral(
      "^(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
  static const QRegularExpression iso(QStringLiteral(
      "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?$"));
  const QString t = text.trimmed();
  int year = 0, month = 0, day = 0;
  QRegularExpressionMatch m = us.match(t);
  int timeAt = 4;
  if (m.hasMatch()) {
    month = m.captured(1).toInt();
    day = m.captured(2).toInt();
    year = m.captured(3).toInt();
    if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;  // the original's window
  } else {
    m = iso.match(t);
    if (!m.hasMatch()) return std::nullopt;
    year = m.captured(1).toInt();
    month = m.captured(2).toInt();
    day = m.captured(3).toInt();
  }
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  QTime time(0, 0);
  if (!m.captured(timeAt).isEmpty()) {
    int h = m.captured(timeAt).toInt();
    const int min = m.captured(timeAt + 1).toInt();
    const int sec = m.captured(timeAt + 2).isEmpty() ? 0 : m.captured(timeAt + 2).toInt();
    const QString ampm = m.captured(timeAt + 3).toUpper();
    if (!ampm.isEmpty()) {
      if (h < 1 || h > 12) return std::nullopt;
      if (ampm == QLatin1String("PM") && h != 12) h += 12;
      if (ampm == QLatin1String("AM") && h == 12) h = 0;
    }
    time = QTime(h, min, sec);
    if (!time.isValid()) return std::nullopt;
  }
  return QDateTime(date, time, Qt::UTC);
}

}  // namespace vb
