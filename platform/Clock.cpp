#include "platform/Clock.h"

#include "platform/Registry.h"

namespace platform {

QDateTime Now() { return seams().now(); }
QDate Date() { return seams().now().date(); }
QTime Time() { return seams().now().time(); }
std::uint32_t timeGetTime() { return seams().timeGetTime(); }
void DoEvents() { seams().doEvents(); }
void Beep() { seams().beep(); }
void Randomize() { seams().randomize(); }
double Rnd() { return seams().rnd(); }

void Wait(std::uint32_t ms) {
  Seams& s = seams();
  const std::uint32_t start = s.timeGetTime();
  while (static_cast<std::uint32_t>(s.timeGetTime() - start) <= ms) {
  }
}

}  // namespace platform
