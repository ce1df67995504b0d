// The stock-receiving window: its pickers, the checks of "&Add Stock", a receipt with its count,
// its reversal through the receipts list, the refusals, and the stock box that brings the
// window back.
#include "StockRows.h"
#include "inventory/frmRecieveStock.h"
#include "inventory/frmStockMsg.h"
#include "inventory/frmViewStock.h"
#include "platform/MousePointer.h"
#include "platform/Paths.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
const QString kConfirm = QStringLiteral("Are you sure you want to Remove This Stock Entry");
}

class TestStockReceiving : public zbtest::ProgramTest {
  Q_OBJECT
  zbtest::StockRows rows;

  // The user's typing into a picker: its whole text at once.
  static void typeInto(platform::DataCombo* combo, const QString& text) {
    combo->lineEdit()->setText(text);
    emit combo->lineEdit()->textEdited(text);
  }
  // The user's pick of a row in a picker's list.
  static void pick(platform::DataCombo* combo, const QString& text) {
    const int i = combo->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }
  // Waits until the window is the active one, so the focus check in addStockChecks has a window
  // that can take focus.
  void open() {
    frmRecieveStock().Show();
    QVERIFY(QTest::qWaitForWindowActive(frmRecieveStock().window()));
  }
  // Vendor, part and amount as the user gives them, then "&Add Stock".
  void receive(const QString& amount) {
    // Always Acme Supply and Widget, so a receipt starts from Widget's seeded count of 7 unless a
    // test changes it first.
    auto& r = frmRecieveStock();
    pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    pick(r.dcbPart.get(), QStringLiteral("Widget"));
    r.Text5->setText(amount);
    r.cmdAddStock->click();
  }
  // The receipt shown in the list handed back to the receiving window.
  void loadFromList(int row) {
    // After this the window holds the chosen stored receipt, with Delete enabled. The list must
    // unload itself once it hands the receipt back, which the last check asserts.
    frmRecieveStock().cmdView->click();
    QVERIFY(frmViewStock().Visible());
    frmViewStock().lvwStock->setSelectedItem(frmViewStock().lvwStock->Item(row));
    frmViewStock().cmdLoadStock->click();
    QVERIFY(!frmViewStock().isLoaded());
  }
  // The window as a fresh load leaves it.
  void verifyFresh() {
    // Text6 is the only box a fresh load fills. It holds the date in month/day/year order, the
    // same day receiptAddsToTheCount finds in the stored StockDate.
    auto& r = frmRecieveStock();
    QVERIFY(r.Visible());
    for (QLineEdit* box : {r.Text1.get(), r.Text2.get(), r.Text3.get(), r.Text4.get(), r.Text5.get(),
                           r.Text7.get(), r.Text9.get(), r.Text10.get()})
      QVERIFY2(box->text().isEmpty(), qPrintable(box->text()));
    QVERIFY(r.dcbVendor->Text().isEmpty());
    QVERIFY(r.dcbPart->Text().isEmpty());
    QCOMPARE(r.Text6->text(), QStringLiteral("3/15/2024"));
    QVERIFY(!r.cmdAddStock->isEnabled());
    QVERIFY(!r.cmdDelete->isEnabled());
    QVERIFY(!r.Text5->isReadOnly());
    QVERIFY(!r.dcbPart->Locked());
  }

 protected:
  // Every slot starts from this seed: vendor keys 2 and 1 and part keys 4 and 2. Widget (key 4)
  // has a count of 7. Gadget (key 2) has Null for its description and count.
  void setUp() override {
    fake().setClockStep(1000);  // the stock box's waits end at once
    rows.db = database();
    QVERIFY(modMain::OpenDB());  // as the navigation form's load leaves it
    // The vendors go in with keys out of order, so the key-order check in
    // windowOpensFromTheToolbar finds Bolt Traders (key 1) first.
    rows.vendor(2, QStringLiteral("Acme Supply"), QStringLiteral("AC-100"));
    rows.vendor(1, QStringLiteral("Bolt Traders"), vb::Value::Null());
    rows.part(4, QStringLiteral("Widget"), QStringLiteral("123456789"), QStringLiteral("Blue widget"), qint64(7));
    rows.part(2, QStringLiteral("Gadget"), QStringLiteral("987654321"), vb::Value::Null(), vb::Value::Null());
  }

 private slots:
  // Opening plays only the start sound. Closing adds a second sound, which the last check counts.
  void windowOpensFromTheToolbar() {
    MDIForm1().Show();
    QAction* button = forms::MDIForm1::button(MDIForm1().Toolbar2.get(), QStringLiteral("UpdateStock"));
    QVERIFY(button);
    button->trigger();
    QCOMPARE(fake().sounds(), QStringList{fx->path(paths::StartSound)});
    auto& r = frmRecieveStock();
    QVERIFY(r.Visible());
    QCOMPARE(r.Caption(), QStringLiteral("    Vendor Stock Receiving Window"));
    // The label ends in exactly 36 spaces, so a change to its padding fails this comparison.
    QCOMPARE(r.Label2->text(), QStringLiteral("   Stocked Received That is available to add to part index") +
                                   QString(36, QLatin1Char(' ')));
    QCOMPARE(r.Frame1->title(), QStringLiteral("Received Stock"));
    verifyFresh();
    // Every vendor and every part, in key order.
    QCOMPARE(r.dcbVendor->count(), 2);
    QCOMPARE(r.dcbVendor->itemText(0), QStringLiteral("Bolt Traders"));
    QCOMPARE(r.dcbPart->count(), 2);
    QCOMPARE(r.dcbPart->itemText(0), QStringLiteral("Gadget"));
    QVERIFY(r.Text2->isReadOnly());
    QVERIFY(!r.Text1->isVisible());
    QVERIFY(fake().prompts().isEmpty());

    r.cmdClose->click();
    QVERIFY(!r.isLoaded());
    QCOMPARE(fake().sounds().size(), 2);  // and the click sound
  }

  // A vendor alone leaves Add Stock disabled; only a picked part enables it.
  void pickingFillsTheBoxes() {
    open();
    auto& r = frmRecieveStock();
    pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    QCOMPARE(r.Text9->text(), QStringLiteral("AC-100"));
    pick(r.dcbVendor.get(), QStringLiteral("Bolt Traders"));  // no account: empty, not stopped
    QCOMPARE(r.Text9->text(), QString());
    QVERIFY(!r.cmdAddStock->isEnabled());

    pick(r.dcbPart.get(), QStringLiteral("Widget"));
    QCOMPARE(r.Text1->text(), QStringLiteral("4"));
    QCOMPARE(r.Text2->text(), QStringLiteral("123456789"));
    QCOMPARE(r.Text3->text(), QStringLiteral("Widget"));
    QCOMPARE(r.Text4->text(), QStringLiteral("Blue widget"));
    QCOMPARE(r.Text7->text(), QStringLiteral("7"));
    QVERIFY(r.cmdAddStock->isEnabled());
    // A Null shows as empty and the pick goes on.
    pick(r.dcbPart.get(), QStringLiteral("Gadget"));
    QCOMPARE(r.Text1->text(), QStringLiteral("2"));
    QCOMPARE(r.Text4->text(), QString());
    QCOMPARE(r.Text7->text(), QString());
    QCOMPARE(r.Text2->text(), QStringLiteral("987654321"));
  }

  // "Current Stock :" is the count the file holds when the part is picked, and after a receipt
  // or reversal the file refused, though another program changed it since the window loaded.
  void currentStockIsTheFilesCount_data() {
    // The when column picks the path: a re-pick, a refused receipt, a receipt after the part is
    // deleted, or a refused reversal. An empty prompt stands for no message box.
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("picked again") << "pick" << "9" << "";
    QTest::newRow("receipt refused") << "receipt" << "9" << "the stock count is locked";
    QTest::newRow("receipt of a part gone") << "part gone" << "" << "This part no longer exists";
    QTest::newRow("reversal refused") << "reversal" << "3"
                                      << "This stock entry cannot be removed: the part has only 3 in stock";
  }
  void currentStockIsTheFilesCount() {
    QFETCH(QString, when);
    QFETCH(QString, count);
    QFETCH(QString, prompt);
    auto& r = frmRecieveStock();
    // A stored receipt of 5 against a count changed to 3 cannot be taken back (3 - 5 = -2). The
    // box must show the 3 the file now holds, not the 7 it had at load.
    if (when == QLatin1String("reversal")) {
      rows.receipt(qint64(4), QStringLiteral("Acme Supply"), 5.0);
      open();
      loadFromList(1);
      rows.db.execute(QStringLiteral("UPDATE Parts SET UnitsStock = 3 WHERE PartID = 4"));
      // Yes answers the removal's confirmation and OK answers the refusal that follows.
      fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
      r.cmdDelete->click();
    } else {
      open();
      pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
      pick(r.dcbPart.get(), QStringLiteral("Widget"));
      QCOMPARE(r.Text7->text(), QStringLiteral("7"));
      // With the part deleted the count box is expected to be empty. Every other row moves the
      // file's count from 7 to 9 behind the window's back.
      if (when == QLatin1String("part gone")) rows.db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = 4"));
      else rows.db.execute(QStringLiteral("UPDATE Parts SET UnitsStock = 9 WHERE PartID = 4"));
      // Picking away and back re-reads the part, which must show 9 with no prompt.
      if (when == QLatin1String("pick")) {
        pick(r.dcbPart.get(), QStringLiteral("Gadget"));
        pick(r.dcbPart.get(), QStringLiteral("Widget"));
      } else {
        if (when == QLatin1String("receipt")) rows.refuseStockChanges();
        fake().answerMsgBox(platform::vbOK);
        r.Text5->setText(QStringLiteral("5"));
        r.cmdAddStock->click();
      }
    }
    // Only the end of the last prompt is compared, as long as the expected text. This lets a
    // refusal carry leading words from the database.
    QCOMPARE(fake().prompts().isEmpty() ? QString() : fake().prompts().last().right(prompt.size()), prompt);
    QVERIFY(r.Visible());
    QCOMPARE(r.Text7->text(), count);
    // Only the reversal row had a stored receipt to keep.
    QCOMPARE(rows.receipts(), qint64(when == QLatin1String("reversal") ? 1 : 0));
  }

  // The rows follow the order the checks are expected to run in. A missing vendor is reported
  // before the amount is looked at. Empty and "0" get the null message, and every other bad text
  // gets the whole-number message.
  void addStockChecks_data() {
    QTest::addColumn<bool>("vendor");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("prompt");
    const QString null = QStringLiteral("Received stock cannot contain a null value");
    const QString whole = QStringLiteral("Received stock must be a whole number above 0");
    QTest::newRow("no vendor") << false << "5" << "You must select a vendor first";
    QTest::newRow("empty") << true << "" << null;
    QTest::newRow("0") << true << "0" << null;
    QTest::newRow("negative") << true << "-3" << whole;
    QTest::newRow("fraction") << true << "2.5" << whole;
    QTest::newRow("no number") << true << "abc" << whole;
    // " 0", "00" and "5 " are refused as not whole numbers, though a lenient number parse would
    // accept them.
    QTest::newRow("blank before 0") << true << " 0" << whole;
    QTest::newRow("00") << true << "00" << whole;
    QTest::newRow("blank after") << true << "5 " << whole;
    // 2147483648 is 2^31, one above the largest signed 32-bit value.
    QTest::newRow("more than a count holds") << true << "2147483648" << whole;
  }
  void addStockChecks() {
    QFETCH(bool, vendor);
    QFETCH(QString, amount);
    QFETCH(QString, prompt);
    open();
    auto& r = frmRecieveStock();
    if (vendor) pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    pick(r.dcbPart.get(), QStringLiteral("Widget"));
    r.Text5->setText(amount);
    // Focus is moved away first, so the later focus check proves the window puts the caret back in
    // the amount box.
    r.cmdView->setFocus();
    fake().answerMsgBox(platform::vbOK);
    r.cmdAddStock->click();
    QCOMPARE(fake().prompts(), QStringList{prompt});
    QCOMPARE(rows.receipts(), qint64(0));
    QCOMPARE(rows.units(4).toLong(), qint64(7));
    QVERIFY(r.Visible());
    QCOMPARE(r.Text5->text(), amount);
    // QTRY_VERIFY polls, since focus can arrive through the event loop after the click returns.
    // The no-vendor row makes no focus claim.
    if (vendor) QTRY_VERIFY(r.Text5->hasFocus());
    // A refused amount never brings up the stock box.
    QVERIFY(!frmStockMsg().isLoaded());
  }

  // 5 received at a count of 7 gives 12; the box counts, then the window comes back afresh.
  void receiptAddsToTheCount() {
    open();
    int steps = 0;
    bool boxShownAlone = true;
    // The hook runs on each DoEvents. It counts only the calls made while the stock box is loaded,
    // and saves a screen grab of the box at step 50.
    fake().onDoEvents([&] {
      if (!frmStockMsg().isLoaded()) return;
      if (++steps == 50) zbtest::keepGrab(frmStockMsg().window(), QStringLiteral("frmStockMsg"));
      // Across all of those steps the box must be visible, the receiving window unloaded and the
      // pointer an hourglass.
      boxShownAlone = boxShownAlone && frmStockMsg().Visible() && !frmRecieveStock().isLoaded() &&
                      fake().mousePointer() == platform::vbHourglass;
    });
    const std::uint32_t before = fake().peekTime();
    // A clock step of 1 instead of setUp's 1000 makes the box's waits use up measurable time,
    // which the elapsed-time check below relies on.
    fake().setClockStep(1);
    receive(QStringLiteral("5"));
    // 7 on hand plus 5 received gives 12.
    QCOMPARE(rows.units(4).toLong(), qint64(12));
    const store::Result stored = rows.db.query(QStringLiteral("SELECT * FROM StockTrack"));
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.value(0, QStringLiteral("PartID")).toLong(), qint64(4));
    QCOMPARE(stored.value(0, QStringLiteral("PartCode")).toText(), QStringLiteral("123456789"));
    QCOMPARE(stored.value(0, QStringLiteral("PartName")).toText(), QStringLiteral("Widget"));
    QCOMPARE(stored.value(0, QStringLiteral("PartDescription")).toText(), QStringLiteral("Blue widget"));
    QCOMPARE(stored.value(0, QStringLiteral("StockDate")).toDate().date(), QDate(2024, 3, 15));
    QCOMPARE(stored.value(0, QStringLiteral("ReceivedAmount")).toDouble(), 5.0);
    QCOMPARE(stored.value(0, QStringLiteral("Vendor")).toText(), QStringLiteral("Acme Supply"));
    QCOMPARE(stored.value(0, QStringLiteral("VendorAcctNum")).toText(), QStringLiteral("AC-100"));

    // The box takes exactly 100 steps.
    QCOMPARE(steps, 100);
    QVERIFY(boxShownAlone);
    QVERIFY(fake().peekTime() - before >= 100u * 6u);  // each step waits at least 6 ms
    QVERIFY(!frmStockMsg().isLoaded());
    QCOMPARE(fake().mousePointer(), int(platform::vbDefault));
    verifyFresh();
    // The pickers read the database as it is now.
    pick(frmRecieveStock().dcbPart.get(), QStringLiteral("Widget"));
    QCOMPARE(frmRecieveStock().Text7->text(), QStringLiteral("12"));
    QVERIFY(fake().prompts().isEmpty());
  }

  // Stock that arrives at a part counted below 0 is received and raises the count.
  void receiptRaisesACountBelowZero() {
    // -5 + 3 = -2: a negative result is stored with no refusal prompt.
    rows.db.execute(QStringLiteral("UPDATE Parts SET UnitsStock = -5 WHERE PartID = 4"));
    open();
    receive(QStringLiteral("3"));
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(rows.units(4).toLong(), qint64(-2));
    QCOMPARE(rows.receipts(), qint64(1));
    QVERIFY(!frmStockMsg().isLoaded());
    verifyFresh();
  }

  void stockBoxLooksAsGiven() {
    auto& box = frmStockMsg();
    box.Load();
    QCOMPARE(box.waitMs(), 5u);
    QCOMPARE(box.Label1->text(), QStringLiteral(" Updating Stock Database Records..."));
    QCOMPARE(box.PB->Color(), 49152u);
    QCOMPARE(box.PB->Scrolling(), 0);
    QVERIFY(box.window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Grey like the other boxes, drawn so.
    const QImage drawn = box.window()->grab().toImage();
    // A pixel near the bottom-left corner, 2 in from the left and 3 up from the bottom, must be
    // the grey the other boxes use.
    QCOMPARE(drawn.pixelColor(2, drawn.height() - 3), QColor(192, 192, 192));
    box.Unload();
  }

  // Receiving 5 at 7 and reversing it through the list gives 7 again; the reversal takes the
  // stored part and amount, whatever the boxes were made to show.
  void reversalRestoresTheCount() {
    open();
    receive(QStringLiteral("5"));
    QCOMPARE(rows.units(4).toLong(), qint64(12));
    loadFromList(1);
    auto& r = frmRecieveStock();
    QVERIFY(r.Visible());
    QVERIFY(r.cmdDelete->isEnabled());
    QVERIFY(!r.cmdAddStock->isEnabled());
    // A loaded receipt is read-only: the amount box and the part picker are locked, and only
    // Delete is offered.
    QVERIFY(r.Text5->isReadOnly());
    QVERIFY(r.dcbPart->Locked());
    QCOMPARE(r.Text5->text(), QStringLiteral("5"));
    // The amount and part-key boxes are changed to 1 and part 2. The count of part 4 still returns
    // to 12 - 5 = 7, and part 2's count stays Null, so the stored values are used.
    r.Text5->setText(QStringLiteral("1"));
    r.Text1->setText(QStringLiteral("2"));

    // Answering No leaves both the receipt and the count of 12 untouched.
    fake().answerMsgBox(platform::vbNo);
    r.cmdDelete->click();
    QCOMPARE(rows.receipts(), qint64(1));
    QCOMPARE(rows.units(4).toLong(), qint64(12));

    int steps = 0;
    fake().onDoEvents([&] {
      // Steps are counted only while the box is loaded and the receiving window is not. Reaching
      // 100 proves the window unloaded before the box counted.
      if (frmStockMsg().isLoaded()) steps += !frmRecieveStock().isLoaded();
    });
    fake().answerMsgBox(platform::vbYes);
    r.cmdDelete->click();
    QCOMPARE(fake().msgBoxes().last().prompt, kConfirm);
    QCOMPARE(fake().msgBoxes().last().title, QStringLiteral("Confirm"));
    // Masking with 7 keeps only the button-set bits of the box's style.
    QCOMPARE(fake().msgBoxes().last().buttons & 7, int(platform::vbYesNo));
    QCOMPARE(rows.receipts(), qint64(0));
    QCOMPARE(rows.units(4).toLong(), qint64(7));
    QVERIFY(rows.units(2).isNull());
    QCOMPARE(steps, 100);  // closed first, then counted
    QVERIFY(!frmStockMsg().isLoaded());
    verifyFresh();
  }

  void refusedReversalKeepsTheReceipt_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("stock taken since") << "taken"
                                       << "This stock entry cannot be removed: the part has only 3 in stock";
    QTest::newRow("receipt gone") << "receipt" << "This stock entry no longer exists";
    QTest::newRow("part gone") << "part" << "This part no longer exists";
    QTest::newRow("count locked") << "trigger" << "the stock count is locked";
    QTest::newRow("amount out of range") << "range"
                                         << "This stock entry cannot be removed: its stored amount is out of range";
  }
  void refusedReversalKeepsTheReceipt() {
    QFETCH(QString, change);
    QFETCH(QString, prompt);
    // A stored amount of 1e300 is far outside any count, which the range row needs. Every other
    // row stores 5 against a count of 7.
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme Supply"), change == "range" ? 1e300 : 5.0);
    open();
    loadFromList(1);
    if (change == "taken") rows.db.execute(QStringLiteral("UPDATE Parts SET UnitsStock = 3 WHERE PartID = 4"));
    if (change == "receipt") rows.db.execute(QStringLiteral("DELETE FROM StockTrack"));
    if (change == "part") rows.db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = 4"));
    if (change == "trigger") rows.refuseStockChanges();
    fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    frmRecieveStock().cmdDelete->click();
    // Exactly two prompts are expected: the confirmation and then the refusal.
    QVERIFY2(fake().prompts().size() == 2, qPrintable(fake().prompts().join(QLatin1String(" | "))));
    QVERIFY2(fake().prompts().last().contains(prompt), qPrintable(fake().prompts().last()));
    QCOMPARE(rows.receipts(), qint64(change == "receipt" ? 0 : 1));
    // The same receipt ID is still stored, so nothing was deleted and re-added.
    if (change != "receipt") QCOMPARE(rows.db.scalar(QStringLiteral("SELECT ID FROM StockTrack")).toLong(), id);
    // The count of 3 is left as it is; it was not driven to -2.
    if (change == "taken") QCOMPARE(rows.units(4).toLong(), qint64(3));
    if (change == "trigger" || change == "range") QCOMPARE(rows.units(4).toLong(), qint64(7));
    // The window stays as it was, the receipt still loaded.
    QVERIFY(frmRecieveStock().Visible());
    QVERIFY(frmRecieveStock().cmdDelete->isEnabled());
    QVERIFY(!frmStockMsg().isLoaded());
  }

  void refusedReceiptStoresNothing_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("part gone") << "part" << "This part no longer exists";
    QTest::newRow("count locked") << "trigger" << "the stock count is locked";
  }
  void refusedReceiptStoresNothing() {
    QFETCH(QString, change);
    QFETCH(QString, prompt);
    open();
    if (change == "part") rows.db.execute(QStringLiteral("DELETE FROM Parts WHERE PartID = 4"));
    else rows.refuseStockChanges();
    fake().answerMsgBox(platform::vbOK);
    receive(QStringLiteral("5"));
    QCOMPARE(fake().prompts().size(), 1);
    QVERIFY2(fake().prompts().first().contains(prompt), qPrintable(fake().prompts().first()));
    QCOMPARE(rows.receipts(), qint64(0));
    QVERIFY(frmRecieveStock().Visible());
    // The refused amount stays in its box.
    QCOMPARE(frmRecieveStock().Text5->text(), QStringLiteral("5"));
    QVERIFY(!frmStockMsg().isLoaded());
  }
  // The pickers read the program's connection: a vendors table only it sees is what they list.
  void pickersReadTheProgramConnection() {
    // SQLite resolves an unqualified table name to a temp table before main. WHERE 0 copies the
    // columns with no rows, so on MainDB's connection Vendors names this empty table.
    modMain::MainDB().execute(QStringLiteral("CREATE TEMP TABLE Vendors AS SELECT * FROM main.Vendors WHERE 0"));
    // rows.db is a different connection, so this row goes into main.Vendors and the pickers must
    // not list it.
    rows.vendor(7, QStringLiteral("Only Main"), QStringLiteral("OM-7"));  // the file's table, not the temp one
    modMain::MainDB().execute(QStringLiteral("INSERT INTO temp.Vendors (VenderID, SupplierName, AccountNum) "
                                             "VALUES (9, 'Program Supply', 'PS-9')"));
    open();
    auto& r = frmRecieveStock();
    QCOMPARE(r.dcbVendor->count(), 1);
    QCOMPARE(r.dcbVendor->itemText(0), QStringLiteral("Program Supply"));
    // Parts has no temp copy, so both parts are still listed.
    QCOMPARE(r.dcbPart->count(), 2);
  }

  // Receipts and reversals are stored on the window's own connection: a trigger only it has
  // refuses them.
  void changesRunOnTheWindowConnection_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("receipt") << "INSERT";
    QTest::newRow("reversal") << "DELETE";
  }
  void changesRunOnTheWindowConnection() {
    QFETCH(QString, change);
    const bool reversal = change == QLatin1String("DELETE");
    if (reversal) rows.receipt(qint64(4), QStringLiteral("Acme Supply"), 5.0);
    open();
    if (reversal) loadFromList(1);
    // A temp trigger exists only on the connection that created it. RAISE(ABORT) fails the
    // statement with this message, so the message can only appear if the change runs on the
    // window's connection.
    frmRecieveStock().connection().execute(
        QStringLiteral("CREATE TEMP TRIGGER windowOnly BEFORE %1 ON main.StockTrack "
                       "BEGIN SELECT RAISE(ABORT, 'refused on the window connection'); END")
            .arg(change));
    if (reversal) {
      fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
      frmRecieveStock().cmdDelete->click();
    } else {
      fake().answerMsgBox(platform::vbOK);
      receive(QStringLiteral("5"));
    }
    // A reversal shows its confirmation before the error, so it has one more prompt than a
    // receipt.
    QCOMPARE(fake().prompts().size(), reversal ? 2 : 1);
    QVERIFY2(fake().prompts().last().contains(QStringLiteral("refused on the window connection")),
             qPrintable(fake().prompts().join(QLatin1Char('|'))));
    QCOMPARE(rows.receipts(), qint64(reversal ? 1 : 0));
    QCOMPARE(rows.units(4).toLong(), qint64(7));
    QVERIFY(frmRecieveStock().Visible());
  }

  // A vendor text that names no vendor keeps no account of the vendor picked before, and no
  // receipt is stored under it.
  void typedVendorNamesNoVendor_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("no such name") << "Nobody Ltd";
    // "2" is Acme Supply's key; typed text must match a vendor's name, not its key.
    QTest::newRow("a vendor's key") << "2";
  }
  void typedVendorNamesNoVendor() {
    QFETCH(QString, typed);
    open();
    auto& r = frmRecieveStock();
    pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    QCOMPARE(r.Text9->text(), QStringLiteral("AC-100"));
    // Typing must clear the account shown for the earlier pick, and Add Stock then reports that no
    // vendor is chosen.
    typeInto(r.dcbVendor.get(), typed);
    QCOMPARE(r.Text9->text(), QString());
    pick(r.dcbPart.get(), QStringLiteral("Widget"));
    r.Text5->setText(QStringLiteral("5"));
    fake().answerMsgBox(platform::vbOK);
    r.cmdAddStock->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("You must select a vendor first")});
    QCOMPARE(rows.receipts(), qint64(0));
    QCOMPARE(rows.units(4).toLong(), qint64(7));
    // The vendor typed as it is named is taken.
    typeInto(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    QCOMPARE(r.Text9->text(), QStringLiteral("AC-100"));
  }

  // A part text that names no part empties the part's boxes and offers no receipt.
  void typedPartNamesNoPart() {
    open();
    auto& r = frmRecieveStock();
    pick(r.dcbVendor.get(), QStringLiteral("Acme Supply"));
    pick(r.dcbPart.get(), QStringLiteral("Widget"));
    QVERIFY(r.cmdAddStock->isEnabled());
    // "Widge" is only the start of a name. It empties the part's boxes but leaves the date, and
    // disables Add Stock.
    typeInto(r.dcbPart.get(), QStringLiteral("Widge"));
    for (QLineEdit* box : {r.Text1.get(), r.Text2.get(), r.Text3.get(), r.Text4.get(), r.Text7.get()})
      QVERIFY2(box->text().isEmpty(), qPrintable(box->text()));
    QCOMPARE(r.Text6->text(), QStringLiteral("3/15/2024"));
    QVERIFY(!r.cmdAddStock->isEnabled());
    typeInto(r.dcbPart.get(), QStringLiteral("Widget"));
    QCOMPARE(r.Text1->text(), QStringLiteral("4"));
    QVERIFY(r.cmdAddStock->isEnabled());
  }
};

ZB_TEST_CLASS(TestStockReceiving)
#include "tst_stock_receiving.moc"
