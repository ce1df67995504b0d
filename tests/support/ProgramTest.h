#pragma once
// The base of a test class that drives windows: a fresh ProgramFixture for every test function,
// and at its end the test fails when a box, dialog or random number was asked for unscripted.
// A class sets up its own state in setUp() (the fixture is made) and tearDown() (before it goes).
// database() is the test's own connection on the program folder's database, for the rows a test
// writes (support/Rows.h) and reads back beside the program's.
#include "store/Database.h"
#include "support/Fixture.h"

#include <QObject>
#include <memory>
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
  // The seams of each test's fixture; a class that shows some seams for real gives its own.
  virtual std::unique_ptr<FakeSeams> makeSeams() { return std::make_unique<FakeSeams>(); }
  FakeSeams& fake() { return fx->fake(); }
  // Opened at the first call, closed by closeDatabase() or after tearDown(). Close it before the
  // program must find the file as another program left it (its writes checkpointed, no reader).
  const store::Database& database();
  void closeDatabase() {
    if (database_.isOpen()) database_.close();
  }
  // The window system makes the window the active one; with the registry following the focus
  // (`followWindowFocus`), it hears of it and `activated` becomes the last active window.
  void focusOn(QWidget* window, platform::Form* activated);

  std::optional<ProgramFixture> fx;

 private slots:
  void init();
  void cleanup();

 private:
  store::Database database_;
};

}  // namespace zbtest
