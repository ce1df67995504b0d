#pragma once
// A money amount in words, the way a check's amount line is written: the whole dollars spelled,
// "and NN/100", a blank and asterisks filling the line to 127 characters.
#include "platform/Currency.h"

#include <QString>

namespace modCurr {

// The largest amount spelled.
inline constexpr vb::Currency WordsLimit = vb::Currency::fromTicks(9999999900);
// The length of every words line.
inline constexpr int LineLength = 127;

// An amount above WordsLimit (as given, before rounding) shows "The limit of this Function is
// 999999.99" and gives empty text; a negative amount gives empty text without a message. The
// amount is rounded half away from zero to cents before it is split.
QString CurrencyToWords(vb::Currency Amount);

}  // namespace modCurr
