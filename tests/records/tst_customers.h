#pragma once
// What the customers window's tests share: the program started with the frame, fixture
// customers written through the test's own connection (support/Rows.h), and the window's list
// and stored rows read back.
#include "orders/frmWorkorders.h"
#include "records/frmCustProg.h"
#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"

#include <QTest>

namespace zbtest {

struct CustomerRow {
  QString first, last, address, city, state, zip, phone, company, account;
};

class CustomersTest : public ProgramTest {
  Q_OBJECT

 protected:
  store::Database db;  // the test's own connection (ProgramTest::database())

  void setUp() override { db = database(); }

  void exec(const QString& sql, const store::Params& params = {}) { db.execute(sql, params); }

  qint64 addCustomer(const CustomerRow& c) {
    return rows::addCustomer(db, {.first = c.first,
                                  .last = c.last,
                                  .address = c.address,
                                  .city = c.city,
                                  .state = c.state,
                                  .zip = c.zip,
                                  .phone = c.phone,
                                  .company = c.company,
                                  .account = c.account});
  }
  qint64 addCustomer(const QString& company, const QString& last, const QString& account) {
    return addCustomer({QStringLiteral("F"), last, QStringLiteral("1 Main St"), QStringLiteral("Springfield"),
                        QStringLiteral("IL"), QStringLiteral("62701"), QStringLiteral("5551234567"), company,
                        account});
  }
  // Acme (Adams, account 5), Bolt (Brown, 6), Cole (Clark, 7): listed in that order.
  void addThreeCustomers() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    addCustomer(QStringLiteral("Cole"), QStringLiteral("Clark"), QStringLiteral("7"));
  }
  qint64 addOrder(qint64 customer) {
    return rows::addOrder(db, {.customer = customer});
  }

  // The stored columns of one customer, in the table's order after the key; empty when the row
  // is gone. A Null shows as "<null>".
  QStringList stored(qint64 id) {
    const store::Result r = db.query(
        QStringLiteral("SELECT ContactFirstName, ContactLastName, BillingAddress, City, StateOrProvince, "
                       "PostalCode, PhoneNumber, CompanyName, AccountNum FROM Customers WHERE CustomerID = ?"),
        {id});
    QStringList out;
    if (r.empty()) return out;
    for (const vb::Value& v : r.rows[0]) out << (v.isNull() ? QStringLiteral("<null>") : v.toText());
    return out;
  }
  qint64 customerCount() { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Customers")).toLong(); }

  // The frame with the navigation form, then the customers window shown and activated.
  void start() {
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    frmCustomers().Show();
  }

  // Every row of the list, cells joined by "|": text and the sub-items 1 to 10.
  QStringList listed() {
    QStringList out;
    platform::ListView* list = frmCustomers().lvwCustomer.get();
    for (int i = 1; i <= list->Count(); ++i) {
      QStringList cells;
      for (int c = 0; c <= 10; ++c) cells << list->Item(i)->text(c);
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }
  // What the record boxes show: account, company, address, city, state, zip, phone, first, last.
  QStringList boxes() {
    auto& f = frmCustomers();
    return {f.Text1->text(), f.txtCompanyName->text(), f.txtAddr->text(), f.txtCity->text(), f.txtState->text(),
            f.txtZip->text(), f.txtPhone->text(), f.txtFirst->text(), f.txtLast->text()};
  }
  QString selectedName() {
    platform::ListItem* item = frmCustomers().lvwCustomer->SelectedItem();
    return item ? item->SubItems(1) : QStringLiteral("<none>");
  }
  void selectRow(int index) {
    auto& f = frmCustomers();
    platform::ListItem* item = f.lvwCustomer->Item(index);
    f.lvwCustomer->setSelectedItem(item);
    f.lvwCustomer_ItemClick(item);
  }
  bool browsing() {
    auto& f = frmCustomers();
    return f.cmdAdd->isEnabled() && f.lvwCustomer->isEnabled() && !f.cmdSave->isEnabled() &&
           !f.txtCompanyName->isEnabled();
  }
  bool editing() {
    auto& f = frmCustomers();
    return !f.cmdAdd->isEnabled() && !f.lvwCustomer->isEnabled() && f.cmdSave->isEnabled() &&
           f.txtCompanyName->isEnabled() && !f.cmdClose->isEnabled();
  }
  // The customers' names in the tree, in its order.
  QStringList treeCustomers() {
    QStringList out;
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    for (int i = 1; i <= tree->Count(); ++i)
      if (!tree->Node(i)->Parent()) out << tree->Node(i)->Text();
    return out;
  }
  // The orders window's customer picker, as it lists them.
  QStringList pickerNames() {
    QStringList out;
    platform::DataCombo* combo = frmWorkorders().dcbCustName.get();
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    out.sort();
    return out;
  }
};

}  // namespace zbtest
