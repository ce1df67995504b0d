// The store's payment writes: a payment needs a listed method, keeps its time on day zero, an
// update may leave the card number and stores an emptied box as empty text, the order's status
// step goes with a stored write only, and a gone payment is said so.
#include "OrdersTest.h"
#include "store/Payments.h"
#include "support/TestMain.h"

#include <limits>

using zbtest::dollars;
namespace payments = store::payments;

// Payments under test go through store::payments and are read back with plain SQL, so the checks
// see the stored form and not what the store hands back.
class TestPaymentStore : public zbtest::OrdersTest {
  Q_OBJECT

  qint64 method() {
    // Adds a new payment method row on each call and returns its id, which the tests pass as a
    // listed method.
    return zbtest::rows::addPaymentMethod(db, {.name = "Visa"});
  }
  // Order and method come as vb::Value so a test can pass Null. Every other field is fixed: the
  // amount is $125.00, and the card number is a full one that an update must keep unless told
  // otherwise.
  static payments::Payment visa(const vb::Value& order, const vb::Value& methodId) {
    payments::Payment p;
    p.order = order;
    p.methodId = methodId;
    p.customerName = QStringLiteral("Acme Repairs");
    p.time = QDateTime(QDate(2024, 7, 4), QTime(14, 5, 9), Qt::UTC);
    p.date = QDate(2024, 7, 4);
    p.amount = vb::Currency::fromTicks(dollars(125));
    p.cardNumber = QStringLiteral("4111111111111234");
    p.item = QStringLiteral("Deposit");
    return p;
  }
  // Reads back one payment's order, time, date, amount, card number and item as display text. Time
  // and date are fetched as text and the amount as a long, so the comparison sees the stored form
  // rather than a converted one.
  QStringList row(qint64 id) {
    const store::Result r = db.query(
        QStringLiteral("SELECT WorkorderID, PaymentTime, PaymentDate, PaymentAmount, CreditCardNumber, Item "
                       "FROM Payments WHERE PaymentID = ?"),
        {id}, {{QStringLiteral("PaymentTime"), store::Kind::Text}, {QStringLiteral("PaymentDate"), store::Kind::Text},
         {QStringLiteral("PaymentAmount"), store::Kind::Long}});
    QStringList out;
    // An id with no row gives an empty list, so a comparison fails on the list instead of reading
    // a missing row.
    if (!r.empty())
      for (const auto& v : r.rows[0]) out << v.toDisplayText();
    return out;
  }

 private slots:
  void insertKeepsTheTimeOnDayZero() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    QCOMPARE(payments::insert(db, visa(order, method())), payments::Outcome::Done);
    const qint64 id = db.lastInsertRowId();
    // Only the time of day of p.time is stored, on day zero; the calendar day goes to PaymentDate.
    // The amount is the whole number of ticks that dollars(125) gives.
    QCOMPARE(row(id), (QStringList{QString::number(order), QStringLiteral("1899-12-30 14:05:09"),
                                   QStringLiteral("2024-07-04"), QString::number(dollars(125)),
                                   QStringLiteral("4111111111111234"), QStringLiteral("Deposit")}));
    store::Recordset set = payments::open(db, order);
    QCOMPARE(set.RecordCount(), 1);
    // A Null order matches no payment.
    QCOMPARE(payments::open(db, vb::Value::Null()).RecordCount(), 0);
  }

  void aMethodNotListedStoresNothing() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    // Id 99 was never added, and Null names no method. Both are refused, and the count below shows
    // no row was written.
    QCOMPARE(payments::insert(db, visa(order, qint64(99))), payments::Outcome::NoSuchMethod);
    QCOMPARE(payments::insert(db, visa(order, vb::Value::Null())), payments::Outcome::NoSuchMethod);
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
  }

  void updateLeavesTheCardNumberUnlessAsked() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 m = method();
    payments::insert(db, visa(order, m));
    const qint64 id = db.lastInsertRowId();
    // The changed payment carries a Null order, yet the stored order is kept, as row(id)[0]
    // checks.
    payments::Payment changed = visa(vb::Value::Null(), m);
    changed.amount = vb::Currency::fromTicks(dollars(80));
    changed.cardNumber = QStringLiteral("************1234");
    // With the last argument false, the masked number is not written and the stored one stays.
    // With true, the number is written as given.
    QCOMPARE(payments::update(db, id, changed, false), payments::Outcome::Done);
    QCOMPARE(row(id)[3], QString::number(dollars(80)));
    QCOMPARE(row(id)[4], QStringLiteral("4111111111111234"));
    QCOMPARE(row(id)[0], QString::number(order));  // the order stays
    changed.cardNumber = QStringLiteral("5500000000000004");
    QCOMPARE(payments::update(db, id, changed, true), payments::Outcome::Done);
    QCOMPARE(row(id)[4], QStringLiteral("5500000000000004"));
  }

  // The boxes' texts are stored as they are: an emptied box leaves empty text, never Null (a
  // Null the window would refuse to show) and never the text before.
  void updateStoresEmptiedTextsAsEmpty() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 m = method();
    payments::Payment paid = visa(order, m);
    paid.checkNumber = QStringLiteral("1042");
    paid.cardExpDate = QStringLiteral("12/27");
    paid.cardholdersName = QStringLiteral("A. Archer");
    QCOMPARE(payments::insert(db, paid), payments::Outcome::Done);
    const qint64 id = db.lastInsertRowId();
    payments::Payment changed = visa(vb::Value::Null(), m);
    // Both a null QString and an empty literal are tried, and each must come back as empty text.
    changed.checkNumber = QString();
    changed.cardExpDate = QStringLiteral("");
    changed.cardholdersName = QStringLiteral("B. Baker");
    QCOMPARE(payments::update(db, id, changed, false), payments::Outcome::Done);
    // In SQLite a NULL inside || makes the whole result NULL. So the text "text:" can only come
    // from a column that holds empty text.
    const store::Result r = db.query(
        QStringLiteral("SELECT typeof(CheckNumber) || ':' || CheckNumber AS c, "
                       "typeof(CreditCardExpDate) || ':' || CreditCardExpDate AS e, CardholdersName "
                       "FROM Payments WHERE PaymentID = ?"),
        {id}, {{QStringLiteral("c"), store::Kind::Text}, {QStringLiteral("e"), store::Kind::Text}});
    // Exactly one row comes back, so the values below belong to this payment.
    QCOMPARE(r.size(), std::size_t(1));
    QCOMPARE(r.value(0, QStringLiteral("c")).toDisplayText(), QStringLiteral("text:"));
    QCOMPARE(r.value(0, QStringLiteral("e")).toDisplayText(), QStringLiteral("text:"));
    QCOMPARE(r.value(0, QStringLiteral("CardholdersName")).toText(), QStringLiteral("B. Baker"));
  }

  // A write that would take its own order's payments past the money range stores nothing;
  // another order's payments do not count, and an update counts the payment's stored order.
  void paymentsPastTheMoneyRangeStoreNothing_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("onFullOrder");  // the write's payment is of the nearly full order
    QTest::addColumn<int>("outcome");
    QTest::newRow("insert past it") << false << true << int(payments::Outcome::PaymentsTooLarge);
    QTest::newRow("insert on another order") << false << false << int(payments::Outcome::Done);
    QTest::newRow("update past it") << true << true << int(payments::Outcome::PaymentsTooLarge);
    QTest::newRow("update of another order's payment") << true << false << int(payments::Outcome::Done);
  }
  void paymentsPastTheMoneyRangeStoreNothing() {
    QFETCH(bool, update);
    QFETCH(bool, onFullOrder);
    QFETCH(int, outcome);
    addPeople();
    const qint64 full = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 other = addOrder(2, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 visaId = method();
    // This puts the full order at the largest qint64 less $100.00 in ticks. With the $1.00 payment
    // on it, a further $125.00 overflows 64 bits, while the other order's sum stays far below
    // that.
    zbtest::rows::addPayment(db, {.order = full, .method = visaId, .amount = std::numeric_limits<qint64>::max() - dollars(100)});
    // The $1.00 payment is the one an update rewrites, and its stored order decides which sum
    // counts.
    const qint64 payment = zbtest::rows::addPayment(db, {.order = onFullOrder ? full : other, .method = visaId,
                                                         .amount = dollars(1)});
    // Gives the sum and count of payments for each order, sorted by order id, so two calls can be
    // compared line by line.
    const auto sums = [&] {
      QStringList out;
      for (const auto& r : db.query(QStringLiteral("SELECT WorkorderID, SUM(PaymentAmount), COUNT(*) FROM Payments "
                                                   "GROUP BY WorkorderID ORDER BY WorkorderID"))
                               .rows)
        out << QStringLiteral("%1: %2 in %3").arg(r[0].toDisplayText(), r[1].toDisplayText(), r[2].toDisplayText());
      return out;
    };
    const auto before = sums();
    // $125.00 more on the nearly full order takes it past; the update names the full order
    // whatever the payment's own.
    const payments::Outcome got = update ? payments::update(db, payment, visa(full, visaId), false)
                                         : payments::insert(db, visa(onFullOrder ? full : other, visaId));
    QCOMPARE(int(got), outcome);
    // Only a refused write is compared, since a stored one changes the sums.
    if (outcome != int(payments::Outcome::Done)) QCOMPARE(sums(), before);
  }

  // The order's progress number goes with a stored write, in its transaction, and not with a
  // refused one or a removal that found nothing.
  void theStatusStepGoesWithTheWrite_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("status");
    QTest::newRow("insert") << "insert" << 26;
    QTest::newRow("insert refused, no method") << "insert, no method" << 20;
    QTest::newRow("update") << "update" << 26;
    QTest::newRow("update of a gone payment") << "update, gone" << 20;
    QTest::newRow("remove") << "remove" << 26;
    QTest::newRow("remove of a gone payment") << "remove, gone" << 20;
  }
  void theStatusStepGoesWithTheWrite() {
    QFETCH(QString, write);
    QFETCH(int, status);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    // Status 20 is set directly, so a kept write shows 26 from the step and a refused one leaves
    // 20.
    db.execute(QStringLiteral("UPDATE Workorders SET Status = 20 WHERE WorkorderID = ?"), {order});
    const qint64 visaId = method();
    const qint64 payment = zbtest::rows::addPayment(db, {.order = order, .method = visaId, .amount = dollars(1)});
    const payments::StatusStep step{order, 26};
    // This is the id just above the payment added here, and it names no stored payment in this
    // test.
    const qint64 gone = payment + 1;
    if (write == QLatin1String("insert")) QCOMPARE(payments::insert(db, visa(order, visaId), step), payments::Outcome::Done);
    if (write == QLatin1String("insert, no method"))
      QCOMPARE(payments::insert(db, visa(order, qint64(99)), step), payments::Outcome::NoSuchMethod);
    if (write == QLatin1String("update"))
      QCOMPARE(payments::update(db, payment, visa(order, visaId), false, step), payments::Outcome::Done);
    if (write == QLatin1String("update, gone"))
      QCOMPARE(payments::update(db, gone, visa(order, visaId), false, step), payments::Outcome::NoSuchPayment);
    // remove takes a list of ids; here the list holds one.
    if (write == QLatin1String("remove")) QCOMPARE(payments::remove(db, {vb::Value(payment)}, step), payments::Outcome::Done);
    if (write == QLatin1String("remove, gone"))
      QCOMPARE(payments::remove(db, {vb::Value(gone)}, step), payments::Outcome::NoSuchPayment);
    // Read after the call: 26 for the three stored writes and 20 for each refused one.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Status FROM Workorders WHERE WorkorderID = ?"), {order}).toLong(), status);
  }

  void aGonePaymentIsSaidSo() {
    // No payment was added in this test, so id 5 finds none.
    QCOMPARE(payments::remove(db, qint64(5)), payments::Outcome::NoSuchPayment);
    // A listed method is made first, so the only thing missing in the update is the payment.
    QCOMPARE(payments::update(db, qint64(5), visa(vb::Value::Null(), method()), true),
             payments::Outcome::NoSuchPayment);
  }

  void hasLinesCountsPartsOrLabour() {
    addPeople();
    // One order has no lines, one has a part line and one has a labour line; either kind of line
    // is enough.
    const qint64 bare = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 parts = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 labour = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    zbtest::rows::addPartLine(db, {.order = parts, .quantity = 1, .price = dollars(10)});
    zbtest::rows::addLaborLine(db, {.order = labour, .hours = 1, .rate = dollars(10)});
    QVERIFY(!payments::hasLines(db, bare));
    QVERIFY(payments::hasLines(db, parts));
    QVERIFY(payments::hasLines(db, labour));
    // A Null order has no lines.
    QVERIFY(!payments::hasLines(db, vb::Value::Null()));
  }
};

ZB_TEST_CLASS(TestPaymentStore)
#include "tst_paymentstore.moc"
