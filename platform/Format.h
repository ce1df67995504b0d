#pragma once
// The original's Format: custom number and date formats, the named formats, and the plain
// conversion when no format is given. A format text is worked out once and kept (per thread, a
// few hundred texts at most), so a list formats thousands of rows at little cost.
#include "platform/Value.h"

#include <QString>

namespace vb {

// Number formats: up to four sections "positive;negative;zero;null". A value in the negative
// section is written without its minus sign; with one section it gets a leading "-". Zero uses
// the first section unless a third exists. Placeholders "0" (digit or 0) and "#" (digit or
// nothing), "." decimal point, "," thousands (between placeholders) or a division by 1000
// (right after the last integer placeholder), "%" percent; anything else, "quoted" or \escaped
// text is written as it stands. Rounding is half away from zero on the decimal form of the
// value: Currency exactly, a double as its 15 significant digits (the form the plain
// conversion shows).
//
// Date formats: d dd ddd dddd ddddd dddddd w m mm mmm mmmm q y yy yyyy h hh n nn s ss ttttt c,
// AM/PM am/pm A/P a/p AMPM, "/" and ":"; m right after an hour means minutes. Dates and times
// are US English whatever the machine's locale.
//
// Named formats: "General Number", "Currency", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off", "General Date", "Long Date", "Medium Date", "Short Date"
// (M/d/yyyy), "Long Time" (h:mm:ss AM/PM), "Medium Time" (hh:mm AM/PM), "Short Time" (HH:mm).
//
// Null gives "" (or the fourth section). A text that reads as a number (or, for a date format,
// as a date) is formatted as that value; any other text comes back unchanged.
QString Format(const Value& v, const QString& fmt = QString());

// The format the windows show an amount of money in: "$1,234.50", "(12.50)" when negative.
inline const QString MoneyFormat = QStringLiteral("$#,##0.00;(#,##0.00)");

}  // namespace vb
