// The line windows' and pickers' lists against one known line each: every column's caption and
// width, and every cell of the row in its place and format. And the order a line window shows:
// always the one its next line goes to.
#include "OrderLinesTest.h"
#include "support/ListRows.h"
#include "support/TestMain.h"

using zbtest::dollars;

class TestLineLists : public zbtest::OrderLinesTest {
  Q_OBJECT

  // The order of each listed line (its "WOID" column).
  static QString rowOrders(const platform::ListView& list) { return zbtest::columnCells(list, 1); }
  // What a line window shows of its order: caption, order label, customer label, each listed
  // line's order, and the name in its boxes.
  QStringList shownOf(bool isParts) {
    if (isParts)
      return {parts().Caption(), parts().Label8->text(), parts().Label4->text(), rowOrders(*parts().LvwParts),
              parts().Text2->text()};
    return {labor().Caption(), labor().Label7->text(), labor().Label1->text(), rowOrders(*labor().LvwLabor),
            labor().Text2->text()};
  }
  // The picker's row (1-based) picked by its button.
  static void pickRow(platform::ListView* list, QPushButton* pickButton, int row) {
    list->setSelectedItem(list->Item(row));
    pickButton->click();
  }

  // Each column as "caption:width in twips".
  static QStringList headers(const platform::ListView& list) {
    QStringList out;
    for (int c = 1; c <= list.ColumnCount(); ++c)
      out << QStringLiteral("%1:%2").arg(list.ColumnText(c)).arg(list.columnWidthTwips(c));
    return out;
  }

 private slots:
  void aLineShowsEachColumnInItsPlace_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("parts line")
        << "parts"
        << QStringList{"WPID:0",        "WOID:0",     "PID:0",         "Item Name:2200",
                       "Description:2600", "Quantity:1200", "UnitPrice:1400", "Total:1300"}
        << QStringList{"1|1|7|Widget||3|$1,234.50|$3,703.50"};
    QTest::newRow("labour line")
        << "labor"
        << QStringList{"WOLID:0",     "WOID:0",           "EmpID:0",         "Employee Name:2200",
                       "Hours:1600", "SalaryRate:1600", "Total:1400"}
        << QStringList{"1|1|2|Bob Baker|1.5|$10.33|$15.50"};
    QTest::newRow("part picker")
        << "part picker"
        << QStringList{"ID:0", "PartName:2200", "Description:2800", "Unit Price:1400", "Units Stock:1400"}
        << QStringList{"7|Widget||$1,234.50|12"};
    QTest::newRow("employee picker")
        << "employee picker"
        << QStringList{"EmpID:0", "Employee Name:2000", "Contact Phone:1800", "Salary Rate:1500", "SSN Number:1500"}
        << QStringList{"1|Ann Archer||$0.00|", "2|Bob Baker|555-0102|$10.33|***-**-6789"};
  }
  void aLineShowsEachColumnInItsPlace() {
    QFETCH(QString, list);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, rows);
    const qint64 order = orderOnTree();
    exec(QStringLiteral("UPDATE Employees SET ContactPhone = '555-0102', BillingRate = ?, SSNNumber = '123-45-6789' "
                        "WHERE EmployeeID = 2"),
         {dollars(10.33)});
    zbtest::rows::addPart(db, {.id = 7, .name = "Widget", .description = vb::Value::Null(), .price = dollars(1234.5),
                               .stock = qint64(12)});
    addPartLine(order, 7, 3, dollars(1234.5));
    addLaborLine(order, 2, 1.5, dollars(10.33));
    const platform::ListView* shown = nullptr;
    if (list == "parts" || list == "part picker") {
      openParts();
      if (list == "parts") {
        shown = parts().LvwParts.get();
      } else {
        parts().cmdShowParts->click();
        shown = frmAddPart().LvwAddPart.get();
      }
    } else {
      openLabor();
      if (list == "labor") {
        shown = labor().LvwLabor.get();
      } else {
        labor().ShowEmployees->click();
        shown = frmAddLabor().LvwAddEmployees.get();
      }
    }
    QCOMPARE(TestLineLists::headers(*shown), headers);
    QCOMPARE(zbtest::listRows(*shown), rows);
  }

  // What a line window shows after a pick or a click on a line, whatever happened since: caption,
  // order label, customer label, each listed line's order and the picked or clicked name, which
  // stays. The line added next goes to the order shown.
  void aPickShowsTheOrderItsLineGoesTo_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("toSecond");
    QTest::newRow("parts, closed with its picker open, the panel cleared") << "parts" << "closed, cleared" << false;
    QTest::newRow("parts, closed with its picker open, another order clicked after the pick")
        << "parts" << "closed, other order" << true;
    QTest::newRow("parts, open, another order clicked after the pick") << "parts" << "other order" << true;
    QTest::newRow("labour, closed with its picker open, the panel cleared") << "labour" << "closed, cleared" << false;
    QTest::newRow("labour, a line clicked, then another order clicked") << "labour" << "line clicked, other order"
                                                                        << true;
  }
  void aPickShowsTheOrderItsLineGoesTo() {
    QFETCH(QString, window);
    QFETCH(QString, before);
    QFETCH(bool, toSecond);
    const qint64 first = orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addWidgetAndGadget();
    for (const qint64 order : {first, second}) {
      addPartLine(order, 1, 1);
      addLaborLine(order, 1, 1, dollars(20));
    }
    const bool isParts = window == QLatin1String("parts");
    platform::Form& lines = isParts ? static_cast<platform::Form&>(parts()) : labor();
    if (isParts) openParts();
    else openLabor();
    const bool lineClicked = before.startsWith(QLatin1String("line clicked"));
    if (lineClicked) {
      clickLaborLine(1);
    } else {
      if (isParts) parts().cmdShowParts->click();
      else labor().ShowEmployees->click();
      if (before.startsWith(QLatin1String("closed"))) lines.Unload();
      if (before.endsWith(QLatin1String("cleared"))) frmTree().cmdClear_Click();
      if (isParts) pickRow(frmAddPart().LvwAddPart.get(), frmAddPart().AddPart.get(), 2);
      else pickRow(frmAddLabor().LvwAddEmployees.get(), frmAddLabor().AddLabor.get(), 2);
    }
    QVERIFY(lines.isLoaded());
    if (toSecond) makeCurrent(second);
    fx->registry().activate(&frmTree());
    lines.Show();

    const qint64 order = toSecond ? second : first;
    const QString id = QString::number(order);
    const QString customer = toSecond ? QStringLiteral("  Bolt & Co") : QStringLiteral("  Acme Repairs");
    QCOMPARE(shownOf(isParts), isParts ? QStringList({" Products For Order " + id, " " + id, " Customer > " + customer, id, "Gadget"})
                            : QStringList({" Labor For Order " + id, " " + id, " Labor For Order > " + customer, id,
                                           lineClicked ? "Ann Archer" : "Bob Baker"}));
    if (isParts) {
      parts().Text11->setText(QStringLiteral("2"));
      parts().cmdAddPart->click();
      QCOMPARE(rowOrders(*parts().LvwParts), id + "," + id);
      QCOMPARE(count(QStringLiteral("[Workorder Parts]"), order), qint64(2));
    } else if (!lineClicked) {
      labor().BillableHours->setText(QStringLiteral("2"));
      labor().AddLabor->click();
      QCOMPARE(rowOrders(*labor().LvwLabor), id + "," + id);
      QCOMPARE(count(QStringLiteral("[Workorder Labor]"), order), qint64(2));
    }
  }

  // The orders window, still visible, shows an order of another customer than the tree's current
  // one: the line window names the customer of the order it adds to.
  void theOrdersWindowsOrderWithItsCustomer_data() {
    QTest::addColumn<bool>("isParts");
    QTest::newRow("parts") << true;
    QTest::newRow("labour") << false;
  }
  void theOrdersWindowsOrderWithItsCustomer() {
    QFETCH(bool, isParts);
    const qint64 first = orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addWidgetAndGadget();
    addPartLine(first, 1, 1);
    addLaborLine(first, 1, 1, dollars(20));
    open();
    makeCurrent(second);
    fx->registry().activate(&frmTree());
    if (isParts) openParts();
    else openLabor();
    const QString id = QString::number(first);
    QCOMPARE(shownOf(isParts),
             isParts ? QStringList({" Products For Order " + id, "  " + id, " Customer >   Acme Repairs", id, ""})
                     : QStringList({" Labor For Order " + id, "  " + id, " Labor For Order >   Acme Repairs", id, ""}));
  }

  // The window closed by the user while its activation's list fill lets the message loop run
  // stays closed, and a pick then loads it with the current order.
  void closedDuringItsActivation_data() {
    QTest::addColumn<bool>("isParts");
    QTest::newRow("parts") << true;
    QTest::newRow("labour") << false;
  }
  void closedDuringItsActivation() {
    QFETCH(bool, isParts);
    orderOnTree();
    const qint64 second = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    addWidgetAndGadget();
    platform::Form& lines = isParts ? static_cast<platform::Form&>(parts()) : labor();
    if (isParts) {
      openParts();
      parts().cmdShowParts->click();
    } else {
      openLabor();
      labor().ShowEmployees->click();
    }
    bool closed = false;
    fake().onDoEvents([&] {
      if (closed || !lines.isLoaded()) return;
      closed = true;
      if (isParts) parts().cmdClose->click();
      else labor().Close->click();
    });
    fx->registry().activate(&lines);
    fake().onDoEvents({});
    QVERIFY(closed);
    QVERIFY(!lines.isLoaded());
    makeCurrent(second);
    if (isParts) pickRow(frmAddPart().LvwAddPart.get(), frmAddPart().AddPart.get(), 2);
    else pickRow(frmAddLabor().LvwAddEmployees.get(), frmAddLabor().AddLabor.get(), 2);
    const QString id = QString::number(second);
    QCOMPARE(shownOf(isParts).mid(0, 3),
             isParts ? QStringList({" Products For Order " + id, " " + id, " Customer >   Bolt & Co"})
                     : QStringList({" Labor For Order " + id, " " + id, " Labor For Order >   Bolt & Co"}));
  }

  // The window closed while the list's fill after a change lets the message loop run: the change
  // is stored and shown in the navigation form, and the window stays closed.
  void closedDuringTheFillAfterAChange_data() {
    QTest::addColumn<bool>("isParts");
    QTest::addColumn<bool>("update");
    QTest::addColumn<double>("sum");  // of the quantities or hours stored
    QTest::addColumn<QStringList>("totals");  // the order row's parts and labour totals
    QTest::newRow("parts, add") << true << false << 4.0 << QStringList{"$10.00", "$20.00"};
    QTest::newRow("parts, update") << true << true << 3.0 << QStringList{"$7.50", "$20.00"};
    QTest::newRow("labour, add") << false << false << 4.0 << QStringList{"$2.50", "$80.00"};
    QTest::newRow("labour, update") << false << true << 3.0 << QStringList{"$2.50", "$60.00"};
  }
  void closedDuringTheFillAfterAChange() {
    QFETCH(bool, isParts);
    QFETCH(bool, update);
    QFETCH(double, sum);
    QFETCH(QStringList, totals);
    const qint64 order = orderOnTree();
    addWidgetAndGadget();
    addPartLine(order, 1, 1);
    addLaborLine(order, 1, 1, dollars(20));
    setRate(2, dollars(20));
    makeCurrent(order);
    platform::Form& lines = isParts ? static_cast<platform::Form&>(parts()) : labor();
    QPushButton* change = nullptr;
    if (isParts) {
      openParts();
      if (update) {
        clickPartLine(1);
        parts().cmdEditStock->click();
        change = parts().cmdUpdate.get();
      } else {
        pick(2);
        change = parts().cmdAddPart.get();
      }
      parts().Text11->setText(QStringLiteral("3"));
    } else {
      openLabor();
      if (update) {
        clickLaborLine(1);
        change = labor().cmdUpdate.get();
      } else {
        pickEmployee(2);
        change = labor().AddLabor.get();
      }
      labor().BillableHours->setText(QStringLiteral("3"));
    }
    bool closed = false;
    fake().onDoEvents([&] {
      if (closed || !lines.isLoaded()) return;
      closed = true;
      lines.Unload();
    });
    change->click();
    fake().onDoEvents({});
    QVERIFY(closed);
    QVERIFY(!lines.isLoaded());
    const QString stored = isParts ? QStringLiteral("SELECT SUM(Quantity) FROM [Workorder Parts]")
                                   : QStringLiteral("SELECT SUM(BillableHours) FROM [Workorder Labor]");
    QCOMPARE(db.scalar(stored).toDouble(), sum);
    QCOMPARE(QStringList({frmTree().LvwOrders->Item(1)->SubItems(5), frmTree().LvwOrders->Item(1)->SubItems(6)}),
             totals);
  }

  // An order saved in the orders window, which then shows none, and clicked in the tree: the
  // line windows take it while the orders window stays open.
  void aSavedOrderTakesItsLines_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("parts") << "parts";
    QTest::newRow("labour") << "labour";
  }
  void aSavedOrderTakesItsLines() {
    QFETCH(QString, window);
    addPeople();
    addWidgetAndGadget();
    start();
    open();
    auto& f = frmWorkorders();
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    f.dcbCustName->setBoundText(QStringLiteral("1"));
    f.dcbEmpName->setBoundText(QStringLiteral("1"));
    f.txtFields[11]->setText(QStringLiteral("5"));
    f.cmdSave->click();
    comeBack();
    QCOMPARE(f.Text2->text(), QString());
    makeCurrent(1);
    fx->registry().activate(&frmTree());
    QVERIFY(f.Visible());
    const bool isParts = window == QLatin1String("parts");
    if (isParts) {
      openParts();
      pick(2);
      parts().Text11->setText(QStringLiteral("2"));
      parts().cmdAddPart->click();
    } else {
      openLabor();
      pickEmployee(2);
      labor().BillableHours->setText(QStringLiteral("2"));
      labor().AddLabor->click();
    }
    QCOMPARE(fake().prompts(), QStringList());
    QCOMPARE(shownOf(isParts), isParts ? QStringList({" Products For Order 1", " 1", " Customer >   Acme Repairs", "1", ""})
                                       : QStringList({" Labor For Order 1", " 1", " Labor For Order >   Acme Repairs",
                                                      "1", ""}));
  }
};

ZB_TEST_CLASS(TestLineLists)
#include "tst_linelists.moc"
