#pragma once
// Every window of the program, by name, for the tests that look at each of them.
#include "platform/Form.h"

#include <functional>
#include <vector>

namespace zbtest {

struct Window {
  const char* name;
  std::function<platform::Form&()> form;
};

const std::vector<Window>& windows();

}  // namespace zbtest
