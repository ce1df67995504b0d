#include "platform/Money.h"

#include "platform/Value.h"
#include "platform/VbError.h"

#include <cmath>
#include <limits>

namespace vb {
namespace {

using Wide = WideTicks;  // a product of two 64-bit counts

// n / d rounded half away from zero (d > 0).
Wide divideHalfAway(Wide n, Wide d) {
  Wide q = n / d;
  const Wide r = n % d;
  if (r * 2 >= d) ++q;
  else if (r * 2 <= -d) --q;
  return q;
}

std::optional<Currency> ticksIfHeld(Wide ticks) {
  if (ticks > std::numeric_limits<std::int64_t>::max() || ticks < std::numeric_limits<std::int64_t>::min())
    return std::nullopt;
  return Currency::fromTicks(static_cast<std::int64_t>(ticks));
}

Currency ticksOrOverflow(Wide ticks) {
  const std::optional<Currency> held = ticksIfHeld(ticks);
  if (!held) raiseOverflow();
  return *held;
}

constexpr double kMostHundredths = 9007199254740992.0;  // 2^53: every whole number below is a double

}  // namespace

std::optional<std::int64_t> hundredthsOfHours(double hours) {
  if (!std::isfinite(hours) || std::fabs(hours) * 100 >= kMostHundredths) return std::nullopt;
  const double magnitude = std::fabs(hours);
  if (magnitude < 0.001) return 0;  // below half a hundredth whatever its digits
  // The decimal form the number shows (at most 15 digits, no exponent in this range); the
  // third decimal alone decides the rounding.
  const QString text = numberToText(magnitude);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  const QString fraction = (point < 0 ? QString() : text.mid(point + 1)) + QStringLiteral("000");
  std::int64_t n = (point < 0 ? text : text.left(point)).toLongLong() * 100 +
                   (fraction[0].unicode() - '0') * 10 + (fraction[1].unicode() - '0');
  if (fraction[2].unicode() >= '5') ++n;
  return hours < 0 ? -n : n;
}

Currency hoursTimesRate(std::int64_t hundredths, Currency rate) {
  // hundredths * ticks is in millionths of a dollar: 10,000 of them make a cent.
  const Wide cents = divideHalfAway(static_cast<Wide>(hundredths) * rate.ticks, 10000);
  return ticksOrOverflow(cents * 100);
}

Currency hoursTimesRate(double hours, Currency rate) {
  const std::optional<std::int64_t> hundredths = hundredthsOfHours(hours);
  if (!hundredths) raiseOverflow();
  return hoursTimesRate(*hundredths, rate);
}

std::optional<Currency> timesCount(Currency price, std::int64_t count) {
  return ticksIfHeld(static_cast<Wide>(price.ticks) * count);
}

namespace {
WideTicks inCents(Currency amount) { return static_cast<WideTicks>(divideHalfAway(amount.ticks, 100)) * 100; }
}  // namespace

void MoneySum::addInCents(Currency amount) { ticks_ += inCents(amount); }

void MoneySum::subtractInCents(Currency amount) { ticks_ -= inCents(amount); }

std::optional<Currency> MoneySum::total() const { return ticksIfHeld(ticks_); }

}  // namespace vb
