// The orders window's customer picker follows the customers: a change written by another
// connection shows at the next refresh, whether the window was open or not yet loaded.
#include "OrdersTest.h"
#include "support/TestMain.h"

class TestCustomerPicker : public zbtest::OrdersTest {
  Q_OBJECT

  QStringList picker() {
    QStringList out;
    platform::DataCombo* combo = frmWorkorders().dcbCustName.get();
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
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
    QTest::newRow("nothing") << true << "" << QStringList{"Acme Repairs", "Bolt & Co"};
    QTest::newRow("the window not loaded") << false << "add"
                                           << QStringList{"Acme Repairs", "Bolt & Co", "Cog Works"};
  }
  void refreshShowsTheCustomersAsWritten() {
    QFETCH(bool, loaded);
    QFETCH(QString, change);
    QFETCH(QStringList, listed);
    addPeople();
    start();
    if (loaded) {
      frmWorkorders().Show();
      QVERIFY(QTest::qWaitForWindowExposed(frmWorkorders().window()));
      QCOMPARE(picker(), (QStringList{"Acme Repairs", "Bolt & Co"}));
    }
    if (change == QLatin1String("add")) zbtest::rows::addCustomer(db, {.id = 3, .company = "Cog Works"});
    if (change == QLatin1String("rename"))
      exec(QStringLiteral("UPDATE Customers SET CompanyName = 'Bolt Brothers' WHERE CustomerID = 2"));
    frmWorkorders().refreshCustomerPickerIfChanged();
    QCOMPARE(picker(), listed);
  }
};

ZB_TEST_CLASS(TestCustomerPicker)
#include "tst_customerpicker.moc"
