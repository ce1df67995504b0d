// The paycheck: opened from the employees window for its current employee, the amount and its
// words, printed as the window's image without its buttons; the amounts it refuses.
#include "payroll/frmCheck.h"
#include "payroll/frmEmployees.h"
#include "payroll/modCurr.h"
#include "platform/Paths.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Payroll.h"
#include "support/Files.h"
#include "payroll/PickEmployee.h"
#include "payroll/PayrollTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using zbtest::wordsOf;

class TestFrmCheck : public zbtest::PayrollTest {
  Q_OBJECT

  void setUp() override {
    // The base setup runs first; the rows below are added only after it.
    PayrollTest::setUp();
    zbtest::rows::addEmployee(db, {.name = "Ann Lee", .rate = zbtest::dollars(15.55)});
    zbtest::rows::addEmployee(db, {.name = "Bob Hall", .rate = zbtest::dollars(10)});
    zbtest::rows::addTimeSheet(db, {.employee = 1, .mon = 8, .tues = 8});
    zbtest::rows::addDeductions(db, {.employee = 1, .federal = zbtest::dollars(8.8)});
  }

  // Short accessors for the two windows used throughout these tests.
  static forms::frmEmployees& employees() { return frmEmployees(); }
  static forms::frmCheck& check() { return frmCheck(); }
  // Picks through the shared helper on the employees window's drop-down, so every test picks an
  // employee the same way.
  void pick(const QString& name) { zbtest::pickEmployee(employees().dcbEmp.get(), name); }
  // The employees window on Ann Lee: 16 hours at $15.55 less $8.80, a net pay of $240.00.
  void openOnAnn() {
    employees().Show();
    pick(QStringLiteral("Ann Lee"));
    // Text28 holds the net pay with its dollar sign; checking it here makes every test that opens
    // on Ann fail early if the pay figures are off.
    QCOMPARE(employees().Text28->text(), QStringLiteral("$240.00"));
  }
  // The fake clock's date in month/day/year form without leading zeros, as the check's date box
  // must show it.
  QString today() { return fake().now().date().toString(QStringLiteral("M/d/yyyy")); }

 private slots:
  void printCheckFillsAndPrintsTheWindowImage() {
    openOnAnn();
    // Print Check plays the start sound, hides the employees window and shows the check with both
    // of its buttons.
    employees().cmdPrintCheck->click();
    QCOMPARE(fake().sounds().last(), fx->path(paths::StartSound));
    QVERIFY(!employees().window()->isVisible());
    QVERIFY(check().window()->isVisible());
    QVERIFY(!check().cmdProcCheck->isHidden() && !check().cmdClose->isHidden());
    QCOMPARE(check().Text10->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(check().Text3->text(), today());
    // The amount box takes the net pay without the dollar sign: "$240.00" becomes "240.00".
    QCOMPARE(check().Text5->text(), QStringLiteral("240.00"));
    // The words line is compared through wordsOf, and its full length is checked on its own
    // against modCurr::LineLength.
    QCOMPARE(wordsOf(check().Text1->text()), QStringLiteral("Two Hundred Forty and 00/100"));
    QCOMPARE(check().Text1->text().size(), modCurr::LineLength);

    // Processing makes exactly one print job, hides both windows and keeps the check loaded, with
    // its buttons hidden.
    check().cmdProcCheck->click();
    QCOMPARE(fake().printJobs().size(), 1);
    QVERIFY(!check().window()->isVisible() && !employees().window()->isVisible());
    QVERIFY(check().isLoaded() && check().cmdProcCheck->isHidden() && check().cmdClose->isHidden());
    // Both images are converted to RGB32 so the comparison covers pixels, not storage format; the
    // buttons are already hidden, so a match shows they are absent from the printout.
    const QImage printed = fake().printJobs()[0].image.convertToFormat(QImage::Format_RGB32);
    const QImage window = check().window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(printed.size(), check().window()->size());
    QVERIFY(printed == window);

    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("check.pdf"));
    QVERIFY(zbtest::FakeSeams::writePdf(fake().printJobs()[0].image, pdf));
    const QString text = QString::fromLatin1(zbtest::readFile(pdf));
    // The negative lookahead skips "/Pages" and longer names, so only page objects are counted;
    // the count must be one.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))), 1);
  }

  // The check is filled anew for the employee current at each "&Print Check".
  void refilledAtEachPrintCheck() {
    openOnAnn();
    employees().cmdPrintCheck->click();
    check().cmdProcCheck->click();
    employees().Show();
    pick(QStringLiteral("Bob Hall"));
    // Bob Hall's net pay is typed over by hand; the check drops the dollar sign and the comma,
    // giving "1234.50", and spells out One Thousand Two Hundred Thirty-Four and 50/100.
    employees().Text28->setText(QStringLiteral("$1,234.50"));  // typed over: the check takes it as typed
    employees().cmdPrintCheck->click();
    QCOMPARE(check().Text10->text(), QStringLiteral("Bob Hall"));
    QCOMPARE(check().Text5->text(), QStringLiteral("1234.50"));
    QCOMPARE(wordsOf(check().Text1->text()), QStringLiteral("One Thousand Two Hundred Thirty-Four and 50/100"));
    QVERIFY(!check().cmdProcCheck->isHidden());
  }

  // A pay the views cannot work out (a rate above theirs) shows no figure, never the one of the
  // employee shown before, and neither button makes a check of it.
  void payThatCannotBeWorkedOutPrintsNoCheck() {
    // One tick above kMostRateTicks is the smallest rate the pay views cannot work out.
    const qint64 bob = zbtest::rows::addEmployee(db, {.name = "Bob Baker", .rate = store::payroll::kMostRateTicks + 1});
    zbtest::rows::addTimeSheet(db, {.employee = bob, .mon = 8});
    zbtest::rows::addDeductions(db, {.employee = bob, .federal = zbtest::dollars(5)});
    openOnAnn();
    pick(QStringLiteral("Bob Baker"));
    // The pay boxes are all empty rather than still showing Ann's $240.00.
    for (QLineEdit* box : {employees().Text20.get(), employees().Text17.get(), employees().Text19.get(),
                           employees().Text22.get(), employees().Text28.get()})
      QCOMPARE(box->text(), QString());
    // The OK answer is queued before the click that raises the message box.
    fake().answerMsgBox(platform::vbOK);
    employees().cmdPrintCheck->click();
    QCOMPARE(fake().prompts(), QStringList{forms::frmEmployees::kPayUnknown});
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation | platform::vbOKOnly));
    // The check was never loaded, and the employees window stays up.
    QVERIFY(!check().isLoaded());
    QVERIFY(employees().window()->isVisible());

    // A check shown for the employee all the same is not printed either.
    check().Show();
    QCOMPARE(check().Text10->text(), QStringLiteral("Bob Baker"));
    fake().answerMsgBox(platform::vbOK);
    check().cmdProcCheck->click();
    QCOMPARE(fake().prompts(), QStringList({forms::frmEmployees::kPayUnknown, forms::frmEmployees::kPayUnknown}));
    QVERIFY(fake().printJobs().isEmpty());
    QVERIFY(check().window()->isVisible() && !check().cmdProcCheck->isHidden());
  }

  // Each keystroke changes the words.
  void typingTheAmount() {
    openOnAnn();
    employees().cmdPrintCheck->click();
    check().Text5->clear();
    QStringList shown;
    // One keystroke at a time: "1", "15", "150", "1500", recording the words after each.
    for (const QChar c : QStringLiteral("1500")) {
      QTest::keyClick(check().Text5.get(), c.toLatin1());
      shown << wordsOf(check().Text1->text());
    }
    QCOMPARE(shown, (QStringList{QStringLiteral("One and 00/100"), QStringLiteral("Fifteen and 00/100"),
                                 QStringLiteral("One Hundred Fifty and 00/100"),
                                 QStringLiteral("One Thousand Five Hundred and 00/100")}));
  }

  // An amount the check cannot carry is refused and nothing is hidden or printed.
  void refusedAmounts_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");  // typed over the words line after the amount; empty: left
    QTest::addColumn<QStringList>("prompts");
    const QString notValid = QStringLiteral("The check amount is not valid");
    const QString limit = QStringLiteral("The limit of this Function is 999999.99");
    QTest::newRow("negative") << "(200.00)" << "" << QStringList{QStringLiteral("A check cannot be printed for a negative amount")};
    QTest::newRow("no number") << "two hundred" << "" << QStringList{notValid};
    QTest::newRow("empty") << "" << "" << QStringList{notValid};
    // 999999.995 rounds up to 1000000.00, past the limit, so both the limit prompt and the
    // not-valid prompt appear, in that order.
    QTest::newRow("rounds past the limit") << "999999.995" << "" << QStringList{limit, notValid};
    QTest::newRow("a million") << "1000000" << "" << QStringList{limit, notValid};
    // A valid amount whose words line is then overwritten is still refused.
    QTest::newRow("words typed over") << "240.00" << "Two Million" << QStringList{notValid};
  }
  void refusedAmounts() {
    QFETCH(QString, amount);
    QFETCH(QString, words);
    QFETCH(QStringList, prompts);
    openOnAnn();
    employees().cmdPrintCheck->click();
    // One OK is queued for each prompt expected.
    for (int i = 0; i < prompts.size(); ++i) fake().answerMsgBox(platform::vbOK);
    check().Text5->setText(amount);
    if (amount.startsWith(QLatin1Char('('))) QCOMPARE(check().Text1->text(), QString());
    // The words are set after the amount so that filling in the amount does not overwrite them.
    if (!words.isEmpty()) check().Text1->setText(words);
    check().cmdProcCheck->click();
    QCOMPARE(fake().prompts(), prompts);
    QVERIFY(fake().printJobs().isEmpty());
    QVERIFY(check().window()->isVisible() && !check().cmdProcCheck->isHidden() && !check().cmdClose->isHidden());
  }

  // A print that fails brings the check back with its buttons.
  void failedPrintBringsTheCheckBack() {
    openOnAnn();
    employees().cmdPrintCheck->click();
    // The fake printer reports failure for the next job.
    fake().setPrintResult(false);
    fake().answerMsgBox(platform::vbOK);
    check().cmdProcCheck->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("The check could not be printed")});
    QVERIFY(check().window()->isVisible() && !check().cmdProcCheck->isHidden() && !check().cmdClose->isHidden());
  }

  void closeUnloadsTheCheck() {
    openOnAnn();
    employees().cmdPrintCheck->click();
    // The sound count is taken before Close, so exactly one sound can be credited to it.
    const qsizetype sounds = fake().sounds().size();
    check().cmdClose->click();
    QCOMPARE(fake().sounds().size(), sounds + 1);
    // Close unloads the check, and the employees window stays hidden.
    QVERIFY(!check().isLoaded());
    QVERIFY(!employees().window()->isVisible());
  }
};

// Registers the class with the shared test runner.
ZB_TEST_CLASS(TestFrmCheck)
#include "tst_frmcheck.moc"
