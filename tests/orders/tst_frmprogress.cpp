// The order progress box: its 100 steps, their captions, and the requery and navigation refresh
// each step makes after its yield.
#include "OrdersTest.h"
#include "orders/frmProgress.h"
#include "platform/MousePointer.h"
#include "shell/modMain.h"
#include "support/Grab.h"
#include "support/StatementLog.h"
#include "support/TestMain.h"

#include <map>

using zbtest::dollars;

namespace {
// What the user sees at a step's yield: the step's caption and what the step before refreshed.
struct Seen {
  QString caption;
  int nodes = 0;
  QString purchaseOrder;
};
}  // namespace

class TestFrmProgress : public zbtest::OrdersTest {
  Q_OBJECT

  std::map<int, Seen> seen;
  int shownAgainAt = 0;

  // Notes each step once, at its first yield; at step 20 another program writes, at step 40 the
  // user shows the box again.
  void watch(qint64 order) {
    fake().onDoEvents([this, order] {
      if (!frmProgress().isLoaded()) return;
      const int step = frmProgress().PB->Value();
      if (step < 1 || seen.count(step)) return;
      Seen s{frmProgress().Label1->text(), frmTree().TvwCustomer->Count(), QString()};
      vb::ResumeNext([&] { s.purchaseOrder = frmWorkorders().rsOrder.Fields(QStringLiteral("PurchaseOrderNumber")).toText(); });
      seen[step] = s;
      if (step == 20) {
        exec(QStringLiteral("UPDATE Workorders SET PurchaseOrderNumber = 'PO-20' WHERE WorkorderID = ?"), {order});
        zbtest::rows::addOrder(db, {.customer = 1});
      }
      if (step == 40) {
        shownAgainAt = step;
        frmProgress().Show();
      }
    });
  }

 private slots:
  void hundredStepsRefreshTheViews_data() {
    QTest::addColumn<bool>("amountShown");
    QTest::newRow("amount shown") << true;
    QTest::newRow("amount label empty") << false;
  }
  void hundredStepsRefreshTheViews() {
    QFETCH(bool, amountShown);
    const qint64 order = showOrderWithLines(dollars(20));
    auto& t = frmTree();
    t.Label17->setText(QStringLiteral("x"));
    if (!amountShown) t.Label18->setText(QString());
    const int nodesBefore = t.TvwCustomer->Count();
    watch(order);
    frmWorkorders().cmdRefresh->click();

    QCOMPARE(int(seen.size()), 100);
    QCOMPARE(seen.begin()->first, 1);
    QCOMPARE(seen.rbegin()->first, 100);
    QCOMPARE(shownAgainAt, 40);  // and no second count began
    for (const auto& [step, s] : seen) {
      QCOMPARE(s.caption, step <= 5 ? QStringLiteral("Please Wait....") : QStringLiteral("Updating Order Records..."));
      QCOMPARE(s.nodes, step <= 20 ? nodesBefore : nodesBefore + 1);
      QCOMPARE(s.purchaseOrder, step <= 20 ? QStringLiteral("PO-7") : QStringLiteral("PO-20"));
    }
    QVERIFY(!frmProgress().isLoaded());
    QCOMPARE(t.Label17->text(), amountShown ? QStringLiteral(" $5.00") : QStringLiteral("x"));
    QCOMPARE(t.Label18->text(), amountShown ? QStringLiteral(" $35.00") : QString());
    QCOMPARE(t.LvwOrders->selectedOrRaise().Text(), QString::number(order));
  }

  // A step reads the order, its row, tax and amount due and rebuilds the tree only when the
  // database shows a write since the step before; the step after a write shows what it wrote.
  void stepsReadAgainOnlyAfterAWrite() {
    const qint64 order = showOrderWithLines(dollars(20));
    auto& t = frmTree();
    zbtest::StatementLog log(modMain::MainDB().handle());
    std::map<int, QStringList> readBefore;  // what the steps before had read, at each step's yield
    std::map<int, quint64> revision;
    std::map<int, QString> tax;
    fake().onDoEvents([&] {
      if (!frmProgress().isLoaded()) return;
      const int step = frmProgress().PB->Value();
      if (step < 1 || readBefore.count(step)) return;
      readBefore[step] = log.take();
      revision[step] = t.TvwCustomer->revision();
      tax[step] = t.Label17->text();
      if (step == 50) zbtest::rows::addPartLine(db, {.order = order, .quantity = 1, .price = dollars(10)});
    });
    frmWorkorders().cmdRefresh->click();

    QCOMPARE(int(readBefore.size()), 100);
    const QStringList reads{QStringLiteral("SELECT * FROM Workorders WHERE WorkorderID"),
                            QStringLiteral("INNER JOIN [Parts Totals by Workorder]"), QStringLiteral("FROM TotalTax"),
                            QStringLiteral("FROM Total WHERE")};
    // From the second step on, all that was read before was read by the step before.
    for (int step = 3; step <= 100; ++step) {
      const bool afterWrite = step == 51;
      for (const QString& read : reads)
        QVERIFY2(zbtest::StatementLog::count(readBefore[step], read) == (afterWrite ? 1 : 0),
                 qPrintable(QStringLiteral("step %1: %2").arg(step).arg(read)));
      QCOMPARE(revision[step] == revision[step - 1], !afterWrite);
      QCOMPARE(tax[step], step <= 50 ? QStringLiteral(" $5.00") : QStringLiteral(" $6.00"));
    }
    QCOMPARE(t.LvwOrders->selectedOrRaise().SubItems(5), QStringLiteral("$30.00"));
    QCOMPARE(t.Label18->text(), QStringLiteral(" $46.00"));
  }

  void hourglassWhileLoaded() {
    start();
    fake().setMousePointer(platform::vbDefault);
    int during = -1;
    fake().onDoEvents([&] {
      if (frmProgress().isLoaded()) during = platform::Screen::MousePointer();
    });
    frmProgress().Show();
    QCOMPARE(during, int(platform::vbHourglass));
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
    // The box waits more than 9 ms a step on the clock: 10 or more.
    QCOMPARE(frmProgress().waitMs(), 9u);
  }

  // Once the box has gone the orders window is active again: its activation shows the status and
  // the caption of the order then current.
  void theOrdersWindowIsActiveAgain_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("after Save") << true;
    QTest::newRow("after Delete") << false;
  }
  void theOrdersWindowIsActiveAgain() {
    QFETCH(bool, save);
    const qint64 order = showOrderWithLines(dollars(20));
    auto& f = frmWorkorders();
    fake().onDoEvents([] {
      if (frmProgress().isLoaded() && frmProgress().PB->Value() == 50) zbtest::keepGrab(frmProgress().window(), "frmProgress");
    });
    if (save) {
      fake().scriptRnd(0.5);
      f.cmdAdd->click();
      QCOMPARE(f.lblStat->text(), QString());
      f.dcbCustName->setBoundText(QStringLiteral("2"));
      f.dcbEmpName->setBoundText(QStringLiteral("1"));
      f.txtFields[11]->setText(QStringLiteral("5"));
      f.cmdSave->click();
    } else {
      fake().answerMsgBox(platform::vbYes);
      f.cmdDelete->click();
    }
    QVERIFY(!frmProgress().isLoaded());
    QCOMPARE(fx->registry().lastActive(), static_cast<platform::Form*>(&f));
    if (save) {
      QCOMPARE(f.lblStat->text(), QStringLiteral(" Active Order"));
      QCOMPARE(f.Caption(), QStringLiteral("  Orders   Viewing Order  %1").arg(order));
    } else {
      QCOMPARE(f.Caption(), QStringLiteral("  Orders   Viewing Order "));
    }
  }

  // With the orders window closed the steps still refresh the navigation form.
  void ordersWindowClosedWhileCounting() {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    start();
    makeCurrent(order);
    frmWorkorders().Show();
    const int nodes = frmTree().TvwCustomer->Count();
    bool closed = false;
    fake().onDoEvents([&] {
      if (closed || !frmProgress().isLoaded() || frmProgress().PB->Value() != 10) return;
      closed = true;
      frmWorkorders().Unload();
      zbtest::rows::addOrder(db, {.customer = 2});
    });
    frmProgress().Show();
    QVERIFY(closed);
    QVERIFY(!frmWorkorders().isLoaded());
    QCOMPARE(frmTree().TvwCustomer->Count(), nodes + 1);
  }
};

ZB_TEST_CLASS(TestFrmProgress)
#include "tst_frmprogress.moc"
