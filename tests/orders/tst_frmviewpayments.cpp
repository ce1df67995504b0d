// The payments summary: every payment whose order, customer and method exist, read once while
// it stays open; a failed load from the payments window asks about the company setup, and from
// the menu says why.
#include "OrdersTest.h"
#include "PaymentWrites.h"
#include "orders/frmPayments.h"
#include "orders/frmViewPayments.h"
#include "platform/Paths.h"
#include "records/frmCompanySetup.h"
#include "shell/modMain.h"
#include "store/Backup.h"
#include "support/ListRows.h"
#include "support/TestMain.h"

#include <QHeaderView>

#include <QAction>

using zbtest::dollars;

class TestFrmViewPayments : public zbtest::OrdersTest {
  Q_OBJECT

  const QString question = QStringLiteral(
      "The Summary Cannot Be Viewed At This Time, Please make sure you have setup up your company, Would You like "
      "to do this now?");

  qint64 order = 0;

  // An order of Acme Repairs with a Cash payment of $10.00 and a refund of $12.50, made current.
  void onePaidOrder() {
    addPeople();
    order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    addLines(order);
    namespace rows = zbtest::rows;
    rows::addPaymentMethod(db, {.id = 1, .name = "Cash"});
    rows::addPayment(db, {.order = order, .method = 1, .amount = dollars(10), .date = "2024-07-04", .item = "Brakes"});
    rows::addPayment(db, {.order = order, .method = 1, .amount = dollars(-12.5), .date = "2024-07-05"});
    rows::addPayment(db, {.order = order, .method = 9, .amount = dollars(3)});  // no date, no item
    start();
    makeCurrent(order);
  }
  static QStringList rows() { return zbtest::listRows(*frmViewPayments().LvwPaymentDtl); }
  // What an opening shows: the rows, the selected one and the sort.
  static QStringList opened() {
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    platform::ListView& list = *frmViewPayments().LvwPaymentDtl;
    platform::ListItem* selected = list.SelectedItem();
    const QStringList out = rows() + QStringList{QStringLiteral("selected %1").arg(selected ? selected->Index() : 0),
                                                 QStringLiteral("sorted %1").arg(list.Sorted())};
    QTest::mouseClick(frmViewPayments().cmdClose.get(), Qt::LeftButton);
    return out;
  }
  // What an opening shows that reads every payment: the file's recorded check forgotten, as after
  // a restore, keeps no row.
  static QStringList openedAfresh() {
    store::forgetFileCheck(paths::inProgram(paths::Database));
    return opened();
  }
  // The payments window open on the order, then the methods table dropped by another hand.
  forms::frmPayments& paymentsWindowThenNoMethods() {
    onePaidOrder();
    frmPayments().Show();
    exec(QStringLiteral("DROP TABLE [Payment Methods]"));
    return frmPayments();
  }
  QStringList refusalsThenNotOpened() {
    const QStringList boxes = fake().prompts();
    if (boxes.size() < 3) return boxes;
    return {boxes[0] == boxes[1] && boxes[0].startsWith(QStringLiteral("Cannot open database")) ? "refused twice"
                                                                                                 : boxes[0],
            boxes[2]};
  }

 private slots:
  void listsEveryPaymentOnceWhileOpen() {
    onePaidOrder();
    const QStringList heard = fake().sounds();
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    auto& v = frmViewPayments();
    QVERIFY(v.Visible());
    QCOMPARE(v.Caption(), QStringLiteral("Payment Summary View"));
    QCOMPARE(v.LvwPaymentDtl->ColumnText(6), QStringLiteral("Paid Product"));
    QCOMPARE(v.LvwPaymentDtl->columnWidthTwips(1), 0);
    QCOMPARE(rows(), (QStringList{QStringLiteral("%1|Acme Repairs|7/4/2024|Cash|$10.00|Brakes").arg(order),
                                  QStringLiteral("%1|Acme Repairs|7/5/2024|Cash|(12.50)|").arg(order)}));
    QCOMPARE(fake().sounds(), heard);
    zbtest::rows::addPayment(db, {.order = order, .method = 1, .amount = dollars(1)});
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    QCOMPARE(v.LvwPaymentDtl->Count(), 2);  // shown again: brought forward only
    QTest::mouseClick(v.cmdClose.get(), Qt::LeftButton);
    QVERIFY(!v.isLoaded());
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    QCOMPARE(frmViewPayments().LvwPaymentDtl->Count(), 3);
    QVERIFY(fake().prompts().isEmpty());
  }

  // Opened again after this program's writes in the payments window, or after other changes of
  // what it lists, the summary shows what an opening that reads every payment shows.
  void aNextOpeningShowsWhatAFreshOneDoes_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("listed");
    QTest::newRow("none") << "" << 2;
    QTest::newRow("Apply") << "Apply" << 3;
    QTest::newRow("Update") << "Update" << 2;
    QTest::newRow("Delete") << "Delete" << 1;
    QTest::newRow("Clear") << "Clear" << 0;
    QTest::newRow("Apply, opened, Delete") << "Apply+open+Delete" << 2;
    QTest::newRow("a method renamed") << "method" << 2;
    QTest::newRow("another hand") << "another hand" << 3;
    QTest::newRow("a restore") << "restore" << 2;
  }
  void aNextOpeningShowsWhatAFreshOneDoes() {
    QFETCH(QString, change);
    QFETCH(int, listed);
    onePaidOrder();
    frmPayments().Show();
    auto& f = frmPayments();
    store::backupDatabase(paths::inProgram(paths::Database), paths::inProgram(paths::Backup));
    const QStringList first = opened();
    for (const QString& step : change.split(QLatin1Char('+'), Qt::SkipEmptyParts)) {
      if (zbtest::makePaymentWrite(f, fake(), step == "restore" ? QStringLiteral("Apply") : step)) continue;
      if (step == "open") {
        QCOMPARE(opened().size(), 5);
      } else if (step == "method") {
        QCOMPARE(store::payments::methods::update(modMain::MainDB(), qint64(1), {QStringLiteral("Coins"), false}),
                 store::payments::methods::Outcome::Done);
      } else if (step == "another hand") {
        zbtest::rows::addPayment(db, {.order = order, .method = 1, .amount = dollars(1)});
      }
    }
    if (change == "restore") {
      QCOMPARE(opened().size(), 5);  // the Apply listed
      store::restoreDatabase(paths::inProgram(paths::Backup), paths::inProgram(paths::Database));
    }
    const QStringList next = opened();
    QCOMPARE(next.size() - 2, listed);
    if (change.isEmpty() || change == "restore") QCOMPARE(next, first);
    QCOMPARE(next, openedAfresh());
  }

  // Open, the summary keeps what it read; sorted when closed, it opens unsorted.
  void whileOpenItKeepsItsRowsAndItOpensUnsorted() {
    onePaidOrder();
    frmPayments().Show();
    auto& f = frmPayments();
    const QStringList first = opened();
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    auto& v = frmViewPayments();
    zbtest::makePaymentWrite(f, fake(), QStringLiteral("Apply"));
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    QCOMPARE(v.LvwPaymentDtl->Count(), 2);  // shown again: brought forward only
    QHeaderView* header = v.LvwPaymentDtl->header();
    const int section = 4;  // "Paid Amount"
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                             header->height() / 2));
    QVERIFY(v.LvwPaymentDtl->Sorted());
    QTest::mouseClick(v.cmdClose.get(), Qt::LeftButton);
    const QStringList next = opened();
    QCOMPARE(next.size() - 2, 3);
    QCOMPARE(next.last(), QStringLiteral("sorted 0"));
    QCOMPARE(next, openedAfresh());
    QCOMPARE(next.mid(0, 2), first.mid(0, 2));
  }

  void fromThePaymentsWindowAFailureOffersTheCompanySetup_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(platform::vbYes);
    QTest::newRow("no") << int(platform::vbNo);
  }
  void fromThePaymentsWindowAFailureOffersTheCompanySetup() {
    QFETCH(int, answer);
    auto& f = paymentsWindowThenNoMethods();
    const QStringList heard = fake().sounds();
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK, platform::vbOK, answer});
    QTest::mouseClick(f.cmdPaySum.get(), Qt::LeftButton);
    QCOMPARE(fake().sounds(), heard + QStringList{fx->path(paths::StartSound)});
    QCOMPARE(refusalsThenNotOpened(),
             (QStringList{QStringLiteral("refused twice"), QStringLiteral("Database could not be openend !")}));
    QCOMPARE(fake().prompts().size(), 4);
    QCOMPARE(fake().msgBoxes().last().prompt, question);
    QCOMPARE(fake().msgBoxes().last().title, QStringLiteral("Yes"));
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbYesNo));
    QVERIFY(!frmViewPayments().isLoaded());
    QCOMPARE(frmCompanySetup().Visible(), answer == platform::vbYes);
  }

  // The menu has no question of its own: the failure's description in an OK box.
  void fromTheMenuAFailureIsSaid() {
    paymentsWindowThenNoMethods();
    const QStringList heard = fake().sounds();
    fake().answerMsgBoxes({platform::vbOK, platform::vbOK, platform::vbOK, platform::vbOK});
    frmTree().menuItem(QStringLiteral("mnuPaySum"))->trigger();
    QCOMPARE(refusalsThenNotOpened(),
             (QStringList{QStringLiteral("refused twice"), QStringLiteral("Database could not be openend !")}));
    QCOMPARE(fake().prompts().size(), 4);
    QVERIFY2(fake().prompts().last().contains(QStringLiteral("Payment Methods")), qPrintable(fake().prompts().last()));
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbOKOnly));
    QVERIFY(!frmViewPayments().isLoaded());
    QCOMPARE(fake().sounds(), heard);
  }
};

ZB_TEST_CLASS(TestFrmViewPayments)
#include "tst_frmviewpayments.moc"
