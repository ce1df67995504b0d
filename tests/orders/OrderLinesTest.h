#pragma once
// The base of the order-line windows' tests: parts and lines written through the test's own
// connection (support/Rows.h), the line windows opened on the current order, a pick made in either picker.
#include "OrdersTest.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"

namespace zbtest {

class OrderLinesTest : public OrdersTest {
 protected:
  void addPart(qint64 id, const QString& name, const vb::Value& stock, Money price = dollars(2.5)) {
    rows::addPart(db, {.id = id, .name = name, .description = name + QStringLiteral(" part"), .price = price,
                       .stock = stock});
  }
  // Part 1 "Widget" and part 2 "Gadget", 10 of each.
  void addWidgetAndGadget() {
    addPart(1, QStringLiteral("Widget"), qint64(10));
    addPart(2, QStringLiteral("Gadget"), qint64(10));
  }
  qint64 stock(qint64 part) {
    return db.scalar(QStringLiteral("SELECT UnitsStock FROM Parts WHERE PartID = ?"), {part}).toLong();
  }
  qint64 partLines() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Workorder Parts]")).toLong(); }
  qint64 laborLines() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Workorder Labor]")).toLong(); }
  void addPartLine(qint64 order, qint64 part, qint64 quantity, Money price = dollars(2.5)) {
    rows::addPartLine(db, {.order = order, .part = part, .quantity = quantity, .price = price});
  }
  void addLaborLine(qint64 order, qint64 employee, double hours, Money rate) {
    rows::addLaborLine(db, {.order = order, .employee = employee, .comment = "work", .hours = hours, .rate = rate});
  }
  void setRate(qint64 employee, Money rate) {
    exec(QStringLiteral("UPDATE Employees SET BillingRate = ? WHERE EmployeeID = ?"), {rate, employee});
  }

  forms::frmWorkorderParts& parts() { return frmWorkorderParts(); }
  forms::frmWorkorderLabor& labor() { return frmWorkorderLabor(); }

  // An order of customer 1, current in the navigation form unless `current` is false.
  qint64 orderOnTree(bool current = true) {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    if (current) makeCurrent(order);
    return order;
  }
  void openParts() {
    parts().Show();
    QVERIFY(QTest::qWaitForWindowExposed(parts().window()));
  }
  void openLabor() {
    labor().Show();
    QVERIFY(QTest::qWaitForWindowExposed(labor().window()));
  }
  // Another order made current in the tree while `window` stayed open; then it is shown again.
  void showAgainAfter(qint64 order, platform::Form& window) {
    makeCurrent(order);
    fx->registry().activate(&frmTree());
    window.Show();
  }
  // The part picker opened from the parts window and the part's row picked.
  void pick(qint64 part) {
    parts().cmdShowParts->click();
    auto& picker = frmAddPart();
    platform::ListItem* row = picker.LvwAddPart->FindItem(QString::number(part), platform::lvwText);
    QVERIFY(row);
    picker.LvwAddPart->setSelectedItem(row);
    picker.AddPart->click();
  }
  void pickEmployee(qint64 employee) {
    labor().ShowEmployees->click();
    auto& picker = frmAddLabor();
    platform::ListItem* row = picker.LvwAddEmployees->FindItem(QString::number(employee), platform::lvwText);
    QVERIFY(row);
    picker.LvwAddEmployees->setSelectedItem(row);
    picker.AddLabor->click();
  }
  // The user's click on the list's row (1-based).
  void clickPartLine(int row) {
    parts().LvwParts->setSelectedItem(parts().LvwParts->Item(row));
    parts().LvwParts_Click();
  }
  void clickLaborLine(int row) {
    labor().LvwLabor->setSelectedItem(labor().LvwLabor->Item(row));
    labor().LvwLabor_Click();
  }
  // Hidden boxes Text4, Text6, Text5, Text7.
  QStringList stockBoxes() {
    auto& p = parts();
    return {p.Text4->text(), p.Text6->text(), p.Text5->text(), p.Text7->text()};
  }
};

}  // namespace zbtest
