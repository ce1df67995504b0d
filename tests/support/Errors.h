#pragma once
// The number of the vb::Error a step raises, or 0 when it raises none.
#include "platform/VbError.h"

#include <functional>

namespace zbtest {

inline long errorNumber(const std::function<void()>& step) {
  try {
    step();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace zbtest
