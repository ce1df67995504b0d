// The labour-line window and the employee picker: lines at the rate picked, their totals, the
// hours changed, a line removed, the refusals, and the picker's list and search.
#include "OrderLinesTest.h"
#include "support/Grab.h"
#include "support/TestMain.h"

using zbtest::dollars;
using zbtest::Money;

namespace {
const QString kAbove0 = QStringLiteral("Hours must be a number above 0");
const QString kLineTooLarge = QStringLiteral("Too many hours: the line's amount would be too large");
const QString kOrderTooLarge = QStringLiteral("Too many hours: the order's amount would be too large");
}  // namespace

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

  // A change of a line's hours is refused as an addition is; the stored hours stay.
  void updateRefusals_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("letters") << "x" << kAbove0;
    QTest::newRow("1e300") << "1e300" << kLineTooLarge;
  }
  void updateRefusals() {
    QFETCH(QString, hours);
    QFETCH(QString, prompt);
    const qint64 order = orderOnTree();
    addLaborLine(order, 1, 1.5, dollars(20));
    openLabor();
    clickLaborLine(1);
    labor().BillableHours->setText(hours);
    if (hours == "1e300") QCOMPARE(labor().Text7->text(), QString());  // no figure for it
    fake().answerMsgBox(platform::vbOK);
    labor().cmdUpdate->click();
    QCOMPARE(fake().prompts(), QStringList{prompt});
    QVERIFY(labor().cmdUpdate->isVisible());
    QCOMPARE(db.scalar(QStringLiteral("SELECT BillableHours FROM [Workorder Labor]")).toDouble(), 1.5);
  }

  // Hours are kept to the hundredth; a line's amount is rounded half away from zero to the cent
  // once, in "Adding >", the list and the total alike.
  void amountsToTheCent_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<Money>("rate");
    QTest::addColumn<QString>("adding");
    QTest::addColumn<QString>("listed");  // hours as the list shows them
    QTest::addColumn<QString>("total");
    QTest::newRow("2.3 h at $18.75") << "2.3" << dollars(18.75) << "43.13" << "2.3" << "$43.13";
    QTest::newRow("0.58 h at $18.75") << "0.58" << dollars(18.75) << "10.88" << "0.58" << "$10.88";
    QTest::newRow("1.5 h at $10.33") << "1.5" << dollars(10.33) << "15.5" << "1.5" << "$15.50";
    QTest::newRow("2.345 h kept as 2.35") << "2.345" << dollars(10) << "23.5" << "2.35" << "$23.50";
  }
  void amountsToTheCent() {
    QFETCH(QString, hours);
    QFETCH(Money, rate);
    QFETCH(QString, adding);
    QFETCH(QString, listed);
    QFETCH(QString, total);
    const qint64 order = orderOnTree();
    setRate(1, rate);
    openLabor();
    auto& l = labor();
    pickEmployee(1);
    l.BillableHours->setText(hours);
    QCOMPARE(l.Text7->text(), adding);
    l.AddLabor->click();
    QCOMPARE(l.LvwLabor->Count(), 1);
    QCOMPARE(l.LvwLabor->Item(1)->SubItems(4), listed);
    QCOMPARE(l.LvwLabor->Item(1)->SubItems(6), total);
    QCOMPARE(l.Text4->text(), total);
    clickLaborLine(1);
    QCOMPARE(l.Text7->text(), total);
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(1));
  }

  // What a labour line may hold: any hours above 0 whose amount, and the order's amounts with
  // its tax, stay in the money range. Refused hours store nothing.
  void hostileHours_data() {
    QTest::addColumn<QString>("hours");
    QTest::addColumn<Money>("rate");
    QTest::addColumn<QString>("prompt");  // empty: stored
    QTest::addColumn<QString>("total");   // "Total Labor" afterwards
    QTest::newRow("-10") << "-10" << dollars(18.75) << kAbove0 << "$0.00";
    QTest::newRow("0.004, no hundredth") << "0.004" << dollars(18.75) << kAbove0 << "$0.00";
    QTest::newRow("25 on one line") << "25" << dollars(18.75) << "" << "$468.75";
    QTest::newRow("2147483648 at $18.75") << "2147483648" << dollars(18.75) << "" << "$40,265,318,400.00";
    QTest::newRow("2147483648 at $500,000.00") << "2147483648" << dollars(500000) << kLineTooLarge << "$0.00";
    QTest::newRow("1e15") << "1e15" << dollars(18.75) << kLineTooLarge << "$0.00";
    QTest::newRow("1e300") << "1e300" << dollars(18.75) << kLineTooLarge << "$0.00";
    QTest::newRow("2^63") << "9223372036854775808" << dollars(0.01) << kLineTooLarge << "$0.00";
    QTest::newRow("in range, but not with the order's 10% tax")
        << "900000000" << dollars(1000000) << kOrderTooLarge << "$0.00";
    QTest::newRow("NaN") << "NaN" << dollars(18.75) << kAbove0 << "$0.00";
    QTest::newRow("1,5") << "1,5" << dollars(18.75) << kAbove0 << "$0.00";
  }
  void hostileHours() {
    QFETCH(QString, hours);
    QFETCH(Money, rate);
    QFETCH(QString, prompt);
    QFETCH(QString, total);
    const qint64 order = orderOnTree();
    setRate(1, rate);
    openLabor();
    pickEmployee(1);
    labor().BillableHours->setText(hours);
    if (!prompt.isEmpty()) fake().answerMsgBox(platform::vbOK);
    labor().AddLabor->click();
    QCOMPARE(fake().prompts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(prompt.isEmpty() ? 1 : 0));
    QCOMPARE(labor().Text4->text(), total);
  }

  // Lines already stored whose sum leaves the money range: the total shows no figure rather
  // than a wrapped one.
  void totalNeverWraps() {
    const qint64 order = orderOnTree();
    addLaborLine(order, 1, 500000000, dollars(1000000));  // $500 trillion each
    addLaborLine(order, 2, 500000000, dollars(1000000));
    openLabor();
    QCOMPARE(labor().LvwLabor->Count(), 2);
    QCOMPARE(labor().LvwLabor->Item(1)->SubItems(6), QStringLiteral("$500,000,000,000,000.00"));
    QCOMPARE(labor().Text4->text(), QString());
  }

  // The employee box's text as the line stores it: a key (blanks around it allowed) is stored,
  // anything else names no employee and stores nothing.
  void employeeBoxKey_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<qint64>("stored");  // 0: nothing stored
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("key") << "2" << qint64(2) << QStringList{};
    QTest::newRow("blanks around") << " 2 " << qint64(2) << QStringList{};
    QTest::newRow("letters") << "abc" << qint64(0) << QStringList{"This employee no longer exists"};
    QTest::newRow("no such key") << "99" << qint64(0) << QStringList{"This employee no longer exists"};
  }
  void employeeBoxKey() {
    QFETCH(QString, box);
    QFETCH(qint64, stored);
    QFETCH(QStringList, prompts);
    const qint64 order = orderOnTree();
    openLabor();
    pickEmployee(1);
    labor().EmployeeID->setText(box);
    labor().BillableHours->setText(QStringLiteral("2"));
    if (!prompts.isEmpty()) fake().answerMsgBox(platform::vbOK);
    labor().AddLabor->click();
    QCOMPARE(fake().prompts(), prompts);
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(stored ? 1 : 0));
    if (stored)
      QCOMPARE(db.scalar(QStringLiteral("SELECT EmployeeID FROM [Workorder Labor] WHERE WorkorderID = ?"), {order})
                   .toLong(),
               stored);
  }

  // The employee picked was deleted before the line was added.
  void employeeGone() {
    const qint64 order = orderOnTree();
    openLabor();
    pickEmployee(2);
    exec(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = 2"));
    labor().BillableHours->setText(QStringLiteral("2"));
    fake().answerMsgBox(platform::vbOK);
    labor().AddLabor->click();
    QCOMPARE(fake().prompts(), QStringList({"This employee no longer exists"}));
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(0));
    QCOMPARE(labor().Text2->text(), QStringLiteral("Bob Baker"));  // nothing typed is lost
  }

  // Shown again while another order is current: the window shows the order it adds to, and
  // what is being entered stays.
  void showsTheOrderItAddsTo() {
    const qint64 first = orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addLaborLine(first, 1, 1, dollars(20));
    addLaborLine(second, 1, 2, dollars(20));
    addLaborLine(second, 2, 3, dollars(20));
    openLabor();
    auto& l = labor();
    pickEmployee(2);
    l.BillableHours->setText(QStringLiteral("4"));
    showAgainAfter(second, l);
    QCOMPARE(l.Label7->text(), QStringLiteral(" %1").arg(second));
    QCOMPARE(l.Caption(), QStringLiteral(" Labor For Order %1").arg(second));
    QCOMPARE(l.LvwLabor->Count(), 2);
    QCOMPARE(l.Text4->text(), QStringLiteral("$100.00"));
    QCOMPARE(QStringList({l.Text2->text(), l.BillableHours->text()}), QStringList({"Bob Baker", "4"}));
    l.AddLabor->click();
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), second), qint64(3));
    QCOMPARE(l.LvwLabor->Count(), 3);
  }

  // While a clicked line is loaded, "&Update Hours" is the button in the add button's place,
  // so a mouse click there reaches it.
  void updateHoursTakesTheClick() {
    const qint64 order = orderOnTree();
    addLaborLine(order, 1, 1.5, dollars(20));
    openLabor();
    auto& l = labor();
    QVERIFY(l.AddLabor->isVisible());
    clickLaborLine(1);
    QVERIFY(l.cmdUpdate->isVisible());
    QVERIFY(!l.AddLabor->isVisible());
    QWidget* place = l.cmdUpdate->parentWidget();
    QWidget* hit = place->childAt(l.cmdUpdate->geometry().center());
    QCOMPARE(hit, static_cast<QWidget*>(l.cmdUpdate.get()));
    l.BillableHours->setText(QStringLiteral("2.5"));
    QTest::mouseClick(hit, Qt::LeftButton);
    QCOMPARE(db.scalar(QStringLiteral("SELECT BillableHours FROM [Workorder Labor]")).toDouble(), 2.5);
    QVERIFY(!l.cmdUpdate->isVisible());
    QVERIFY(l.AddLabor->isVisible());
  }

  // After "&Update Hours" the list selects the line the boxes hold, its new hours shown.
  void updateKeepsItsLineSelected_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("second of three, by the button") << 2 << false;
    QTest::newRow("last of three, by Enter") << 3 << true;
  }
  void updateKeepsItsLineSelected() {
    QFETCH(int, row);
    QFETCH(bool, byEnter);
    const qint64 order = orderOnTree();
    for (const qint64 employee : {1, 2, 1}) addLaborLine(order, employee, 1.5, dollars(20));
    openLabor();
    auto& l = labor();
    clickLaborLine(row);
    l.BillableHours->setText(QStringLiteral("4"));
    if (byEnter) QTest::keyClick(l.BillableHours.get(), Qt::Key_Return);
    else l.cmdUpdate->click();
    QVERIFY(!l.cmdUpdate->isVisible());
    platform::ListItem* selected = l.LvwLabor->SelectedItem();
    QVERIFY(selected);
    QCOMPARE(selected->Index(), row);
    QCOMPARE(selected->Text(), l.WorkorderLaborID->text());
    QCOMPARE(selected->SubItems(3), l.Text2->text());
    QCOMPARE(selected->SubItems(4), QStringLiteral("4"));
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
