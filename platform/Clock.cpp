/*
 * Forwards each clock, yielding, beep and random call to whatever seams() returns, so the desktop
 * or a substitute supplies them.
 */
#include "platform/Clock.h"

#include "platform/Registry.h"

#include <cmath>

namespace platform {

QDateTime Now() { return seams().now(); }
QDate Date() { return seams().now().date(); }
QTime Time() { return seams().now().time(); }
std::uint32_t timeGetTime() { return seams().timeGetTime(); }
void DoEvents() { seams().doEvents(); }
void Beep() { seams().beep(); }
void Randomize() { seams().randomize(); }
double Rnd() { return seams().rnd(); }

QString drawKeyNumber(double range) {
  Randomize();
  return QString::number(static_cast<qint64>(std::floor(range * Rnd())));
}

void Wait(std::uint32_t ms) {
  Seams& s = seams();
  const std::uint32_t start = s.timeGetTime();
  // Unsigned subtraction keeps the wait right across the wrap: from 4294967290, a reading of 5
  // gives 11.
  while (static_cast<std::uint32_t>(s.timeGetTime() - start) <= ms) {
  }
}

}  // namespace platform
