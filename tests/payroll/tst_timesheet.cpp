// The employees window's time sheet and deductions: a week entered, checked against 40 hours,
// split into overtime, the deductions under their two named captions, and the net pay; the
// refusals that store nothing.
#include "payroll/frmEmployees.h"
#include "platform/Profile.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "payroll/PickEmployee.h"
#include "payroll/PayrollTest.h"
#include "support/Rows.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
using zbtest::kOver40;
// The expected prompt texts are compared word for word against what the window shows.
const QString kSaved = zbtest::kTimeSaved;
const QString kNoSheet = QStringLiteral("This employee has not received a timesheet, You must enter a new timesheet");
const QString kOverTotal = QStringLiteral("Overtime hours cannot be more than the week's total hours");
const QString kTooLarge = QStringLiteral("The pay or the total deduction would be too large");
}  // namespace

class TestTimeSheet : public zbtest::PayrollTest {
  Q_OBJECT

  // An employee at $15.55 an hour.
  qint64 addEmployee(const QString& name) {
    // At $15.55 an hour, 40 regular hours come to $622.00. The tests below lean on this rate.
    return zbtest::rows::addEmployee(db, {.name = name, .rate = zbtest::dollars(15.55)});
  }
  // Days go in Monday-to-Sunday order, so the list needs seven entries.
  void addWeek(qint64 id, const QList<double>& days) {
    zbtest::rows::addTimeSheet(db, {.employee = id,
                                    .mon = days[0],
                                    .tues = days[1],
                                    .wed = days[2],
                                    .thurs = days[3],
                                    .fri = days[4],
                                    .sat = days[5],
                                    .sun = days[6]});
  }
  qint64 rows(const QString& table, const QString& key, qint64 id) {
    // The table and key are pasted into the SQL text, and only the id is bound.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, key), {id}).toLong();
  }
  vb::Value value(const QString& sql, qint64 id) { return db.scalar(sql, {id}); }

  static forms::frmEmployees& win() { return frmEmployees(); }
  void open() {
    win().Show();
    // The tab at index 1 holds the time sheet and deductions.
    win().SSTab1->setCurrentIndex(1);
  }
  void pick(const QString& name) { zbtest::pickEmployee(win().dcbEmp.get(), name); }
  // The order is Monday to Sunday, so days()[0] is Monday (Text6) and days()[5] is Saturday.
  QList<QLineEdit*> days() {
    return {win().Text6.get(), win().Text10.get(), win().Text11.get(), win().Text12.get(),
            win().Text13.get(), win().Text14.get(), win().Text15.get()};
  }
  void typeWeek(const QStringList& hours) {
    for (int i = 0; i < 7; ++i) days()[i]->setText(hours[i]);
  }
  QWidget* focused() { return win().window()->focusWidget(); }

  // The fixture week entered as a new sheet for the picked employee.
  QStringList enterWeek(const QStringList& hours, int boxes) {
    // "Enter Hours" opens a new sheet, the week is typed, and "Add New Time" saves it. The `boxes`
    // argument is how many message prompts that save is expected to raise.
    win().cmdEnterHours->click();
    typeWeek(hours);
    return prompts(boxes, [&] { win().cmdAddNewTime->click(); });
  }
  // 8 × 5 + 3.25 is 43.25 hours, above 40.
  const QStringList k4325 = {QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"),
                             QStringLiteral("8"), QStringLiteral("3.25"), QStringLiteral("0")};

 private slots:
  // At load and first activation: every button of the sheet disabled, the regular gross pay shown.
  void loadAndFirstActivation() {
    // No employee is picked yet.
    open();
    for (QPushButton* b : {win().cmdEnterHours.get(), win().cmdEditHours.get(), win().cmdAddOT.get(),
                           win().cmdCancelHours.get(), win().cmdAddDed.get(), win().cmdPrintCheck.get()})
      QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    QVERIFY(win().cmdAddNewTime->isHidden() && win().cmdUpdateHours->isHidden() && win().cmdAdjustOT->isHidden());
    QVERIFY(!win().Text20->isHidden() && win().Text17->isHidden());
    // The day boxes start read-only at zero.
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly() && d->text() == QStringLiteral("0"));
    QCOMPARE(win().Text28->text(), QStringLiteral("0.00"));
    // The two caption boxes start at "Custom1" and "Custom".
    QCOMPARE(win().Text33->text(), QStringLiteral("Custom1"));
    QCOMPARE(win().Text34->text(), QStringLiteral("Custom"));
  }

  // The week of 43.25 hours at $15.55, then 3.25 of them moved into overtime.
  void weekOverFortyThenOvertime() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Label25->text(), QStringLiteral("Ann Lee"));
    // Saving a 43.25-hour week raises the saved notice and then the over-40 warning.
    QCOMPARE(enterWeek(k4325, 2), (QStringList{kSaved, kOver40}));
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 1);
    // A new sheet also creates the employee's Tax row.
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    QCOMPARE(win().Text16->text(), QStringLiteral("43.25"));
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 43.25);
    // 43.25 × 15.55 = 672.5375, shown as $672.54. With no deductions the net pay in Text28 equals
    // it.
    QCOMPARE(win().Text20->text(), QStringLiteral("$672.54"));
    QCOMPARE(shownGross(), QStringLiteral("$672.54"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$672.54"));
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly());
    QVERIFY(!win().cmdEnterHours->isHidden() && !win().cmdEnterHours->isEnabled() && win().cmdEditHours->isEnabled());

    win().cmdAddOT->click();
    QVERIFY(!win().cmdAdjustOT->isHidden());
    // "Add OT" puts the focus in the regular-hours box, Text21.
    QCOMPARE(focused(), win().Text21.get());
    win().Text21->setText(QStringLiteral("40"));
    win().Text18->setText(QStringLiteral("3.25"));
    // The adjustment raises no prompt when regular plus overtime fits the stored week.
    QCOMPARE(prompts(0, [&] { win().cmdAdjustOT->click(); }), QStringList());
    QCOMPARE(win().Text21->text(), QStringLiteral("40"));
    QCOMPARE(win().Text18->text(), QStringLiteral("3.25"));
    // The regular pay is 40 × 15.55 = $622.00. The overtime pay is 3.25 × 15.55 × 1.5 = 75.80625,
    // shown as $75.81. The two add to the $697.81 gross.
    QCOMPARE(win().Text22->text(), QStringLiteral("$622.00"));
    QCOMPARE(win().Text19->text(), QStringLiteral("$75.81"));
    QCOMPARE(win().Text17->text(), QStringLiteral("$697.81"));
    // Once overtime is set, the gross box Text17 replaces the regular-only box Text20.
    QVERIFY(!win().Text17->isHidden() && win().Text20->isHidden());
    QCOMPARE(win().Text28->text(), QStringLiteral("$697.81"));
    QCOMPARE(value(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 3.25);
    // After the adjustment the employee's "Total Hours" holds the 40 regular hours, not the 43.25
    // of the week.
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 40.0);
  }

  // 40 hours raise nothing and leave [Total Hours]; 41 after "&Update Hours" raise the message and
  // store 41. The net pay follows the new gross pay.
  void changeHoursAndTheFortyHourCheck() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    // Only 5 hours are worked, and "Total Hours" is never set by addWeek.
    addWeek(id, {1, 1, 1, 1, 1, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id, .state = zbtest::dollars(100)});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text16->text(), QStringLiteral("5"));
    // A negative net pay is shown in parentheses without a dollar sign.
    QCOMPARE(win().Text28->text(), QStringLiteral("(22.25)"));  // $77.75 less $100.00
    win().cmdEditHours->click();
    QVERIFY(!win().cmdUpdateHours->isHidden() && !win().cmdEnterHours->isEnabled());
    // "Edit Hours" puts the focus in the Monday box.
    QCOMPARE(focused(), win().Text6.get());
    typeWeek({QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"),
              QStringLiteral("0"), QStringLiteral("0")});
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kSaved});
    QCOMPARE(win().Text16->text(), QStringLiteral("40"));
    // Exactly 40 hours raise no warning and leave the stored "Total Hours" untouched at 0.
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);
    QCOMPARE(win().Text28->text(), QStringLiteral("$522.00"));  // $622.00 less $100.00
    // With no overtime, Text19 shows the raw "0" and not a money format.
    QCOMPARE(win().Text19->text(), QStringLiteral("0"));         // the overtime pay as it comes

    win().cmdEditHours->click();
    days()[5]->setText(QStringLiteral("1"));
    // Adding a Saturday hour makes 41, which raises the warning and stores 41 as "Total Hours".
    QCOMPARE(prompts(2, [&] { win().cmdUpdateHours->click(); }), (QStringList{kSaved, kOver40}));
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 41.0);
    QCOMPARE(value(QStringLiteral("SELECT Sat FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 1.0);
    // After saving, the day boxes lock again.
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly());
  }

  // Each box is checked before anything is written; the focus goes to the first that fails.
  void boxesThatAreNoNumber_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt");
    // The row name is only a label; the box name in the first value picks the QLineEdit.
    QTest::newRow("a day") << "Text11" << "eight" << "Wednesday must be a number.";
    // An empty box counts as no number.
    QTest::newRow("a caption with blanks") << "Text12" << "" << "Thursday must be a number.";
    // "1O.00" has a letter O in place of the zero.
    QTest::newRow("a deduction") << "Text25" << "1O.00" << "SSI must be a number.";
    // With the captions empty, the two custom columns are named "Custom" and "Custom1" in the
    // prompts.
    QTest::newRow("an unnamed column") << "Text30" << "x" << "Custom must be a number.";
    QTest::newRow("the other one") << "Text31" << "x" << "Custom1 must be a number.";
    // Exemptions must be a whole number, so "1.5" is refused.
    QTest::newRow("a part exemption") << "Text32" << "1.5" << "Exemptions: must be a number.";
  }
  void boxesThatAreNoNumber() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, prompt);
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    open();
    pick(QStringLiteral("Ann Lee"));  // the captions read from the settings file: empty
    win().cmdEnterHours->click();
    // All seven days are valid, so only the box under test can fail.
    typeWeek(k4325);
    QLineEdit* boxes[] = {win().Text11.get(), win().Text12.get(), win().Text25.get(),
                          win().Text30.get(), win().Text31.get(), win().Text32.get()};
    const QStringList names = {QStringLiteral("Text11"), QStringLiteral("Text12"), QStringLiteral("Text25"),
                               QStringLiteral("Text30"), QStringLiteral("Text31"), QStringLiteral("Text32")};
    // The box name is mapped to its widget through the same position in the two lists.
    QLineEdit* target = boxes[names.indexOf(box)];
    target->setText(text);
    QCOMPARE(prompts(1, [&] { win().cmdAddNewTime->click(); }), QStringList{prompt});
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbExclamation | platform::vbOKOnly));
    QCOMPARE(focused(), target);
    // Neither the week nor a Tax row is written when any box fails.
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 0);
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 0);
    QVERIFY(!win().cmdAddNewTime->isHidden());  // still entering, with what was typed
    QCOMPARE(target->text(), text);
  }

  // "&Update Hours" for an employee without a sheet opens a new one, its days open for typing.
  void updateWithoutASheetOpensANewOne() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    open();
    pick(QStringLiteral("Ann Lee"));
    // The button is enabled even though the employee has no sheet.
    QVERIFY(win().cmdEditHours->isEnabled());  // the pick enables it
    win().cmdEditHours->click();
    typeWeek(k4325);
    // Updating a sheet that does not exist raises kNoSheet and writes nothing.
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kNoSheet});
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 0);
    // The window switches to new-sheet mode. "Add New Time" shows, "Enter Hours" hides, and "Edit
    // Hours" stays visible but disabled.
    QVERIFY(!win().cmdAddNewTime->isHidden() && win().cmdEnterHours->isHidden());
    QVERIFY(!win().cmdEditHours->isEnabled() && !win().cmdEditHours->isHidden());
    // The typed hours are cleared back to zero and the days are left open for typing.
    for (QLineEdit* d : days()) QVERIFY(!d->isReadOnly() && d->text() == QStringLiteral("0"));
    // The same 43.25-hour week then saves as a new sheet, with the saved notice first.
    QCOMPARE(enterWeek(k4325, 2).first(), kSaved);
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 1);
  }

  // A second new sheet rewrites the week and keeps the deductions.
  void newSheetOverAnExistingOne() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id, .federal = zbtest::dollars(25), .exemptions = 2});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text24->text(), QStringLiteral("$25.00"));
    // The new week is 1 + 2 + 3 = 6 hours, below 40, so only the saved notice appears.
    QCOMPARE(enterWeek({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                       1),
             QStringList{kSaved});
    QCOMPARE(win().Text16->text(), QStringLiteral("6"));
    QCOMPARE(value(QStringLiteral("SELECT Wed FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 3.0);
    // The existing Tax row is kept; no second row is added and fedtax stays 25.
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    QCOMPARE(value(QStringLiteral("SELECT fedtax FROM Tax WHERE EmpID = ?"), id).toDouble(), 25.0);
    QCOMPARE(win().Text24->text(), QStringLiteral("$25.00"));
    QCOMPARE(win().Text32->text(), QStringLiteral("2"));
    // 6 × 15.55 = 93.30, less the $25.00 federal deduction, gives $68.30.
    QCOMPARE(win().Text28->text(), QStringLiteral("$68.30"));  // $93.30 less $25.00
  }

  // Overtime above the stored week is refused, and so is a week below the stored overtime.
  void overtimeAboveTheWeek() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    // The stored week is 16 hours.
    addWeek(id, {8, 8, 0, 0, 0, 0, 0});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdAddOT->click();
    win().Text21->setText(QStringLiteral("0"));
    win().Text18->setText(QStringLiteral("16.5"));
    // 16.5 overtime hours exceed the 16-hour week, so nothing is stored and the focus goes to the
    // overtime box.
    QCOMPARE(prompts(1, [&] { win().cmdAdjustOT->click(); }), QStringList{kOverTotal});
    QCOMPARE(focused(), win().Text18.get());
    QVERIFY(!win().cmdAdjustOT->isHidden());
    QCOMPARE(value(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);

    win().Text18->setText(QStringLiteral("16"));
    QCOMPARE(prompts(0, [&] { win().cmdAdjustOT->click(); }), QStringList());
    // All 16 hours as overtime: 16 × 15.55 × 1.5 = 373.20.
    QCOMPARE(win().Text19->text(), QStringLiteral("$373.20"));
    win().cmdEditHours->click();
    days()[1]->setText(QStringLiteral("7"));
    // A Tuesday of 7 makes a 15-hour week, below the 16 stored overtime hours. It is refused and
    // the stored Tuesday stays 8.
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kOverTotal});
    QCOMPARE(value(QStringLiteral("SELECT Tues FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 8.0);
    QVERIFY(!win().cmdUpdateHours->isHidden());

    // A week of exactly the stored overtime is taken.
    days()[0]->setText(QStringLiteral("9"));
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kSaved});
    QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 9.0);
    QCOMPARE(value(QStringLiteral("SELECT Tues FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 7.0);
  }

  // Deductions stored under the two captions the user named; the row is added when missing;
  // the net pay comes from the chosen gross pay, also while the window is hidden.
  void deductionsUnderTheirCaptions() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 3.25, 0});
    // Overtime is set straight in the table, so the pick shows the gross with overtime. That gross
    // is the same $697.81 as the 43.25-hour week above.
    db.execute(QStringLiteral("UPDATE Employees SET OTHours = 3.25 WHERE EmployeeID = ?"), {id});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text33->text(), QString());
    QCOMPARE(win().Text17->text(), QStringLiteral("$697.81"));
    QVERIFY(!win().Text17->isHidden());
    // Without a Tax row the deduction total shows an unformatted "0.00".
    QCOMPARE(win().Text27->text(), QStringLiteral("0.00"));  // no Tax row yet: nothing taken off
    QCOMPARE(win().Text28->text(), QStringLiteral("$697.81"));

    win().Text33->setText(QStringLiteral("Child Support"));
    win().Text34->setText(QStringLiteral("Garnishment"));
    // Typing a caption writes it to the settings file at once, before any save. CustomDED takes
    // Text33 and CustomDED1 takes Text34.
    const QString ini = modMain::settingsFile();
    // 255 is the size passed for the value read back.
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("Employees"), QStringLiteral("CustomDED"), QString(), ini, 255),
             QStringLiteral("Child Support"));
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("Employees"), QStringLiteral("CustomDED1"), QString(), ini, 255),
             QStringLiteral("Garnishment"));

    // "Edit Deductions" shows "Save Changes" and unlocks the State Tax box, Text23.
    win().cmdAddDed->click();
    QVERIFY(!win().cmdSaveDed->isHidden() && !win().Text23->isReadOnly());
    win().Text23->setText(QStringLiteral("$12.34"));
    win().Text30->setText(QStringLiteral("100"));
    win().Text31->setText(QStringLiteral("50"));
    win().Text32->setText(QStringLiteral("3"));
    win().cmdSaveDed->click();
    // Saving for an employee with no Tax row adds the row, so exactly one exists afterwards.
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    // Per these checks, Text30 goes to garn and Text31 to childsupport.
    QCOMPARE(value(QStringLiteral("SELECT garn FROM Tax WHERE EmpID = ?"), id).toDouble(), 100.0);
    QCOMPARE(value(QStringLiteral("SELECT childsupport FROM Tax WHERE EmpID = ?"), id).toDouble(), 50.0);
    QCOMPARE(value(QStringLiteral("SELECT exemptions FROM Tax WHERE EmpID = ?"), id).toLong(), 3);
    // The total is 12.34 + 100 + 50 = 162.34, and 697.81 − 162.34 = 535.47.
    QCOMPARE(win().Text27->text(), QStringLiteral("$162.34"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$535.47"));  // $697.81 less $162.34
    QVERIFY(win().cmdSaveDed->isHidden() && win().Text23->isReadOnly());

    win().cmdAddDed->click();
    win().Text24->setText(QStringLiteral("10"));
    win().cmdSaveDed->click();
    // A further $10.00 federal deduction lifts the total to $172.34.
    QCOMPARE(win().Text27->text(), QStringLiteral("$172.34"));

    // The captions stay with the settings file; the net pay holds while the window is hidden.
    win().Hide();
    win().LoadDeductions();
    // LoadDeductions works on the hidden window and gives 697.81 − 172.34 = 525.47.
    QCOMPARE(win().Text28->text(), QStringLiteral("$525.47"));
    QCOMPARE(win().Text33->text(), QStringLiteral("Child Support"));
  }

  // Exact half cents pay the cent above, in the boxes the window shows.
  void tiesPayHalfAwayFromZero_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("saturday");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<QString>("regularGross");
    QTest::addColumn<QString>("overtimePay");
    QTest::addColumn<QString>("gross");
    // Without overtime the week is only the Saturday hours. 2.3 × 18.75 = 43.125, paid as $43.13.
    QTest::newRow("2.3 h at $18.75") << 18.75 << "2.3" << "" << "$43.13" << "" << "";
    // 0.58 × 18.75 = 10.875, paid as $10.88.
    QTest::newRow("0.58 h at $18.75") << 18.75 << "0.58" << "" << "$10.88" << "" << "";
    // The week is 40 + 8.2 hours. The regular pay is 40 × 12.25 = 490.00. The overtime pay is 8.2
    // × 12.25 × 1.5 = 150.675, paid as $150.68, for a gross of 640.68.
    QTest::newRow("8.2 h overtime at $12.25") << 12.25 << "8.2" << "8.2" << "$490.00" << "$150.68" << "$640.68";
  }
  void tiesPayHalfAwayFromZero() {
    QFETCH(double, rate);
    QFETCH(QString, saturday);
    QFETCH(QString, overtime);
    QFETCH(QString, regularGross);
    QFETCH(QString, overtimePay);
    QFETCH(QString, gross);
    const qint64 id = zbtest::rows::addEmployee(db, {.name = "Ann Lee", .rate = zbtest::dollars(rate)});
    // Weekdays get 8 hours only for the overtime row, which pushes that week past 40.
    addWeek(id, {overtime.isEmpty() ? 0.0 : 8.0, overtime.isEmpty() ? 0.0 : 8.0, overtime.isEmpty() ? 0.0 : 8.0,
                 overtime.isEmpty() ? 0.0 : 8.0, overtime.isEmpty() ? 0.0 : 8.0, 0, 0});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdEditHours->click();
    days()[5]->setText(saturday);
    // The week over 40 adds the over-40 warning, so two prompts are expected instead of one.
    prompts(overtime.isEmpty() ? 1 : 2, [&] { win().cmdUpdateHours->click(); });
    if (!overtime.isEmpty()) {
      win().cmdAddOT->click();
      win().Text21->setText(QStringLiteral("40"));
      win().Text18->setText(overtime);
      QCOMPARE(prompts(0, [&] { win().cmdAdjustOT->click(); }), QStringList());
      QCOMPARE(win().Text19->text(), overtimePay);
      QCOMPARE(win().Text22->text(), regularGross);
      QCOMPARE(win().Text17->text(), gross);
    }
    // Text20 holds the regular-only pay in both cases, including after the overtime adjustment.
    QCOMPARE(win().Text20->text(), regularGross);
  }

  // A day outside 0 to 24 hours, as typed or as no number, is refused with its message and
  // nothing is stored; the change stays open with what was typed. A whole day of 24 hours and none
  // at all are taken.
  void dayHoursOutOfRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: taken
    const QString range = QStringLiteral("Monday must be from 0 to 24.");
    // Each row is named by its typed text. The values include amounts that do not fit an int and
    // just beyond either end of the range.
    for (const char* t : {"-10", "25", "2147483648", "1e15", "1e300", "24.01", "-0.01"}) QTest::newRow(t) << t << range;
    QTest::newRow("NaN") << "NaN" << "Monday must be a number.";
    // A comma as the decimal mark is not read as a number.
    QTest::newRow("1,5") << "1,5" << "Monday must be a number.";
    QTest::newRow("24, taken") << "24" << "";
    QTest::newRow("0, taken") << "0" << "";
  }
  void dayHoursOutOfRange() {
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    // The second employee has no sheet, so the same text can be tried as a new sheet.
    const qint64 other = addEmployee(QStringLiteral("Bob Ray"));
    addWeek(id, {8, 8, 0, 0, 0, 0, 0});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdEditHours->click();
    days()[0]->setText(typed);
    // An empty prompt marks a taken value: it must save through both "Update Hours" and "Add New
    // Time".
    if (prompt.isEmpty()) {
      QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kSaved});
      QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(),
               typed.toDouble());
      pick(QStringLiteral("Bob Ray"));
      win().cmdEnterHours->click();
      days()[0]->setText(typed);
      QCOMPARE(prompts(1, [&] { win().cmdAddNewTime->click(); }), QStringList{kSaved});
      QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), other).toDouble(),
               typed.toDouble());
      return;
    }
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{prompt});
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbExclamation | platform::vbOKOnly));
    // The focus returns to the Monday box, where the bad value was typed.
    QCOMPARE(focused(), win().Text6.get());
    QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 8.0);
    QVERIFY(!win().cmdUpdateHours->isHidden());
    // The refused text stays in the box for correcting.
    QCOMPARE(days()[0]->text(), typed);

    // A new sheet the same: no week, no deductions.
    win().cmdCancelHours->click();
    pick(QStringLiteral("Bob Ray"));
    win().cmdEnterHours->click();
    days()[0]->setText(typed);
    QCOMPARE(prompts(1, [&] { win().cmdAddNewTime->click(); }), QStringList{prompt});
    // Neither a week nor a Tax row is created for the refused new sheet.
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), other), 0);
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), other), 0);
  }

  // The adjustment's hours are from 0 to a week's 168; nothing is stored otherwise.
  void adjustedHoursOutOfRange_data() {
    QTest::addColumn<QString>("regular");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("box");
    QTest::newRow("overtime of -5") << "40" << "-5" << "Overtime Hours must be from 0 to 168." << "Text18";
    QTest::newRow("overtime of 1e300") << "40" << "1e300" << "Overtime Hours must be from 0 to 168." << "Text18";
    QTest::newRow("regular of -1") << "-1" << "0" << "Regular Hours must be from 0 to 168." << "Text21";
    // The value 2147483648 does not fit a 32-bit int and must still be refused by the range check.
    QTest::newRow("regular of 2147483648") << "2147483648" << "0" << "Regular Hours must be from 0 to 168."
                                           << "Text21";
  }
  void adjustedHoursOutOfRange() {
    QFETCH(QString, regular);
    QFETCH(QString, overtime);
    QFETCH(QString, prompt);
    QFETCH(QString, box);
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    // The week is 40 hours.
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdAddOT->click();
    win().Text21->setText(regular);
    win().Text18->setText(overtime);
    QCOMPARE(prompts(1, [&] { win().cmdAdjustOT->click(); }), QStringList{prompt});
    // The focus goes to whichever of the two boxes held the bad value.
    QCOMPARE(focused(), box == "Text18" ? win().Text18.get() : win().Text21.get());
    QVERIFY(!win().cmdAdjustOT->isHidden());
    QCOMPARE(value(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);
    // The regular pay stays at 40 × 15.55 from before the adjustment.
    QCOMPARE(win().Text22->text(), QStringLiteral("$622.00"));
  }

  // A negative deduction, one beyond the money range and exemptions outside 0 to 99 are refused;
  // the row and the net pay stay as they were and the edit stays open.
  // "&Edit Deductions" leaves the keyboard in "State Tax", its amount selected; "&Save Changes"
  // leaves it on "&Edit Deductions" again.
  void theDeductionsButtonsLeaveTheKeyboardWhereTheNextKeyBelongs() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id, .state = zbtest::dollars(100)});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdAddDed->setFocus();
    // Space on the focused button presses it, as the keyboard would.
    QTest::keyClick(win().cmdAddDed.get(), Qt::Key_Space);
    QCOMPARE(focused(), win().Text23.get());
    // The whole amount is selected, so the keys typed next replace "$100.00" rather than add to
    // it.
    QCOMPARE(win().Text23->selectedText(), win().Text23->text());
    QTest::keyClicks(focused(), QStringLiteral("25"));
    QCOMPARE(win().Text23->text(), QStringLiteral("25"));
    win().cmdSaveDed->setFocus();
    QTest::keyClick(win().cmdSaveDed.get(), Qt::Key_Space);
    QCOMPARE(value(QStringLiteral("SELECT statetax FROM Tax WHERE EmpID = ?"), id).toDouble(), 25.0);
    // After saving, the focus returns to "Edit Deductions", ready for the next press.
    QCOMPARE(focused(), win().cmdAddDed.get());
  }

  void deductionsOutOfRange_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("State Tax of -100") << "Text23" << "-100" << "State Tax must not be negative.";
    // A parenthesised amount reads as negative and is refused like a minus sign.
    QTest::newRow("State Tax of (5.00)") << "Text23" << "(5.00)" << "State Tax must not be negative.";
    // 1e15 is beyond the money range for a single deduction.
    QTest::newRow("FICA of 1e15") << "Text26" << "1e15" << "FICA is too large.";
    QTest::newRow("an unnamed column of -0.01") << "Text30" << "-0.01" << "Custom must not be negative.";
    QTest::newRow("-1 exemptions") << "Text32" << "-1" << "Exemptions: must be from 0 to 99.";
    QTest::newRow("100 exemptions") << "Text32" << "100" << "Exemptions: must be from 0 to 99.";
    QTest::newRow("2147483648 exemptions") << "Text32" << "2147483648" << "Exemptions: must be from 0 to 99.";
  }
  void deductionsOutOfRange() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id, .state = zbtest::dollars(100), .exemptions = 2});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$522.00"));
    win().cmdAddDed->click();
    QLineEdit* target = box == "Text23"   ? win().Text23.get()
                        : box == "Text26" ? win().Text26.get()
                        : box == "Text30" ? win().Text30.get()
                                          : win().Text32.get();
    target->setText(typed);
    QCOMPARE(prompts(1, [&] { win().cmdSaveDed->click(); }), QStringList{prompt});
    QCOMPARE(focused(), target);
    QVERIFY(!win().cmdSaveDed->isHidden());
    // Every column keeps its stored value: state 100, exemptions 2, FICA and garn still 0.
    QCOMPARE(value(QStringLiteral("SELECT statetax FROM Tax WHERE EmpID = ?"), id).toDouble(), 100.0);
    QCOMPARE(value(QStringLiteral("SELECT exemptions FROM Tax WHERE EmpID = ?"), id).toLong(), 2);
    QCOMPARE(value(QStringLiteral("SELECT fica + garn FROM Tax WHERE EmpID = ?"), id).toLong(), 0);
    // The net pay stays at 622.00 − 100.00 = $522.00.
    QCOMPARE(win().Text28->text(), QStringLiteral("$522.00"));
  }

  // Seven deductions each in the money range whose total is not: refused, nothing stored.
  void deductionsAddingBeyondTheMoneyRange() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdAddDed->click();
    // Each $900 trillion amount is within the range alone, but the two together make $1.8
    // quadrillion, which is not.
    win().Text23->setText(QStringLiteral("$900,000,000,000,000.00"));
    win().Text24->setText(QStringLiteral("$900,000,000,000,000.00"));
    QCOMPARE(prompts(1, [&] { win().cmdSaveDed->click(); }), QStringList{kTooLarge});
    QCOMPARE(value(QStringLiteral("SELECT statetax + fedtax FROM Tax WHERE EmpID = ?"), id).toLong(), 0);
    QVERIFY(!win().cmdSaveDed->isHidden());
    // Nothing is taken off, so the net pay stays at the full $622.00.
    QCOMPARE(win().Text28->text(), QStringLiteral("$622.00"));
  }

  // A caption typed key by key is stored as typed, without the blank a word ended with on the way.
  void captionTypedKeyByKey_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("Child Supp") << "Child Supp" << QByteArray("CustomDED=Child Supp");
    // Blanks inside the caption are kept as typed.
    QTest::newRow("two blanks inside") << "Loan  2" << QByteArray("CustomDED=Loan  2");
    // A trailing blank is dropped from the stored line.
    QTest::newRow("a blank typed last") << "Union " << QByteArray("CustomDED=Union");
  }
  void captionTypedKeyByKey() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    addEmployee(QStringLiteral("Ann Lee"));
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text33->text(), QString());
    // Each key goes in separately, so the caption is stored while a word's trailing blank is still
    // in the box.
    QTest::keyClicks(win().Text33.get(), typed);
    // The box itself keeps the text exactly as typed, blank included.
    QCOMPARE(win().Text33->text(), typed);
    const QList<QByteArray> lines = zbtest::readFile(modMain::settingsFile()).split('\n');
    // On failure the whole settings file is printed.
    QVERIFY2(lines.contains(line), zbtest::readFile(modMain::settingsFile()).constData());
    pick(QStringLiteral("Ann Lee"));
    // Picking the employee again reloads the caption from the file, which holds it without the
    // trailing blank.
    QCOMPARE(win().Text33->text(), typed.trimmed());
  }

  // "&Cancel Entries" stores nothing and shows the stored hours again.
  void cancelEntries() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdEditHours->click();
    days()[0]->setText(QStringLiteral("12"));
    // A deduction edit is opened on top of the hours edit, so one cancel must undo both.
    win().cmdAddDed->click();
    win().Text23->setText(QStringLiteral("99"));
    win().cmdCancelHours->click();
    // The Monday box shows the stored 8 again rather than the typed 12.
    QCOMPARE(days()[0]->text(), QStringLiteral("8"));
    QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 8.0);
    // The deduction box reverts to the stored zero in money format.
    QCOMPARE(win().Text23->text(), QStringLiteral("$0.00"));
    QVERIFY(days()[0]->isReadOnly() && win().Text23->isReadOnly());
    // "Edit Hours" is back and enabled, and "Edit Deductions" is visible within Frame3.
    QVERIFY(!win().cmdEditHours->isHidden() && win().cmdEditHours->isEnabled() && win().cmdAddDed->isVisibleTo(win().Frame3.get()));
  }
};

ZB_TEST_CLASS(TestTimeSheet)
#include "tst_timesheet.moc"
