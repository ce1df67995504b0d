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

// A price times a count; nothing when the product leaves the range of Currency.
std::optional<Currency> timesCount(Currency price, std::int64_t count);

__extension__ typedef __int128 WideTicks;  // room for any sum of 64-bit amounts

// A running sum of amounts held exactly however many are added, so that a total past the range
// of Currency shows no figure rather than a wrapped one, and a sum that comes back into range
// is still right.
class MoneySum {
 public:
  void add(Currency amount) { ticks_ += amount.ticks; }
  // The amount as a money cell shows it: rounded half away from zero to the cent.
  void addInCents(Currency amount);
  // Takes back an amount added so (a row gone from a list).
  void subtractInCents(Currency amount);
  // Nothing when the sum lies outside the range of Currency.
  std::optional<Currency> total() const;

 private:
  WideTicks ticks_ = 0;
};

}  // namespace vb
