#include "support/ProgramTest.h"

#include <QTest>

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

}  // namespace zbtest
