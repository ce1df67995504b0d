#pragma once
// Money: a 64-bit count of ten-thousandths of a dollar, in memory and in the file alike.
#include "platform/VbError.h"

#include <QtGlobal>
#include <compare>
#include <cstdint>

namespace vb {

struct Currency {
  static constexpr std::int64_t Scale = 10000;
  std::int64_t ticks = 0;  // ten-thousandths

  constexpr Currency() = default;
  static constexpr Currency fromTicks(std::int64_t t) { Currency c; c.ticks = t; return c; }
  static constexpr Currency fromUnits(std::int64_t units) { return fromTicks(units * Scale); }
  // Rounds half away from zero to the nearest ten-thousandth.
  static Currency fromDouble(double v);

  double toDouble() const { return static_cast<double>(ticks) / Scale; }
  // Rounded half away from zero to whole cents.
  Currency roundedToCents() const;

  constexpr auto operator<=>(const Currency&) const = default;
  // A sum or difference that leaves the range raises Overflow (6); it never wraps.
  constexpr Currency operator+(Currency o) const {
    std::int64_t t = 0;
    if (__builtin_add_overflow(ticks, o.ticks, &t)) raiseOverflow();
    return fromTicks(t);
  }
  constexpr Currency operator-(Currency o) const {
    std::int64_t t = 0;
    if (__builtin_sub_overflow(ticks, o.ticks, &t)) raiseOverflow();
    return fromTicks(t);
  }
  constexpr Currency operator-() const { return Currency() - *this; }
  Currency& operator+=(Currency o) { return *this = *this + o; }
  Currency& operator-=(Currency o) { return *this = *this - o; }
};

}  // namespace vb
