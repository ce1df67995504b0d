// The employees window's time sheet and deductions: a week entered, checked against 40 hours,
// split into overtime, the deductions under their two named captions, and the net pay; the
// refusals that store nothing.
#include "payroll/frmEmployees.h"
#include "platform/Profile.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "payroll/PickEmployee.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
const QString kOver40 = QStringLiteral("This employee has hours over 40, You can adjust the remaining hours to over time");
const QString kSaved = QStringLiteral("Time Successfully Updated");
const QString kNoSheet = QStringLiteral("This employee has not received a timesheet, You must enter a new timesheet");
const QString kOverTotal = QStringLiteral("Overtime hours cannot be more than the week's total hours");
}  // namespace

class TestTimeSheet : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  void setUp() override {
    db = database();
    fake().setClockStep(50);
    QVERIFY(modMain::OpenDB());
  }

  // An employee at $15.55 an hour.
  qint64 addEmployee(const QString& name) {
    return zbtest::rows::addEmployee(db, {.name = name, .rate = zbtest::dollars(15.55)});
  }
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
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, key), {id}).toLong();
  }
  vb::Value value(const QString& sql, qint64 id) { return db.scalar(sql, {id}); }

  static forms::frmEmployees& win() { return frmEmployees(); }
  void open() {
    win().Show();
    win().SSTab1->setCurrentIndex(1);
  }
  void pick(const QString& name) { zbtest::pickEmployee(win().dcbEmp.get(), name); }
  QList<QLineEdit*> days() {
    return {win().Text6.get(), win().Text10.get(), win().Text11.get(), win().Text12.get(),
            win().Text13.get(), win().Text14.get(), win().Text15.get()};
  }
  void typeWeek(const QStringList& hours) {
    for (int i = 0; i < 7; ++i) days()[i]->setText(hours[i]);
  }
  // Answers every box with OK and gives the prompts shown while `step` ran.
  template <class F>
  QStringList prompts(int boxes, F&& step) {
    const qsizetype before = fake().msgBoxes().size();
    for (int i = 0; i < boxes; ++i) fake().answerMsgBox(platform::vbOK);
    step();
    return fake().prompts().mid(before);
  }
  QString shownGross() { return win().Text17->isHidden() ? win().Text20->text() : win().Text17->text(); }
  QWidget* focused() { return win().window()->focusWidget(); }

  // The fixture week entered as a new sheet for the picked employee.
  QStringList enterWeek(const QStringList& hours, int boxes) {
    win().cmdEnterHours->click();
    typeWeek(hours);
    return prompts(boxes, [&] { win().cmdAddNewTime->click(); });
  }
  const QStringList k4325 = {QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"),
                             QStringLiteral("8"), QStringLiteral("3.25"), QStringLiteral("0")};

 private slots:
  // At load and first activation: every button of the sheet disabled, the regular gross pay shown.
  void loadAndFirstActivation() {
    open();
    for (QPushButton* b : {win().cmdEnterHours.get(), win().cmdEditHours.get(), win().cmdAddOT.get(),
                           win().cmdCancelHours.get(), win().cmdAddDed.get(), win().cmdPrintCheck.get()})
      QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    QVERIFY(win().cmdAddNewTime->isHidden() && win().cmdUpdateHours->isHidden() && win().cmdAdjustOT->isHidden());
    QVERIFY(!win().Text20->isHidden() && win().Text17->isHidden());
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly() && d->text() == QStringLiteral("0"));
    QCOMPARE(win().Text28->text(), QStringLiteral("0.00"));
    QCOMPARE(win().Text33->text(), QStringLiteral("Custom1"));
    QCOMPARE(win().Text34->text(), QStringLiteral("Custom"));
  }

  // The week of 43.25 hours at $15.55, then 3.25 of them moved into overtime.
  void weekOverFortyThenOvertime() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Label25->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(enterWeek(k4325, 2), (QStringList{kSaved, kOver40}));
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 1);
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    QCOMPARE(win().Text16->text(), QStringLiteral("43.25"));
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 43.25);
    QCOMPARE(win().Text20->text(), QStringLiteral("$672.54"));
    QCOMPARE(shownGross(), QStringLiteral("$672.54"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$672.54"));
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly());
    QVERIFY(!win().cmdEnterHours->isHidden() && !win().cmdEnterHours->isEnabled() && win().cmdEditHours->isEnabled());

    win().cmdAddOT->click();
    QVERIFY(!win().cmdAdjustOT->isHidden());
    QCOMPARE(focused(), win().Text21.get());
    win().Text21->setText(QStringLiteral("40"));
    win().Text18->setText(QStringLiteral("3.25"));
    QCOMPARE(prompts(0, [&] { win().cmdAdjustOT->click(); }), QStringList());
    QCOMPARE(win().Text21->text(), QStringLiteral("40"));
    QCOMPARE(win().Text18->text(), QStringLiteral("3.25"));
    QCOMPARE(win().Text22->text(), QStringLiteral("$622.00"));
    QCOMPARE(win().Text19->text(), QStringLiteral("$75.81"));
    QCOMPARE(win().Text17->text(), QStringLiteral("$697.81"));
    QVERIFY(!win().Text17->isHidden() && win().Text20->isHidden());
    QCOMPARE(win().Text28->text(), QStringLiteral("$697.81"));
    QCOMPARE(value(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 3.25);
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 40.0);
  }

  // 40 hours raise nothing and leave [Total Hours]; 41 after "&Update Hours" raise the message and
  // store 41. The net pay follows the new gross pay.
  void changeHoursAndTheFortyHourCheck() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {1, 1, 1, 1, 1, 0, 0});
    zbtest::rows::addDeductions(db, {.employee = id, .state = zbtest::dollars(100)});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text16->text(), QStringLiteral("5"));
    QCOMPARE(win().Text28->text(), QStringLiteral("(22.25)"));  // $77.75 less $100.00
    win().cmdEditHours->click();
    QVERIFY(!win().cmdUpdateHours->isHidden() && !win().cmdEnterHours->isEnabled());
    QCOMPARE(focused(), win().Text6.get());
    typeWeek({QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"), QStringLiteral("8"),
              QStringLiteral("0"), QStringLiteral("0")});
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kSaved});
    QCOMPARE(win().Text16->text(), QStringLiteral("40"));
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);
    QCOMPARE(win().Text28->text(), QStringLiteral("$522.00"));  // $622.00 less $100.00
    QCOMPARE(win().Text19->text(), QStringLiteral("0"));         // the overtime pay as it comes

    win().cmdEditHours->click();
    days()[5]->setText(QStringLiteral("1"));
    QCOMPARE(prompts(2, [&] { win().cmdUpdateHours->click(); }), (QStringList{kSaved, kOver40}));
    QCOMPARE(value(QStringLiteral("SELECT \"Total Hours\" FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 41.0);
    QCOMPARE(value(QStringLiteral("SELECT Sat FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 1.0);
    for (QLineEdit* d : days()) QVERIFY(d->isReadOnly());
  }

  // Each box is checked before anything is written; the focus goes to the first that fails.
  void boxesThatAreNoNumber_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("a day") << "Text11" << "eight" << "Wednesday must be a number.";
    QTest::newRow("a caption with blanks") << "Text12" << "" << "Thursday must be a number.";
    QTest::newRow("a deduction") << "Text25" << "1O.00" << "SSI must be a number.";
    QTest::newRow("an unnamed column") << "Text30" << "x" << "Custom must be a number.";
    QTest::newRow("the other one") << "Text31" << "x" << "Custom1 must be a number.";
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
    typeWeek(k4325);
    QLineEdit* boxes[] = {win().Text11.get(), win().Text12.get(), win().Text25.get(),
                          win().Text30.get(), win().Text31.get(), win().Text32.get()};
    const QStringList names = {QStringLiteral("Text11"), QStringLiteral("Text12"), QStringLiteral("Text25"),
                               QStringLiteral("Text30"), QStringLiteral("Text31"), QStringLiteral("Text32")};
    QLineEdit* target = boxes[names.indexOf(box)];
    target->setText(text);
    QCOMPARE(prompts(1, [&] { win().cmdAddNewTime->click(); }), QStringList{prompt});
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbExclamation | platform::vbOKOnly));
    QCOMPARE(focused(), target);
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
    QVERIFY(win().cmdEditHours->isEnabled());  // the pick enables it
    win().cmdEditHours->click();
    typeWeek(k4325);
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kNoSheet});
    QCOMPARE(rows(QStringLiteral("EmpsTimeTable"), QStringLiteral("EmployeeID"), id), 0);
    QVERIFY(!win().cmdAddNewTime->isHidden() && win().cmdEnterHours->isHidden());
    QVERIFY(!win().cmdEditHours->isEnabled() && !win().cmdEditHours->isHidden());
    for (QLineEdit* d : days()) QVERIFY(!d->isReadOnly() && d->text() == QStringLiteral("0"));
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
    QCOMPARE(enterWeek({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")},
                       1),
             QStringList{kSaved});
    QCOMPARE(win().Text16->text(), QStringLiteral("6"));
    QCOMPARE(value(QStringLiteral("SELECT Wed FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 3.0);
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    QCOMPARE(value(QStringLiteral("SELECT fedtax FROM Tax WHERE EmpID = ?"), id).toDouble(), 25.0);
    QCOMPARE(win().Text24->text(), QStringLiteral("$25.00"));
    QCOMPARE(win().Text32->text(), QStringLiteral("2"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$68.30"));  // $93.30 less $25.00
  }

  // Overtime above the stored week is refused, and so is a week below the stored overtime.
  void overtimeAboveTheWeek() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 0, 0, 0, 0, 0});
    open();
    pick(QStringLiteral("Ann Lee"));
    win().cmdAddOT->click();
    win().Text21->setText(QStringLiteral("0"));
    win().Text18->setText(QStringLiteral("16.5"));
    QCOMPARE(prompts(1, [&] { win().cmdAdjustOT->click(); }), QStringList{kOverTotal});
    QCOMPARE(focused(), win().Text18.get());
    QVERIFY(!win().cmdAdjustOT->isHidden());
    QCOMPARE(value(QStringLiteral("SELECT OTHours FROM Employees WHERE EmployeeID = ?"), id).toDouble(), 0.0);

    win().Text18->setText(QStringLiteral("16"));
    QCOMPARE(prompts(0, [&] { win().cmdAdjustOT->click(); }), QStringList());
    QCOMPARE(win().Text19->text(), QStringLiteral("$373.20"));
    win().cmdEditHours->click();
    days()[1]->setText(QStringLiteral("7"));
    QCOMPARE(prompts(1, [&] { win().cmdUpdateHours->click(); }), QStringList{kOverTotal});
    QCOMPARE(value(QStringLiteral("SELECT Tues FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 8.0);
    QVERIFY(!win().cmdUpdateHours->isHidden());
  }

  // Deductions stored under the two captions the user named; the row is added when missing;
  // the net pay comes from the chosen gross pay, also while the window is hidden.
  void deductionsUnderTheirCaptions() {
    const qint64 id = addEmployee(QStringLiteral("Ann Lee"));
    addWeek(id, {8, 8, 8, 8, 8, 3.25, 0});
    db.execute(QStringLiteral("UPDATE Employees SET OTHours = 3.25 WHERE EmployeeID = ?"), {id});
    open();
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text33->text(), QString());
    QCOMPARE(win().Text17->text(), QStringLiteral("$697.81"));
    QVERIFY(!win().Text17->isHidden());
    QCOMPARE(win().Text28->text(), QStringLiteral("0.00"));  // no Tax row yet

    win().Text33->setText(QStringLiteral("Child Support"));
    win().Text34->setText(QStringLiteral("Garnishment"));
    const QString ini = modMain::settingsFile();
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("Employees"), QStringLiteral("CustomDED"), QString(), ini, 255),
             QStringLiteral("Child Support"));
    QCOMPARE(platform::GetPrivateProfileString(QStringLiteral("Employees"), QStringLiteral("CustomDED1"), QString(), ini, 255),
             QStringLiteral("Garnishment"));

    win().cmdAddDed->click();
    QVERIFY(!win().cmdSaveDed->isHidden() && !win().Text23->isReadOnly());
    win().Text23->setText(QStringLiteral("$12.34"));
    win().Text30->setText(QStringLiteral("100"));
    win().Text31->setText(QStringLiteral("50"));
    win().Text32->setText(QStringLiteral("3"));
    win().cmdSaveDed->click();
    QCOMPARE(rows(QStringLiteral("Tax"), QStringLiteral("EmpID"), id), 1);
    QCOMPARE(value(QStringLiteral("SELECT garn FROM Tax WHERE EmpID = ?"), id).toDouble(), 100.0);
    QCOMPARE(value(QStringLiteral("SELECT childsupport FROM Tax WHERE EmpID = ?"), id).toDouble(), 50.0);
    QCOMPARE(value(QStringLiteral("SELECT exemptions FROM Tax WHERE EmpID = ?"), id).toLong(), 3);
    QCOMPARE(win().Text27->text(), QStringLiteral("$162.34"));
    QCOMPARE(win().Text28->text(), QStringLiteral("$535.47"));  // $697.81 less $162.34
    QVERIFY(win().cmdSaveDed->isHidden() && win().Text23->isReadOnly());

    win().cmdAddDed->click();
    win().Text24->setText(QStringLiteral("10"));
    win().cmdSaveDed->click();
    QCOMPARE(win().Text27->text(), QStringLiteral("$172.34"));

    // The captions stay with the settings file; the net pay holds while the window is hidden.
    win().Hide();
    win().LoadDeductions();
    QCOMPARE(win().Text28->text(), QStringLiteral("$525.47"));
    QCOMPARE(win().Text33->text(), QStringLiteral("Child Support"));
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
    win().cmdAddDed->click();
    win().Text23->setText(QStringLiteral("99"));
    win().cmdCancelHours->click();
    QCOMPARE(days()[0]->text(), QStringLiteral("8"));
    QCOMPARE(value(QStringLiteral("SELECT Mon FROM EmpsTimeTable WHERE EmployeeID = ?"), id).toDouble(), 8.0);
    QCOMPARE(win().Text23->text(), QStringLiteral("$0.00"));
    QVERIFY(days()[0]->isReadOnly() && win().Text23->isReadOnly());
    QVERIFY(!win().cmdEditHours->isHidden() && win().cmdEditHours->isEnabled() && win().cmdAddDed->isVisibleTo(win().Frame3.get()));
  }
};

ZB_TEST_CLASS(TestTimeSheet)
#include "tst_timesheet.moc"
