// The payments window's "View Payments" tab: every payment whose order, customer and method
// exist, its total after each fill, the sort by a header click, the search, and "Clear" for the
// window's own order only.
#include "OrdersTest.h"
#include "PaymentWrites.h"
#include "orders/frmPayments.h"
#include "platform/Paths.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ListRows.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <limits>

using zbtest::dollars;
using zbtest::Money;

class TestPaymentList : public zbtest::OrdersTest {
  Q_OBJECT

  qint64 first = 0, second = 0;

  // Order `first` of Acme Repairs ($100.00, no tax) made current at progress 20, order `second`
  // of Bolt & Co; methods Cash (1) and Card (2).
  void twoOrders() {
    addPeople();
    first = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    zbtest::rows::addPartLine(db, {.order = first, .quantity = 2, .price = dollars(50)});
    second = addOrder(2, 2, QStringLiteral("30 Days"), 0.0);
    zbtest::rows::addPaymentMethod(db, {.id = 1, .name = "Cash"});
    zbtest::rows::addPaymentMethod(db, {.id = 2, .name = "Card"});
    start();
    makeCurrent(first);
    exec(QStringLiteral("UPDATE Workorders SET Status = 20 WHERE WorkorderID = ?"), {first});
  }
  void pay(qint64 order, qint64 method, Money amount, const QString& item = QString()) {
    zbtest::rows::addPayment(db, {.order = order,
                                  .method = method,
                                  .amount = amount,
                                  .date = "2024-07-04",
                                  .time = "1899-12-30 10:15:00",
                                  .item = item.isEmpty() ? vb::Value::Null() : vb::Value(item)});
  }
  // The window shown on its list's tab, as the user looks at the list.
  static forms::frmPayments& show() {
    frmPayments().Show();
    frmPayments().SSTab1->setCurrentIndex(1);
    return frmPayments();
  }
  // What the list's tab shows.
  static QStringList tab() {
    auto& f = frmPayments();
    platform::ListItem* selected = f.LvwPaymentList->SelectedItem();
    return rows() + QStringList{f.Text11->text(), f.Label8->text(),
                                QStringLiteral("selected %1").arg(selected ? selected->Index() : 0),
                                QStringLiteral("sorted %1 by %2 %3")
                                    .arg(f.LvwPaymentList->Sorted())
                                    .arg(f.LvwPaymentList->SortKey())
                                    .arg(f.LvwPaymentList->SortOrder())};
  }
  static QStringList rows() { return zbtest::listRows(*frmPayments().LvwPaymentList); }
  static QStringList amounts() {
    platform::ListView* list = frmPayments().LvwPaymentList.get();
    QStringList out;
    for (int i = 1; i <= list->Count(); ++i) out << list->Item(i)->SubItems(4);
    return out;
  }
  // What the tab shows after a fill of every payment made now: the file's recorded check is
  // forgotten, as after a restore, so no row is kept.
  static QStringList freshFill() {
    store::forgetFileCheck(paths::inProgram(paths::Database));
    frmPayments().LoadPaymentList();
    return tab();
  }
  static void clickHeader(int column) {
    QHeaderView* header = frmPayments().LvwPaymentList->header();
    const int section = column - 1;
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
  }

 private slots:
  void listsEveryPaymentWithItsOrderCustomerAndMethod() {
    twoOrders();
    pay(first, 1, dollars(10), QStringLiteral("Deposit"));
    pay(second, 2, dollars(1000));
    pay(second, 77, dollars(7));  // its method is gone
    pay(9999, 1, dollars(3));     // its order is gone
    const qint64 orphan = addOrder(99, 1, QStringLiteral("30 Days"), 0.0);
    pay(orphan, 1, dollars(5));   // its customer is gone
    auto& f = show();
    QCOMPARE(f.SSTab1->tabText(1), QStringLiteral("View Payments"));
    QCOMPARE(rows(), (QStringList{QStringLiteral("%1|Acme Repairs|7/4/2024|Cash|$10.00|Deposit").arg(first),
                                  QStringLiteral("%1|Bolt & Co|7/4/2024|Card|$1,000.00|").arg(second)}));
    QCOMPARE(f.Text11->text(), QStringLiteral("$1,010.00"));
    QCOMPARE(f.LvwPaymentList->ColumnText(5), QStringLiteral("Paid Amount"));
    QCOMPARE(f.LvwPaymentList->columnWidthTwips(1), 0);
    QVERIFY(fake().prompts().isEmpty());
  }

  // A reopen that fails says so after the open's own description; the rows read are listed.
  void aFailedReopenStillListsTheRows() {
    twoOrders();
    pay(second, 2, dollars(40));
    auto& f = show();
    exec(QStringLiteral("DROP TABLE EmpsTimeTable"));
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK});
    QTest::mouseClick(f.cmdRequery.get(), Qt::LeftButton);
    const QStringList boxes = fake().prompts();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Cannot open database")), qPrintable(boxes[0]));
    QCOMPARE(boxes[1], QStringLiteral("Could not connect database"));
    QCOMPARE(f.LvwPaymentList->Count(), 1);
    QCOMPARE(f.Text11->text(), QStringLiteral("$40.00"));
  }

  // The list and its total follow an applied payment and a delete.
  void theTotalFollowsEachChange() {
    twoOrders();
    pay(second, 2, dollars(200));
    auto& f = show();
    QCOMPARE(f.Text11->text(), QStringLiteral("$200.00"));
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(QStringLiteral("$25.50"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(f.LvwPaymentList->Count(), 2);
    QCOMPARE(f.Text11->text(), QStringLiteral("$225.50"));
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(f.LvwPaymentList->Count(), 1);
    QCOMPARE(f.Text11->text(), QStringLiteral("$200.00"));
  }

  // Shown after a write made on the payments tab, the list's tab holds what a fill at that
  // moment gives: the rows in their order, the user's sort, the total, the search's label and
  // the selected row; shown again with no write between, it keeps the row the search found.
  // Sorted by method, an Update to "Card" puts the payment among the other Card one by key.
  void theTabShowsAFreshFillAfterEachWrite_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<int>("sortedBy");  // the header clicked; 0 for none
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("total");
    for (const int sortedBy : {0, 5, 4, 2}) {
      const QByteArray by = sortedBy ? QByteArray(", sorted by ") + QByteArray::number(sortedBy) : QByteArray();
      QTest::addRow("Apply%s", by.constData()) << "Apply" << sortedBy << 4 << "$90.50";
      QTest::addRow("Update%s", by.constData()) << "Update" << sortedBy << 3 << "$67.00";
      QTest::addRow("Update of the method%s", by.constData()) << "Update-method" << sortedBy << 3 << "$65.00";
      QTest::addRow("Update to a tenth of a cent%s", by.constData()) << "Update-cent" << sortedBy << 3 << "$65.01";
      QTest::addRow("Delete%s", by.constData()) << "Delete" << sortedBy << 2 << "$55.00";
      QTest::addRow("Clear%s", by.constData()) << "Clear" << sortedBy << 1 << "$40.00";
      QTest::addRow("Apply and Delete%s", by.constData()) << "Apply+Delete" << sortedBy << 3 << "$65.00";
      QTest::addRow("Requery%s", by.constData()) << "Requery" << sortedBy << 4 << "$70.00";
      QTest::addRow("none%s", by.constData()) << "" << sortedBy << 3 << "$65.00";
    }
  }
  void theTabShowsAFreshFillAfterEachWrite() {
    QFETCH(QString, write);
    QFETCH(int, sortedBy);
    QFETCH(int, listed);
    QFETCH(QString, total);
    twoOrders();
    pay(first, 1, dollars(10), QStringLiteral("Deposit"));
    pay(first, 2, dollars(15));
    pay(second, 1, dollars(40));
    auto& f = show();
    if (sortedBy) clickHeader(sortedBy);
    f.Text10->setText(QStringLiteral("Bolt"));
    QTest::keyClick(f.Text10.get(), Qt::Key_Return);
    QCOMPARE(f.Label8->text(), QStringLiteral("Customer Payment Found"));
    const QStringList searched = tab();
    f.SSTab1->setCurrentIndex(0);
    for (const QString& step : write.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
      if (zbtest::makePaymentWrite(f, fake(), step)) continue;
      pay(second, 2, dollars(5));  // "Requery": by another hand
      QTest::mouseClick(f.cmdRequery.get(), Qt::LeftButton);
    }
    f.SSTab1->setCurrentIndex(1);
    const QStringList shown = tab();
    QCOMPARE(f.LvwPaymentList->Count(), listed);
    QCOMPARE(f.Text11->text(), total);
    if (write.isEmpty()) QCOMPARE(shown, searched);
    else QCOMPARE(shown, freshFill());
  }

  // What the joined query shows changed by this program's other windows, or the file put back or
  // repaired, and the tab shown after the next write is a fresh fill all the same.
  void theTabShowsAFreshFillAfterOtherChanges_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("method");  // what the second payment's method cell shows then
    QTest::newRow("a method renamed") << "method" << "Debit";
    QTest::newRow("a customer renamed") << "customer" << "Card";
    QTest::newRow("a method's payments moved by another hand") << "another hand" << "Cash";
    QTest::newRow("the file's check forgotten") << "forgotten" << "Card";
  }
  void theTabShowsAFreshFillAfterOtherChanges() {
    QFETCH(QString, change);
    QFETCH(QString, method);
    twoOrders();
    pay(first, 1, dollars(10));
    pay(second, 2, dollars(40));
    auto& f = show();
    f.SSTab1->setCurrentIndex(0);
    const store::Database& mainDb = modMain::MainDB();
    if (change == "method") {
      QCOMPARE(store::payments::methods::update(mainDb, qint64(2), {QStringLiteral("Debit"), false}),
               store::payments::methods::Outcome::Done);
    } else if (change == "customer") {
      mainDb.execute(QStringLiteral("UPDATE Customers SET CompanyName = 'Nuts Ltd' WHERE CustomerID = 2"));
    } else if (change == "another hand") {
      exec(QStringLiteral("UPDATE Payments SET PaymentMethodID = 1 WHERE PaymentMethodID = 2"));
    } else {
      store::forgetFileCheck(paths::inProgram(paths::Database));
    }
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(QStringLiteral("$1.00"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    f.SSTab1->setCurrentIndex(1);
    QCOMPARE(f.LvwPaymentList->Item(2)->SubItems(3), method);
    QCOMPARE(f.LvwPaymentList->Item(2)->SubItems(1),
             change == "customer" ? QStringLiteral("Nuts Ltd") : QStringLiteral("Bolt & Co"));
    const QStringList shown = tab();
    QCOMPARE(shown, freshFill());
  }

  // A sum of the amounts that cannot be held shows no figure, and every payment is listed; a
  // sum that comes back into the range is shown.
  void aTotalPastTheMoneyRangeShowsNoFigure_data() {
    QTest::addColumn<QList<qint64>>("amounts");
    QTest::addColumn<QString>("total");
    const qint64 top = std::numeric_limits<qint64>::max() - 7;  // $922,337,203,685,477.58
    QTest::newRow("past it") << QList<qint64>{dollars(500e12), dollars(500e12), dollars(1)} << QString();
    QTest::newRow("to its last cent") << QList<qint64>{top - dollars(1), dollars(1)}
                                      << QStringLiteral("$922,337,203,685,477.58");
    QTest::newRow("a cent past it") << QList<qint64>{top - dollars(1), dollars(1.01)} << QString();
    QTest::newRow("past it and back") << QList<qint64>{dollars(900e12), dollars(900e12), dollars(-900e12)}
                                      << QStringLiteral("$900,000,000,000,000.00");
    // Each amount as its cell shows it: $10.005 is listed $10.01.
    QTest::newRow("to the cent as listed") << QList<qint64>{100050, 19999} << QStringLiteral("$12.01");
  }
  void aTotalPastTheMoneyRangeShowsNoFigure() {
    QFETCH(QList<qint64>, amounts);
    QFETCH(QString, total);
    twoOrders();
    for (const qint64 amount : amounts) pay(second, 1, amount);
    auto& f = show();
    QCOMPARE(f.LvwPaymentList->Count(), amounts.size());
    QCOMPARE(f.Text11->text(), total);
    QVERIFY(fake().prompts().isEmpty());
  }

  // By text: $1,000.00 before $200.00, then the other way round.
  void aHeaderClickSortsByText() {
    twoOrders();
    pay(first, 1, dollars(200));
    pay(second, 1, dollars(1000));
    pay(second, 2, dollars(35));
    show();
    QCOMPARE(amounts(), (QStringList{"$200.00", "$1,000.00", "$35.00"}));
    clickHeader(5);
    QCOMPARE(amounts(), (QStringList{"$1,000.00", "$200.00", "$35.00"}));
    clickHeader(5);
    QCOMPARE(amounts(), (QStringList{"$35.00", "$200.00", "$1,000.00"}));
  }

  void theSearchSaysWhatItFound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("row");  // the selected row, 0 for none
    QTest::newRow("a customer") << QStringLiteral("bolt") << QStringLiteral("Customer Payment Found") << 2;
    QTest::newRow("a method") << QStringLiteral("Card") << QStringLiteral("Customer Payment Found") << 2;
    QTest::newRow("part of a word") << QStringLiteral("Bol") << QStringLiteral("Customer Payment Not Found") << 0;
    QTest::newRow("the hidden order key only") << QString() << QStringLiteral("Customer Payment Not Found") << 0;
    QTest::newRow("nobody") << QStringLiteral("Nobody") << QStringLiteral("Customer Payment Not Found") << 0;
  }
  void theSearchSaysWhatItFound() {
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(int, row);
    twoOrders();
    pay(first, 1, dollars(10));
    pay(second, 2, dollars(20));
    auto& f = show();
    f.SSTab1->setCurrentIndex(1);
    f.LvwPaymentList->setSelectedItem(nullptr);
    f.Text10->setText(text.isEmpty() ? QString::number(second) : text);
    QTest::keyClick(f.Text10.get(), Qt::Key_Return);
    QCOMPARE(f.Label8->text(), label);
    platform::ListItem* selected = f.LvwPaymentList->SelectedItem();
    QCOMPARE(selected ? selected->Index() : 0, row);
  }

  // Yes removes the payments of the window's order in one go and steps it down once; another
  // order's payments stay, and the list is read again whatever the answer.
  void clearRemovesOnlyTheWindowsOrder_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(platform::vbYes);
    QTest::newRow("no") << int(platform::vbNo);
  }
  void clearRemovesOnlyTheWindowsOrder() {
    QFETCH(int, answer);
    twoOrders();
    pay(first, 1, dollars(10));
    pay(first, 2, dollars(15));
    pay(second, 1, dollars(40));
    auto& f = show();
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    pay(second, 2, dollars(5));  // by another hand, after the list was read
    fake().answerMsgBox(answer);
    QTest::mouseClick(f.cmdClear.get(), Qt::LeftButton);
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes().first().prompt, QStringLiteral("Are you sure you want to Remove ? All Payments"));
    QCOMPARE(fake().msgBoxes().first().title, QStringLiteral("Confirm"));
    QCOMPARE(count(QStringLiteral("Payments"), second), 2);
    const bool yes = answer == platform::vbYes;
    QCOMPARE(count(QStringLiteral("Payments"), first), yes ? 0 : 2);
    // Stepped down to 11, then the panel's refresh stores 10 for an order without payments.
    QCOMPARE(cell(first, QStringLiteral("Status")).toLong(), yes ? 10 : 20);
    QCOMPARE(f.LvwPaymentList->Count(), yes ? 2 : 4);
    QCOMPARE(f.Text11->text(), yes ? QStringLiteral("$45.00") : QStringLiteral("$70.00"));
    QCOMPARE(f.Text4->text(), yes ? QString() : QStringLiteral("$10.00"));
  }

  void clearWithNoPaymentShownAndWhileAdding() {
    twoOrders();
    pay(second, 1, dollars(40));
    auto& f = show();
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdClear.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No record selected to delete")});
    QCOMPARE(count(QStringLiteral("Payments"), second), 1);
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    QVERIFY(!f.cmdClear->isEnabled());
    QTest::mouseClick(f.cmdCancel.get(), Qt::LeftButton);
    QVERIFY(f.cmdClear->isEnabled());
  }
};

ZB_TEST_CLASS(TestPaymentList)
#include "tst_paymentlist.moc"
