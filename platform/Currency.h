#pragma once
// Money: a 64-bit count of ten-thousandths of a dollar, in memory and in the file alike.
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
  constexpr Currency operator+(Currency o) const { return fromTicks(ticks + o.ticks); }
  constexpr Currency operator-(Currency o) const { return fromTicks(ticks - o.ticks); }
  constexpr Currency operator-() const { return fromTicks(-ticks); }
  Currency& operator+=(Currency o) { ticks += o.ticks; return *this; }
  Currency& operator-=(Currency o) { ticks -= o.ticks; return *this; }
};

}  // namespace vb
