// The stock-receipts list: every receipt as the table holds it, the sort by a column's text, and
// a receipt handed back to the receiving window.
#include "StockRows.h"
#include "inventory/frmRecieveStock.h"
#include "inventory/frmViewStock.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QTest>

// Each slot seeds receipts through the shared StockRows helper, then opens the list the way a user
// does, from the receiving window; the list is read when it opens, so rows are written before
// openFromReceiving is called.
class TestReceiptsList : public zbtest::ProgramTest {
  Q_OBJECT
  zbtest::StockRows rows;

  // Column i (0 is the item text) of every row, top to bottom.
  static QStringList column(int i) {
    // Rows are counted from 1 to Count() because Item is 1-based; i indexes text directly, so
    // column(7) is the eighth header, "Received #".
    QStringList out;
    platform::ListView* list = frmViewStock().lvwStock.get();
    for (int r = 1; r <= list->Count(); ++r) out << list->Item(r)->text(i);
    return out;
  }
  // The user's click on a header, 1-based as the list counts its columns.
  static void clickHeader(int c) {
    QHeaderView* header = frmViewStock().lvwStock->header();
    // Header sections are 0-based, hence c - 1; x is the middle of the section in viewport
    // coordinates, so clickHeader(8) clicks the "Received #" section at index 7.
    const int x = header->sectionViewportPosition(c - 1) + header->sectionSize(c - 1) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
  }
  // Clicking cmdView on the receiving window is the path every test but one uses, and the
  // visibility check stops a test at once if the list did not open.
  void openFromReceiving() {
    frmRecieveStock().Show();
    frmRecieveStock().cmdView->click();
    QVERIFY(frmViewStock().Visible());
  }

 protected:
  // rows.db is set again before every test, so the helper writes into that test's own database.
  void setUp() override { rows.db = database(); }

 private slots:
  void emptyTableLoadsNothing() {
    openFromReceiving();
    auto& v = frmViewStock();
    QCOMPARE(v.Caption(), QStringLiteral("    Viewing Stock"));
    QCOMPARE(v.lvwStock->Count(), 0);
    // The answer is scripted before the click because the message box is raised during the click
    // and takes it.
    fake().answerMsgBox(platform::vbOK);
    v.cmdLoadStock->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No stocked parts to load")});
    // Loading with nothing to hand back leaves the list open and the receiving window's Delete
    // off.
    QVERIFY(v.isLoaded());
    QVERIFY(!frmRecieveStock().cmdDelete->isEnabled());
  }

  void listShowsEveryReceipt() {
    const qint64 a = rows.receipt(qint64(4), QStringLiteral("Acme Supply"), 5.0, QStringLiteral("2024-03-01"));
    // The second receipt has a Null vendor and a December date, to check the empty cell and the
    // month/day/year display.
    const qint64 b = rows.receipt(qint64(7), vb::Value::Null(), 2.5, QStringLiteral("2024-12-24"));
    openFromReceiving();
    platform::ListView* list = frmViewStock().lvwStock.get();
    const QStringList headers{"ID", "PartID", "Vendor", "Vendor Acct #", "PartCode", "PartName",
                              "Description", "Received #", "Stock Date"};
    // Widths are in twips; 0 marks the hidden ID and PartID key columns.
    const QList<int> widths{0, 0, 1200, 1200, 1400, 2200, 2200, 1200, 1200};
    QCOMPARE(list->ColumnCount(), headers.size());
    // Hidden key columns, the others as wide as given or as their header needs.
    for (int c = 1; c <= list->ColumnCount(); ++c) {
      QCOMPARE(list->ColumnText(c), headers[c - 1]);
      if (widths[c - 1] == 0) {
        QCOMPARE(list->columnWidthTwips(c), 0);
        continue;
      }
      QVERIFY(list->columnWidthTwips(c) >= widths[c - 1]);
      // A column must be wider in pixels than its header text, so a header is never cut off even
      // when its given width is small.
      const int text = list->header()->fontMetrics().horizontalAdvance(headers[c - 1]);
      QVERIFY2(text < list->header()->sectionSize(c - 1), qPrintable(headers[c - 1]));
    }
    QCOMPARE(list->Count(), 2);
    const platform::ListItem* first = list->Item(1);
    // The ISO date "2024-03-01" is expected to show as "3/1/2024", and the account, code, name and
    // description cells are expected to carry the part number 4.
    const QStringList shown{QString::number(a), "4", "Acme Supply", "ACCT-4", "C4", "Part 4", "About 4", "5",
                            "3/1/2024"};
    for (int c = 0; c < shown.size(); ++c) QCOMPARE(first->text(c), shown[c]);
    // A Null shows as empty.
    const QStringList second{QString::number(b), "7", "", "ACCT-7", "C7", "Part 7", "About 7", "2.5", "12/24/2024"};
    for (int c = 0; c < second.size(); ++c) QCOMPARE(list->Item(2)->text(c), second[c]);
    QVERIFY(fake().prompts().isEmpty());
  }

  // Header clicks sort as text: 10 before 9, then the reverse; the dates likewise.
  void headerClicksSortAsText() {
    // Each amount doubles as the part number, and no date is given.
    for (double amount : {9.0, 10.0, 5.0}) rows.receipt(qint64(amount), QStringLiteral("V"), amount);
    openFromReceiving();
    platform::ListView* list = frmViewStock().lvwStock.get();
    QCOMPARE(column(7), (QStringList{"9", "10", "5"}));  // as the table holds them
    clickHeader(8);
    // Text order compares the first character first: '1' < '5' < '9', so "10" comes before "5" and
    // "9"; the second click reverses this.
    QCOMPARE(column(7), (QStringList{"10", "5", "9"}));
    clickHeader(8);
    QCOMPARE(column(7), (QStringList{"9", "5", "10"}));
    // Clicking the third header, Vendor, sets SortKey to its 0-based index 2 and starts again in
    // ascending order.
    clickHeader(3);
    QCOMPARE(list->SortKey(), 2);
    QCOMPARE(list->SortOrder(), platform::lvwAscending);
  }

  // Every receipt goes back with its own values, whichever row is picked.
  void everyReceiptIsHandedBack() {
    QList<qint64> ids;
    // The parts 3, 8 and 5 get amounts 6, 16 and 10, so every row differs and a wrong row handed
    // back is caught.
    for (qint64 part : {3, 8, 5}) ids << rows.receipt(part, QStringLiteral("Vendor %1").arg(part), double(part * 2));
    for (int row = 1; row <= ids.size(); ++row) {
      // The list is opened again on each pass because loading a receipt unloads it.
      openFromReceiving();
      platform::ListView* list = frmViewStock().lvwStock.get();
      list->setSelectedItem(list->Item(row));
      // SubItems(1) is the PartID column, from which every expected value on the receiving window
      // is built.
      const QString part = list->Item(row)->SubItems(1);
      frmViewStock().cmdLoadStock->click();
      QVERIFY(!frmViewStock().isLoaded());
      auto& r = frmRecieveStock();
      QVERIFY(r.Visible());
      QCOMPARE(r.Text10->text(), QString::number(ids[row - 1]));
      QCOMPARE(r.Text1->text(), part);
      QCOMPARE(r.dcbVendor->Text(), QStringLiteral("Vendor ") + part);
      QCOMPARE(r.Text9->text(), QStringLiteral("ACCT-") + part);
      QCOMPARE(r.Text2->text(), QStringLiteral("C") + part);
      QCOMPARE(r.Text3->text(), QStringLiteral("Part ") + part);
      QCOMPARE(r.Text4->text(), QStringLiteral("About ") + part);
      QCOMPARE(r.Text5->text(), QString::number(part.toInt() * 2));
      // A receipt stored without a date is expected to show as 3/1/2024.
      QCOMPARE(r.Text6->text(), QStringLiteral("3/1/2024"));
      QVERIFY(r.cmdDelete->isEnabled());
      QVERIFY(!r.cmdAddStock->isEnabled());
      // Unloading clears the receiving window so the next pass starts empty.
      r.Unload();
    }
    QVERIFY(fake().prompts().isEmpty());
  }

  void doubleClickLoadsTheReceipt() {
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme"), 5.0);
    openFromReceiving();
    // The signal is emitted directly, with no row selected; the one receipt is still expected to
    // load.
    emit frmViewStock().lvwStock->DblClick();
    QVERIFY(!frmViewStock().isLoaded());
    QCOMPARE(frmRecieveStock().Text10->text(), QString::number(id));
  }

  void receiptWithoutPartIsNotLoaded() {
    // A receipt whose part is Null cannot be loaded: the same prompt as for an empty table, and
    // nothing reaches the receiving window.
    rows.receipt(vb::Value::Null(), QStringLiteral("Acme"), 5.0);
    openFromReceiving();
    fake().answerMsgBox(platform::vbOK);
    frmViewStock().cmdLoadStock->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No stocked parts to load")});
    QVERIFY(frmRecieveStock().Text10->text().isEmpty());
  }

  // Closed while the receiving window is closed: the tree takes the focus; a receipt loaded then
  // waits in the receiving window, hidden, until it is shown.
  void withoutTheReceivingWindow_data() {
    QTest::addColumn<bool>("load");
    QTest::newRow("closed") << false;
    QTest::newRow("receipt loaded") << true;
  }
  void withoutTheReceivingWindow() {
    QFETCH(bool, load);
    const qint64 id = rows.receipt(qint64(4), QStringLiteral("Acme"), 5.0);
    // The main window must be active first so the tree can take the focus back; QTRY_VERIFY waits
    // because the focus may move only after events are processed.
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowActive(MDIForm1().window()));
    frmViewStock().Show();
    QVERIFY(frmViewStock().Visible());
    if (load) frmViewStock().cmdLoadStock->click();
    else frmViewStock().cmdClose->click();
    QVERIFY(!frmViewStock().isLoaded());
    // Closing plays one sound; loading plays none.
    QCOMPARE(fake().sounds().size(), load ? 0 : 1);
    QTRY_VERIFY(frmTree().TvwCustomer->hasFocus());
    QVERIFY(!frmRecieveStock().Visible());
    QCOMPARE(frmRecieveStock().Text10->text(), load ? QString::number(id) : QString());
    QCOMPARE(frmRecieveStock().cmdDelete->isEnabled(), load);
  }

  void listIsReadOncePerOpening() {
    rows.receipt(qint64(4), QStringLiteral("Acme"), 5.0);
    openFromReceiving();
    // Added after opening, this receipt appears only once the list is closed and opened again.
    rows.receipt(qint64(5), QStringLiteral("Acme"), 6.0);
    QCOMPARE(frmViewStock().lvwStock->Count(), 1);
    frmViewStock().cmdClose->click();
    frmRecieveStock().cmdView->click();
    QCOMPARE(frmViewStock().lvwStock->Count(), 2);
  }
};

ZB_TEST_CLASS(TestReceiptsList)
#include "tst_receipts_list.moc"
