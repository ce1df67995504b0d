#pragma once
// Reading the text of a box as a number or a date, the way the money formats write them.
#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vb {

// Accepts blanks around the number, a leading "$", thousands separators, a leading "-"
// or "(...)" for a negative, a decimal point and an exponent ("1E-05", as the plain number-to-text
// conversion writes it). Nothing else.
std::optional<double> parseNumber(const QString& text);
// The same, exactly to the ten-thousandth (half away from zero past the fourth decimal).
std::optional<Currency> parseCurrency(const QString& text);
// M/d/yyyy, M/d/yy, yyyy-MM-dd, each with an optional time h:mm[:ss] [AM|PM] (or HH:mm:ss after ISO);
// a time alone is that time on 12/30/1899, day 0 of the original's date serial.
std::optional<QDateTime> parseDate(const QString& text);

}  // namespace vb
