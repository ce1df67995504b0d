#include "support/ProgramTest.h"

#include "platform/Paths.h"

#include <QTest>

namespace zbtest {

void ProgramTest::init() {
  fx.emplace();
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
    QVERIFY2(unscripted.isEmpty(), qPrintable(unscripted.join('\n')));
  }
}

}  // namespace zbtest
