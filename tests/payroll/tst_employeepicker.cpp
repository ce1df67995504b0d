// The employees window's "Select Employee:" from the keyboard: typed letters pick the first
// listed employee they begin, and the window shows that employee.
#include "payroll/frmEmployees.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QTest>

class TestEmployeePicker : public zbtest::ProgramTest {
  Q_OBJECT

  int interval_ = 0;

  void setUp() override {
    QVERIFY(modMain::OpenDB());  // as the navigation form's load leaves it
    // The keys of one burst always come within the interval, however loaded the machine.
    interval_ = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(60000);
  }
  void tearDown() override { QApplication::setKeyboardInputInterval(interval_); }

 private slots:
  void typedLettersPickAnEmployee_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a first letter") << "b" << "Bob Baker";
    QTest::newRow("first letters, case ignored") << "BEN" << "Ben Brown";
  }
  void typedLettersPickAnEmployee() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const store::Database db = database();
    for (const char* name : {"Ann Archer", "Bob Baker", "Ben Brown"})
      zbtest::rows::addEmployee(db, {.name = name, .address = "1 Main St"});
    auto& w = frmEmployees();
    w.Show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window()));
    QTest::keyClicks(w.dcbEmp.get(), typed);
    QCOMPARE(w.dcbEmp->Text(), shown);
    QCOMPARE(w.Text2->text(), shown);  // the picked employee's record
  }
};

ZB_TEST_CLASS(TestEmployeePicker)
#include "tst_employeepicker.moc"
