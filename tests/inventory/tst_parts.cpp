// The products window: the list and the part shown, add with its drawn SKU and new key, the
// required boxes, amounts the columns refuse, the stale stock count, delete, search and Close.
#include "inventory/frmCategories.h"
#include "inventory/frmMsg.h"
#include "inventory/frmPartErr.h"
#include "inventory/frmPartProg.h"
#include "inventory/frmParts.h"
#include "labels/window/frmBar.h"
#include "platform/Paths.h"
#include "store/Database.h"
#include "store/Parts.h"
#include "store/Stock.h"
#include "support/Errors.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

namespace {
// The seven values of a part as text: key, SKU, name, description, price, stock and category.
struct Row {
  QString id, sku, name, description, price, stock, category;
  bool operator==(const Row&) const = default;
};
// QCOMPARE finds this overload when it prints a Row that differs, and joins the fields with '|'.
char* toString(const Row& r) {
  return QTest::toString(QStringList{r.id, r.sku, r.name, r.description, r.price, r.stock, r.category}.join('|'));
}
}  // namespace

// Each test drives the products window through ProgramTest's fakes, which hold scripted message
// box answers and scripted Rnd draws. It checks the boxes, the list and the Parts table.
class TestParts : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  forms::frmParts& win() { return frmParts(); }
  // Part 3 gets one receipt and one order line, so the delete tests can check that these rows
  // outlive it.
  void addParts() {
    namespace rows = zbtest::rows;
    rows::addCategory(db, {.id = 1, .name = "Valves"});
    rows::addCategory(db, {.id = 2, .name = "Pumps"});
    rows::addPart(db, {.id = 1, .category = 1, .name = "Valve Seat", .description = "Brass seat",
                       .price = zbtest::dollars(12.5), .stock = 4, .code = "1001"});
    rows::addPart(db, {.id = 2, .category = 2, .name = "Valves", .description = "Set of valves",
                       .price = zbtest::dollars(3), .stock = 10, .code = "1002"});
    rows::addPart(db, {.id = 3, .category = 2, .name = "Pump", .description = "Water pump",
                       .price = zbtest::dollars(80), .stock = 2, .code = "1003"});
    rows::addReceipt(db, {.part = 3, .amount = 2});
    rows::addPartLine(db, {.order = 1, .part = 3, .quantity = 1});
  }
  // The category here comes from the combo, which shows the category's name, such as "Valves". The
  // list shows the category key instead.
  Row shown() {
    auto& w = win();
    return {w.Text1->text(), w.Text6->text(), w.Text2->text(), w.Text3->text(),
            w.Text4->text(), w.Text5->text(), w.DataCombo1->Text()};
  }
  // Items are numbered from 1. Sub-item 1 is skipped, and sub-items 2 to 7 follow the order of
  // Row.
  Row listed(int i) {
    platform::ListItem* it = win().lvwParts->Item(i);
    return {it->Text(), it->SubItems(2), it->SubItems(3), it->SubItems(4), it->SubItems(5), it->SubItems(6),
            it->SubItems(7)};
  }
  QStringList stored() {
    QStringList out;
    // The columns are read in the order key, category, name, description, price, stock, code.
    // toDisplayText shows a Null as empty text.
    for (const auto& r : db.query(QStringLiteral("SELECT PartID, CategoryID, PartName, PartDescription, UnitPrice, "
                                                 "UnitsStock, PartCode FROM Parts ORDER BY PartID"))
             .rows) {
      QStringList cells;
      for (const auto& v : r) cells << v.toDisplayText();
      out << cells.join('|');
    }
    return out;
  }
  // A real mouse click on the centre of the row's column 2 makes the window's own click handling
  // run.
  void click(int row) {
    platform::ListView* list = win().lvwParts.get();
    const QRect r = list->visualRect(list->indexOf(list->Item(row), 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // The texts the failure banner showed, one per showing.
  QStringList watchBanner() {
    banners_.clear();
    // The hook stays in place for the rest of the test and keeps filling banners_. The list
    // returned is empty at the time of the call, so tests read banners_ after the save.
    fake().onDoEvents([this] {
      // A banner is taken once its progress bar reaches 1, which gives one text for each showing.
      if (frmPartErr().isLoaded() && frmPartErr().PB->value() == 1) banners_ << frmPartErr().Label1->text();
    });
    return banners_;
  }
  QStringList banners_;

 protected:
  void setUp() override { db = database(); }
  // Also fails a test that scripted a Rnd draw that was never used.
  void tearDown() override {
    QCOMPARE(fake().pendingMsgBoxAnswers(), 0);
    QCOMPARE(fake().pendingRnd(), 0);
  }

 private slots:
  void listAndTheFirstPartShown() {
    addParts();
    // Part 4 has a Null name, price and category, and each of these shows as an empty column.
    zbtest::rows::addPart(db, {.id = 4, .name = vb::Value::Null(), .price = vb::Value::Null(), .stock = 3});
    win().Show();
    QCOMPARE(win().Caption(), QStringLiteral("    Products"));
    platform::ListView* list = win().lvwParts.get();
    QCOMPARE(list->ColumnCount(), 8);
    QCOMPARE(list->ColumnText(4), QStringLiteral("Item Name"));
    QCOMPARE(list->Count(), 4);
    // The price shows as currency and the category column shows the key.
    QCOMPARE(listed(1), (Row{"1", "1001", "Valve Seat", "Brass seat", "$12.50", "4", "1"}));
    QCOMPARE(listed(4), (Row{"4", "", "", "", "", "3", ""}));
    QCOMPARE(list->SelectedItem(), list->Item(1));
    QCOMPARE(shown(), (Row{"1", "1001", "Valve Seat", "Brass seat", "$12.50", "4", "Valves"}));
    // The stock value is 12.50 × 4 = 50.00, shown after one leading space.
    QCOMPARE(win().Text8->text(), QStringLiteral(" $50.00"));
    QVERIFY(win().cmdAdd->isEnabled());
    QVERIFY(!win().cmdSave->isEnabled());
    QVERIFY(!win().Text2->isEnabled());
    QVERIFY(!win().cmdAddLabel->isEnabled());

    click(3);
    QCOMPARE(shown(), (Row{"3", "1003", "Pump", "Water pump", "$80.00", "2", "Pumps"}));
    // Part 3 gives 80.00 × 2 = 160.00.
    QCOMPARE(win().Text8->text(), QStringLiteral(" $160.00"));
    click(4);
    // With a Null price, only the leading space is left.
    QCOMPARE(win().Text8->text(), QStringLiteral(" "));  // no price
  }

  // "Total Products Stock" is price times stock; a value past the money range shows no figure.
  void theStockValueShowsNoFigurePastTheMoneyRange_data() {
    QTest::addColumn<qint64>("price");
    QTest::addColumn<qint64>("stock");
    QTest::addColumn<QString>("shown");
    QTest::newRow("$12.50 x 4") << zbtest::dollars(12.5) << qint64(4) << QStringLiteral(" $50.00");
    // 100e9 × 10,000 = 1e15 dollars, which shows no figure. 100e9 × 9,000 = 9e14 still shows in
    // full.
    QTest::newRow("$100,000,000,000.00 x 10,000") << zbtest::dollars(100e9) << qint64(10000) << QStringLiteral(" ");
    QTest::newRow("$100,000,000,000.00 x 9,000")
        << zbtest::dollars(100e9) << qint64(9000) << QStringLiteral(" $900,000,000,000,000.00");
    // A negative value, 2 × −5, shows in parentheses without the dollar sign.
    QTest::newRow("$2.00 x -5") << zbtest::dollars(2) << qint64(-5) << QStringLiteral(" (10.00)");
  }
  void theStockValueShowsNoFigurePastTheMoneyRange() {
    QFETCH(qint64, price);
    QFETCH(qint64, stock);
    QFETCH(QString, shown);
    zbtest::rows::addPart(db, {.id = 1, .name = "Small", .price = zbtest::dollars(1), .stock = 3});
    zbtest::rows::addPart(db, {.id = 2, .name = "Big", .price = price, .stock = stock});
    win().Show();
    // Part 1 is shown first, so the value starts at 1 × 3 = $3.00.
    QCOMPARE(win().Text8->text(), QStringLiteral(" $3.00"));
    click(2);
    QCOMPARE(win().Text8->text(), shown);
  }

  // More rows than the list shows: the columns take their shares of the width beside the
  // vertical bar, so "Stock" shows whole and no horizontal bar appears.
  void manyRowsShowEveryColumnWithoutAHorizontalBar() {
    addParts();
    // The forty extra parts, keys 10 to 49, are more rows than the list can show, so the vertical
    // bar appears.
    for (int i = 10; i < 50; ++i)
      zbtest::rows::addPart(db, {.id = i, .category = 1, .name = QStringLiteral("Part %1").arg(i),
                                 .description = "Part of the sample", .price = qint64(12345), .stock = i,
                                 .code = QString::number(2000 + i)});
    win().Show();
    QVERIFY(QTest::qWaitForWindowExposed(win().window()));
    platform::ListView* list = win().lvwParts.get();
    list->SortByColumn(7);  // the sort arrow shows in "Stock" too
    QVERIFY(list->verticalScrollBar()->isVisible());
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    QHeaderView* header = list->header();
    const int stock = 6;
    // Column 6 is Stock, and its right edge must lie inside the viewport's width.
    QVERIFY(header->sectionViewportPosition(stock) + header->sectionSize(stock) <= list->viewport()->width());
    zbtest::keepGrab(win().window(), QStringLiteral("frmParts-list"));
  }

  void emptyListRefusesEditAndDelete() {
    win().Show();
    win().Text8->setText(QStringLiteral("kept"));
    // Two OK answers are used in order, one by Update's box and one by Delete's box.
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK});
    win().cmdUpdate->click();
    win().cmdDelete->click();
    QCOMPARE(fake().prompts(), (QStringList{"No Product selected to update.", "No Product selected to delete."}));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Update"));
    QCOMPARE(fake().msgBoxes()[1].title, QStringLiteral("Delete"));
    QCOMPARE(fake().msgBoxes()[1].buttons, int(platform::vbExclamation));
    QCOMPARE(win().Text8->text(), QStringLiteral("kept"));
    // Neither refusal enters a mode or touches the stock value box.
    QCOMPARE(win().mode(), QString());
  }

  void addDrawsTheSkuAndStoresUnderANewKey() {
    addParts();
    win().Show();
    // A scripted draw of 0.5 yields the SKU 499999999 seen below.
    fake().scriptRnd(0.5);
    win().cmdAdd->click();
    QCOMPARE(win().mode(), QStringLiteral("ADD"));
    QCOMPARE(win().Text6->text(), QStringLiteral("499999999"));
    QVERIFY(win().Text6->isReadOnly());
    QCOMPARE(win().Text5->text(), QStringLiteral("0"));
    QVERIFY(!win().Text5->isReadOnly());
    QVERIFY(win().Text8->text().isEmpty());
    QVERIFY(win().imgPhoto->image().isNull());
    QVERIFY(!win().cmdAddLabel->isEnabled());
    QVERIFY(!win().lvwParts->isEnabled());
    // Add seeds the generator once.
    QCOMPARE(fake().randomizeCount(), 1);

    win().Text2->setText(QStringLiteral("  O'Hara's Valve "));
    win().Text3->setText(QStringLiteral("Bronze, 2\""));
    // The dollar sign and the comma are accepted, and the price is stored as 1234.5.
    win().Text4->setText(QStringLiteral("$1,234.50"));
    forms::frmParts* before = &win();
    win().cmdSave->click();
    // The part just stored takes the next key: one past the largest ever used.
    QCOMPARE(stored().last(), QStringLiteral("4|1|  O'Hara's Valve |Bronze, 2\"|1234.5|0|499999999"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT FileName FROM Parts WHERE PartID = 4")).toText(),
             fx->path(paths::DefaultPicture));
    // The window closed, and its progress box opened it afresh on its first row.
    QVERIFY(!frmPartProg().isLoaded());
    // After the save the window is a new instance, not the one the save was pressed on.
    QVERIFY(&win() != before);
    QVERIFY(win().Visible());
    QCOMPARE(win().lvwParts->Count(), 4);
    QCOMPARE(shown().id, QStringLiteral("1"));
    QVERIFY(win().cmdAdd->isEnabled());
  }

  // A part added after the one with the largest key was deleted gets a key of its own: the
  // deleted part's receipts and order lines do not come to it.
  void newPartNeverTakesADeletedKey() {
    // Part 3 holds the largest key and owns the receipt and the order line that addParts made.
    addParts();
    win().Show();
    click(3);
    fake().answerMsgBox(platform::vbYes);
    win().cmdDelete->click();
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Parts WHERE PartID = 3")).toLong(), 0);
    // Add draws one SKU, so one draw is scripted.
    fake().scriptRnd(0.25);
    win().cmdAdd->click();
    win().Text2->setText(QStringLiteral("Gasket"));
    win().Text3->setText(QStringLiteral("Rubber gasket"));
    win().Text4->setText(QStringLiteral("2.00"));
    win().cmdSave->click();
    const qint64 key = db.scalar(QStringLiteral("SELECT PartID FROM Parts WHERE PartName = 'Gasket'")).toLong();
    // The new key is 4, one past the deleted 3, so no count finds part 3's receipt or order line
    // under it.
    QCOMPARE(key, qint64(4));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM StockTrack WHERE PartID = ?"), {key}).toLong(), 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Workorder Parts] WHERE PartID = ?"), {key}).toLong(), 0);
  }

  void requiredBoxes_data() {
    // The number of the box to blank: 2 is Text2, 3 is Text3, 4 is Text4 and 6 is Text6.
    QTest::addColumn<int>("blank");  // which box is left empty
    QTest::addColumn<QString>("title");
    QTest::newRow("name") << 2 << "Part Name";
    QTest::newRow("description") << 3 << "Part Description";
    QTest::newRow("price") << 4 << "Unit Price";
    QTest::newRow("code") << 6 << "Part Code";
  }
  void requiredBoxes() {
    QFETCH(int, blank);
    QFETCH(QString, title);
    addParts();
    win().Show();
    click(2);
    win().cmdUpdate->click();
    // Each index matches the number in the box's name. The null slots are never picked by the
    // data.
    QLineEdit* boxes[] = {nullptr, nullptr, win().Text2.get(), win().Text3.get(), win().Text4.get(), nullptr,
                          win().Text6.get()};
    boxes[blank]->clear();
    const QStringList before = stored();
    fake().answerMsgBox(platform::vbOK);
    win().cmdSave->click();
    QCOMPARE(fake().prompts(), QStringList{title + QStringLiteral(" must not be blank.")});
    QCOMPARE(fake().msgBoxes()[0].title, title);
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbExclamation));
    // Focus moves to the box that was left blank, and the window keeps its unsaved work.
    QCOMPARE(win().window()->focusWidget(), boxes[blank]);
    QCOMPARE(stored(), before);
    QVERIFY(win().unsaved());
  }

  // A price that is no amount, or a stock that is no whole count, is refused before anything
  // is stored, with the banner of the mode; the row keeps its values.
  void amountsRefused_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stock");
    QTest::newRow("add, letters") << true << "abc" << "0";
    QTest::newRow("add, negative stock") << true << "4.00" << "-1";
    // "12,50 EUR" is not read as an amount, and 2.5 is not a whole count.
    QTest::newRow("edit, letters") << false << "12,50 EUR" << "10";
    QTest::newRow("edit, fraction of a unit") << false << "3.00" << "2.5";
    QTest::newRow("edit, negative stock") << false << "3.00" << "-4";
    QTest::newRow("edit, stock of letters") << false << "3.00" << "ten";
  }
  void amountsRefused() {
    QFETCH(bool, adding);
    QFETCH(QString, price);
    QFETCH(QString, stock);
    addParts();
    win().Show();
    click(2);
    const Row rowBefore = listed(2);
    const QStringList before = stored();
    // Recording starts before the mode is entered, so only the banner of this save is collected.
    watchBanner();
    if (adding) {
      // Add draws a SKU, which needs one scripted draw.
      fake().scriptRnd(0.1);
      win().cmdAdd->click();
      win().Text2->setText(QStringLiteral("Gasket"));
      win().Text3->setText(QStringLiteral("Rubber gasket"));
    } else {
      win().cmdUpdate->click();
      win().Text2->setText(QStringLiteral("Renamed"));
    }
    win().Text4->setText(price);
    win().Text5->setText(stock);
    win().cmdSave->click();
    // Each mode has its own banner, shown once for the one refused save.
    QCOMPARE(banners_, QStringList{adding ? QStringLiteral("Product Not Added...SKU Number Assigned")
                                          : QStringLiteral("Product Not Updated...SKU Number Assigned")});
    QCOMPARE(stored(), before);
    QCOMPARE(listed(2), rowBefore);
    QVERIFY(win().unsaved());
    QVERIFY(win().cmdSave->isEnabled());
    // Focus lands on Text6, the SKU box, and the banner is gone afterwards.
    QCOMPARE(win().window()->focusWidget(), win().Text6.get());
    QVERIFY(!frmPartErr().isLoaded());
    // Cancel shows part 2 as it is stored.
    win().cmdCancel->click();
    QCOMPARE(shown(), (Row{"2", "1002", "Valves", "Set of valves", "$3.00", "10", "Pumps"}));
  }

  void editSavesTheBoxes() {
    addParts();
    win().Show();
    click(2);
    win().cmdUpdate->click();
    QCOMPARE(win().mode(), QStringLiteral("EDIT"));
    QVERIFY(win().cmdAddLabel->isEnabled());
    QCOMPARE(win().window()->focusWidget(), win().Text2.get());
    // Bound text "1" picks category key 1, which stored() then shows in place of 2.
    win().DataCombo1->setBoundText(QStringLiteral("1"));
    win().Text2->setText(QStringLiteral("Valves "));
    win().Text4->setText(QStringLiteral("$4.25"));
    win().Text5->setText(QStringLiteral("12"));
    // Leading zeros survive because the code is stored as text.
    win().Text6->setText(QStringLiteral("0042"));
    win().cmdSave->click();
    QCOMPARE(stored()[1], QStringLiteral("2|1|Valves |Set of valves|4.25|12|0042"));
    QVERIFY(win().Visible());
    // The save reopens the window on its first row.
    QCOMPARE(shown().id, QStringLiteral("1"));
  }

  // A count changed elsewhere while the window was open is never written back over.
  void staleStockCount() {
    addParts();
    win().Show();
    click(2);
    QCOMPARE(shown().stock, QStringLiteral("10"));
    // The count drops from 10 to 7 outside the window, before Edit is pressed.
    QCOMPARE(store::changeStock(db, 2, -3), store::StockChange::Done);
    win().cmdUpdate->click();
    QCOMPARE(win().Text5->text(), QStringLiteral("7"));  // Edit reads the count again
    win().Text4->setText(QStringLiteral("$3.50"));
    win().cmdSave->click();
    QCOMPARE(stored()[1], QStringLiteral("2|2|Valves|Set of valves|3.5|7|1002"));

    click(2);
    win().cmdUpdate->click();
    // This time the count drops from 7 to 4 after Edit read it, so the 7 in the box is stale.
    QCOMPARE(store::changeStock(db, 2, -3), store::StockChange::Done);
    win().Text4->setText(QStringLiteral("$9.00"));
    win().Text5->setText(QStringLiteral("20"));
    fake().answerMsgBox(platform::vbOK);
    win().cmdSave->click();
    QCOMPARE(fake().prompts(),
             QStringList{QStringLiteral("The stock of this part changed since it was shown; cancel and edit it again")});
    // Neither the typed count nor the new price is written. The row keeps the 4 set outside the
    // window and the price of 3.50.
    QCOMPARE(stored()[1], QStringLiteral("2|2|Valves|Set of valves|3.5|4|1002"));
    QVERIFY(win().unsaved());
  }

  // A part stored without a count shows an empty stock box; an edit that leaves the box alone
  // saves the other boxes and keeps the count as it is, and a count typed in is checked and stored.
  void partWithoutACountIsEdited() {
    addParts();
    // The count is set to Null directly in the table.
    db.execute(QStringLiteral("UPDATE Parts SET UnitsStock = NULL WHERE PartID = 2"));
    win().Show();
    click(2);
    QCOMPARE(shown().stock, QString());
    watchBanner();
    win().cmdUpdate->click();
    QCOMPARE(win().Text5->text(), QString());
    win().Text4->setText(QStringLiteral("$3.50"));
    win().cmdSave->click();
    // No banner appears: the empty box is accepted while the stored count is Null, and the count
    // stays Null.
    QCOMPARE(banners_, QStringList());
    QCOMPARE(stored()[1], QStringLiteral("2|2|Valves|Set of valves|3.5||1002"));

    click(2);
    win().cmdUpdate->click();
    // The non-numeric "x" is refused with the update banner. The typed 6 is then accepted within
    // the same edit.
    win().Text5->setText(QStringLiteral("x"));
    win().cmdSave->click();
    QCOMPARE(banners_, QStringList{QStringLiteral("Product Not Updated...SKU Number Assigned")});
    QCOMPARE(stored()[1], QStringLiteral("2|2|Valves|Set of valves|3.5||1002"));
    win().Text5->setText(QStringLiteral("6"));
    win().cmdSave->click();
    QCOMPARE(stored()[1], QStringLiteral("2|2|Valves|Set of valves|3.5|6|1002"));
  }

  // The shown row after a delete is the next row. For the last row it is the new last row, so
  // deleting part 3 shows part 2.
  void deleteAsksAndSelectsTheNextRow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nextShown");
    QTest::newRow("first") << 1 << "Valve Seat" << "2";
    QTest::newRow("middle") << 2 << "Valves" << "3";
    QTest::newRow("last") << 3 << "Pump" << "2";
  }
  void deleteAsksAndSelectsTheNextRow() {
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, nextShown);
    addParts();
    win().Show();
    click(row);
    const QStringList before = stored();
    fake().answerMsgBox(platform::vbNo);
    win().cmdDelete->click();
    QCOMPARE(stored(), before);
    const zbtest::MsgBoxCall ask = fake().msgBoxes().last();
    QCOMPARE(ask.prompt, QStringLiteral("Are you sure that you want to delete Product %1?").arg(name));
    QCOMPARE(ask.title, QStringLiteral("Confirm Delete"));
    QCOMPARE(ask.buttons, int(platform::vbYesNo | platform::vbQuestion));

    fake().answerMsgBox(platform::vbYes);
    win().cmdDelete->click();
    QCOMPARE(stored().size(), 2);
    // A stored row contains its name followed by '|', so no row with the deleted name is left.
    QVERIFY(!stored().join(' ').contains(name + QLatin1Char('|')));
    QCOMPARE(win().lvwParts->Count(), 2);
    QCOMPARE(shown().id, nextShown);
    QVERIFY(win().Visible());
    QVERIFY(!frmPartProg().isLoaded());  // its box ran and showed the window again
    // The hourglass appears at some point during the delete, and the pointer ends back on the
    // default.
    QVERIFY(fake().mousePointerHistory().contains(platform::vbHourglass));
    QCOMPARE(fake().mousePointer(), int(platform::vbDefault));
    // Receipts and order lines of a deleted part stay.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM StockTrack")).toLong(), 1);
  }

  // The list reads Parts alone: every part once, in key order, without the receipts' totals.
  void listReadsEveryPartWithoutTheStockTotals() {
    addParts();
    // The view is dropped first, so a read that still succeeds does not use it.
    db.execute(QStringLiteral("DROP VIEW StockTotal"));
    QList<qint64> ids;
    // The callback receives each listed part, and the key order is checked below.
    store::parts::forEachListed(db, [&](store::parts::ListedPart& p) { ids.append(p.id.toLong()); });
    QCOMPARE(ids, (QList<qint64>{1, 2, 3}));
  }

  // A list read that fails after some rows shows none of them, as one that fails at once, and
  // the window stays open.
  void listReadFailingPartWayShowsNoRows() {
    addParts();
    // abs() of the least integer raises: the parts read fails at the third part, as the list
    // reaches it.
    db.execute(QStringLiteral("ALTER TABLE Parts RENAME TO StoredParts"));
    // The view takes the table's name, so the program's reads go through it unchanged.
    db.execute(QStringLiteral("CREATE VIEW Parts AS SELECT * FROM StoredParts "
                              "WHERE CASE WHEN PartID < 3 THEN 1 ELSE abs(-9223372036854775808) END"));
    int delivered = 0;
    // errorNumber runs the read and returns the number of the error it raised. A nonzero number
    // means the read failed.
    QVERIFY(zbtest::errorNumber([&] {
              store::parts::forEachListed(db, [&](store::parts::ListedPart&) { ++delivered; });
            }) != 0);
    QCOMPARE(delivered, 2);  // the read fails at its third row
    win().Show();
    // No partial rows are left: no items, no model rows and no selection.
    QCOMPARE(win().lvwParts->Count(), 0);
    QCOMPARE(win().lvwParts->model()->rowCount({}), 0);
    QCOMPARE(win().lvwParts->SelectedItem(), nullptr);
    QVERIFY(win().Visible());
  }

  void deletingTheOnlyPartEmptiesTheBoxes() {
    zbtest::rows::addPart(db, {.id = 1, .name = "Valve", .description = "Brass", .price = zbtest::dollars(1),
                               .stock = 5, .code = "9"});
    win().Show();
    fake().answerMsgBox(platform::vbYes);
    win().cmdDelete->click();
    QCOMPARE(win().lvwParts->Count(), 0);
    QCOMPARE(win().Text2->text(), QString());
    // With the only part deleted, the boxes are cleared and the stock box shows 0.
    QCOMPARE(win().Text5->text(), QStringLiteral("0"));
  }

  // The search selects the part found and shows it, so Delete acts on the part in the boxes.
  void search_data() {
    // A name matches on a whole word without regard to case. A SKU must be typed whole, and a
    // price matches as displayed. A miss leaves part 1 shown.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shownId");
    const QString found = QStringLiteral("Searched Part Found");
    QTest::newRow("a word of a name") << "Valve" << found << "1";
    QTest::newRow("a whole name") << "valves" << found << "2";
    QTest::newRow("a SKU typed whole") << "1003" << found << "3";
    QTest::newRow("a price") << "$80.00" << found << "3";
    QTest::newRow("part of a SKU") << "100" << QStringLiteral("Searched Part Not Found") << "1";
  }
  void search() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, shownId);
    addParts();
    win().Show();
    QStringList banners;
    // Each showing of the search banner is recorded once its progress bar reaches 1.
    fake().onDoEvents([&] {
      if (frmMsg().isLoaded() && frmMsg().PB->value() == 1) banners << frmMsg().Label1->text();
    });
    win().txtFind->setText(text);
    QTest::keyClick(win().txtFind.get(), Qt::Key_Return);
    QCOMPARE(win().Label8->text(), result);
    QCOMPARE(banners, QStringList{result});
    QCOMPARE(win().lvwParts->SelectedItem()->Text(), shownId);
    QCOMPARE(shown().id, shownId);
    // When the part found is not the first, Delete must remove that very part, which proves the
    // selection and the boxes moved together.
    if (shownId != QStringLiteral("1")) {
      fake().answerMsgBox(platform::vbYes);
      win().cmdDelete->click();
      QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Parts WHERE PartID = ?"), {shownId}).toLong(), 0);
      QCOMPARE(stored().size(), 2);
    }
  }

  void cannotCloseWithUnsavedWork() {
    addParts();
    win().Show();
    // Add draws a SKU, so one draw is scripted before it.
    fake().scriptRnd(0.5);
    win().cmdAdd->click();
    fake().answerMsgBox(platform::vbOK);
    // Closing the window itself, not through its button, meets the unsaved-work check.
    win().window()->close();
    QCOMPARE(fake().prompts(),
             QStringList{QStringLiteral("You must save or cancel the current action before closing this window.")});
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Cannot Close"));
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbInformation));
    QVERIFY(win().isLoaded());
    forms::frmParts* before = &win();
    win().cmdCancel->click();
    win().cmdClose->click();
    // Once the work is cancelled, Close removes the instance from the registry.
    QVERIFY(!platform::registry().hasInstance<forms::frmParts>());
    QVERIFY(&win() != before);  // the next opening starts afresh
    QCOMPARE(win().mode(), QString());
  }

  void openCategoriesAndCreateBarCode() {
    addParts();
    win().Show();
    click(1);
    win().cmdUpdate->click();
    QVERIFY(win().cmdNewLabel->isEnabled());
    win().cmdNewLabel->click();
    QVERIFY(frmBar().Visible());
    // A second click with the label window already open leaves that window shown.
    win().cmdNewLabel->click();
    QVERIFY(frmBar().Visible());
    win().cmdCancel->click();
    win().cmdCats->click();
    QVERIFY(frmCategories().Visible());
    QCOMPARE(fake().sounds().size(), 3);
  }
};

ZB_TEST_CLASS(TestParts)
#include "tst_parts.moc"
