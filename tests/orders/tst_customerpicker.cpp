// The orders window's customer picker follows the customers: a change written by another
// connection shows at the next refresh, whether the window was open or not yet loaded; and an
// opening lists what a fresh read gives, whatever the rows kept from the last opening, after the
// customers window's writes and after a restore.
#include "OrdersTest.h"
#include "records/frmCustomers.h"
#include "shell/frmMaintain.h"
#include "store/Backup.h"
#include "store/OrderTotals.h"
#include "support/TestMain.h"

class TestCustomerPicker : public zbtest::OrdersTest {
  Q_OBJECT

  QStringList picker() {
    QStringList out;
    platform::DataCombo* combo = frmWorkorders().dcbCustName.get();
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    // Sorted, so these rows check which names are listed but not their order; the kept-picker
    // tests below compare the order too.
    out.sort();
    return out;
  }

 private slots:
  void refreshShowsTheCustomersAsWritten_data() {
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("a customer added") << true << "add" << QStringList{"Acme Repairs", "Bolt & Co", "Cog Works"};
    QTest::newRow("a customer renamed") << true << "rename" << QStringList{"Acme Repairs", "Bolt Brothers"};
    // With no change the refresh must leave the two seeded names, neither dropping nor doubling
    // them.
    QTest::newRow("nothing") << true << "" << QStringList{"Acme Repairs", "Bolt & Co"};
    // Here the window is never shown before the refresh, so the added customer has to appear from
    // a refresh on a window not yet opened.
    QTest::newRow("the window not loaded") << false << "add"
                                           << QStringList{"Acme Repairs", "Bolt & Co", "Cog Works"};
  }
  void refreshShowsTheCustomersAsWritten() {
    QFETCH(bool, loaded);
    QFETCH(QString, change);
    QFETCH(QStringList, listed);
    // The expected lists show these as Acme Repairs and Bolt & Co, the latter under CustomerID 2,
    // which the rename targets.
    addPeople();
    start();
    if (loaded) {
      frmWorkorders().Show();
      QVERIFY(QTest::qWaitForWindowExposed(frmWorkorders().window()));
      QCOMPARE(picker(), (QStringList{"Acme Repairs", "Bolt & Co"}));
    }
    // Id 3 follows the two seeded customers, and this row is what the refresh must pick up.
    if (change == QLatin1String("add")) zbtest::rows::addCustomer(db, {.id = 3, .company = "Cog Works"});
    if (change == QLatin1String("rename"))
      exec(QStringLiteral("UPDATE Customers SET CompanyName = 'Bolt Brothers' WHERE CustomerID = 2"));
    frmWorkorders().refreshCustomerPickerIfChanged();
    QCOMPARE(picker(), listed);
  }
};

// Opens the orders window once, unloads it, makes one kind of change with it closed, then opens it
// again and checks that the picker matches a fresh read, name for name and in order.
class TestKeptCustomerPicker : public zbtest::OrdersTest {
  Q_OBJECT

  // The picker's names in its order.
  static QStringList picker() {
    QStringList out;
    platform::DataCombo* combo = frmWorkorders().dcbCustName.get();
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
  }
  // Column 1 of each customer row as the store returns it, in its order; the picker must equal
  // this list exactly.
  QStringList freshRead() {
    QStringList out;
    for (const auto& row : store::orders::customers(db).rows) out << row[1].toText();
    return out;
  }
  // The customers window on the customer of that row (1 Adams, 2 Brown).
  static forms::frmCustomers& customersOn(int row) {
    frmCustomers().Show();
    // The item is selected and its click handler called directly, so the customers window is on
    // that customer before the caller presses a button.
    platform::ListItem* item = frmCustomers().lvwCustomer->Item(row);
    frmCustomers().lvwCustomer->setSelectedItem(item);
    frmCustomers().lvwCustomer_ItemClick(item);
    return frmCustomers();
  }

 private slots:
  void openingListsWhatAFreshReadGives_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("nothing written") << "" << QStringList{"Acme Repairs", "Bolt & Co"};
    QTest::newRow("added in the customers window") << "add" << QStringList{"Acme Repairs", "Bolt & Co", "Cog Works"};
    QTest::newRow("edited in the customers window") << "edit" << QStringList{"Acme Repairs", "Bolt Brothers"};
    QTest::newRow("deleted in the customers window") << "delete" << QStringList{"Acme Repairs"};
    QTest::newRow("renamed on another connection") << "rename" << QStringList{"Acme Repairs", "Bolt Brothers"};
    QTest::newRow("a restore") << "restore" << QStringList{"Acme Repairs", "Saved Ltd"};
  }
  void openingListsWhatAFreshReadGives() {
    QFETCH(QString, change);
    QFETCH(QStringList, listed);
    // Added in this order, Adams and Brown are rows 1 and 2 of the customers window, and Brown's
    // Bolt & Co is CustomerID 2, the row the rename and the backup's edit touch.
    zbtest::rows::addCustomer(db, {.first = "Al", .last = "Adams", .company = "Acme Repairs", .account = "5"});
    zbtest::rows::addCustomer(db, {.first = "Bo", .last = "Brown", .company = "Bolt & Co", .account = "6"});
    zbtest::rows::addEmployee(db, {.id = 1, .name = "Ann Archer"});
    // The backup is taken before any change and then altered, so a restore is told apart by Saved
    // Ltd in place of Bolt & Co.
    const QString live = fx->path(paths::Database), backup = fx->path(paths::Backup);
    store::backupDatabase(live, backup);
    {
      auto saved = store::Database::open(backup);
      saved.execute(QStringLiteral("UPDATE Customers SET CompanyName = 'Saved Ltd' WHERE CustomerID = 2"));
      saved.close();
    }
    fake().setClockStep(1000);  // the boxes' waits end at once
    start();
    // The first opening fills the picker from the seeded rows; unloading it leaves whatever it
    // kept for the second opening to be tested against.
    open();
    QCOMPARE(picker(), (QStringList{"Acme Repairs", "Bolt & Co"}));
    QVERIFY(frmWorkorders().Unload());

    if (change == QLatin1String("add")) {
      auto& f = frmCustomers();
      f.Show();
      fake().scriptRnd(0.5);  // the new account number
      f.cmdAdd->click();
      f.txtCompanyName->setText(QStringLiteral("Cog Works"));
      f.cmdSave->click();
    } else if (change == QLatin1String("edit")) {
      auto& f = customersOn(2);
      f.cmdUpdate->click();
      f.txtCompanyName->setText(QStringLiteral("Bolt Brothers"));
      f.cmdSave->click();
    } else if (change == QLatin1String("delete")) {
      auto& f = customersOn(2);
      // Yes to the delete's confirmation, the one prompt the count below expects for this row.
      fake().answerMsgBox(platform::vbYes);
      f.cmdDelete->click();
    } else if (change == QLatin1String("rename")) {
      exec(QStringLiteral("UPDATE Customers SET CompanyName = 'Bolt Brothers' WHERE CustomerID = 2"));
    } else if (change == QLatin1String("restore")) {
      frmMaintain().Show();
      fake().answerMsgBox(platform::vbYes);
      frmMaintain().cmdRestoreDB->click();
      frmMaintain().cmdCancel->click();
    }
    if (frmCustomers().isLoaded()) QVERIFY(frmCustomers().Unload());
    if (frmWorkorders().isLoaded()) QVERIFY(frmWorkorders().Unload());  // loaded hidden by the customers' box
    // Delete and restore each ask one question, answered above; add, edit and rename must raise no
    // box at all.
    QCOMPARE(fake().prompts().size(), change == QLatin1String("delete") || change == QLatin1String("restore") ? 1 : 0);

    open();
    QCOMPARE(picker(), listed);
    // Besides the expected names, the order must match the store's own read.
    QCOMPARE(picker(), freshRead());
  }
};

ZB_TEST_CLASS(TestCustomerPicker)
ZB_TEST_CLASS(TestKeptCustomerPicker)
#include "tst_customerpicker.moc"
