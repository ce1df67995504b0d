#pragma once
// The bar-code engine's integer arithmetic: the rounding of its conversions, and saturation of
// wide intermediate values back into 16- and 32-bit fields.
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <limits>

namespace labels {

// Rounds to the nearest whole number, a half to the even neighbour.
inline qint64 roundHalfEven(double v) {
  double f = std::floor(v);
  const double d = v - f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  if (f >= 9.2e18) return std::numeric_limits<qint64>::max();
  if (f <= -9.2e18) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(f);
}

// a * b / c rounded to the nearest whole number, halves away from zero; -1 when c is 0.
inline qint64 mulDiv(qint64 a, qint64 b, qint64 c) {
  if (c == 0) return -1;
  const qint64 p = a * b;
  qint64 q = p / c;
  const qint64 r = p % c;
  if (2 * (r < 0 ? -r : r) >= (c < 0 ? -c : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
  return q;
}

inline qint32 sat32(qint64 v) {
  return static_cast<qint32>(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(),
                                                std::numeric_limits<qint32>::max()));
}

inline qint16 sat16(qint64 v) {
  return static_cast<qint16>(std::clamp<qint64>(v, -32768, 32767));
}

}  // namespace labels
