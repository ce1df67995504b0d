#pragma once
// Every Qt Test class of an area registers itself here; the area's one executable runs them all.
// Give a class name as the first argument to run that class alone (the rest goes to QTest).
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace zbtest {

using Factory = std::function<std::unique_ptr<QObject>()>;
int registerTestClass(const char* name, Factory factory);

// Runs before the area's application is made (an area that brings its own display starts it
// here); a result of 0 or more ends the run with that exit code.
int registerBeforeApplication(std::function<int()> step);

}  // namespace zbtest

#define ZB_TEST_CLASS(Class)                                                             \
  static const int zb_registered_##Class = ::zbtest::registerTestClass(                   \
      #Class, [] { return std::unique_ptr<QObject>(new Class); });
