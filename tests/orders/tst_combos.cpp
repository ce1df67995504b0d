// The orders and payments windows' combos from the keyboard: in a picker, typed letters pick the
// first listed row they begin, once the window is unlocked; the payment terms list its five
// terms, picked from the open list, and still take typed text.
#include "OrdersTest.h"
#include "orders/frmPayments.h"
#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalSpy>

class TestCombos : public zbtest::OrdersTest {
  Q_OBJECT

  int interval_ = 0;

  void setUp() override {
    OrdersTest::setUp();
    // The keys of one burst always come within the interval, however loaded the machine.
    interval_ = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(60000);
  }
  void tearDown() override { QApplication::setKeyboardInputInterval(interval_); }

  static platform::DataCombo* picker(const QString& name) {
    if (name == QLatin1String("Customer")) return frmWorkorders().dcbCustName.get();
    if (name == QLatin1String("Entered By")) return frmWorkorders().dcbEmpName.get();
    return frmPayments().dcbPaymentMeth.get();
  }
  static QStringList listed(const QComboBox* combo) {
    QStringList out;
    const QAbstractItemModel* m = combo->view()->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, combo->modelColumn()).data().toString();
    return out;
  }

 private slots:
  // Locked while the window browses; unlocked by Edit (orders) or Add (payments).
  void typedLettersPickARow_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("locked");  // what the combo shows while locked
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("bound");
    QTest::newRow("orders' Customer") << "Customer" << "bo" << "Acme Repairs" << "Bolt & Co" << "2";
    QTest::newRow("orders' Entered By") << "Entered By" << "BOB" << "Ann Archer" << "Bob Baker" << "2";
    QTest::newRow("payments' method") << "PaymentMethod" << "cr" << "" << "Credit Card" << "3";
    QTest::newRow("payments' method, its first letters") << "PaymentMethod" << "ch" << "" << "Check" << "2";
  }
  void typedLettersPickARow() {
    QFETCH(QString, combo);
    QFETCH(QString, typed);
    QFETCH(QString, locked);
    QFETCH(QString, shown);
    QFETCH(QString, bound);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    zbtest::rows::addPartLine(db, {.order = order, .quantity = 1, .price = zbtest::dollars(10)});
    for (const char* name : {"Cash", "Check", "Credit Card"}) zbtest::rows::addPaymentMethod(db, {.name = name});
    start();
    makeCurrent(order);
    const bool orders = combo != QLatin1String("PaymentMethod");
    if (orders) open();
    else frmPayments().Show();
    platform::DataCombo* box = picker(combo);
    QVERIFY(QTest::qWaitForWindowExposed(box->window()));

    QTest::keyClicks(box, typed);
    QCOMPARE(box->Text(), locked);
    if (orders) frmWorkorders().cmdEdit->click();
    else frmPayments().cmdAdd->click();
    QSignalSpy changes(box, &platform::DataCombo::Change);
    QTest::keyClicks(box, typed);
    QCOMPARE(box->Text(), shown);
    QCOMPARE(box->BoundText(), bound);
    QVERIFY(!changes.isEmpty());
  }

  // The list opens on the five terms and a pick puts its text in the box, where typing goes on;
  // locked, the box opens nothing and takes no key.
  void termsListOffersItsFive_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("term");
    const QStringList terms{"User Defined", "Upon Reciept", "30 Days", "60 Days", "90 Days"};
    for (int r = 0; r < terms.size(); ++r) QTest::newRow(qPrintable(terms[r])) << r << terms[r];
  }
  void termsListOffersItsFive() {
    QFETCH(int, row);
    QFETCH(QString, term);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("Net 10"), 10.0);
    start();
    makeCurrent(order);
    open();
    platform::DataCombo* terms = frmWorkorders().cmbTerms.get();
    QAbstractItemView* list = terms->view();

    QTest::keyClick(terms, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(!list->isVisible());
    QTest::keyClicks(terms, QStringLiteral("x"));
    QCOMPARE(terms->Text(), QStringLiteral("Net 10"));

    frmWorkorders().cmdEdit->click();
    QTest::keyClick(terms, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(listed(terms), (QStringList{"User Defined", "Upon Reciept", "30 Days", "60 Days", "90 Days"}));
    const QRect item = list->visualRect(list->model()->index(row, terms->modelColumn()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(terms->Text(), term);
    QTest::keyClicks(terms, QStringLiteral(" firm"));
    QCOMPARE(terms->Text(), term + QStringLiteral(" firm"));
  }
};

ZB_TEST_CLASS(TestCombos)
#include "tst_combos.moc"
