#pragma once
// The user's pick of an employee by name in the employees window's drop-down.
#include "platform/DataCombo.h"

#include <QTest>

namespace zbtest {

inline void pickEmployee(platform::DataCombo* combo, const QString& name) {
  const int row = combo->findText(name);
  QVERIFY2(row >= 0, qPrintable(name));
  combo->setCurrentIndex(row);
  emit combo->activated(row);
}

}  // namespace zbtest
