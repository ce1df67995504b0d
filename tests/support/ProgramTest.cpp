/*
 * Gives each test function a new ProgramFixture before setUp and, after tearDown and the fixture's
 * end, fails the test when the fake was asked for anything unscripted.
 */
#include "support/ProgramTest.h"

#include "platform/Paths.h"
#include "platform/Registry.h"

#include <QTest>
#include <QWidget>

namespace zbtest {

void ProgramTest::init() {
  fx.emplace(makeSeams());
  setUp();
}

const store::Database& ProgramTest::database() {
  if (!database_.isOpen()) database_ = store::Database::open(fx->path(paths::Database));
  return database_;
}

void ProgramTest::cleanup() {
  if (fx) {
    const QStringList unscripted = fx->fake().unscripted();
    tearDown();
    closeDatabase();
    fx.reset();
    // Checked last, from the list copied before reset, so a failure still finds the fixture torn
    // down and the database closed.
    QVERIFY2(unscripted.isEmpty(), qPrintable(unscripted.join('\n')));
  }
}

void ProgramTest::focusOn(QWidget* window, platform::Form* activated) {
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTRY_COMPARE(fx->registry().lastActive(), activated);
}

}  // namespace zbtest
