#pragma once
// The base of a test class that drives windows: a fresh ProgramFixture for every test function,
// and at its end the test fails when a box, dialog or random number was asked for unscripted.
// A class sets up its own state in setUp() (the fixture is made) and tearDown() (before it goes).
#include "support/Fixture.h"

#include <QObject>
#include <optional>

class QWidget;
namespace platform {
class Form;
}

namespace zbtest {

class ProgramTest : public QObject {
  Q_OBJECT

 protected:
  virtual void setUp() {}
  virtual void tearDown() {}
  FakeSeams& fake() { return fx->fake(); }
  // The window system makes the window the active one; with the registry following the focus
  // (`followWindowFocus`), it hears of it and `activated` becomes the last active window.
  void focusOn(QWidget* window, platform::Form* activated);

  std::optional<ProgramFixture> fx;

 private slots:
  void init();
  void cleanup();
};

}  // namespace zbtest
