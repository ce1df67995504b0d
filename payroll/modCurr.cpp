#include "payroll/modCurr.h"

#include "platform/MsgBox.h"

#include <array>

namespace modCurr {
namespace {

const std::array<const char*, 10> kUnits = {"Zero", "One", "Two",   "Three", "Four",
                                            "Five", "Six", "Seven", "Eight", "Nine"};
const std::array<const char*, 10> kTeens = {"Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                            "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const std::array<const char*, 10> kTens = {"",      "Ten",   "Twenty",  "Thirty", "Forty",
                                           "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// One group of three digits (1 to 999), each word followed by a blank; tens and units joined by
// a hyphen.
QString group(int n) {
  QString out;
  const int hundreds = n / 100, tens = n / 10 % 10, units = n % 10;
  if (hundreds > 0) out += QLatin1String(kUnits[hundreds]) + QStringLiteral(" Hundred ");
  if (tens == 1) return out + QLatin1String(kTeens[units]) + QLatin1Char(' ');
  if (tens > 1) out += QLatin1String(kTens[tens]) + QLatin1Char(units > 0 ? '-' : ' ');
  if (units > 0) out += QLatin1String(kUnits[units]) + QLatin1Char(' ');
  return out;
}

// The whole dollars below a million in words, each followed by a blank.
QString dollars(qint64 whole) {
  if (whole == 0) return QStringLiteral("Zero ");
  const int thousands = static_cast<int>(whole / 1000), rest = static_cast<int>(whole % 1000);
  QString out;
  if (thousands > 0) out = group(thousands) + QStringLiteral("Thousand ");
  if (rest > 0) out += group(rest);
  return out;
}

}  // namespace

QString CurrencyToWords(vb::Currency Amount) {
  if (Amount > WordsLimit) {
    platform::MsgBox(QStringLiteral("The limit of this Function is 999999.99"),
                     platform::vbExclamation | platform::vbOKOnly, QStringLiteral("Out of range error.."));
    return QString();
  }
  if (Amount < vb::Currency()) return QString();
  // Cents are rounded before the split, so .995 and up carry into the dollars.
  const qint64 cents = Amount.roundedToCents().ticks / 100;
  QString words = dollars(cents / 100) + QStringLiteral("and ") +
                  QStringLiteral("%1/100").arg(cents % 100, 2, 10, QLatin1Char('0'));
  words += QLatin1Char(' ') + QString(std::max<qsizetype>(0, LineLength - 1 - words.size()), QLatin1Char('*'));
  return words;
}

}  // namespace modCurr
