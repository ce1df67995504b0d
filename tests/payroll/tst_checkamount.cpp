// The paycheck's amount after each write the pay is worked from (the rate, the week's hours, the
// split into regular and overtime, the deductions): the time sheet's pay and "Net Pay" show the
// figures stored, and the check pays them. An employee without a deduction row has none taken.
#include "payroll/frmCheck.h"
#include "payroll/PayrollTest.h"
#include "payroll/PickEmployee.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

#include <limits>

using zbtest::kOver40;
using zbtest::kTimeSaved;
using zbtest::wordsOf;

class TestCheckAmount : public zbtest::PayrollTest {
  Q_OBJECT

  // Five days of 8 hours at $20.00.
  qint64 addFortyHoursAtTwenty(const char* name) {
    const qint64 id = zbtest::rows::addEmployee(db, {.name = name, .rate = zbtest::dollars(20)});
    zbtest::rows::addTimeSheet(db, {.employee = id, .mon = 8, .tues = 8, .wed = 8, .thurs = 8, .fri = 8});
    return id;
  }
  qint64 taxRows(qint64 id) { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Tax WHERE EmpID = ?"), {id}).toLong(); }

  static forms::frmEmployees& win() { return frmEmployees(); }
  static forms::frmCheck& check() { return frmCheck(); }
  static void press(QPushButton* button) {
    QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
  }
  // Replaces what the box holds, key by key.
  static void typeOver(QLineEdit* box, const QString& text) {
    QVERIFY2(box->isEnabled() && !box->isReadOnly(), qPrintable(box->objectName()));
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
  // Presses `button` with every box it brings up answered OK; gives their prompts.
  QStringList pressAnswering(QPushButton* button, int boxes) {
    return prompts(boxes, [&] { press(button); });
  }
  void open(const QString& name) {
    win().Show();
    zbtest::pickEmployee(win().dcbEmp.get(), name);
    win().SSTab1->setCurrentIndex(1);  // "Employee TimeSheet"
  }
  // "&Print Check", then "&Proccess Check": the amount on the check that went to the printer.
  QString printedAmount() {
    const qsizetype jobs = fake().printJobs().size();
    press(win().cmdPrintCheck.get());
    press(check().cmdProcCheck.get());
    return fake().printJobs().size() == jobs + 1 ? check().Text5->text() : QStringLiteral("(not printed)");
  }

 private slots:
  // Ann: 40 h at $20.00 and a $10.00 deduction, $790.00 a week, then one write through the window.
  void theCheckPaysTheStoredFigures_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("totalDed");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("the rate to $25.00") << "rate" << QStringList() << "$1,000.00" << "$10.00" << "$990.00" << "990.00"
                                        << "Nine Hundred Ninety and 00/100";
    QTest::newRow("Monday to 10 h") << "hours" << QStringList{kTimeSaved, kOver40} << "$840.00" << "$10.00" << "$830.00"
                                    << "830.00" << "Eight Hundred Thirty and 00/100";
    QTest::newRow("2 of the 40 h as overtime") << "split" << QStringList() << "$820.00" << "$10.00" << "$810.00"
                                               << "810.00" << "Eight Hundred Ten and 00/100";
    QTest::newRow("the state tax to $35.00") << "deductions" << QStringList() << "$800.00" << "$35.00" << "$765.00"
                                             << "765.00" << "Seven Hundred Sixty-Five and 00/100";
  }
  void theCheckPaysTheStoredFigures() {
    QFETCH(QString, write);
    QFETCH(QStringList, prompts);
    QFETCH(QString, gross);
    QFETCH(QString, totalDed);
    QFETCH(QString, net);
    QFETCH(QString, amount);
    QFETCH(QString, words);
    const qint64 ann = addFortyHoursAtTwenty("Ann Lee");
    zbtest::rows::addDeductions(db, {.employee = ann, .state = zbtest::dollars(10)});
    open(QStringLiteral("Ann Lee"));
    QCOMPARE(shownGross(), QStringLiteral("$800.00"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$790.00"));

    if (write == "rate") {
      win().SSTab1->setCurrentIndex(0);
      press(win().cmdEdit.get());
      typeOver(win().Text5.get(), QStringLiteral("25"));
      QCOMPARE(pressAnswering(win().cmdUpdate.get(), 0), prompts);
      QCOMPARE(db.scalar(QStringLiteral("SELECT BillingRate FROM Employees WHERE EmployeeID = ?"), {ann}).toDouble(),
               25.0);
      win().SSTab1->setCurrentIndex(1);
      QCOMPARE(win().Label29->text(), QStringLiteral("$25.00"));
    } else if (write == "hours") {
      press(win().cmdEditHours.get());
      typeOver(win().Text6.get(), QStringLiteral("10"));
      QCOMPARE(pressAnswering(win().cmdUpdateHours.get(), 2), prompts);
    } else if (write == "split") {
      press(win().cmdAddOT.get());
      typeOver(win().Text21.get(), QStringLiteral("38"));
      typeOver(win().Text18.get(), QStringLiteral("2"));
      QCOMPARE(pressAnswering(win().cmdAdjustOT.get(), 0), prompts);
      QCOMPARE(win().Text19->text(), QStringLiteral("$60.00"));
      QVERIFY(!win().Text17->isHidden());
    } else {
      press(win().cmdAddDed.get());
      typeOver(win().Text23.get(), QStringLiteral("35"));
      QCOMPARE(pressAnswering(win().cmdSaveDed.get(), 0), prompts);
    }
    QCOMPARE(printedAmount(), amount);
    QCOMPARE(check().Text10->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(wordsOf(check().Text1->text()), words);
    QCOMPARE(shownGross(), gross);
    QCOMPARE(win().Text27->text(), totalDed);
    QCOMPARE(win().Text28->text(), net);
    if (write == "rate") QCOMPARE(win().Text22->text(), gross);  // the regular pay, at the new rate
  }

  // The pay shown after a rate change is the stored one; hours typed for an adjustment not yet
  // stored stay in their boxes for its "&Update Hours".
  void aRateChangeKeepsTheHoursTypedForAnAdjustment() {
    const qint64 ann = addFortyHoursAtTwenty("Ann Lee");
    open(QStringLiteral("Ann Lee"));
    press(win().cmdAddOT.get());
    typeOver(win().Text21.get(), QStringLiteral("38"));
    typeOver(win().Text18.get(), QStringLiteral("2"));
    win().SSTab1->setCurrentIndex(0);
    press(win().cmdEdit.get());
    typeOver(win().Text5.get(), QStringLiteral("25"));
    press(win().cmdUpdate.get());
    win().SSTab1->setCurrentIndex(1);
    QCOMPARE(win().Text21->text(), QStringLiteral("38"));
    QCOMPARE(win().Text18->text(), QStringLiteral("2"));
    QCOMPARE(shownGross(), QStringLiteral("$1,000.00"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$1,000.00"));
    QCOMPARE(pressAnswering(win().cmdAdjustOT.get(), 0), QStringList());
    QCOMPARE(db.scalar(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), {ann}).toDouble(), 2.0);
    QCOMPARE(shownGross(), QStringLiteral("$1,025.00"));  // 38 h at $25.00 and 2 h at $37.50
    QCOMPARE(printedAmount(), QStringLiteral("1025.00"));
  }

  // Deductions written by another tool beyond what 64 bits hold: no total and no net pay, never the
  // figures of the employee shown before, and no check is printed.
  void aTotalPastTheMoneyRangeShowsNoNetPay() {
    const qint64 ann = addFortyHoursAtTwenty("Ann Lee");
    zbtest::rows::addDeductions(db, {.employee = ann, .state = zbtest::dollars(10)});
    const qint64 cy = addFortyHoursAtTwenty("Cy Dunn");
    zbtest::rows::addDeductions(db, {.employee = cy, .state = std::numeric_limits<qint64>::max(), .federal = 1});
    open(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$790.00"));
    zbtest::pickEmployee(win().dcbEmp.get(), QStringLiteral("Cy Dunn"));
    QCOMPARE(win().Text27->text(), QString());
    QCOMPARE(win().Text28->text(), QString());
    press(win().cmdPrintCheck.get());
    QCOMPARE(prompts(1, [&] { press(check().cmdProcCheck.get()); }),
             QStringList{QStringLiteral("The check amount is not valid")});
    QVERIFY(fake().printJobs().isEmpty());
  }

  // A week stored and no Tax row: nothing is taken off, and nothing is written for it.
  void noDeductionRowTakesNothingOff() {
    const qint64 bob = addFortyHoursAtTwenty("Bob Hall");
    open(QStringLiteral("Bob Hall"));
    QCOMPARE(printedAmount(), QStringLiteral("800.00"));
    QCOMPARE(wordsOf(check().Text1->text()), QStringLiteral("Eight Hundred and 00/100"));
    QCOMPARE(win().Text20->text(), QStringLiteral("$800.00"));
    for (QLineEdit* box : {win().Text23.get(), win().Text24.get(), win().Text25.get(), win().Text26.get(),
                           win().Text29.get(), win().Text30.get(), win().Text31.get(), win().Text27.get()})
      QCOMPARE(box->text(), QStringLiteral("0.00"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$800.00"));
    QCOMPARE(taxRows(bob), qint64(0));

    // The net pay follows a change of the week all the same.
    win().Show();
    press(win().cmdEditHours.get());
    typeOver(win().Text6.get(), QStringLiteral("10"));
    QCOMPARE(pressAnswering(win().cmdUpdateHours.get(), 2), (QStringList{kTimeSaved, kOver40}));
    QCOMPARE(win().Text27->text(), QStringLiteral("0.00"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$840.00"));
    QCOMPARE(taxRows(bob), qint64(0));
  }
};

ZB_TEST_CLASS(TestCheckAmount)
#include "tst_checkamount.moc"
