// The employees window: add and save with the defaults, the social-security number, edit and
// update, delete, search, browse, closing, the progress box and the red banner, photo and notes.
#include "orders/frmWorkorders.h"
#include "payroll/frmEmpErr.h"
#include "payroll/frmEmpProg.h"
#include "payroll/frmEmployees.h"
#include "platform/Paths.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Employees.h"
#include "support/Grab.h"
#include "payroll/PayrollTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QFile>
#include <QImage>
#include <QTest>

// Tests for the employees window drive its buttons, then read the Employees table back to see what
// was stored and what was refused.
class TestFrmEmployees : public zbtest::PayrollTest {
  Q_OBJECT

  qint64 addEmployee(const QString& name, const QString& ssn = QStringLiteral("0")) {
    return zbtest::rows::addEmployee(
        db, {.name = name, .address = name + QStringLiteral(" Street"), .rate = qint64(125000), .ssn = ssn});
  }
  vb::Value column(qint64 id, const QString& name) {
    // The column name is spliced into the query text, which lets callers pass expressions such as
    // date(HireDate); the key is bound as a parameter.
    return db.scalar(QStringLiteral("SELECT %1 FROM Employees WHERE EmployeeID = ?").arg(name), {id});
  }
  qint64 count() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Employees")).toLong(); }

  static forms::frmEmployees& win() { return frmEmployees(); }
  void open() { win().Show(); }
  // The user's pick in the drop-down.
  void pick(const QString& name) {
    platform::DataCombo* combo = win().dcbEmp.get();
    // QVERIFY2 reports the missing name if the drop-down does not list it.
    const int row = combo->findText(name);
    QVERIFY2(row >= 0, qPrintable(name));
    combo->setCurrentIndex(row);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here to run the window's pick handler.
    emit combo->activated(row);
  }
  void type(QLineEdit* box, const QString& text) {
    box->setText(text);
    // setText does not emit editingFinished, so it is emitted here to run the box's reformatting
    // as if the user had left it.
    emit box->editingFinished();
  }
  // Add, the full name, then whatever `fill` types, then Save.
  template <class F>
  void addAndSave(const QString& name, F&& fill) {
    win().cmdAdd->click();
    type(win().Text2.get(), name);
    fill();
    win().cmdSave->click();
  }
  void addAndSave(const QString& name) {
    addAndSave(name, [] {});
  }
  QStringList listNames() {
    QStringList out;
    // The list's items are numbered from 1, and sub-item 1 holds the full name.
    for (int i = 1; i <= win().LvwAddEmployees->Count(); ++i) out << win().LvwAddEmployees->Item(i)->SubItems(1);
    return out;
  }

 private slots:
  // The defaults of a new employee, the progress box's captions and the window loaded again.
  void saveWithOnlyTheNameStoresTheDefaults() {
    open();
    QList<QPair<int, QString>> captions;
    // Each DoEvents while the progress box is counting records its bar value and its caption,
    // which lets the phases be checked step by step.
    fake().onDoEvents([&] {
      if (frmEmpProg().isCounting()) captions.append({frmEmpProg().PB->Value(), frmEmpProg().Label1->text()});
    });
    QWidget* before = win().window();
    addAndSave(QStringLiteral("Ann Lee"));
    QCOMPARE(count(), 1);
    const qint64 id = 1;
    // With only the name typed, the other columns get their defaults: "Required", "0", 0, a single
    // blank for the notes, "Mr.", the default picture path and no photo bytes.
    QCOMPARE(column(id, QStringLiteral("Address")).toText(), QStringLiteral("Required"));
    QCOMPARE(column(id, QStringLiteral("ContactPhone")).toText(), QStringLiteral("0"));
    QCOMPARE(column(id, QStringLiteral("BillingRate")).toLong(), 0);
    QCOMPARE(column(id, QStringLiteral("SSNNumber")).toText(), QStringLiteral("0"));
    QCOMPARE(column(id, QStringLiteral("Notes")).toText(), QStringLiteral(" "));
    QCOMPARE(column(id, QStringLiteral("Title")).toText(), QStringLiteral("Mr."));
    QCOMPARE(column(id, QStringLiteral("date(HireDate)")).toText(), QStringLiteral("2024-03-15"));
    QCOMPARE(column(id, QStringLiteral("FileName")).toText(), fx->path(paths::DefaultPicture));
    QVERIFY(column(id, QStringLiteral("Photo")).isNull());

    // 100 steps in four phases: 1–5 "Please Wait....", 6–30 verifying, 31–70 updating, 71–100
    // reloading; both ends of each phase are checked.
    QCOMPARE(captions.size(), 100);
    const auto at = [&](int step) { return captions[step - 1].second; };
    for (int step : {1, 5}) QCOMPARE(at(step), QStringLiteral("Please Wait...."));
    for (int step : {6, 30}) QCOMPARE(at(step), QStringLiteral("Please Wait..Verifying Database...."));
    for (int step : {31, 70}) QCOMPARE(at(step), QStringLiteral("Please Wait..Updating Records...."));
    for (int step : {71, 100}) QCOMPARE(at(step), QStringLiteral("ReLoading Employees Records..."));
    QVERIFY(!frmEmpProg().isLoaded());
    // Loaded anew from the database, nothing picked, the browse state.
    QVERIFY(win().isLoaded() && win().window()->isVisible());
    // A different top-level window shows that the window was loaded anew, not just shown again.
    QVERIFY(win().window() != before);
    QCOMPARE(listNames(), QStringList{QStringLiteral("Ann Lee")});
    QVERIFY(win().dcbEmp->Text().isEmpty());
    QVERIFY(win().dcbEmp->isEnabled());
    QVERIFY(!win().m_blnUnsaved);
    QVERIFY(win().cmdEdit->isVisible() && win().cmdAdd->isEnabled());
  }

  void ssnStoredAsDigitsShownGrouped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Only digits are stored; nine digits are shown grouped 3-2-4 ("012345678" as "012-34-5678"),
    // while any other count is shown as stored.
    QTest::newRow("nine digits") << "012345678" << "012345678" << "012-34-5678";
    QTest::newRow("typed with dashes") << "123-45-6789" << "123456789" << "123-45-6789";
    QTest::newRow("blanks and dots") << " 987.65 4321" << "987654321" << "987-65-4321";
    QTest::newRow("too short") << "12345" << "12345" << "12345";
    QTest::newRow("the default") << "0" << "0" << "0";
  }
  void ssnStoredAsDigitsShownGrouped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    open();
    addAndSave(QStringLiteral("Ann Lee"), [&] { type(win().mskSSN.get(), typed); });
    QCOMPARE(column(1, QStringLiteral("SSNNumber")).toText(), stored);
    pick(QStringLiteral("Ann Lee"));
    QCOMPARE(win().mskSSN->text(), shown);
  }

  // A nine-digit number another employee holds is refused, in any stored form; "0" is not checked.
  void takenSsnRefusedOnSaveAndUpdate() {
    // Bob's SSN is stored with dashes, but the plain digits typed for Ann still match it.
    addEmployee(QStringLiteral("Bob Hall"), QStringLiteral("123-45-6789"));
    open();
    QString banner;
    fake().onDoEvents([&] {
      // Records what the red banner shows while it is counting, to compare with Label41.
      if (frmEmpErr().isCounting()) banner = frmEmpErr().Label1->text();
    });
    addAndSave(QStringLiteral("Ann Lee"), [&] { type(win().mskSSN.get(), QStringLiteral("123456789")); });
    // Only Bob's row exists; Ann stays in the add state with her name, her Save button and the
    // unsaved flag set.
    QCOMPARE(count(), 1);
    QCOMPARE(win().Label41->text(), store::employees::SsnTaken);
    QCOMPARE(banner, store::employees::SsnTaken);
    QVERIFY(win().m_blnUnsaved);
    QVERIFY(win().cmdSave->isVisible());
    QCOMPARE(win().Text2->text(), QStringLiteral("Ann Lee"));

    // "0" is exempt from the check, so Ann is saved with it and Cy Dunn gets it by default,
    // leaving two rows with "0".
    type(win().mskSSN.get(), QStringLiteral("0"));
    win().cmdSave->click();
    addAndSave(QStringLiteral("Cy Dunn"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Employees WHERE SSNNumber = '0'")).toLong(), 2);

    pick(QStringLiteral("Cy Dunn"));
    win().cmdEdit->click();
    type(win().mskSSN.get(), QStringLiteral("123 45 6789"));
    win().cmdUpdate->click();
    // Cy is key 3 (Bob 1, Ann 2); "123 45 6789" reduces to Bob's digits, so the update is refused
    // and his stored "0" remains.
    QCOMPARE(column(3, QStringLiteral("SSNNumber")).toText(), QStringLiteral("0"));
    QCOMPARE(win().Label41->text(), store::employees::SsnTaken);
    QVERIFY(win().cmdUpdate->isVisible());
  }

  // Any other failure shows its own description, and a stored row ends the add state.
  void otherSaveFailureShowsItsDescription() {
    open();
    // Text letters in the rate box pass through to the store, where the insert fails; Label41 then
    // shows the store's own description, which contains "mismatch", not the SSN message.
    addAndSave(QStringLiteral("Ann Lee"), [&] { type(win().Text5.get(), QStringLiteral("a lot")); });
    QCOMPARE(count(), 0);
    QVERIFY(win().Label41->text() != store::employees::SsnTaken);
    QVERIFY2(win().Label41->text().contains(QStringLiteral("mismatch")), qPrintable(win().Label41->text()));
    QVERIFY(win().m_blnUnsaved);
  }

  void quotesAndSqlStoredAsTyped() {
    // The apostrophes, the statement terminator and the comment marker must all come back
    // unchanged in the name, notes and address columns.
    const QString name = QStringLiteral("O'Brien'); DROP TABLE Employees; --");
    const QString notes = QStringLiteral("says \"hi\"\nit's ' OR '1'='1");
    open();
    addAndSave(name, [&] {
      win().Text1->setPlainText(notes);
      win().Text3->setPlainText(QStringLiteral("1 King's Road"));
    });
    QCOMPARE(column(1, QStringLiteral("FullName")).toText(), name);
    QCOMPARE(column(1, QStringLiteral("Notes")).toText(), notes);
    QCOMPARE(column(1, QStringLiteral("Address")).toText(), QStringLiteral("1 King's Road"));
  }

  void refusalsWithoutAnEmployee_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("edit") << "edit" << "Select an employee from the dropdown box to edit";
    QTest::newRow("update") << "update" << "You must select the employee to edit from the dropdown list first";
    QTest::newRow("delete") << "delete" << "No employee selected to delete";
  }
  void refusalsWithoutAnEmployee() {
    QFETCH(QString, command);
    QFETCH(QString, prompt);
    addEmployee(QStringLiteral("Bob Hall"));
    open();
    fake().answerMsgBox(platform::vbOK);
    // The handlers are called directly rather than through their buttons, so each one runs whether
    // or not its button is shown in the browse state.
    if (command == QStringLiteral("edit")) win().cmdEdit_Click();
    else if (command == QStringLiteral("update")) win().cmdUpdate_Click();
    else win().cmdDelete_Click();
    QCOMPARE(fake().prompts(), QStringList{prompt});
    QVERIFY(win().cmdEdit->isVisible() && win().cmdAdd->isEnabled());
    // After the refusal the window stays in browse with Bob's row untouched.
    QCOMPARE(count(), 1);
  }

  // The row is written with its hire date; the window stays on the employee with the new values.
  void updateWritesAndStaysOnTheEmployee() {
    addEmployee(QStringLiteral("Bob Hall"));
    const qint64 id = addEmployee(QStringLiteral("Cy Dunn"));
    open();
    pick(QStringLiteral("Cy Dunn"));
    // Text7 shows the key, and a rate of 125000 ticks shows as "$12.50" in both Text5 and Label29.
    QCOMPARE(win().Text7->text(), QString::number(id));
    QCOMPARE(win().Text5->text(), QStringLiteral("$12.50"));
    QCOMPARE(win().Label29->text(), QStringLiteral("$12.50"));
    QWidget* shown = win().window();
    int counted = 0;
    // Counts DoEvents steps while the progress box is counting; an update runs all 100.
    fake().onDoEvents([&] { counted += frmEmpProg().isCounting() ? 1 : 0; });
    win().cmdEdit->click();
    QVERIFY(win().dtpHireDate->isEnabled());
    type(win().Text2.get(), QStringLiteral("Cyril Dunn"));
    type(win().Text5.get(), QStringLiteral("20"));
    win().dtpHireDate->setValue(QDate(2023, 1, 9));
    win().cmdUpdate->click();
    QCOMPARE(win().Label41->text(), QString());
    QCOMPARE(counted, 100);
    QCOMPARE(column(id, QStringLiteral("FullName")).toText(), QStringLiteral("Cyril Dunn"));
    // The typed "20" is stored as 20 dollars.
    QCOMPARE(column(id, QStringLiteral("BillingRate")).toDouble(), 20.0);
    QCOMPARE(column(id, QStringLiteral("date(HireDate)")).toText(), QStringLiteral("2023-01-09"));
    // Unlike Save, Update keeps the same window and stays on the updated employee, with the list,
    // picker and labels showing the new name and rate.
    QCOMPARE(win().window(), shown);
    QCOMPARE(win().Text7->text(), QString::number(id));
    QCOMPARE(win().rsEmp.Fields(QStringLiteral("FullName")).toText(), QStringLiteral("Cyril Dunn"));
    QCOMPARE(listNames(), (QStringList{QStringLiteral("Bob Hall"), QStringLiteral("Cyril Dunn")}));
    QCOMPARE(win().LvwAddEmployees->Item(2)->SubItems(6), QStringLiteral("$20.00"));
    QCOMPARE(win().dcbEmp->Text(), QStringLiteral("Cyril Dunn"));
    QCOMPARE(win().Label25->text(), QStringLiteral("Cyril Dunn"));
    QVERIFY(win().cmdEdit->isVisible() && win().Text2->isReadOnly());
    // The next browse move goes on from the updated employee.
    win().cmdBrowse[1]->click();
    QCOMPARE(win().Text2->text(), QStringLiteral("Bob Hall"));
  }

  // An employee removed behind the window is not written back, and no photo row is made for it.
  void updateOfARemovedEmployee() {
    const qint64 id = addEmployee(QStringLiteral("Bob Hall"));
    open();
    pick(QStringLiteral("Bob Hall"));
    win().cmdEdit->click();
    // Clearing the picture is done before the row is deleted behind the window, so the update has
    // a photo to write for a row that no longer exists.
    win().cmdClearPic->click();
    db.execute(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = ?"), {id});
    win().cmdUpdate->click();
    // The update fails with "No current record.", adds no row and leaves the window in edit.
    QCOMPARE(win().Label41->text(), QStringLiteral("No current record."));
    QCOMPARE(count(), 0);
    QVERIFY(win().cmdUpdate->isVisible());
  }

  // Cancel brings back the shown employee and ends the add; Requery reads rows written since.
  void cancelAndRequery() {
    addEmployee(QStringLiteral("Bob Hall"));
    open();
    pick(QStringLiteral("Bob Hall"));
    win().cmdAdd->click();
    // Add fills the address with the "Required" default, and Cancel must restore Bob's real
    // address.
    QCOMPARE(win().Text3->toPlainText(), QStringLiteral("Required"));
    win().cmdCancel->click();
    QCOMPARE(win().Text2->text(), QStringLiteral("Bob Hall"));
    QCOMPARE(win().Text7->text(), QStringLiteral("1"));
    QCOMPARE(win().Text3->toPlainText(), QStringLiteral("Bob Hall Street"));
    QVERIFY(!win().m_blnUnsaved);
    QVERIFY(win().cmdEdit->isVisible() && win().cmdAdd->isEnabled() && win().Text2->isReadOnly());

    addEmployee(QStringLiteral("Cy Dunn"));
    win().cmdRefresh->click();
    QCOMPARE(listNames(), (QStringList{QStringLiteral("Bob Hall"), QStringLiteral("Cy Dunn")}));
    // After Requery, cmdBrowse[2] (next) reaches the row added since the window opened.
    win().cmdBrowse[2]->click();
    QCOMPARE(win().Text2->text(), QStringLiteral("Cy Dunn"));
  }

  // After an Add begun with nothing picked, Cancel shows the current record and the picker names
  // it; with no employee stored, the boxes and the picker are empty.
  void cancelWithNothingPickedShowsPickerAndRecordAlike_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("shown");
    // With employees stored, Cancel lands on the first one, key 1; with none, every box and the
    // picker are empty.
    QTest::newRow("employees") << QStringList{"Bob Hall", "Cy Dunn"} << "Bob Hall";
    QTest::newRow("none") << QStringList{} << "";
  }
  void cancelWithNothingPickedShowsPickerAndRecordAlike() {
    QFETCH(QStringList, stored);
    QFETCH(QString, shown);
    for (const QString& name : stored) addEmployee(name);
    open();
    QVERIFY(win().dcbEmp->Text().isEmpty());
    win().cmdAdd->click();
    type(win().Text2.get(), QStringLiteral("Typed Name"));
    win().Text3->setPlainText(QStringLiteral("Typed Street"));
    win().cmdCancel->click();
    QCOMPARE(win().Text2->text(), shown);
    QCOMPARE(win().dcbEmp->Text(), shown);
    QCOMPARE(win().Text7->text(), shown.isEmpty() ? QString() : QStringLiteral("1"));
    // The picker's bound value matches the key box, so both point to the same record.
    QCOMPARE(win().dcbEmp->BoundText(), win().Text7->text());
    QCOMPARE(win().Text3->toPlainText(), shown.isEmpty() ? QString() : shown + QStringLiteral(" Street"));
    QCOMPARE(win().Label10->text(), shown);
    QVERIFY(!win().m_blnUnsaved);
  }

  // A rate below zero, or one the pay views cannot work out, is refused at its box by Save and
  // Update alike, and nothing is stored; the largest they work out is taken, and so is none.
  void rateThePayCannotUse_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored");  // -1: refused
    QTest::addColumn<QString>("prompt");
    const QString tooLarge = QStringLiteral("SalaryRate is too large.");
    const QString negative = QStringLiteral("SalaryRate must not be negative.");
    for (const bool save : {true, false}) {
      const QString command = save ? QStringLiteral("save, ") : QStringLiteral("update, ");
      // Each row name is prefixed with "save, " or "update, ", and the save flag fills the first
      // column.
      const auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(command + name)) << save; };
      row("a cent above") << "307445734.57" << qint64(-1) << tooLarge;
      row("past the money range") << "1e20" << qint64(-1) << tooLarge;
      // 307445734.56 dollars × 10000 = 3074457345600 ticks, the largest rate accepted; one cent
      // more is refused as too large.
      row("the largest") << "307445734.56" << qint64(3074457345600) << QString();
      row("none") << "0" << qint64(0) << QString();
      // The sign is checked before the size, so any rate below zero gets the negative prompt
      // whatever its magnitude, and so does one written in parentheses.
      row("the largest below zero") << "-307,445,734.56" << qint64(-1) << negative;
      row("a cent above, below zero") << "-307445734.57" << qint64(-1) << negative;
      row("past the money range, below zero") << "-1e20" << qint64(-1) << negative;
      row("in parentheses") << "($12.00)" << qint64(-1) << negative;
      row("a cent below zero") << "-0.01" << qint64(-1) << negative;
    }
  }
  void rateThePayCannotUse() {
    QFETCH(bool, save);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    QFETCH(QString, prompt);
    const qint64 bob = addEmployee(QStringLiteral("Bob Hall"));
    open();
    if (save) {
      win().cmdAdd->click();
      type(win().Text2.get(), QStringLiteral("Ann Lee"));
    } else {
      pick(QStringLiteral("Bob Hall"));
      win().cmdEdit->click();
    }
    type(win().Text5.get(), typed);
    // The box's text is captured after editingFinished, which can reformat it; a refusal must
    // leave that text as it is.
    const QString shown = win().Text5->text();
    // A save inserts Ann as the next key after Bob; an update writes Bob's own row.
    const qint64 written = save ? bob + 1 : bob;
    if (stored >= 0) {
      (save ? win().cmdSave : win().cmdUpdate)->click();
      QVERIFY(fake().prompts().isEmpty());
      QCOMPARE(column(written, QStringLiteral("BillingRate")).toCurrency().ticks, stored);
      return;
    }
    fake().answerMsgBox(platform::vbOK);
    (save ? win().cmdSave : win().cmdUpdate)->click();
    QCOMPARE(fake().prompts(), QStringList{prompt});
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation | platform::vbOKOnly));
    // After a refusal, focus returns to the rate box, Label41 stays empty, no row is added and Bob
    // keeps his 125000 ticks.
    QCOMPARE(win().window()->focusWidget(), win().Text5.get());
    QCOMPARE(win().Text5->text(), shown);
    QCOMPARE(win().Label41->text(), QString());
    QCOMPARE(count(), qint64(1));
    QCOMPARE(column(bob, QStringLiteral("BillingRate")).toCurrency().ticks, qint64(125000));
    QVERIFY((save ? win().cmdSave : win().cmdUpdate)->isVisible());
    // Only the add state leaves the unsaved flag set.
    QCOMPARE(win().m_blnUnsaved, save);
  }

  // An employee whose labour lines an order bills is not deleted; one without lines is.
  void deleteOfAnEmployeeWithLaborLines() {
    const qint64 ann = addEmployee(QStringLiteral("Ann Lee"));
    addEmployee(QStringLiteral("Bob Hall"));
    const qint64 order = zbtest::rows::addOrder(db);
    zbtest::rows::addLaborLine(db, {.order = order, .employee = ann, .hours = 2, .rate = zbtest::dollars(20)});
    open();
    pick(QStringLiteral("Ann Lee"));
    // Two answers are queued: Yes to the confirmation and OK to the refusal that follows it.
    fake().answerMsgBox(platform::vbYes);
    fake().answerMsgBox(platform::vbOK);
    win().cmdDelete->click();
    QCOMPARE(fake().prompts(), (QStringList{"Are you sure you want to Remove ? Ann Lee",
                                            "This employee is used by labor lines and cannot be deleted"}));
    // The refusal shows an exclamation icon alone, with no OK-only flag.
    QCOMPARE(fake().msgBoxes()[1].buttons, int(platform::vbExclamation));
    QCOMPARE(count(), qint64(2));
    QCOMPARE(column(ann, QStringLiteral("FullName")).toText(), QStringLiteral("Ann Lee"));
    QCOMPARE(win().Text7->text(), QString::number(ann));
    QVERIFY(win().cmdEdit->isVisible() && win().cmdDelete->isEnabled());

    pick(QStringLiteral("Bob Hall"));
    fake().answerMsgBox(platform::vbYes);
    // Bob has no labor lines, so a Yes confirmation deletes him.
    win().cmdDelete->click();
    QCOMPARE(listNames(), QStringList{QStringLiteral("Ann Lee")});
  }

  // Deleted keys never come back.
  void deleteAnsweredNoThenYes() {
    addEmployee(QStringLiteral("Bob Hall"));
    const qint64 cy = addEmployee(QStringLiteral("Cy Dunn"));
    open();
    pick(QStringLiteral("Cy Dunn"));
    // A No answer leaves both rows in place.
    fake().answerMsgBox(platform::vbNo);
    win().cmdDelete->click();
    QCOMPARE(count(), 2);
    QCOMPARE(fake().msgBoxes().last().prompt, QStringLiteral("Are you sure you want to Remove ? Cy Dunn"));
    QCOMPARE(fake().msgBoxes().last().title, QStringLiteral("Confirm"));
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbYesNo));

    fake().answerMsgBox(platform::vbYes);
    win().cmdDelete->click();
    QCOMPARE(count(), 1);
    QVERIFY(win().isLoaded());
    QCOMPARE(listNames(), QStringList{QStringLiteral("Bob Hall")});
    // After a delete the window is still loaded, but no key is shown.
    QVERIFY(win().Text7->text().isEmpty());

    addAndSave(QStringLiteral("Di Moss"));
    // Cy was key 2 and is deleted, yet Di gets 3, not 2.
    QCOMPARE(db.scalar(QStringLiteral("SELECT MAX(EmployeeID) FROM Employees")).toLong(), cy + 1);
  }

  void search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("selected");
    // "cy" finds Cy Dunn regardless of case and selects item 2; "Dun", only the start of "Dunn",
    // is not found, and the selection stays on item 1.
    QTest::newRow("found") << "cy" << "Searched Employee Found" << 2;
    QTest::newRow("a part of a word") << "Dun" << "Searched Employee Not Found" << 1;
  }
  void search() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(int, selected);
    addEmployee(QStringLiteral("Bob Hall"));
    addEmployee(QStringLiteral("Cy Dunn"));
    open();
    win().Text8->setText(text);
    QTest::keyClick(win().Text8.get(), Qt::Key_Return);
    QCOMPARE(win().Label7->text(), result);
    QCOMPARE(win().LvwAddEmployees->SelectedItem()->Index(), selected);
  }

  // "| <<" and ">> |" beep every time; "<" and ">" stop at the ends without one.
  void browseAtBothEnds() {
    addEmployee(QStringLiteral("Bob Hall"));
    addEmployee(QStringLiteral("Cy Dunn"));
    open();
    const auto press = [&](int i) {
      // Indexes 0–3 are first, previous, next and last.
      win().cmdBrowse[static_cast<std::size_t>(i)]->click();
      return win().Text2->text();
    };
    QCOMPARE(press(0), QStringLiteral("Bob Hall"));
    // First beeps even when it moves; previous then stays on Bob with no beep.
    QCOMPARE(fake().beeps(), 1);
    QCOMPARE(press(1), QStringLiteral("Bob Hall"));
    QCOMPARE(press(3), QStringLiteral("Cy Dunn"));
    QCOMPARE(fake().beeps(), 2);
    QCOMPARE(press(2), QStringLiteral("Cy Dunn"));
    QCOMPARE(press(1), QStringLiteral("Bob Hall"));
    QCOMPARE(fake().beeps(), 2);
    QCOMPARE(press(3), QStringLiteral("Cy Dunn"));
    // Next from Bob reaches Cy without a beep, while last beeps again even though it is already on
    // Cy; browsing never fills the picker.
    QCOMPARE(fake().beeps(), 3);
    QVERIFY(win().dcbEmp->Text().isEmpty());
  }

  // A Null column shows empty, and the key never stays from another employee.
  void browseOverEmptyColumns() {
    addEmployee(QStringLiteral("Bob Hall"));
    // Cy is stored with only a name, so his address and SSN columns are Null.
    zbtest::rows::addEmployee(db, {.name = "Cy Dunn"});
    open();
    win().cmdBrowse[3]->click();
    // Moving to Cy shows his own key 2, and the Null columns show empty rather than Bob's values.
    QCOMPARE(win().Text7->text(), QStringLiteral("2"));
    QCOMPARE(win().Text3->toPlainText(), QString());
    QCOMPARE(win().mskSSN->text(), QString());
  }

  void closingDuringAnAddIsRefused() {
    open();
    win().cmdAdd->click();
    fake().answerMsgBox(platform::vbOK);
    // Closing during an add is refused with an information box, and the window stays loaded.
    win().window()->close();
    QVERIFY(win().isLoaded());
    QCOMPARE(fake().msgBoxes().last().prompt,
             QStringLiteral("You must save or cancel the current action before closing this window."));
    QCOMPARE(fake().msgBoxes().last().title, QStringLiteral("Cannot Close"));
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbInformation));
    win().cmdCancel->click();
    // After Cancel, the close goes through and unloads the window.
    win().window()->close();
    QVERIFY(!win().isLoaded());
  }

  // Closing refreshes the orders window's employee list; the instance keeps its variables.
  void closeRefreshesTheOrdersEmployees() {
    // The orders window is loaded first, so its employee recordset exists to be refreshed.
    frmWorkorders().Load();
    addEmployee(QStringLiteral("Bob Hall"));
    open();
    win().cmdClose->click();
    QVERIFY(!win().isLoaded());
    // Bob was added after the orders window loaded; the close brings its count up to 1.
    QCOMPARE(frmWorkorders().rsEmpName->RecordCount(), 1);
    // The unloaded instance keeps its member variables, so the activated flag is still set.
    QVERIFY(win().m_blnActivated);
  }

  // The banner copies Label41 in every step, so a change shows at the next one.
  void bannerShowsLabel41() {
    win().Load();
    win().Label41->setText(QStringLiteral("first"));
    QStringList shown;
    fake().onDoEvents([&] {
      if (!frmEmpErr().isCounting()) return;
      shown << frmEmpErr().Label1->text();
      // Label41 is changed at the 50th recorded step; the 51st step, index 50, already shows
      // "second".
      if (shown.size() == 50) win().Label41->setText(QStringLiteral("second"));
    });
    frmEmpErr().Show();
    QCOMPARE(shown.size(), 100);
    QCOMPARE(shown.first(), QStringLiteral("first"));
    QCOMPARE(shown[49], QStringLiteral("first"));
    QCOMPARE(shown[50], QStringLiteral("second"));
    // The banner runs 100 steps and then unloads itself.
    QVERIFY(!frmEmpErr().isLoaded());
  }

  // The chosen picture is stored with its path and bytes; Clear stores the default; the held
  // path is forgotten after the update.
  void photoChosenAndReset() {
    const qint64 id = addEmployee(QStringLiteral("Bob Hall"));
    const QString picture = fx->path(QStringLiteral("bob.png"));
    QImage(8, 8, QImage::Format_RGB32).save(picture);
    const auto bytes = [](const QString& path) {
      QFile f(path);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    open();
    pick(QStringLiteral("Bob Hall"));
    win().cmdEdit->click();
    // Cancelling the dialog (an empty answer) leaves no photo path held.
    fake().answerFileDialog(QString());
    win().cmdAddPhoto->click();
    QVERIFY(win().m_strPhotoFile.isEmpty());
    fake().answerFileDialog(picture);
    win().cmdAddPhoto->click();
    QCOMPARE(fake().fileDialogs().last().title, QStringLiteral("Add Photo"));
    // The picture is chosen through a save-type dialog with replace confirmation turned off.
    QCOMPARE(fake().fileDialogs().last().kind, platform::FileDialogRequest::Save);
    QVERIFY(!fake().fileDialogs().last().confirmReplace);  // the photo is read, not written
    QCOMPARE(win().Text9->text(), picture);
    QVERIFY(!win().imgPhoto->pixmap().isNull());
    win().cmdUpdate->click();
    QCOMPARE(column(id, QStringLiteral("FileName")).toText(), picture);
    // Update stores both the chosen path and the file's bytes, reports 100% progress on the status
    // line and then forgets the held path.
    QCOMPARE(column(id, QStringLiteral("Photo")).toBytes(), bytes(picture));
    QVERIFY2(win().lblStatus->text().startsWith(QStringLiteral("3:  Save progress 100% ")),
             qPrintable(win().lblStatus->text()));
    QVERIFY(win().m_strPhotoFile.isEmpty());

    // Another update stores no picture again.
    QImage(4, 4, QImage::Format_RGB32).save(picture);
    win().cmdEdit->click();
    win().cmdUpdate->click();
    // With no path held, the second update does not read the picture again, and the stored bytes
    // still differ from the new file.
    QVERIFY(column(id, QStringLiteral("Photo")).toBytes() != bytes(picture));

    win().cmdEdit->click();
    win().cmdClearPic->click();
    win().cmdUpdate->click();
    const QString defaultPicture = fx->path(paths::DefaultPicture);
    QCOMPARE(column(id, QStringLiteral("FileName")).toText(), defaultPicture);
    // Clear stores the default picture's path and bytes.
    QCOMPARE(column(id, QStringLiteral("Photo")).toBytes(), bytes(defaultPicture));
    QCOMPARE(win().Text9->text(), picture);  // Clear does not change the insert's path
  }

  // The locked photo keeps its colours: it takes no clicks, but it is not drawn disabled.
  void lockedPhotoKeepsItsColours() {
    const qint64 id = addEmployee(QStringLiteral("Bob Hall"));
    const QString picture = fx->path(QStringLiteral("bob.png"));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(QColor(200, 30, 30));
    red.save(picture);
    db.execute(QStringLiteral("UPDATE Employees SET FileName = ? WHERE EmployeeID = ?"), {picture, id});
    open();
    pick(QStringLiteral("Bob Hall"));
    QLabel* photo = win().imgPhoto.get();
    // Reads the pixel at the centre of the label as drawn, which shows whether the photo is
    // painted greyed out.
    const auto centre = [photo] { return photo->grab().toImage().pixelColor(photo->width() / 2, photo->height() / 2); };
    QVERIFY(win().Text2->isReadOnly());  // browsing: the record is locked
    QVERIFY(photo->isEnabled());
    // While browsing, the photo stays enabled so it keeps its colours, but mouse events pass
    // through it.
    QVERIFY(photo->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(centre(), QColor(200, 30, 30));
    win().SSTab1->setCurrentIndex(2);  // "Employee Profile"
    zbtest::keepGrab(win().window(), QStringLiteral("frmEmployees-photo-browse"));
    win().cmdEdit->click();
    // Edit lets the photo take clicks again, and Cancel makes it pass them through once more; the
    // colour stays the same throughout.
    QVERIFY(!photo->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(centre(), QColor(200, 30, 30));
    win().cmdCancel->click();
    QVERIFY(photo->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(centre(), QColor(200, 30, 30));
  }

  // A note is stored at once and read back at the next pick; an employee being added has no
  // key, so its note waits for the insert.
  void notesSavedAndReadBack() {
    const qint64 bob = addEmployee(QStringLiteral("Bob Hall"));
    addEmployee(QStringLiteral("Cy Dunn"));
    open();
    pick(QStringLiteral("Bob Hall"));
    win().cmdEdit->click();
    win().cmdNotes->click();
    // In edit mode on a stored employee, the note's update button is shown and enabled.
    QVERIFY(!win().cmdUpdateNote->isHidden() && win().cmdUpdateNote->isEnabled());
    win().Text1->setPlainText(QStringLiteral("Bob's note"));
    win().cmdUpdateNote->click();
    QVERIFY(!win().cmdNotes->isHidden() && win().cmdUpdateNote->isHidden());
    // The note is already stored before Cancel, which does not undo it.
    win().cmdCancel->click();
    QCOMPARE(column(bob, QStringLiteral("Notes")).toText(), QStringLiteral("Bob's note"));
    pick(QStringLiteral("Cy Dunn"));
    // Picking Cy shows his empty note, not Bob's, and picking Bob reads Bob's back.
    QCOMPARE(win().Text1->toPlainText(), QString());
    pick(QStringLiteral("Bob Hall"));
    QCOMPARE(win().Text1->toPlainText(), QStringLiteral("Bob's note"));

    win().cmdAdd->click();
    win().cmdNotes->click();
    // An employee being added has no key yet, so the note's update button stays disabled.
    QVERIFY(!win().cmdUpdateNote->isEnabled());
  }

  // A picker row that rsEmp does not hold shows no employee: no other employee's record stays
  // under its name for Edit, Update or Delete to act on.
  void pickNotInTheRecordsEmptiesTheBoxes() {
    const qint64 bob = addEmployee(QStringLiteral("Bob Hall"), QStringLiteral("123456789"));
    open();
    pick(QStringLiteral("Bob Hall"));
    QCOMPARE(win().Text7->text(), QString::number(bob));
    addEmployee(QStringLiteral("Cy Dunn"));
    // Only the picker is refreshed, so it lists Cy while rsEmp still holds Bob alone.
    win().dcbEmp->Refresh();  // the picker reads rows rsEmp has not
    pick(QStringLiteral("Cy Dunn"));
    // Every box is emptied, so Bob's record no longer sits under Cy's name.
    for (QLineEdit* box : {win().Text2.get(), win().Text4.get(), win().Text5.get(), win().mskSSN.get(),
                           win().Text7.get()})
      QVERIFY2(box->text().isEmpty(), qPrintable(box->text()));
    QVERIFY(win().Text3->toPlainText().isEmpty());
    QVERIFY(win().Text1->toPlainText().isEmpty());
    QVERIFY(win().Label25->text().isEmpty());
    fake().answerMsgBox(platform::vbOK);
    win().cmdDelete->click();
    // With no record shown, Delete refuses, and both rows stay, Bob's unchanged.
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No employee selected to delete")});
    QCOMPARE(count(), 2);
    QCOMPARE(column(bob, QStringLiteral("FullName")).toText(), QStringLiteral("Bob Hall"));
  }

  // Requery reads the drop-down's rows again with rsEmp: a removed employee leaves it, a new one
  // joins it, and the shown one stays picked.
  void requeryReadsThePickerAgain() {
    addEmployee(QStringLiteral("Bob Hall"));
    const qint64 cy = addEmployee(QStringLiteral("Cy Dunn"));
    open();
    pick(QStringLiteral("Bob Hall"));
    // Cy is deleted and Di added behind the window; Requery must drop the one and list the other.
    db.execute(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = ?"), {cy});
    addEmployee(QStringLiteral("Di Moss"));
    win().cmdRefresh->click();
    QStringList picker;
    for (int i = 0; i < win().dcbEmp->count(); ++i) picker << win().dcbEmp->itemText(i);
    QCOMPARE(picker, (QStringList{QStringLiteral("Bob Hall"), QStringLiteral("Di Moss")}));
    // The shown employee stays picked through the requery.
    QCOMPARE(win().dcbEmp->Text(), QStringLiteral("Bob Hall"));
    pick(QStringLiteral("Di Moss"));
    QCOMPARE(win().Text2->text(), QStringLiteral("Di Moss"));
  }
};

// Registers the class with the shared test runner.
ZB_TEST_CLASS(TestFrmEmployees)
#include "tst_frmemployees.moc"
