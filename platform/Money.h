#pragma once
// Money arithmetic done in integers, so an amount is rounded once, half away from zero, on the
// decimal figures the user typed and never on their binary images.
//
// Hours are exact to hundredths: an hours figure is taken as a whole number of hundredths
// (rounded half away from zero on its decimal form, 2.345 h -> 235), and an amount is
// round_half_away(hundredths * rate_in_ten_thousandths / 100) to the cent.
#include "platform/Currency.h"

#include <cstdint>
#include <optional>

namespace vb {

// The hours as hundredths; nothing for NaN, an infinity, or hours whose hundredths a DOUBLE
// cannot hold exactly (beyond 2^53 hundredths, about 90 trillion hours).
std::optional<std::int64_t> hundredthsOfHours(double hours);

// Hours (as hundredths) times an hourly rate, rounded half away from zero to the cent:
// 2.30 h at $18.75 = $43.13, 0.58 h at $18.75 = $10.88, 1.50 h at $10.33 = $15.50.
// Raises Overflow (6) when the amount leaves the range of Currency.
Currency hoursTimesRate(std::int64_t hundredths, Currency rate);
// The same for hours as a number (a typed box, a DOUBLE column); raises Overflow for hours
// hundredthsOfHours refuses.
Currency hoursTimesRate(double hours, Currency rate);

}  // namespace vb
