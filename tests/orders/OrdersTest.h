#pragma once
// The base of the orders window's tests: fixture rows written through the test's own connection
// (support/Rows.h), the frame shown with the navigation form, an order made current as a click in
// the tree makes it, and the orders window shown and activated again.
#include "orders/frmWorkorders.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TreeClicks.h"

#include <QTest>

namespace zbtest {

class OrdersTest : public ProgramTest {

 protected:
  store::Database db;  // the test's own connection (ProgramTest::database())

  void setUp() override { db = database(); }

  void exec(const QString& sql, const store::Params& params = {}) { db.execute(sql, params); }
  vb::Value cell(qint64 order, const QString& column) {
    return db.scalar(QStringLiteral("SELECT %1 FROM Workorders WHERE WorkorderID = ?").arg(column), {order});
  }
  qint64 count(const QString& table, qint64 order) {
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE WorkorderID = ?").arg(table), {order}).toLong();
  }

  // Two customers, two employees.
  void addPeople() {
    rows::addCustomer(db, {.id = 1, .company = "Acme Repairs"});
    rows::addCustomer(db, {.id = 2, .company = "Bolt & Co"});
    rows::addEmployee(db, {.id = 1, .name = "Ann Archer"});
    rows::addEmployee(db, {.id = 2, .name = "Bob Baker"});
  }
  qint64 addOrder(qint64 customer, const vb::Value& employee, const vb::Value& terms, const vb::Value& rate,
                  const vb::Value& received = vb::Value(QStringLiteral("2024-07-04"))) {
    return rows::addOrder(db, {.customer = customer,
                               .employee = employee,
                               .received = received,
                               .required = "2024-07-11",
                               .finished = "2024-07-20",
                               .purchaseOrder = "PO-7",
                               .serial = "SN-7",
                               .terms = terms,
                               .taxRate = rate,
                               .problem = "Warranty",
                               .makeAndModel = "Header",
                               .footer = "Footer"});
  }
  // Parts $20.00 and labour $30.00: with a 10% rate the total due is $55.00.
  void addLines(qint64 order) {
    rows::addPartLine(db, {.order = order, .quantity = 2, .price = dollars(10)});
    rows::addLaborLine(db, {.order = order, .hours = 1.5, .rate = dollars(20)});
  }
  void addPayment(qint64 order, Money amount) { rows::addPayment(db, {.order = order, .amount = amount}); }

  void start() {
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
  }
  // The tree's click on the order's node.
  void makeCurrent(qint64 order) { zbtest::makeCurrentOrder(order); }
  void open() {
    frmWorkorders().Show();
    QVERIFY(QTest::qWaitForWindowExposed(frmWorkorders().window()));
  }
  // An order of customer 1 with parts and labour ($55.00 due at 10%) and, unless `paid` is -1, a
  // payment; made current, then the orders window shown.
  qint64 showOrderWithLines(Money paid) {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    addLines(order);
    if (paid >= 0) addPayment(order, paid);
    start();
    makeCurrent(order);
    open();
    return order;
  }
  // What the navigation panel shows, with its bar and the number of order rows; a change of an
  // order's lines or payments leaves it as a click on that order shows it.
  QStringList panel() {
    auto& t = frmTree();
    return {t.lblName->text(),
            t.Label2->text(),
            t.Label24->text(),
            t.Label7->text(),
            t.Label17->text(),
            t.Label10->text(),
            t.Label8->text(),
            t.Label18->text(),
            t.Label20->text(),
            t.Label18->palette().color(QPalette::WindowText).name(),
            QString::number(t.PB->Value()),
            t.PB->isHidden() ? QStringLiteral("bar hidden") : QStringLiteral("bar shown"),
            QString::number(t.LvwOrders->Count())};
  }
  // The user comes back to the window from the navigation form.
  void comeBack() {
    fx->registry().activate(&frmTree());
    fx->registry().activate(&frmWorkorders());
  }
};

}  // namespace zbtest
