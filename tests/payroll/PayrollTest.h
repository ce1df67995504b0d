#pragma once
// The base of the employees window's tests: the test's own connection (ProgramTest::database()),
// every wait of the timed boxes ended at its first poll, the database open as the navigation
// form's load leaves it; the time sheet's prompts, and the words of a check's amount line.
#include "payroll/frmEmployees.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ProgramTest.h"

#include <QStringList>
#include <QTest>

namespace zbtest {

inline const QString kTimeSaved = QStringLiteral("Time Successfully Updated");
inline const QString kOver40 =
    QStringLiteral("This employee has hours over 40, You can adjust the remaining hours to over time");

// The amount line up to its "/100", without the blank and the asterisks.
inline QString wordsOf(const QString& line) { return line.left(line.lastIndexOf(QStringLiteral("/100")) + 4); }

class PayrollTest : public ProgramTest {
 protected:
  store::Database db;

  void setUp() override {
    db = database();
    fake().setClockStep(50);
    QVERIFY(modMain::OpenDB());
  }

  // Answers every box with OK and gives the prompts shown while `step` ran.
  template <class F>
  QStringList prompts(int boxes, F&& step) {
    const qsizetype before = fake().msgBoxes().size();
    for (int i = 0; i < boxes; ++i) fake().answerMsgBox(platform::vbOK);
    step();
    return fake().prompts().mid(before);
  }
  // The gross pay in the place its two boxes share.
  static QString shownGross() {
    const forms::frmEmployees& f = frmEmployees();
    return f.Text17->isHidden() ? f.Text20->text() : f.Text17->text();
  }
};

}  // namespace zbtest
