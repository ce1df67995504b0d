// The labour-line window and the employee picker: lines at the rate picked, their totals, the
// hours changed, a line removed, the refusals, and the picker's list and search.
#include "OrderLinesTest.h"
#include "support/Grab.h"
#include "support/TestMain.h"

using zbtest::dollars;

class TestFrmWorkorderLabor : public zbtest::OrderLinesTest {
  Q_OBJECT

  void addWith(qint64 employee, const QString& hours) {
    pickEmployee(employee);
    labor().BillableHours->setText(hours);
    labor().AddLabor->click();
  }

 private slots:
  void totalsAndTheRateKept() {
    const qint64 order = orderOnTree();
    setRate(1, dollars(20));
    setRate(2, dollars(40));
    openLabor();
    auto& l = labor();
    QCOMPARE(l.Label7->text(), QStringLiteral(" %1").arg(order));
    QCOMPARE(l.Text4->text(), QStringLiteral("$0.00"));
    fake().answerMsgBox(platform::vbOK);
    l.RemoveLabor->click();
    QCOMPARE(fake().prompts(), QStringList({"There's no Labor to remove"}));

    addWith(1, QStringLiteral("1.5"));
    pickEmployee(2);
    QCOMPARE(l.BillingRate->text(), QStringLiteral("$40.00"));
    l.BillableHours->setText(QStringLiteral("2.5"));
    QCOMPARE(l.Text7->text(), QStringLiteral("100"));
    l.AddLabor->click();
    QCOMPARE(l.Text4->text(), QStringLiteral("$130.00"));
    QCOMPARE(l.LvwLabor->Item(2)->SubItems(6), QStringLiteral("$100.00"));
    zbtest::keepGrab(l.window(), QStringLiteral("frmWorkorderLabor"));
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(2));

    setRate(1, dollars(25));
    clickLaborLine(2);
    QVERIFY(!l.AddLabor->isEnabled());
    QVERIFY(l.cmdUpdate->isVisible());
    l.BillableHours->setText(QStringLiteral("2"));
    QTest::keyClick(l.BillableHours.get(), Qt::Key_Return);  // Enter updates the loaded line
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(2));
    QCOMPARE(l.Text4->text(), QStringLiteral("$110.00"));
    QCOMPARE(l.LvwLabor->Item(1)->SubItems(5), QStringLiteral("$20.00"));
    QVERIFY(!l.cmdUpdate->isVisible());

    l.LvwLabor->setSelectedItem(l.LvwLabor->Item(1));
    fake().answerMsgBoxes({platform::vbNo, platform::vbOK, platform::vbYes});
    l.RemoveLabor->click();
    QCOMPARE(l.LvwLabor->Count(), 2);
    l.RemoveLabor->click();
    QCOMPARE(fake().prompts().mid(1), QStringList({"Are you sure you want to Remove Ann Archer from labor ?",
                                                   "No Record Deleted",
                                                   "Are you sure you want to Remove Ann Archer from labor ?"}));
    QCOMPARE(l.LvwLabor->Count(), 1);
    QCOMPARE(l.Text4->text(), QStringLiteral("$80.00"));
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(1));
    QVERIFY(l.AddLabor->isEnabled());
  }

  void refusals_data() {
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("employee");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("no order") << false << true << "1" << "You must select an order for the customer";
    QTest::newRow("no employee") << true << false << "1" << "You must choose an employee";
    QTest::newRow("no hours") << true << true << "" << "Hours must be a number above 0";
    QTest::newRow("0 hours") << true << true << "0" << "Hours must be a number above 0";
    QTest::newRow("letters") << true << true << "abc" << "Hours must be a number above 0";
  }
  void refusals() {
    QFETCH(bool, current);
    QFETCH(bool, employee);
    QFETCH(QString, hours);
    QFETCH(QString, prompt);
    orderOnTree(current);
    openLabor();
    if (employee) pickEmployee(1);
    labor().BillableHours->setText(hours);
    fake().answerMsgBox(platform::vbOK);
    QTest::keyClick(labor().BillableHours.get(), Qt::Key_Return);
    QCOMPARE(fake().prompts(), QStringList{prompt});
    QCOMPARE(laborLines(), qint64(0));
  }

  void updateRefusesHoursNotAbove0() {
    const qint64 order = orderOnTree();
    addLaborLine(order, 1, 1.5, dollars(20));
    openLabor();
    clickLaborLine(1);
    labor().BillableHours->setText(QStringLiteral("x"));
    fake().answerMsgBox(platform::vbOK);
    labor().cmdUpdate->click();
    QCOMPARE(fake().prompts(), QStringList({"Hours must be a number above 0"}));
    QVERIFY(labor().cmdUpdate->isVisible());
    QCOMPARE(db.scalar(QStringLiteral("SELECT BillableHours FROM [Workorder Labor]")).toDouble(), 1.5);
  }

  void pickerListSearchAndPick() {
    orderOnTree();
    exec(QStringLiteral("UPDATE Employees SET ContactPhone = '555-0101', BillingRate = ?, SSNNumber = '123456789' "
                        "WHERE EmployeeID = 1"),
         {dollars(25)});
    exec(QStringLiteral("UPDATE Employees SET SSNNumber = '0' WHERE EmployeeID = 2"));
    openLabor();
    labor().ShowEmployees->click();
    auto& picker = frmAddLabor();
    QCOMPARE(picker.Caption(), QStringLiteral("    Viewing Employees"));
    QCOMPARE(picker.LvwAddEmployees->Count(), 2);
    platform::ListItem* ann = picker.LvwAddEmployees->Item(1);
    QCOMPARE(QStringList({ann->SubItems(1), ann->SubItems(2), ann->SubItems(3), ann->SubItems(4)}),
             QStringList({"Ann Archer", "555-0101", "$25.00", "***-**-6789"}));
    QCOMPARE(picker.LvwAddEmployees->Item(2)->SubItems(2), QString());
    QCOMPARE(picker.LvwAddEmployees->Item(2)->SubItems(4), QStringLiteral("0"));
    picker.Text1->setText(QStringLiteral("123"));  // the hidden digits are not searched
    QTest::keyClick(picker.Text1.get(), Qt::Key_Return);
    QCOMPARE(picker.Label3->text(), QStringLiteral("Searched Record Not Found"));
    picker.Text1->setText(QStringLiteral("bob"));
    QTest::keyClick(picker.Text1.get(), Qt::Key_Return);
    QCOMPARE(picker.Label3->text(), QStringLiteral("Searched Record Found"));
    QCOMPARE(picker.LvwAddEmployees->SelectedItem()->Text(), QStringLiteral("2"));
    zbtest::keepGrab(picker.window(), QStringLiteral("frmAddLabor"));
    picker.LvwAddEmployees->setSelectedItem(ann);
    emit picker.LvwAddEmployees->DblClick();
    QVERIFY(!picker.isLoaded());
    auto& l = labor();
    QCOMPARE(QStringList({l.EmployeeID->text(), l.Text2->text(), l.BillingRate->text(), l.BillableHours->text()}),
             QStringList({"1", "Ann Archer", "$25.00", ""}));
  }
};

ZB_TEST_CLASS(TestFrmWorkorderLabor)
#include "tst_frmworkorderlabor.moc"
