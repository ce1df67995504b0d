#include "support/ProgramTest.h"

#include "platform/Registry.h"

#include <QTest>
#include <QWidget>

namespace zbtest {

void ProgramTest::init() {
  fx.emplace();
  setUp();
}

void ProgramTest::cleanup() {
  if (fx) {
    const QStringList unscripted = fx->fake().unscripted();
    tearDown();
    fx.reset();
    QVERIFY2(unscripted.isEmpty(), qPrintable(unscripted.join('\n')));
  }
}

void ProgramTest::focusOn(QWidget* window, platform::Form* activated) {
  window->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTRY_COMPARE(fx->registry().lastActive(), activated);
}

}  // namespace zbtest
