#pragma once
// The base of a test class that drives windows: a fresh ProgramFixture for every test function,
// and at its end the test fails when a box, dialog or random number was asked for unscripted.
// A class sets up its own state in setUp() (the fixture is made) and tearDown() (before it goes).
#include "support/Fixture.h"

#include <QObject>
#include <optional>

namespace zbtest {

class ProgramTest : public QObject {
  Q_OBJECT

 protected:
  virtual void setUp() {}
  virtual void tearDown() {}
  FakeSeams& fake() { return fx->fake(); }

  std::optional<ProgramFixture> fx;

 private slots:
  void init();
  void cleanup();
};

}  // namespace zbtest
