#pragma once
// Screen.MousePointer: the last value set holds for the whole program (vbDefault, vbHourglass, ...).
#include "platform/Registry.h"

namespace platform {

struct Screen {
  static int MousePointer() { return seams().mousePointer(); }
  static void setMousePointer(int pointer) { seams().setMousePointer(pointer); }
};

}  // namespace platform
