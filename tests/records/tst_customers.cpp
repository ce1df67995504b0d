// The customers window: the list, add, edit, save, delete, search, sorting and closing, each
// checked against what the file holds and what the navigation form and the orders window show.
#include "platform/Seams.h"
#include "records/frmCusMsg.h"
#include "tst_customers.h"
#include "support/Grab.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QScrollBar>

#include <map>

using zbtest::CustomerRow;

// Each test builds its rows in db before start(), so the window's first fill lists them. Rows
// written after start() reach the window only through a rebuild, as deleteAsksFirst and
// closeRefreshesAndDiscards show. The fixture supplies db, fake(), the forms and the row readers:
// boxes() in form order (account, company, address, city, state, zip, phone, first, last), and
// stored() in file order (first, last, address, city, state, zip, phone, company, account).
class TestCustomers : public zbtest::CustomersTest {
  Q_OBJECT

  // Add with the account number the draw gives for `rnd`, the boxes typed as given.
  void add(double rnd, const QString& company, const QString& zip = QString()) {
    // The draw is scripted before the click because Add draws the account number as it is clicked.
    // Add also sets both name boxes to " ", which passes the non-blank check, so no name is typed
    // here.
    fake().scriptRnd(rnd);
    auto& f = frmCustomers();
    f.cmdAdd->click();
    f.txtCompanyName->setText(company);
    // An empty zip is one of the two lengths the save accepts, so the default never trips the zip
    // check.
    f.txtZip->setText(zip);
  }

 private slots:
  // Three rows with last names Zeta, Adams and Moss are listed in last-name order: Adams, Moss,
  // Zeta.
  void listShowsEveryCustomerByName() {
    const qint64 b = addCustomer({QStringLiteral("Ann"), QStringLiteral("Zeta"), QStringLiteral("9 Elm"),
                                  QStringLiteral("Dover"), QStringLiteral("DE"), QStringLiteral("19901"),
                                  QStringLiteral("3025550100"), QStringLiteral("Bolt"), QStringLiteral("77")});
    const qint64 a = addCustomer({QStringLiteral("Bob"), QStringLiteral("Adams"), QStringLiteral("1 Oak"),
                                  QStringLiteral("Salem"), QStringLiteral("OR"), QStringLiteral("97301"),
                                  QStringLiteral("503-555-0101"), QStringLiteral("Acme"), QStringLiteral("5")});
    // Every field this helper is not given stays Null. That row checks that a Null shows as an
    // empty cell and does not stop the fill.
    zbtest::rows::addCustomer(db, {.last = "Moss", .company = "Nulls"});
    start();
    auto& f = frmCustomers();
    // The four leading spaces are part of the caption as the window sets it.
    QCOMPARE(f.Caption(), QStringLiteral("    Customers"));
    // Items count from 1. ColumnText(7) is the seventh column, which sits at header section 6 in
    // the next test.
    QCOMPARE(f.lvwCustomer->ColumnCount(), 11);
    QCOMPARE(f.lvwCustomer->ColumnText(7), QStringLiteral("Phone #"));
    // Columns 8 to 11 repeat the account and hold the first name, last name and key. They are kept
    // at zero width: unseen, but still read by the search, the fill and FindItem.
    for (int hidden : {8, 9, 10, 11}) QCOMPARE(f.lvwCustomer->columnWidthTwips(hidden), 0);
    // Ten digits in three groups; a phone with dashes as stored; a Null as empty, and the fill goes on.
    QCOMPARE(listed(), QStringList({QStringLiteral("5|Acme|1 Oak|Salem|OR|97301|503-555-0101|5|Bob|Adams|%1").arg(a),
                                    QStringLiteral("|Nulls||||||||Moss|%1").arg(a + 1),
                                    QStringLiteral("77|Bolt|9 Elm|Dover|DE|19901|302-555-0100|77|Ann|Zeta|%1").arg(b)}));
    // After a fill, row 1 is selected and its fields fill the boxes.
    QCOMPARE(selectedName(), QStringLiteral("Acme"));
    QCOMPARE(boxes(), QStringList({"5", "Acme", "1 Oak", "Salem", "OR", "97301", "503-555-0101", "Bob", "Adams"}));
    QVERIFY(browsing());
  }

  // More rows than the list shows: the columns take their shares of the width beside the
  // vertical bar, so the last one shows whole and no horizontal bar appears.
  void manyRowsShowEveryColumnWithoutAHorizontalBar() {
    // Forty rows are more than the list shows, so the vertical bar appears. The padded names and
    // the accounts 1000 to 1039 keep the rows distinct.
    for (int i = 0; i < 40; ++i)
      addCustomer(QStringLiteral("Company %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Last"),
                  QString::number(1000 + i));
    start();
    platform::ListView* list = frmCustomers().lvwCustomer.get();
    // Scroll bars and viewport width settle only once the window is laid out on screen, so the
    // checks wait for exposure.
    QVERIFY(QTest::qWaitForWindowExposed(frmCustomers().window()));
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QHeaderView* header = list->header();
    const int phone = 6;  // "Phone #"
    // The phone section's right edge must fall inside the viewport: its start plus its width is no
    // more than the viewport width.
    QVERIFY(header->sectionViewportPosition(phone) + header->sectionSize(phone) <= list->viewport()->width());
    zbtest::keepGrab(frmCustomers().window(), QStringLiteral("frmCustomers-list"));
  }

  void emptyTableWarnsAndTheFirstCustomerGetsKeyOne() {
    start();
    auto& f = frmCustomers();
    QCOMPARE(f.lvwCustomer->Count(), 0);
    QVERIFY(!f.lvwCustomer->SelectedItem());
    // One OK is queued for each of the two refusals, answered in order.
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK});
    f.cmdUpdate->click();
    f.cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 2);
    QCOMPARE(fake().msgBoxes()[0].prompt, QStringLiteral("No Customer selected to update."));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Update"));
    QCOMPARE(fake().msgBoxes()[1].prompt, QStringLiteral("No Customer selected to delete."));
    QCOMPARE(fake().msgBoxes()[1].title, QStringLiteral("Delete"));
    // Neither refusal enters a mode, so the window stays out of ADD and EDIT.
    QVERIFY(f.mode.isEmpty());
    add(0.5, QStringLiteral("First Co"));
    f.cmdSave->click();
    // On an empty table the first key is 1. The draw 0.5 gives the account "4999999", and the
    // names keep the " " that Add wrote.
    QCOMPARE(stored(1), QStringList({" ", " ", "", "", "", "", "", "First Co", "4999999"}));
  }

  void addDrawsAnAccountAndSaves() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    fake().scriptRnd(0.0000001);  // the draw may give fewer than seven digits
    f.cmdAdd->click();
    QCOMPARE(f.mode, QStringLiteral("ADD"));
    QVERIFY(f.unsaved);
    QVERIFY(editing());
    // One click, one Randomize before the draw.
    QCOMPARE(fake().randomizeCount(), 1);
    // The tiny draw gives "0", the account box's only content. Every other box is emptied except
    // the names, which get " ".
    QCOMPARE(boxes(), QStringList({"0", "", "", "", "", "", "", " ", " "}));
    // After Add the account box is read-only. It stays so after the save, as
    // closeRefreshesAndDiscards shows, until the window is closed.
    QVERIFY(f.Text1->isReadOnly());
    QCOMPARE(f.lvwCustomer->Count(), 1);  // the new customer is listed once saved
    // Every box exactly as typed: blanks kept, an empty box stored as empty text.
    f.txtCompanyName->setText(QStringLiteral("  Zed Works "));
    f.txtCity->setText(QStringLiteral("Ames"));
    f.txtState->setText(QStringLiteral("IA"));
    f.txtZip->setText(QStringLiteral("50010"));
    f.txtPhone->setText(QStringLiteral("5155550199"));
    f.cmdSave->click();
    // The save does not report its key, so the newest row is found as the largest CustomerID.
    const qint64 key = db.scalar(QStringLiteral("SELECT MAX(CustomerID) FROM Customers")).toLong();
    QCOMPARE(stored(key), QStringList({" ", " ", "", "Ames", "IA", "50010", "5155550199", "  Zed Works ", "0"}));
    // The address box was left empty, and it is stored as empty text, not Null: "IS NULL" gives 0.
    QVERIFY(db.scalar(QStringLiteral("SELECT BillingAddress IS NULL FROM Customers WHERE CustomerID = ?"), {key})
                .toLong() == 0);
    QVERIFY(browsing());
    QVERIFY(!f.unsaved);
    // The save clears only the unsaved flag; the mode still reads ADD.
    QCOMPARE(f.mode, QStringLiteral("ADD"));
    // The progress box rebuilt the list: sorted by last name, the new " " first, row 1 shown.
    QCOMPARE(f.lvwCustomer->Count(), 2);
    // The new last name " " sorts before "Adams", so the new customer is item 1 and Acme is item
    // 2.
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("  Zed Works "));
    // The list shows the stored "5155550199" in groups, as "515-555-0199".
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(6), QStringLiteral("515-555-0199"));
    QCOMPARE(treeCustomers(), QStringList({"Acme", "  Zed Works "}));
    QCOMPARE(pickerNames(), QStringList({"  Zed Works ", "Acme"}));
  }

  // A key once used never comes back: the orders of a deleted customer stay theirs.
  void newKeyNeverTakesADeletedCustomersOrders() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    const qint64 top = addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    const qint64 order = addOrder(top);
    start();
    auto& f = frmCustomers();
    // By last name, Adams then Brown, row 2 is Bolt, the customer with the higher key.
    selectRow(2);
    fake().answerMsgBox(platform::vbYes);
    f.cmdDelete->click();
    QVERIFY(stored(top).isEmpty());
    // The delete leaves Workorders as it was: the order still names the deleted key.
    QCOMPARE(db.scalar(QStringLiteral("SELECT CustomerID FROM Workorders WHERE WorkorderID = ?"), {order}).toLong(), top);
    add(0.25, QStringLiteral("Newco"));
    f.cmdSave->click();
    const qint64 key = db.scalar(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Newco'")).toLong();
    QCOMPARE(key, top + 1);
    // The tree's node key for a customer is "N1" followed by its key. No child nodes proves no
    // order hangs under the new customer.
    platform::TreeNode* node = frmTree().TvwCustomer->NodeByKey(QStringLiteral("N1%1").arg(key));
    QVERIFY(node);
    QCOMPARE(node->childCount(), 0);
  }

  void editSavesTheSelectedCustomer() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    const qint64 b = addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    start();
    auto& f = frmCustomers();
    // Row 2 is Bolt (Brown).
    selectRow(2);
    f.cmdUpdate->click();
    QCOMPARE(f.mode, QStringLiteral("EDIT"));
    QVERIFY(f.unsaved);
    QVERIFY(editing());
    QVERIFY(!f.Text1->isReadOnly());  // no Add yet: the account number can be retyped
    f.txtCompanyName->setText(QStringLiteral("Bolt & Nut "));
    // The retyped account number is stored as "66".
    f.Text1->setText(QStringLiteral("66"));
    f.cmdSave->click();
    // The phone is written as the box showed it.
    QCOMPARE(stored(b), QStringList({"F", "Brown", "1 Main St", "Springfield", "IL", "62701", "555-123-4567",
                                     "Bolt & Nut ", "66"}));
    // Only the selected customer's row is written; Acme keeps its name.
    QCOMPARE(stored(a).at(7), QStringLiteral("Acme"));
    QVERIFY(browsing());
    QVERIFY(!f.unsaved);
    QCOMPARE(treeCustomers(), QStringList({"Acme", "Bolt & Nut "}));
    QCOMPARE(pickerNames(), QStringList({"Acme", "Bolt & Nut "}));
  }

  void cancelDropsTheChanges() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    f.cmdUpdate->click();
    f.txtCompanyName->setText(QStringLiteral("Changed"));
    f.cmdCancel->click();
    QVERIFY(browsing());
    QVERIFY(!f.unsaved);
    // Cancel refills the boxes from the selected row, so the typed "Changed" is gone.
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Acme"));
    QCOMPARE(stored(a).at(7), QStringLiteral("Acme"));
    // Add, then cancel: nothing is written and the list still holds the one row.
    add(0.5, QStringLiteral("Dropped"));
    f.cmdCancel->click();
    QCOMPARE(customerCount(), 1);
    QCOMPARE(f.lvwCustomer->Count(), 1);
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Acme"));
  }

  void saveRefusesAnIncompleteRecord_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("account") << "Text1" << "Account Number must not be blank." << "Account Number";
    QTest::newRow("company") << "txtCompanyName" << "Company Name must not be blank." << "Company Name";
    QTest::newRow("first") << "txtFirst" << "First Name must not be blank." << "First Name";
    QTest::newRow("last") << "txtLast" << "Last Name must not be blank." << "Last Name";
    // A zip of four characters is refused; only lengths 0 and 5 pass.
    QTest::newRow("short zip") << "txtZip" << "Invalid length for Zip." << "Zip";
  }
  void saveRefusesAnIncompleteRecord() {
    QFETCH(QString, box);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    const QStringList before = stored(a);
    f.cmdUpdate->click();
    // Each data row names a box, and this map turns that name into the widget, so one body checks
    // every refusal.
    const std::map<QString, QLineEdit*> byName{{"Text1", f.Text1.get()},
                                               {"txtCompanyName", f.txtCompanyName.get()},
                                               {"txtFirst", f.txtFirst.get()},
                                               {"txtLast", f.txtLast.get()},
                                               {"txtZip", f.txtZip.get()}};
    QLineEdit* target = byName.at(box);
    // The zip gets "1234", one short of five. Every other box is emptied to trip its blank check.
    target->setText(box == QLatin1String("txtZip") ? QStringLiteral("1234") : QString());
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt, prompt);
    QCOMPARE(fake().msgBoxes()[0].title, title);
    // Only the icon bit is checked; the button style may carry other bits.
    QCOMPARE(fake().msgBoxes()[0].buttons & platform::vbExclamation, int(platform::vbExclamation));
    // A refused save writes nothing: the stored row equals the one read before the edit.
    QCOMPARE(stored(a), before);
    QVERIFY(editing());
    QVERIFY(f.unsaved);
    // The refusal stops before the progress box that rebuilds the list.
    QVERIFY(!frmCustProg().isLoaded());
  }

  void zipOfNoneOrFiveCharactersPasses_data() {
    QTest::addColumn<QString>("zip");
    QTest::newRow("empty") << "";
    // The zip check counts characters only, so letters and a dash in five characters pass.
    QTest::newRow("five letters") << "AB-12";
  }
  void zipOfNoneOrFiveCharactersPasses() {
    QFETCH(QString, zip);
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    frmCustomers().cmdUpdate->click();
    frmCustomers().txtZip->setText(zip);
    frmCustomers().cmdSave->click();
    QCOMPARE(stored(a).at(5), zip);
  }

  // The hidden name boxes cannot be typed into: a stored empty or missing name stops every save.
  void storedEmptyFirstNameCannotBeSaved_data() {
    QTest::addColumn<bool>("null");  // the stored first name: Null, or an empty text
    QTest::newRow("empty") << false;
    QTest::newRow("null") << true;
  }
  void storedEmptyFirstNameCannotBeSaved() {
    QFETCH(bool, null);
    // This helper writes the row directly, so the first name can be empty text or Null, which the
    // window's hidden box cannot produce.
    zbtest::rows::addCustomer(db, {.first = null ? vb::Value::Null() : vb::Value(QString()),
                                   .last = "Adams",
                                   .company = "Acme",
                                   .account = "5"});
    start();
    auto& f = frmCustomers();
    f.cmdUpdate->click();
    f.txtCompanyName->setText(QStringLiteral("Renamed"));
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    // The only prompt is the first-name one; the company change never reaches the file.
    QCOMPARE(fake().prompts(), QStringList({"First Name must not be blank."}));
    QCOMPARE(db.scalar(QStringLiteral("SELECT CompanyName FROM Customers")).toText(), QStringLiteral("Acme"));
    QVERIFY(editing());
  }

  void deleteAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("row");
    // Rows are Acme, Bolt and Cole. Row 2 is the middle one and row 3 the last.
    QTest::newRow("no") << int(platform::vbNo) << 2;
    QTest::newRow("yes, middle row") << int(platform::vbYes) << 2;
    QTest::newRow("yes, last row") << int(platform::vbYes) << 3;
  }
  void deleteAsksFirst() {
    QFETCH(int, answer);
    QFETCH(int, row);
    addThreeCustomers();
    start();
    auto& f = frmCustomers();
    selectRow(row);
    const QString name = selectedName();
    // Sub-item 10 is the hidden key column.
    const qint64 id = f.lvwCustomer->SelectedItem()->SubItems(10).toLongLong();
    const qint64 order = addOrder(id);
    // The order is added after start(), so the tree is rebuilt to hold its node before the delete.
    frmTree().UpdateTree();
    auto& tree = frmTree();
    // These tree labels are filled so the delete can be seen clearing them.
    tree.Label2->setText(QStringLiteral("12"));
    tree.lblName->setText(QStringLiteral("  ") + name);
    tree.Label18->setText(QStringLiteral(" $1.00"));
    tree.txtWorkorderID->setText(QString::number(order));
    const int doEventsBefore = fake().doEventsCount();
    fake().answerMsgBox(answer);
    f.cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt, QStringLiteral("Are you sure that you want to delete Customer > ") + name +
                                              QStringLiteral(" ?"));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Confirm Delete"));
    // Masking with 7 keeps only the button group, which must be Yes/No.
    QCOMPARE(fake().msgBoxes()[0].buttons & 7, int(platform::vbYesNo));
    if (answer == platform::vbNo) {
      QCOMPARE(customerCount(), 3);
      QCOMPARE(f.lvwCustomer->Count(), 3);
      QCOMPARE(tree.txtWorkorderID->text(), QString::number(order));
      // On No nothing is rebuilt, so no DoEvents runs.
      QCOMPARE(fake().doEventsCount(), doEventsBefore);
      return;
    }
    QVERIFY(stored(id).isEmpty());
    // The orders stay in the file and leave the tree with their customer.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Workorders")).toLong(), 1);
    QVERIFY(!tree.TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(order)));
    QVERIFY(!treeCustomers().contains(name));
    QVERIFY(!pickerNames().contains(name));
    QCOMPARE(f.lvwCustomer->Count(), 2);
    QCOMPARE(tree.Label2->text(), QString());
    QCOMPARE(tree.lblName->text(), QString());
    QCOMPARE(tree.Label18->text(), QString());
    // The order box is set to the text "(Null)", not emptied.
    QCOMPARE(tree.txtWorkorderID->text(), QStringLiteral("(Null)"));
    QVERIFY(fake().doEventsCount() >= doEventsBefore + 100);  // the progress box counted
    // Its rebuild shows row 1 again.
    QCOMPARE(selectedName(), QStringLiteral("Acme"));
  }

  // Before the progress box rebuilds the list, the row after the deleted one (or the new last
  // row) is selected and shown.
  void deleteSelectsTheNextRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selectedAfter");
    QTest::newRow("middle") << 2 << "Cole";
    QTest::newRow("last") << 3 << "Bolt";
  }
  void deleteSelectsTheNextRow() {
    QFETCH(int, row);
    QFETCH(QString, selectedAfter);
    addThreeCustomers();
    start();
    auto& f = frmCustomers();
    selectRow(row);
    QString shownAtFirstStep;
    // The hook runs on every DoEvents. It records the company box only once, on the first call
    // after the progress box loads, before the rebuild returns the selection to row 1.
    fake().onDoEvents([&] {
      if (shownAtFirstStep.isEmpty() && frmCustProg().isLoaded()) shownAtFirstStep = f.txtCompanyName->text();
    });
    fake().answerMsgBox(platform::vbYes);
    f.cmdDelete->click();
    // Deleting Bolt (row 2) shows Cole. Deleting Cole (row 3) shows Bolt, the new last row.
    QCOMPARE(shownAtFirstStep, selectedAfter);
  }

  void deletingTheOnlyRowEmptiesTheBoxes() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    fake().answerMsgBox(platform::vbYes);
    frmCustomers().cmdDelete->click();
    QCOMPARE(frmCustomers().lvwCustomer->Count(), 0);
    // With no row left the boxes are emptied, and the names get " " as after Add.
    QCOMPARE(boxes(), QStringList({"", "", "", "", "", "", "", " ", " "}));
    QCOMPARE(customerCount(), 0);
  }

  // The search looks at the sub-items only, whole words, case ignored; a row it finds is shown.
  void searchSelectsAndShowsTheCustomer_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shown");
    // "77" is Cole's account. The search finds it in the hidden account copy at sub-item 7, since
    // the visible account is the item text, which the search skips.
    QTest::newRow("account number") << "77" << "Searched Customer Found" << "Cole";
    QTest::newRow("name, any case") << "bolt" << "Searched Customer Found" << "Bolt";
    // "Bol" is only part of "Bolt", so no whole word matches and row 1, Acme, stays shown.
    QTest::newRow("part of a word") << "Bol" << "Searched Customer Not Found" << "Acme";
    QTest::newRow("nothing") << "Nobody" << "Searched Customer Not Found" << "Acme";
  }
  void searchSelectsAndShowsTheCustomer() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, shown);
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    addCustomer(QStringLiteral("Bolt Works"), QStringLiteral("Brown"), QStringLiteral("6"));
    addCustomer(QStringLiteral("Cole"), QStringLiteral("Clark"), QStringLiteral("77"));
    start();
    auto& f = frmCustomers();
    QStringList banner;
    // Each DoEvents while the message form is loaded adds one entry, so the count measures how
    // many passes the banner stays up.
    fake().onDoEvents([&] {
      if (frmCusMsg().isLoaded()) banner << frmCusMsg().Label1->text();
    });
    f.txtFind->setText(text);
    // Return in the find box starts the search.
    QTest::keyClick(f.txtFind.get(), Qt::Key_Return);
    QCOMPARE(f.Label10->text(), result);
    // The banner stays for exactly 100 passes, ends on the result text, and is then unloaded.
    QCOMPARE(banner.size(), 100);
    QCOMPARE(banner.last(), result);
    QVERIFY(!frmCusMsg().isLoaded());
    // Only the first word is compared, since Bolt is stored as "Bolt Works".
    QVERIFY(f.txtCompanyName->text().startsWith(shown));
    QVERIFY(selectedName().startsWith(shown));
    // Edit and Save act on the customer shown.
    f.cmdUpdate->click();
    f.txtCity->setText(QStringLiteral("Found City"));
    f.cmdSave->click();
    // The city written by the edit lands on the shown customer, whose name is matched on its first
    // four letters.
    QCOMPARE(db.scalar(QStringLiteral("SELECT CompanyName FROM Customers WHERE City = 'Found City'")).toText().left(4),
             shown.left(4));
  }

  void columnClickSortsAndTheSortStays() {
    addCustomer(QStringLiteral("Bolt"), QStringLiteral("Adams"), QStringLiteral("5"));
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Brown"), QStringLiteral("6"));
    addCustomer(QStringLiteral("Cole"), QStringLiteral("Clark"), QStringLiteral("7"));
    start();
    auto& f = frmCustomers();
    const auto names = [&] {
      QStringList out;
      for (int i = 1; i <= f.lvwCustomer->Count(); ++i) out << f.lvwCustomer->Item(i)->SubItems(1);
      return out;
    };
    // Before any click the rows follow last name: Adams, Brown, Clark, which gives Bolt, Acme,
    // Cole.
    QCOMPARE(names(), QStringList({"Bolt", "Acme", "Cole"}));
    // The first click on column 2 (company) sorts ascending, and a second click on the same column
    // sorts descending.
    f.lvwCustomer->SortByColumn(2);
    QCOMPARE(names(), QStringList({"Acme", "Bolt", "Cole"}));
    f.lvwCustomer->SortByColumn(2);
    QCOMPARE(names(), QStringList({"Cole", "Bolt", "Acme"}));
    f.LoadCustomerListView();  // a rebuild keeps the order, row 1 first in it
    QCOMPARE(names(), QStringList({"Cole", "Bolt", "Acme"}));
    QCOMPARE(selectedName(), QStringLiteral("Cole"));
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Cole"));
    // Column 1 is the account: "5", "6", "7" gives Bolt, Acme, Cole.
    f.lvwCustomer->SortByColumn(1);
    QCOMPARE(names(), QStringList({"Bolt", "Acme", "Cole"}));
  }

  // A full state moves on to the zip, a full zip to the phone; a box that gets the focus shows
  // its text selected, but not the phone; a fill moves nothing.
  void fullBoxesMoveTheFocusOn() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    f.window()->activateWindow();
    // Not qWaitForWindowActive: a window of the active frame's reads as active before it is.
    QTRY_COMPARE(QApplication::activeWindow(), f.window());
    f.cmdUpdate->click();
    // Edit puts the focus in the company box with its whole text selected.
    QVERIFY(f.txtCompanyName->hasFocus());
    QCOMPARE(f.txtCompanyName->selectedText(), QStringLiteral("Acme"));
    f.txtState->setFocus();
    // The box is emptied first so that the two typed letters fill it and move the focus on.
    f.txtState->clear();
    QTest::keyClicks(f.txtState.get(), QStringLiteral("IA"));
    QVERIFY(f.txtZip->hasFocus());
    // The zip box gets the focus with its whole text selected.
    QCOMPARE(f.txtZip->selectedText(), QStringLiteral("62701"));
    // Five characters fill the zip and move the focus to the phone, whose text is not selected.
    QTest::keyClicks(f.txtZip.get(), QStringLiteral("50010"));
    QVERIFY(f.txtPhone->hasFocus());
    QVERIFY(f.txtPhone->selectedText().isEmpty());
    f.txtState->setFocus();
    f.lvwCustomer_ItemClick(f.lvwCustomer->Item(1));  // the fill writes full boxes, and the focus stays
    QCOMPARE(f.txtState->text(), QStringLiteral("IL"));
    QVERIFY(f.txtState->hasFocus());
  }

  void cannotCloseWhileUnsaved() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    f.cmdUpdate->click();
    fake().answerMsgBox(platform::vbOK);
    // Unload returns false when the close is refused, and the window stays loaded and editing.
    QVERIFY(!f.Unload());  // the title bar's close
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt,
             QStringLiteral("You must save or cancel the current action before closing this window."));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Cannot Close"));
    // The buttons value is exactly vbInformation, with no other bits set.
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbInformation));
    QVERIFY(f.isLoaded());
    QVERIFY(editing());
    f.cmdCancel->click();
    // Once the edit is cancelled the close goes through, and the instance is dropped.
    QVERIFY(f.Unload());
    QVERIFY(!forms::frmCustomers::isOpen());
  }

  // Close refreshes the orders window's customers (loading it hidden), rebuilds the tree and
  // drops the window with its mode and lock: the next one starts afresh.
  void closeRefreshesAndDiscards() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& first = frmCustomers();
    fake().scriptRnd(0.5);
    first.cmdAdd->click();
    first.txtCompanyName->setText(QStringLiteral("Newco"));
    first.cmdSave->click();
    // Add's read-only account box outlasts the save; only a new window clears it.
    QVERIFY(first.Text1->isReadOnly());
    // This row is written behind the window's back. Only the close's refresh can bring it into the
    // picker and the tree.
    zbtest::rows::addCustomer(db, {.company = "Typed Elsewhere"});
    // The orders window is unloaded so that the close must load it, and it is loaded hidden.
    frmWorkorders().Unload();
    // The close plays exactly one sound.
    const int sounds = fake().sounds().size();
    first.cmdClose->click();
    QCOMPARE(fake().sounds().size(), sounds + 1);
    QVERIFY(!forms::frmCustomers::isOpen());
    QVERIFY(frmWorkorders().isLoaded());
    QVERIFY(!frmWorkorders().window()->isVisible());
    QVERIFY(pickerNames().contains(QStringLiteral("Typed Elsewhere")));
    QVERIFY(treeCustomers().contains(QStringLiteral("Typed Elsewhere")));
    frmCustomers().Show();
    // After the close, frmCustomers() builds a new instance with no mode and a writable account
    // box.
    QVERIFY(&frmCustomers() != &first);
    QVERIFY(frmCustomers().mode.isEmpty());
    QVERIFY(!frmCustomers().Text1->isReadOnly());
    // The new instance lists three rows: Acme, Newco and the row typed elsewhere.
    QCOMPARE(frmCustomers().lvwCustomer->Count(), 3);
  }

  // Quotes and SQL in a box are data: stored and listed exactly as typed, nothing else touched.
  void textIsStoredExactlyAsTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophes") << "O'Neil's";
    QTest::newRow("sql") << "'); DELETE FROM Customers; --";
    QTest::newRow("double quotes") << "\"Big\" Al's \\ Co";
  }
  void textIsStoredExactlyAsTyped() {
    QFETCH(QString, text);
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    f.txtCompanyName->setText(text);
    f.txtAddr->setText(text);
    f.txtCity->setText(text);
    f.cmdSave->click();
    QCOMPARE(customerCount(), 2);
    // One row existed, so the added customer takes key a + 1.
    const qint64 key = a + 1;
    const QStringList row = stored(key);
    // Stored positions 2 and 3 are the address and the city.
    QCOMPARE(row.mid(2, 2), QStringList({text, text}));
    QCOMPARE(row.at(7), text);
    QCOMPARE(stored(a).at(7), QStringLiteral("Acme"));
    QVERIFY(treeCustomers().contains(text));
    // Edited again, the text survives a second write.
    selectRow(f.lvwCustomer->FindItem(QString::number(key), platform::lvwSubItem)->Index());
    QCOMPARE(f.txtCompanyName->text(), text);
    f.cmdUpdate->click();
    // A lone apostrophe in the state is a second write with a quote in it; the company text must
    // come through unchanged.
    f.txtState->setText(QStringLiteral("'"));
    f.cmdSave->click();
    QCOMPARE(stored(key).at(4), QStringLiteral("'"));
    QCOMPARE(stored(key).at(7), text);
  }
};

ZB_TEST_CLASS(TestCustomers)
#include "tst_customers.moc"
