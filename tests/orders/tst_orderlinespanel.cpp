// After every change of an order's lines the navigation panel shows what a click on that order
// shows; the orders window opens the line windows on its own order.
#include "OrderLinesTest.h"
#include "support/TestMain.h"

using zbtest::dollars;
using zbtest::Money;

// Tests that each change made to an order's part or labour lines leaves the navigation panel
// showing what clicking that order again shows, and that the orders window opens the line windows
// on its own order. Each test builds rows in the database, starts the windows, makes the changes
// through the parts or labour window's buttons, and then compares the panel or line windows with
// the expected text. The panel is always captured before the order is clicked again, so any
// refresh the change skips shows up as a difference.
class TestOrderLinesPanel : public zbtest::OrderLinesTest {
  Q_OBJECT

 private slots:
  // A negative paid amount means no payment is recorded (see the check before addPayment). The
  // remaining text is only compared when it is not empty.
  void panelAfterEachChange_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<Money>("paid");
    QTest::addColumn<QString>("remaining");  // Label18 afterwards
    QTest::newRow("part added") << "add part" << dollars(10) << "";
    // Before the change the order is $50.00 plus 10%, so $55.00 is due and $60.00 is paid, which
    // makes it overpaid. Raising the quantity to 6 makes $90.00 plus 10%, so $99.00 is due, and
    // $99.00 minus $60.00 leaves $39.00.
    QTest::newRow("quantity raised, overpaid order") << "update part" << dollars(60) << " $39.00";
    QTest::newRow("part removed") << "remove part" << Money(-1) << "";
    QTest::newRow("labour added") << "add labor" << dollars(10) << "";
    QTest::newRow("hours changed") << "update labor" << dollars(10) << "";
    QTest::newRow("labour removed") << "remove labor" << dollars(10) << "";
  }
  // Parts 2 x $10.00 (part 1) and labour 1.5 h at $20.00: $50.00, $55.00 due at 10%.
  void panelAfterEachChange() {
    QFETCH(QString, change);
    QFETCH(Money, paid);
    QFETCH(QString, remaining);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addPart(1, QStringLiteral("Widget"), qint64(10), dollars(10));
    addPart(2, QStringLiteral("Gadget"), qint64(10), dollars(5));
    addPartLine(order, 1, 2, dollars(10));
    addLaborLine(order, 1, 1.5, dollars(20));
    setRate(2, dollars(40));
    // Money(-1) skips the payment, so the removal row runs on an unpaid order.
    if (paid >= 0) addPayment(order, paid);
    start();
    makeCurrent(order);
    // This confirms the order starts as overpaid, so the later "Amount Remaining" check shows that
    // the label changed.
    if (change == "update part") QCOMPARE(frmTree().Label20->text(), QStringLiteral("Change Due"));

    if (change.endsWith("part")) {
      openParts();
      auto& p = parts();
      if (change == "add part") {
        pick(2);
        p.Text11->setText(QStringLiteral("3"));
        p.cmdAddPart->click();
      } else if (change == "update part") {
        clickPartLine(1);
        p.cmdEditStock->click();
        p.Text11->setText(QStringLiteral("6"));  // $60.00 + $30.00 labour, $99.00 due
        p.cmdUpdate->click();
      } else {
        clickPartLine(1);
        // The answer is queued before the click so that the deletion's message box gets Yes and
        // the line is removed.
        fake().answerMsgBox(platform::vbYes);
        p.cmdDelete->click();
      }
    } else {
      openLabor();
      auto& l = labor();
      if (change == "add labor") {
        pickEmployee(2);
        l.BillableHours->setText(QStringLiteral("2.5"));
        l.AddLabor->click();
      } else if (change == "update labor") {
        clickLaborLine(1);
        l.BillableHours->setText(QStringLiteral("3"));
        l.cmdUpdate->click();
      } else {
        // The labour line is selected directly on the list rather than through clickLaborLine.
        l.LvwLabor->setSelectedItem(l.LvwLabor->Item(1));
        fake().answerMsgBox(platform::vbYes);
        l.RemoveLabor->click();
      }
    }
    // This is the panel as the change left it. Clicking the order again must produce exactly the
    // same labels.
    const QStringList shown = panel();
    makeCurrent(order);
    QCOMPARE(shown, panel());
    if (!remaining.isEmpty()) {
      QCOMPARE(frmTree().Label18->text(), remaining);
      QCOMPARE(frmTree().Label20->text(), QStringLiteral("Amount Remaining"));
    }
  }

  // No parts total, no order row: the panel reads as for an order without labour.
  void labourOnlyOrderHasNoRow() {
    const qint64 order = orderOnTree();
    setRate(1, dollars(20));
    openLabor();
    pickEmployee(1);
    labor().BillableHours->setText(QStringLiteral("1"));
    labor().AddLabor->click();
    auto& t = frmTree();
    // An order with only labour has no parts total, so the tree lists no row for it. The panel
    // still shows the $20.00 of labour with $2.00 added, for $22.00.
    QCOMPARE(t.LvwOrders->Count(), 0);
    QCOMPARE(QStringList({t.Label7->text(), t.Label8->text(), t.Label17->text(), t.Label10->text(),
                          t.Label18->text()}),
             QStringList({" (0.00)", " (0.00)", " $2.00", " $22.00", " $22.00"}));
    const QStringList shown = panel();
    makeCurrent(order);
    QCOMPARE(shown, panel());
  }

  // Order 12 shown in the orders window, while the tree's current order is another.
  void ordersWindowOpensTheLinesOfItsOrder() {
    addPeople();
    zbtest::rows::addOrder(db, {.id = 12, .customer = 1});
    const qint64 other = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addPart(1, QStringLiteral("Widget"), qint64(10));
    addPartLine(12, 1, 2);
    addLaborLine(12, 1, 1.5, dollars(20));
    addPartLine(other, 1, 5);
    start();
    makeCurrent(12);
    open();
    makeCurrent(other);  // the orders window keeps showing order 12 until it is activated again
    // Both buttons must open the line windows on order 12, the orders window's order, not on the
    // tree's current order.
    frmWorkorders().cmdAddPart->click();
    frmWorkorders().cmdAddLabor->click();
    QVERIFY(parts().Visible());
    QVERIFY(labor().Visible());
    QCOMPARE(parts().Label8->text(), QStringLiteral("  12"));
    QCOMPARE(labor().Label7->text(), QStringLiteral("  12"));
    QCOMPARE(parts().Caption(), QStringLiteral(" Products For Order 12"));  // the order they add to
    QCOMPARE(labor().Caption(), QStringLiteral(" Labor For Order 12"));
    QCOMPARE(parts().LvwParts->Count(), 1);
    // A quantity of 2 shows that this is order 12's line; the other order's line has a quantity of
    // 5.
    QCOMPARE(parts().LvwParts->Item(1)->SubItems(5), QStringLiteral("2"));
    QCOMPARE(labor().LvwLabor->Count(), 1);
  }
};

ZB_TEST_CLASS(TestOrderLinesPanel)
#include "tst_orderlinespanel.moc"
