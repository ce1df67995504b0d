// The line windows' and pickers' lists against one known line each: every column's caption and
// width, and every cell of the row in its place and format.
#include "OrderLinesTest.h"
#include "support/ListRows.h"
#include "support/TestMain.h"

using zbtest::dollars;

class TestLineLists : public zbtest::OrderLinesTest {
  Q_OBJECT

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
};

ZB_TEST_CLASS(TestLineLists)
#include "tst_linelists.moc"
