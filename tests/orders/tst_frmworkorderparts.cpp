// The parts-line window and the part picker: the messages of adding, updating and removing, the
// stock count stored with each line, and the line that gives a parts-only order its row.
#include "OrderLinesTest.h"
#include "store/OrderLines.h"
#include "store/StockReceipts.h"
#include "support/Grab.h"
#include "support/TestMain.h"

using zbtest::dollars;

namespace {
const QString kAbove0 = QStringLiteral("Please enter a value above 0 for quantity");
const QString kIncorrect = QStringLiteral("Incorrect Value, Or There is not enough stock for your entered quantity");
const QString kGreater = QStringLiteral("The value you entered for quanity is greater than the stock amount");
const QString kNoStock = QStringLiteral("Part is not available, has no stock");
}  // namespace

class TestFrmWorkorderParts : public zbtest::OrderLinesTest {
  Q_OBJECT

 private slots:
  // Part 1 "Widget" has 10, part 2 "Gadget" 4, part 3 "Empty" 0. Every refusal stores nothing.
  void messages_data() {
    QTest::addColumn<QString>("action");  // add, update, remove, pick
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");  // to the removal's question
    QTest::addColumn<QStringList>("prompts");
    QTest::newRow("add, no order") << "add" << "no order" << "3" << 0 << QStringList{"You must select an order first"};
    QTest::newRow("add, empty") << "add" << "" << "" << 0 << QStringList{"Quantity cannot be left empty"};
    QTest::newRow("add, 0") << "add" << "" << "0" << 0 << QStringList{kAbove0};
    QTest::newRow("add, -1") << "add" << "" << "-1" << 0 << QStringList{kAbove0};
    QTest::newRow("add, abc") << "add" << "" << "abc" << 0 << QStringList{kAbove0};
    QTest::newRow("add, 2.5") << "add" << "" << "2.5" << 0 << QStringList{"Quantity must be a whole number above 0"};
    QTest::newRow("add, part stored, other row selected")
        << "add" << "listed" << "1" << 0
        << QStringList{"This part already exist for this order, you can update the quantity"};
    QTest::newRow("add, one more than the stock") << "add" << "gadget" << "5" << 0 << QStringList{kGreater};
    QTest::newRow("add, exactly the stock") << "add" << "gadget" << "4" << 0 << QStringList{};
    QTest::newRow("update, abc") << "update" << "" << "abc" << 0 << QStringList{kIncorrect};
    QTest::newRow("update, 2.5") << "update" << "" << "2.5" << 0 << QStringList{kIncorrect};
    QTest::newRow("update, empty") << "update" << "" << "" << 0 << QStringList{kIncorrect};
    QTest::newRow("update, 0") << "update" << "" << "0" << 0 << QStringList{kAbove0};
    QTest::newRow("update, -1") << "update" << "" << "-1" << 0 << QStringList{kAbove0};
    QTest::newRow("update, above the stock") << "update" << "" << "14" << 0 << QStringList{kIncorrect};
    QTest::newRow("remove, no lines") << "remove" << "no lines" << "" << 0 << QStringList{"There's no parts to remove"};
    QTest::newRow("remove, none loaded") << "remove" << "" << "" << 0 << QStringList{"You must select a part to delete"};
    QTest::newRow("remove, No") << "remove" << "loaded" << "" << int(platform::vbNo)
                                << QStringList{"Are you sure you want to Remove ? Widget", "No Record Deleted"};
    QTest::newRow("pick, stock 0") << "pick" << "empty part" << "" << 0 << QStringList{kNoStock};
    QTest::newRow("pick, no row selected") << "pick" << "no row" << "" << 0 << QStringList{kNoStock};
  }
  void messages() {
    QFETCH(QString, action);
    QFETCH(QString, setup);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QStringList, prompts);
    const qint64 order = orderOnTree(setup != "no order");
    addPart(1, QStringLiteral("Widget"), qint64(10));
    addPart(2, QStringLiteral("Gadget"), qint64(4));
    addPart(3, QStringLiteral("Empty"), qint64(0));
    const bool withLine = action == "update" || (action == "remove" && setup != "no lines") || setup == "listed";
    if (withLine) addPartLine(order, 1, 3);
    if (setup == "listed") addPartLine(order, 2, 1);
    openParts();
    auto& p = parts();
    const qint64 lines = partLines();
    const qint64 before = stock(setup == "gadget" ? 2 : 1);
    for (int i = 0; i < prompts.size(); ++i) fake().answerMsgBox(i == 0 && answer ? answer : platform::vbOK);

    if (action == "add") {
      if (setup == "listed") p.LvwParts->setSelectedItem(p.LvwParts->Item(2));
      pick(setup == "gadget" ? 2 : 1);
      p.Text11->setText(typed);
      p.cmdAddPart->click();
    } else if (action == "update") {
      clickPartLine(1);
      p.cmdEditStock->click();
      p.Text11->setText(typed);
      p.cmdUpdate->click();
      QVERIFY(p.cmdUpdate->isVisible());  // still editing
    } else if (action == "remove") {
      if (setup == "loaded") clickPartLine(1);
      p.cmdDelete->click();
    } else {
      p.cmdShowParts->click();
      auto& picker = frmAddPart();
      if (setup == "no row") picker.LvwAddPart->setSelectedItem(nullptr);
      else picker.LvwAddPart->setSelectedItem(picker.LvwAddPart->FindItem(QStringLiteral("3"), platform::lvwText));
      picker.AddPart->click();
      QVERIFY(picker.Visible());
    }
    QCOMPARE(fake().prompts(), prompts);
    if (prompts.isEmpty()) {  // exactly the stock: stored, and the count is 0
      QCOMPARE(partLines(), lines + 1);
      QCOMPARE(stock(2), qint64(0));
    } else {
      QCOMPARE(partLines(), lines);
      QCOMPARE(stock(setup == "gadget" ? 2 : 1), before);
    }
  }

  // The part box's text as the line stores it: a key (blanks around it allowed) is stored,
  // anything else names no part and stores nothing.
  void partBoxKey_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<qint64>("stored");  // 0: nothing stored
    QTest::newRow("key") << "2" << qint64(2);
    QTest::newRow("blanks around") << " 2 " << qint64(2);
    QTest::newRow("letters") << "abc" << qint64(0);
    QTest::newRow("empty") << "" << qint64(0);
  }
  void partBoxKey() {
    QFETCH(QString, box);
    QFETCH(qint64, stored);
    const qint64 order = orderOnTree();
    addWidgetAndGadget();
    openParts();
    auto& p = parts();
    pick(1);
    p.Text10->setText(box);
    p.Text11->setText(QStringLiteral("1"));
    if (!stored) fake().answerMsgBox(platform::vbOK);
    p.cmdAddPart->click();
    QCOMPARE(fake().prompts(), stored ? QStringList{} : QStringList{"This part no longer exists"});
    QCOMPARE(partLines(), qint64(stored ? 1 : 0));
    if (stored) {
      QCOMPARE(db.scalar(QStringLiteral("SELECT PartID FROM [Workorder Parts] WHERE WorkorderID = ?"), {order}).toLong(),
               stored);
      QCOMPARE(stock(stored), qint64(9));
    }
    QCOMPARE(stock(1), qint64(10));
  }

  // Boxes and stored count at each step of one line's life.
  void workedStockExample() {
    const qint64 order = orderOnTree();
    addPart(1, QStringLiteral("Widget"), qint64(10));
    openParts();
    auto& p = parts();
    pick(1);
    QCOMPARE(p.Text4->text(), QStringLiteral("10"));
    QVERIFY(!p.cmdEditStock->isEnabled());
    p.Text11->setText(QStringLiteral("3"));
    QCOMPARE(p.txtTotal->text(), QStringLiteral("$7.50"));
    p.cmdAddPart->click();
    QCOMPARE(stock(1), qint64(7));
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(1));
    QCOMPARE(p.Text1->text(), QStringLiteral("$7.50"));
    QVERIFY(!p.cmdEditStock->isEnabled());

    clickPartLine(1);
    QCOMPARE(stockBoxes(), QStringList({"7", "4", "3", "10"}));
    zbtest::keepGrab(p.window(), QStringLiteral("frmWorkorderParts"));
    QVERIFY(p.cmdEditStock->isEnabled());
    p.cmdEditStock->click();
    QCOMPARE(p.Text7->text(), QStringLiteral("10"));
    QCOMPARE(stock(1), qint64(7));
    p.Text11->setText(QStringLiteral("5"));
    p.cmdUpdate->click();
    QCOMPARE(p.Text6->text(), QStringLiteral("5"));
    QCOMPARE(stock(1), qint64(5));
    QCOMPARE(p.LvwParts->Item(1)->SubItems(5), QStringLiteral("5"));
    QVERIFY(!p.cmdEditStock->isEnabled());

    clickPartLine(1);
    fake().answerMsgBox(platform::vbYes);
    p.cmdDelete->click();
    QCOMPARE(fake().prompts(), QStringList({"Are you sure you want to Remove ? Widget"}));
    QCOMPARE(stock(1), qint64(10));
    QCOMPARE(p.LvwParts->Count(), 0);
    QCOMPARE(p.Text1->text(), QStringLiteral("($0.00)"));
    QVERIFY(!p.cmdEditStock->isEnabled());
  }

  // What happens to the count between the pick and the addition counts.
  void additionReadsTheCountOfItsMoment_data() {
    QTest::addColumn<QString>("between");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("prompt");  // empty: stored
    QTest::addColumn<qint64>("after");
    QTest::addColumn<QString>("text4");
    QTest::newRow("a receipt of 5, add 3") << "receipt" << "3" << "" << qint64(12) << "";
    QTest::newRow("a receipt of 5, add 12") << "receipt" << "12" << "" << qint64(3) << "";
    QTest::newRow("another order takes 8") << "other order" << "3" << kGreater << qint64(2) << "2";
    QTest::newRow("the part deleted") << "deleted" << "3" << "This part no longer exists" << qint64(0) << "10";
  }
  void additionReadsTheCountOfItsMoment() {
    QFETCH(QString, between);
    QFETCH(QString, typed);
    QFETCH(QString, prompt);
    QFETCH(qint64, after);
    QFETCH(QString, text4);
    const qint64 order = orderOnTree();
    const qint64 other = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addPart(1, QStringLiteral("Widget"), qint64(10));
    openParts();
    auto& p = parts();
    pick(1);
    if (between == "receipt") {
      store::receipts::Receipt r;
      r.partId = qint64(1);
      r.amount = 5;
      QCOMPARE(store::receipts::insert(db, r).outcome, store::receipts::Outcome::Done);
    } else if (between == "other order") {
      QCOMPARE(store::orderlines::parts::insert(db, {other, 1, 8, vb::Currency()}).outcome,
               store::orderlines::Outcome::Done);
    } else {
      exec(QStringLiteral("DELETE FROM Parts WHERE PartID = 1"));
    }
    p.Text11->setText(typed);
    if (!prompt.isEmpty()) fake().answerMsgBox(platform::vbOK);
    p.cmdAddPart->click();
    QCOMPARE(fake().prompts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(prompt.isEmpty() ? 1 : 0));
    if (between != "deleted") QCOMPARE(stock(1), after);
    if (!text4.isEmpty()) QCOMPARE(p.Text4->text(), text4);
  }

  // Edit stores nothing: line 3, stock 5.
  void editStoresNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<qint64>("after");
    QTest::newRow("to 8: the whole count") << "8" << true << qint64(0);
    QTest::newRow("to 9: one too many") << "9" << false << qint64(5);
    QTest::newRow("to 1: three back") << "1" << true << qint64(7);
  }
  void editStoresNothing() {
    QFETCH(QString, typed);
    QFETCH(bool, stored);
    QFETCH(qint64, after);
    const qint64 order = orderOnTree();
    addPart(1, QStringLiteral("Widget"), qint64(5));
    addPartLine(order, 1, 3);
    openParts();
    auto& p = parts();
    clickPartLine(1);
    p.cmdEditStock->click();
    QCOMPARE(stock(1), qint64(5));
    QCOMPARE(p.Text7->text(), QStringLiteral("8"));
    p.Text11->setText(typed);
    if (!stored) fake().answerMsgBox(platform::vbOK);
    p.cmdUpdate->click();
    QCOMPARE(fake().prompts(), stored ? QStringList() : QStringList{kIncorrect});
    QCOMPARE(stock(1), after);
    const qint64 quantity =
        db.scalar(QStringLiteral("SELECT Quantity FROM [Workorder Parts] WHERE WorkorderID = ?"), {order}).toLong();
    QCOMPARE(quantity, stored ? typed.toLongLong() : qint64(3));
  }

  // Units given back are stored whatever the count; a line whose part is gone still goes.
  void removalGivesBackItsOwnQuantity_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<qint64>("after");
    QTest::newRow("count 4") << "4" << qint64(7);
    QTest::newRow("count below 0 (older data)") << "-2" << qint64(1);
    QTest::newRow("part gone") << "gone" << qint64(0);
  }
  void removalGivesBackItsOwnQuantity() {
    QFETCH(QString, part);
    QFETCH(qint64, after);
    const qint64 order = orderOnTree();
    addPart(1, QStringLiteral("Widget"), qint64(part == "gone" ? 0 : part.toLongLong()));
    addPart(2, QStringLiteral("Gadget"), qint64(6));
    addPartLine(order, 2, 1);
    addPartLine(order, 1, 3);
    openParts();
    auto& p = parts();
    clickPartLine(2);
    if (part == "gone") exec(QStringLiteral("DELETE FROM Parts WHERE PartID = 1"));
    p.LvwParts->setSelectedItem(p.LvwParts->Item(1));  // the selection moves; the loaded line goes
    fake().answerMsgBox(platform::vbYes);
    p.cmdDelete->click();
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(1));
    QCOMPARE(stock(2), qint64(6));
    if (part != "gone") QCOMPARE(stock(1), after);
    QCOMPARE(p.LvwParts->Count(), 1);
    QCOMPARE(p.LvwParts->Item(1)->SubItems(2), QStringLiteral("2"));
  }

  // The picker's search and a pick by double-click.
  void pickerSearchAndPick() {
    orderOnTree();
    addPart(1, QStringLiteral("Widget"), qint64(2), dollars(1234.5));
    addPart(2, QStringLiteral("Brass fitting"), qint64(5));
    openParts();
    parts().cmdShowParts->click();
    auto& picker = frmAddPart();
    QCOMPARE(picker.Caption(), QStringLiteral("    Viewing Products"));
    QCOMPARE(picker.LvwAddPart->Item(1)->SubItems(3), QStringLiteral("$1,234.50"));
    picker.Text1->setText(QStringLiteral("fitting"));
    QTest::keyClick(picker.Text1.get(), Qt::Key_Return);
    QCOMPARE(picker.Label2->text(), QStringLiteral("Searched Record Not Found"));
    picker.Text1->setText(QStringLiteral("brass"));
    QTest::keyClick(picker.Text1.get(), Qt::Key_Return);
    QCOMPARE(picker.Label2->text(), QStringLiteral("Searched Record Found"));
    QCOMPARE(picker.LvwAddPart->SelectedItem()->Text(), QStringLiteral("2"));
    zbtest::keepGrab(picker.window(), QStringLiteral("frmAddPart"));
    picker.Text1->setText(QStringLiteral("1"));  // the id is not searched
    QTest::keyClick(picker.Text1.get(), Qt::Key_Return);
    QCOMPARE(picker.Label2->text(), QStringLiteral("Searched Record Not Found"));
    picker.LvwAddPart->setSelectedItem(picker.LvwAddPart->Item(1));
    emit picker.LvwAddPart->DblClick();
    QVERIFY(!picker.isLoaded());
    auto& p = parts();
    QCOMPARE(QStringList({p.Text2->text(), p.Text3->text(), p.Text12->text(), p.Text10->text(), p.Text4->text()}),
             QStringList({"Widget", "Widget part", "$1,234.50", "1", "2"}));
    QVERIFY(!p.Text11->isReadOnly());
    QVERIFY(!p.cmdDelete->isEnabled());
    QVERIFY(p.cmdCancel->isVisible());
    QVERIFY(!p.cmdClose->isVisible());
    p.cmdCancel->click();
    QVERIFY(p.Text11->isReadOnly());
    QVERIFY(p.cmdClose->isVisible());
    QCOMPARE(p.Text2->text(), QString());
  }

  // Close gives a parts-only order its navigation row with one line, once.
  void closeGivesAPartsOnlyOrderItsRow() {
    const qint64 order = orderOnTree();
    addPart(1, QStringLiteral("Widget"), qint64(10));
    openParts();
    pick(1);
    parts().Text11->setText(QStringLiteral("2"));
    parts().cmdAddPart->click();
    QCOMPARE(frmTree().LvwOrders->Count(), 0);
    parts().cmdClose->click();
    QVERIFY(!parts().isLoaded());
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(1));
    const store::Result line = db.query(
        QStringLiteral("SELECT Comment, EmployeeID, BillableHours, BillingRate FROM [Workorder Labor]"));
    QCOMPARE(line.value(0, QStringLiteral("Comment")).toText(), QStringLiteral(" "));
    QVERIFY(line.value(0, QStringLiteral("EmployeeID")).isNull());
    QCOMPARE(line.value(0, QStringLiteral("BillableHours")).toDouble(), 0.0);
    QCOMPARE(frmTree().LvwOrders->Count(), 1);
    QCOMPARE(frmTree().Label7->text(), QStringLiteral(" $5.00"));
    openParts();
    parts().cmdClose->click();
    QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(1));
  }

  // Shown again while another order is current, the window shows the order it adds to: caption,
  // label, lines and total. A line loaded from the other order is no longer in the boxes.
  void showsTheOrderItAddsTo() {
    const qint64 first = orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addWidgetAndGadget();
    addPartLine(first, 1, 1);
    addPartLine(second, 2, 2);
    openParts();
    auto& p = parts();
    QCOMPARE(p.Caption(), QStringLiteral(" Products For Order %1").arg(first));
    clickPartLine(1);
    showAgainAfter(second, p);
    QCOMPARE(p.Caption(), QStringLiteral(" Products For Order %1").arg(second));
    QCOMPARE(p.Label8->text(), QStringLiteral(" %1").arg(second));
    QCOMPARE(p.LvwParts->Count(), 1);
    QCOMPARE(p.LvwParts->Item(1)->SubItems(3), QStringLiteral("Gadget"));
    QCOMPARE(p.Text1->text(), QStringLiteral("$5.00"));
    QCOMPARE(p.Text2->text(), QString());
    QVERIFY(!p.cmdEditStock->isEnabled());
    fake().answerMsgBox(platform::vbOK);
    p.cmdDelete->click();
    QCOMPARE(fake().prompts(), QStringList({"You must select a part to delete"}));
    QCOMPARE(partLines(), qint64(2));
  }

  // An activation during a pick keeps the pick, even when the line loaded before the pick was
  // removed elsewhere meanwhile: the picked part and the quantity typed stay.
  void activationDuringAPickKeepsThePick() {
    const qint64 order = orderOnTree();
    addWidgetAndGadget();
    addPartLine(order, 1, 1);
    openParts();
    auto& p = parts();
    clickPartLine(1);
    const QString loaded = p.Text9->text();
    pick(2);
    p.Text11->setText(QStringLiteral("3"));
    QVERIFY(!p.Text6->text().isEmpty());
    exec(QStringLiteral("DELETE FROM [Workorder Parts] WHERE WorkorderPartID = ?"), {loaded.toLongLong()});
    showAgainAfter(order, p);
    QCOMPARE(QStringList({p.Text2->text(), p.Text10->text(), p.Text11->text()}),
             QStringList({"Gadget", "2", "3"}));
    QVERIFY(p.cmdCancel->isVisible());
    p.cmdAddPart->click();
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(1));
    QCOMPARE(stock(2), qint64(7));
  }

  // The pick was made while another order's lines were shown; the line goes to the current order,
  // which already has that part.
  void alreadyExistAsksTheFile() {
    orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addPart(1, QStringLiteral("Widget"), qint64(10));
    addPartLine(second, 1, 2);
    openParts();
    auto& p = parts();
    pick(1);
    showAgainAfter(second, p);
    p.Text11->setText(QStringLiteral("1"));
    fake().answerMsgBox(platform::vbOK);
    p.cmdAddPart->click();
    QCOMPARE(fake().prompts(), QStringList({"This part already exist for this order, you can update the quantity"}));
    QCOMPARE(count(QStringLiteral("[Workorder Parts]"), second), qint64(1));
    QCOMPARE(stock(1), qint64(10));
  }

  // After "&Update Quantity" the list selects the line the boxes hold.
  void updateKeepsItsLineSelected() {
    const qint64 order = orderOnTree();
    addWidgetAndGadget();
    addPartLine(order, 1, 1);
    addPartLine(order, 2, 2);
    openParts();
    auto& p = parts();
    clickPartLine(2);
    p.cmdEditStock->click();
    p.Text11->setText(QStringLiteral("3"));
    p.cmdUpdate->click();
    QVERIFY(p.LvwParts->SelectedItem());
    QCOMPARE(p.LvwParts->SelectedItem()->Text(), p.Text9->text());
    QCOMPARE(p.LvwParts->SelectedItem()->SubItems(3), p.Text2->text());
    QCOMPARE(p.LvwParts->SelectedItem()->SubItems(5), QStringLiteral("3"));
  }

  void closeWithoutAnOrder() {
    orderOnTree(false);
    openParts();
    auto& p = parts();
    QCOMPARE(p.Label8->text(), QStringLiteral(" (Null)"));
    QCOMPARE(p.Text1->text(), QStringLiteral("$0.00"));
    QCOMPARE(p.LvwParts->Count(), 0);
    fake().answerMsgBox(platform::vbOK);
    p.cmdClose->click();
    QCOMPARE(fake().prompts(), QStringList({"You must select an order for the customer"}));
    QCOMPARE(laborLines(), qint64(0));
  }
};

ZB_TEST_CLASS(TestFrmWorkorderParts)
#include "tst_frmworkorderparts.moc"
