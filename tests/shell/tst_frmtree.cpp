// The navigation form: the tree and when it keeps its nodes, the current order's row and panel
// and the panel's rows, and the progress number.
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/StatementLog.h"
#include "support/TestMain.h"

#include <QMainWindow>
#include <QTest>

namespace {

using zbtest::dollars;
using zbtest::Money;
namespace rows = zbtest::rows;

// Holds the texts of six panel labels, read by panel() in this order: Label7, Label8, Label17,
// Label10, Label18, Label20. Money values keep the leading space the form writes, for example "
// $55.00", and a negative value is shown in parentheses.
struct Panel {
  QString amount, payments, tax, totalDue, remaining, caption;
};

}  // namespace

// Drives frmTree inside the MDIForm1 frame against a test database. database() writes through the
// test's connection, while modMain::MainDB() is the program's own connection; several tests depend
// on the difference between the two.
class TestFrmTree : public zbtest::ProgramTest {
  Q_OBJECT

  void exec(const QString& sql, const store::Params& params = {}) { database().execute(sql, params); }
  // Reads Status straight from the table, so the tests check what the form stored and not what its
  // progress bar shows.
  vb::Value statusOf(qint64 order) {
    return database().scalar(QStringLiteral("SELECT Status FROM Workorders WHERE WorkorderID = ?"), {order});
  }
  // Each order gets the same received and required days, which clickMakesTheOrderCurrent checks in
  // the row's columns 2 and 3. The tax rate is a percentage, so 10 gives the $5.00 tax on $50.00
  // used in the data rows.
  qint64 addOrder(qint64 customer, double taxRate, const vb::Value& status) {
    return rows::addOrder(database(), {.customer = customer,
                                       .received = "2024-07-04",
                                       .required = "2024-07-11",
                                       .taxRate = taxRate,
                                       .status = status});
  }
  // One part line worth quantity times price; for example, 2 at $10.00 gives the $20.00 parts
  // total in the data rows.
  void addParts(qint64 order, qint64 quantity, Money price) {
    rows::addPartLine(database(), {.order = order, .quantity = quantity, .price = price});
  }
  // One labour line worth hours times rate; for example, 1.5 h at $20.00 gives $30.00.
  void addLabour(qint64 order, double hours, Money rate) {
    rows::addLaborLine(database(), {.order = order, .hours = hours, .rate = rate});
  }
  void addPayment(qint64 order, Money amount) { rows::addPayment(database(), {.order = order, .amount = amount}); }

  // The frame shown with the navigation form in it; showing the frame activates the form.
  void start() {
    // Waiting for the window to be exposed matters because click() needs real visual rectangles;
    // before exposure the view has no geometry to hit.
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
  }

  // The user's click on a node.
  void click(const QString& key) {
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    platform::TreeNode* node = tree->NodeByKey(key);
    QVERIFY2(node, qPrintable(key));
    // A child of a collapsed node has no visual rectangle, so the parent is opened first. scrollTo
    // then brings the node into the viewport so that the centre of its rectangle lies inside it.
    if (node->Parent()) node->Parent()->setExpanded(true);
    tree->scrollTo(tree->indexOf(node));
    const QRect r = tree->visualRect(tree->indexOf(node));
    QVERIFY(r.isValid());
    // The click goes to the viewport as a real mouse event, so it reaches the form's handler the
    // way a user's click does, sound included.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
  }

  // Every node in the order added: key, text and parent key.
  QStringList nodes() {
    QStringList out;
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    for (int i = 1; i <= tree->Count(); ++i) {
      const platform::TreeNode* n = tree->Node(i);
      out << n->Key() + QLatin1Char('|') + n->Text() + QLatin1Char('|') + (n->Parent() ? n->Parent()->Key() : QString());
    }
    return out;
  }
  // Status-bar panels 2 and 3 hold the customer and workorder counts, for example "Currently > 2
  // Customers".
  QStringList counts() { return {MDIForm1().sbStatus->PanelText(2), MDIForm1().sbStatus->PanelText(3)}; }

  Panel panel() {
    auto& t = frmTree();
    return {t.Label7->text(), t.Label8->text(), t.Label17->text(),
            t.Label10->text(), t.Label18->text(), t.Label20->text()};
  }

 private slots:
  void treeHoldsCustomersWithTheirOrders() {
    start();
    // With no rows in the database, the tree is empty and both counts read zero.
    QCOMPARE(frmTree().TvwCustomer->Count(), 0);
    QCOMPARE(MDIForm1().sbStatus->PanelText(1), QStringLiteral("  Ready"));
    QCOMPARE(MDIForm1().sbStatus->PanelText(2), QStringLiteral("Currently > 0 Customers"));
    QCOMPARE(MDIForm1().sbStatus->PanelText(3), QStringLiteral("Currently > 0 Workorders"));

    rows::addCustomer(database(), {.id = 3, .company = "Acme"});
    rows::addCustomer(database(), {.id = 12, .company = "Bolt"});
    const qint64 a = addOrder(12, 0, vb::Value::Null());
    const qint64 b = addOrder(3, 0, vb::Value::Null());
    const qint64 orphan = addOrder(99, 0, vb::Value::Null());
    // The rows were added after start() had built the tree, so an explicit rebuild is needed to
    // see them.
    frmTree().UpdateTree();

    platform::TreeView* tree = frmTree().TvwCustomer.get();
    // Two customer nodes and two order nodes. Customer keys are "N1" followed by the id, so id 3
    // gives N13 and id 12 gives N112.
    QCOMPARE(tree->Count(), 4);  // the order of a missing customer is left out
    QCOMPARE(tree->Node(1)->Key(), QStringLiteral("N13"));
    QCOMPARE(tree->Node(1)->Text(), QStringLiteral("Acme"));
    QCOMPARE(tree->Node(2)->Key(), QStringLiteral("N112"));
    QCOMPARE(tree->Node(2)->Text(), QStringLiteral("Bolt"));
    platform::TreeNode* orderA = tree->NodeByKey(QStringLiteral("ID%1").arg(a));
    QVERIFY(orderA);
    QCOMPARE(orderA->Text(), QStringLiteral("Order %1").arg(a));
    QCOMPARE(orderA->Parent(), tree->Node(2));
    QCOMPARE(tree->NodeByKey(QStringLiteral("ID%1").arg(b))->Parent(), tree->Node(1));
    QVERIFY(!tree->NodeByKey(QStringLiteral("ID%1").arg(orphan)));
    // Customer nodes come out of a build collapsed.
    QVERIFY(!orderA->Parent()->isExpanded());
    QCOMPARE(MDIForm1().sbStatus->PanelText(2), QStringLiteral("Currently > 2 Customers"));
    // The workorder count is 3 while only two order nodes exist, so the count includes the orphan
    // order and comes from the rows rather than the nodes.
    QCOMPARE(MDIForm1().sbStatus->PanelText(3), QStringLiteral("Currently > 3 Workorders"));
  }

  void clickMakesTheOrderCurrent_data() {
    QTest::addColumn<bool>("labour");
    QTest::addColumn<Money>("paid");  // -1: no payment at all
    QTest::addColumn<bool>("row");
    QTest::addColumn<QString>("rowPayments");
    QTest::addColumn<QString>("rowSubTotal");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("totalDue");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("red");
    // The progress number the click is expected to store: 10 with no payments, 40 when partly
    // paid, 100 when paid exactly or overpaid.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("barShown");

    // Parts $20.00, labour 1.5 h at $20.00 = $30.00, tax 10%: $5.00, total due $55.00.
    QTest::newRow("no payments") << true << Money(-1) << true << "" << "" << " $50.00" << " (0.00)"
                                 << " $5.00" << " $55.00" << " $55.00" << "Amount Remaining" << false << 10 << true;
    // Paid $20.00 against $55.00 due leaves $35.00. The row's last column is amount minus payments
    // before tax: 50 − 20 = $30.00.
    QTest::newRow("partly paid") << true << dollars(20) << true << "$20.00" << "$30.00" << " $50.00" << " $20.00"
                                 << " $5.00" << " $55.00" << " $35.00" << "Amount Remaining" << false << 40 << true;
    // The row figure 50 − 55 = −5 is shown as (5.00), while the panel's remaining is 55 − 55 =
    // $0.00.
    QTest::newRow("paid exactly") << true << dollars(55) << true << "$55.00" << "(5.00)" << " $50.00"
                                  << " $55.00" << " $5.00" << " $55.00" << " $0.00" << "Amount Remaining" << false
                                  << 100 << true;
    // Remaining is 55 − 60.25 = −5.25, shown as (5.25); the caption becomes "Change Due" and the
    // label turns red. The row gives 50 − 60.25 = (10.25).
    QTest::newRow("overpaid") << true << dollars(60.25) << true << "$60.25" << "(10.25)" << " $50.00"
                              << " $60.25" << " $5.00" << " $55.00" << " (5.25)" << "Change Due" << true << 100
                              << true;
    // Parts only: $20.00, tax $2.00, total due $22.00; no order row.
    QTest::newRow("no labour, no payments") << false << Money(-1) << false << "" << "" << " (0.00)" << " (0.00)"
                                            << " $2.00" << " $22.00" << " $22.00" << "Amount Remaining" << false
                                            << 10 << false;
    // Without a labour line no row is listed, and the panel's amount and payments read (0.00), yet
    // remaining is still 22 − 10 = $12.00.
    QTest::newRow("no labour, partly paid") << false << dollars(10) << false << "" << "" << " (0.00)"
                                            << " (0.00)" << " $2.00" << " $22.00" << " $12.00"
                                            << "Amount Remaining" << false << 40 << false;
    // Paid exactly gives remaining $0.00 and progress 100, and in this case the bar is expected to
    // be visible.
    QTest::newRow("no labour, paid") << false << dollars(22) << false << "" << "" << " (0.00)" << " (0.00)"
                                     << " $2.00" << " $22.00" << " $0.00" << "Amount Remaining" << false << 100
                                     << true;
    // Remaining is 22 − 30 = −8, shown as (8.00) in red with "Change Due", and the bar is expected
    // hidden.
    QTest::newRow("no labour, overpaid") << false << dollars(30) << false << "" << "" << " (0.00)" << " (0.00)"
                                         << " $2.00" << " $22.00" << " (8.00)" << "Change Due" << true << 100
                                         << false;
  }
  void clickMakesTheOrderCurrent() {
    QFETCH(bool, labour);
    QFETCH(Money, paid);
    QFETCH(bool, row);
    QFETCH(QString, rowPayments);
    QFETCH(QString, rowSubTotal);
    QFETCH(QString, amount);
    QFETCH(QString, payments);
    QFETCH(QString, tax);
    QFETCH(QString, totalDue);
    QFETCH(QString, remaining);
    QFETCH(QString, caption);
    QFETCH(bool, red);
    QFETCH(int, status);
    QFETCH(bool, barShown);

    rows::addCustomer(database(), {.id = 1, .company = "Acme Repairs"});
    const qint64 other = addOrder(1, 10, 50);  // same customer, no lines: must keep its number
    const qint64 order = addOrder(1, 10, 40);
    addParts(order, 2, dollars(10));
    if (labour) addLabour(order, 1.5, dollars(20));
    // A negative paid value means no payment row is added at all; a zero payment would still add
    // one.
    if (paid >= 0) addPayment(order, paid);
    // The frame starts only after all rows exist, so its first tree build already holds the order
    // node.
    start();

    click(QStringLiteral("ID%1").arg(order));
    auto& t = frmTree();
    // One sound per click on a node.
    QCOMPARE(fx->fake().sounds().size(), 1);
    QCOMPARE(t.CurrentOrderID, QString::number(order));
    QCOMPARE(t.txtWorkorderID->text(), QString::number(order));
    QCOMPARE(t.Label2->text(), QString::number(order));
    QCOMPARE(t.Label24->text(), QStringLiteral("Order"));
    // The customer name is shown with two leading spaces.
    QCOMPARE(t.lblName->text(), QStringLiteral("  Acme Repairs"));

    QCOMPARE(t.LvwOrders->Count(), row ? 1 : 0);
    if (row) {
      // selectedOrRaise is reached only when a row is expected, so the order's row must be the
      // selected item.
      platform::ListItem& it = t.LvwOrders->selectedOrRaise();
      QCOMPARE(it.Text(), QString::number(order));
      QCOMPARE(it.SubItems(1), QStringLiteral("1"));
      QCOMPARE(it.SubItems(2), QStringLiteral("7/4/2024"));
      QCOMPARE(it.SubItems(3), QStringLiteral("7/11/2024"));
      // Column 4 is the order's tax rate, and columns 5 to 7 are parts, labour and their sum
      // before tax.
      QCOMPARE(it.SubItems(4), QStringLiteral("10.0"));
      QCOMPARE(it.SubItems(5), QStringLiteral("$20.00"));
      QCOMPARE(it.SubItems(6), QStringLiteral("$30.00"));
      QCOMPARE(it.SubItems(7), QStringLiteral("$50.00"));
      QCOMPARE(it.SubItems(8), rowPayments);
      QCOMPARE(it.SubItems(9), rowSubTotal);
    }
    const Panel p = panel();
    QCOMPARE(p.amount, amount);
    QCOMPARE(p.payments, payments);
    QCOMPARE(p.tax, tax);
    QCOMPARE(p.totalDue, totalDue);
    QCOMPARE(p.remaining, remaining);
    QCOMPARE(p.caption, caption);
    // Only the overpaid cases expect pure red on the remaining label; every other case expects
    // black.
    QCOMPARE(t.Label18->palette().color(QPalette::WindowText), red ? QColor(255, 0, 0) : QColor(Qt::black));

    QCOMPARE(statusOf(order).toLong(), qint64(status));
    // The other order of the same customer keeps its status of 50, so storing the progress number
    // touches only the clicked order.
    QCOMPARE(statusOf(other).toLong(), qint64(50));
    QCOMPARE(t.PB->Value(), status);
    // isVisibleTo the window checks the bar's own visibility state, even if the window is not on
    // screen.
    QCOMPARE(t.PB->isVisibleTo(t.window()), barShown);
  }

  // A refresh of the current order reads its row, tax and amount due again only after a write,
  // on the program's own connection or another one, and then shows what it wrote; the refresh's
  // second tax read finds nothing new and is not made.
  void refreshReadsTheOrderAgainOnlyAfterAWrite_data() {
    // Writer 2 goes through database(), which is a connection other than MainDB.
    QTest::addColumn<int>("writer");  // 0: none, 1: the program's connection, 2: another
    // How many times each of the three logged reads is expected to run during the second refresh.
    QTest::addColumn<int>("reads");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("remaining");
    QTest::newRow("nothing written") << 0 << 0 << " $50.00" << " $5.00" << " $35.00";
    // The extra $10.00 part makes the amount 60, the tax 6 and the total 66; after the $20.00
    // payment, 66 − 20 leaves $46.00.
    QTest::newRow("written by the program") << 1 << 1 << " $60.00" << " $6.00" << " $46.00";
    QTest::newRow("written by another program") << 2 << 1 << " $60.00" << " $6.00" << " $46.00";
  }
  void refreshReadsTheOrderAgainOnlyAfterAWrite() {
    QFETCH(int, writer);
    QFETCH(int, reads);
    QFETCH(QString, amount);
    QFETCH(QString, tax);
    QFETCH(QString, remaining);
    rows::addCustomer(database(), {.id = 1, .company = "Acme Repairs"});
    const qint64 order = addOrder(1, 10, 40);
    addParts(order, 2, dollars(10));
    addLabour(order, 1.5, dollars(20));
    addPayment(order, dollars(20));
    start();
    click(QStringLiteral("ID%1").arg(order));
    auto& t = frmTree();
    t.refreshCurrentOrder();  // the progress number stored: the next refresh writes nothing

    // The log watches MainDB's handle, so it records only statements run on the program's
    // connection.
    zbtest::StatementLog log(modMain::MainDB().handle());
    if (writer == 1) rows::addPartLine(modMain::MainDB(), {.order = order, .quantity = 1, .price = dollars(10)});
    if (writer == 2) addParts(order, 1, dollars(10));
    // Taking the log here discards the insert, so the next take holds only the refresh's
    // statements.
    log.take();
    t.refreshCurrentOrder();
    const QStringList run = log.take();
    // Each count is the number of logged statements containing the text; zero reads means the
    // refresh reused what it held.
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("INNER JOIN [Parts Totals by Workorder]")), reads);
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("FROM TotalTax")), reads);
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("FROM Total WHERE")), reads);
    const Panel p = panel();
    QCOMPARE(p.amount, amount);
    QCOMPARE(p.tax, tax);
    QCOMPARE(p.remaining, remaining);
    // The row column has no leading space, unlike the panel label, hence the trim.
    QCOMPARE(t.LvwOrders->selectedOrRaise().SubItems(7), amount.trimmed());
  }

  // The reads held for one order are not another order's: a click on a second order with
  // nothing written in between reads that order once and shows its row and figures.
  void anotherOrderIsReadWithNothingWritten() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme Repairs"});
    qint64 orders[2] = {};
    // Both orders get $30.00 labour, a $20.00 payment and stored status 40, so a click on either
    // finds the progress number already stored.
    for (qint64& order : orders) {
      order = addOrder(1, 10, 40);
      addLabour(order, 1.5, dollars(20));
      addPayment(order, dollars(20));
    }
    addParts(orders[0], 2, dollars(10));
    // Parts of 4 × $10.00 make the second order's amount 40 + 30 = 70, its tax 7, its total 77 and
    // its remaining 77 − 20 = 57.
    addParts(orders[1], 4, dollars(10));
    start();
    click(QStringLiteral("ID%1").arg(orders[0]));
    // Logging starts after the first click, so only the second click's statements are counted.
    zbtest::StatementLog log(modMain::MainDB().handle());
    click(QStringLiteral("ID%1").arg(orders[1]));
    const QStringList run = log.take();
    // No UPDATE runs because the second order's stored status of 40 already matches its partly
    // paid state.
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("UPDATE")), 0);  // nothing written
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("FROM TotalTax")), 1);
    QCOMPARE(zbtest::StatementLog::count(run, QStringLiteral("FROM Total WHERE")), 1);
    auto& t = frmTree();
    QCOMPARE(t.LvwOrders->selectedOrRaise().Text(), QString::number(orders[1]));
    QCOMPARE(t.LvwOrders->selectedOrRaise().SubItems(5), QStringLiteral("$40.00"));
    const Panel p = panel();
    QCOMPARE(p.amount, QStringLiteral(" $70.00"));
    QCOMPARE(p.tax, QStringLiteral(" $7.00"));
    QCOMPARE(p.totalDue, QStringLiteral(" $77.00"));
    QCOMPARE(p.remaining, QStringLiteral(" $57.00"));
  }

  void noCurrentOrderStopsEveryRefill() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    const qint64 order = addOrder(1, 10, vb::Value::Null());
    addParts(order, 1, dollars(10));
    addLabour(order, 1, dollars(10));
    start();
    auto& t = frmTree();

    // Before any click: the callbacks the progress boxes run store nothing.
    t.FillListView();
    t.FillInfo();
    t.GetTax();
    QCOMPARE(t.LvwOrders->Count(), 0);
    QVERIFY(statusOf(order).isNull());
    QCOMPARE(panel().remaining, QString());

    click(QStringLiteral("ID%1").arg(order));
    // The click stores 10, the number for an order without payments.
    QCOMPARE(statusOf(order).toLong(), qint64(10));
    QCOMPARE(t.LvwOrders->Count(), 1);

    // The order delete blanks the panel and writes "(Null)"; later refills find nothing.
    exec(QStringLiteral("UPDATE Workorders SET Status = 40 WHERE WorkorderID = ?"), {order});
    // These steps reproduce what the delete leaves behind: the labels blanked and "(Null)" in the
    // order-number box.
    for (QLabel* l : {t.Label2.get(), t.Label24.get(), t.lblName.get(), t.Label7.get(), t.Label8.get(),
                      t.Label10.get(), t.Label17.get()})
      l->setText(QString());
    t.txtWorkorderID->setText(QStringLiteral("(Null)"));
    t.FillListView();
    t.FillInfo();
    t.GetTax();
    QCOMPARE(t.LvwOrders->Count(), 0);
    QCOMPARE(t.Label7->text(), QString());
    QCOMPARE(t.Label10->text(), QString());
    QCOMPARE(t.Label2->text(), QString());
    // The status is still 40, so none of the three refills wrote to the order after the "(Null)"
    // marker.
    QCOMPARE(statusOf(order).toLong(), qint64(40));
  }

  void clickOnAVanishedOrderKeepsTheCurrentOne() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    const qint64 first = addOrder(1, 0, vb::Value::Null());
    const qint64 gone = addOrder(1, 0, vb::Value::Null());
    addParts(first, 1, dollars(10));
    addLabour(first, 1, dollars(10));
    start();
    click(QStringLiteral("ID%1").arg(first));
    const Panel before = panel();
    // The row is deleted after the tree was built, so its node is still there to be clicked.
    exec(QStringLiteral("DELETE FROM Workorders WHERE WorkorderID = ?"), {gone});

    // A click on the stale node must leave the first order current, with its row and panel
    // unchanged.
    click(QStringLiteral("ID%1").arg(gone));
    auto& t = frmTree();
    QCOMPARE(t.CurrentOrderID, QString::number(first));
    QCOMPARE(t.txtWorkorderID->text(), QString::number(first));
    QCOMPARE(t.Label2->text(), QString::number(first));
    QCOMPARE(panel().remaining, before.remaining);
    QCOMPARE(t.LvwOrders->Count(), 1);

    // A customer node only plays the sound.
    click(QStringLiteral("N11"));
    // Three sounds: the first order, the vanished order and the customer node. So the click on the
    // vanished order still played its sound.
    QCOMPARE(fx->fake().sounds().size(), 3);
    QCOMPARE(t.CurrentOrderID, QString::number(first));
    QCOMPARE(t.lblName->text(), QStringLiteral("  Acme"));
  }

  // Whether or not anything was written since, a rebuild shows the same nodes with the counts
  // and keeps the user's place: the expanded nodes, the selected one and the scroll place; a node
  // whose row is gone goes. The current order, its row and the panel stay.
  void rebuildKeepsTheUsersPlace_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("nothing written") << "";
    // This write changes only a column the tree does not show, yet it counts as a write for the
    // rebuild.
    QTest::newRow("an order's number written") << "UPDATE Workorders SET PurchaseOrderNumber = 'P-1' WHERE WorkorderID = ?";
    QTest::newRow("the selected order deleted") << "DELETE FROM Workorders WHERE WorkorderID = ?";
  }
  void rebuildKeepsTheUsersPlace() {
    QFETCH(QString, write);
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    rows::addCustomer(database(), {.id = 2, .company = "Bolt"});
    const qint64 order = addOrder(1, 10, vb::Value::Null());
    addOrder(2, 10, vb::Value::Null());
    addParts(order, 1, dollars(10));
    addLabour(order, 1, dollars(10));
    addPayment(order, dollars(5));  // partly paid: the click stores no progress number
    start();
    auto& t = frmTree();
    platform::TreeView* tree = t.TvwCustomer.get();
    // The node list is taken before the click, which opens Acme but leaves the nodes themselves
    // unchanged.
    QStringList before = nodes();
    const QStringList shownCounts = counts();
    const QString orderKey = QStringLiteral("ID%1").arg(order);
    click(orderKey);  // opens Acme
    // Bolt is opened by hand so that the rebuild must keep two expanded nodes, not just the one
    // the click opened.
    tree->NodeByKey(QStringLiteral("N12"))->setExpanded(true);
    const Panel filled = panel();
    QCOMPARE(tree->SelectedItem(), tree->NodeByKey(orderKey));
    // The count panels are blanked so that equal counts after the rebuild prove the rebuild wrote
    // them again.
    MDIForm1().sbStatus->setPanelText(2, QString());
    MDIForm1().sbStatus->setPanelText(3, QString());
    // The tree's revision number tells whether the rebuild replaced its nodes or kept them.
    const quint64 revision = tree->revision();
    const bool deleted = write.startsWith(QLatin1String("DELETE"));
    if (!write.isEmpty()) exec(write, {order});

    t.UpdateTree();
    QCOMPARE(tree->revision() == revision, write.isEmpty());  // nothing written: the same nodes kept
    // A deleted order's node, a child of N11, is the only entry expected to disappear.
    if (deleted) before.removeAll(QStringLiteral("%1|Order %2|N11").arg(orderKey).arg(order));
    QCOMPARE(nodes(), before);
    QVERIFY(tree->NodeByKey(QStringLiteral("N11"))->isExpanded());
    QVERIFY(tree->NodeByKey(QStringLiteral("N12"))->isExpanded());
    // When the selected node is gone, nothing stays selected.
    QCOMPARE(tree->SelectedItem(), deleted ? nullptr : tree->NodeByKey(orderKey));
    // The counts are compared only when nothing was deleted, because a delete lowers the workorder
    // count.
    if (!deleted) QCOMPARE(counts(), shownCounts);
    // The current order and its panel survive the rebuild even when its row has been deleted.
    QCOMPARE(t.CurrentOrderID, QString::number(order));
    QCOMPARE(t.txtWorkorderID->text(), QString::number(order));
    QCOMPARE(t.LvwOrders->Count(), 1);
    QCOMPARE(panel().remaining, filled.remaining);
    QCOMPARE(panel().totalDue, filled.totalDue);
    QCOMPARE(t.lblName->text(), QStringLiteral("  Acme"));
  }

  // The progress number of an order without payments is written once: clicking it again writes
  // nothing, so the next rebuild keeps the tree, and the bar still shows the number.
  void storedProgressIsNotWrittenAgain() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    const qint64 order = addOrder(1, 10, vb::Value::Null());
    addParts(order, 1, dollars(10));
    addLabour(order, 1, dollars(10));
    start();
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    click(QStringLiteral("ID%1").arg(order));
    // The first click stores 10 because the order has no payments.
    QCOMPARE(statusOf(order), vb::Value(qint64(10)));
    // The rebuild picks up the first click's write, so the later revision check sees only what the
    // second click does.
    frmTree().UpdateTree();
    // The bar is zeroed so that the next check proves the second click sets it from the stored
    // number.
    frmTree().PB->setValue(0);
    click(QStringLiteral("ID%1").arg(order));
    QCOMPARE(frmTree().PB->Value(), 10);
    const quint64 revision = tree->revision();
    frmTree().UpdateTree();
    // An unchanged revision means the second click wrote nothing that the rebuild would see.
    QCOMPARE(tree->revision(), revision);
  }

  // A write through any connection, or a new connection, shows at the next rebuild.
  void changesShowAtTheNextRebuild_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("expectedCounts");
    // Expected node strings in nodes() form; Acme is top-level, so its parent part is empty.
    const QString acme = QStringLiteral("N11|Acme|");
    const QString order = QStringLiteral("ID1|Order 1|N11");
    // Written through database(), a connection other than MainDB, yet expected at the next
    // rebuild.
    QTest::newRow("customer added through a second open of the file")
        << "added" << QStringList({acme, QStringLiteral("N12|Bolt|"), order})
        << QStringList({"Currently > 2 Customers", "Currently > 1 Workorders"});
    QTest::newRow("customer renamed through MainDB")
        << "renamed" << QStringList({QStringLiteral("N11|Acme Repairs|"), order})
        << QStringList({"Currently > 1 Customers", "Currently > 1 Workorders"});
    QTest::newRow("order deleted through MainDB")
        << "deleted" << QStringList({acme}) << QStringList({"Currently > 1 Customers", "Currently > 0 Workorders"});
    QTest::newRow("database opened again, nothing written")
        << "reopened" << QStringList({acme, order})
        << QStringList({"Currently > 1 Customers", "Currently > 1 Workorders"});
  }
  void changesShowAtTheNextRebuild() {
    QFETCH(QString, change);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, expectedCounts);
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    // In the fresh database the first order gets id 1, which gives it the key ID1.
    QCOMPARE(addOrder(1, 0, vb::Value::Null()), qint64(1));
    start();
    frmTree().UpdateTree();  // a second rebuild on an unchanged file
    QCOMPARE(nodes(), QStringList({QStringLiteral("N11|Acme|"), QStringLiteral("ID1|Order 1|N11")}));

    if (change == QLatin1String("added"))
      rows::addCustomer(database(), {.id = 2, .company = "Bolt"});
    if (change == QLatin1String("renamed"))
      modMain::MainDB().execute(QStringLiteral("UPDATE Customers SET CompanyName = 'Acme Repairs' WHERE CustomerID = 1"));
    if (change == QLatin1String("deleted"))
      modMain::MainDB().execute(QStringLiteral("DELETE FROM Workorders WHERE WorkorderID = 1"));
    // Reopening the database must succeed and, with nothing written, leave the same nodes and
    // counts.
    if (change == QLatin1String("reopened")) QVERIFY(modMain::OpenDB());
    frmTree().UpdateTree();
    QCOMPARE(nodes(), expected);
    QCOMPARE(counts(), expectedCounts);
  }

  // The panel's seven rows stand at the top whatever the frame's size, each row its font's height
  // plus a small gap, filled or empty; the free height is below the last.
  void panelRowsAreTopAligned() {
    start();
    auto& t = frmTree();
    // The seven value labels in panel row order, top to bottom.
    const QList<QLabel*> values = {t.lblName.get(), t.Label2.get(),  t.Label7.get(), t.Label17.get(),
                                   t.Label10.get(), t.Label8.get(), t.Label18.get()};
    // The first label's parent is taken as the panel whose free height is measured below.
    QWidget* panel = values.first()->parentWidget();
    auto tops = [&] {
      QList<int> out;
      for (QLabel* l : values) out << l->geometry().top();
      return out;
    };
    QList<QList<int>> seen;
    for (const QSize size : {QSize(900, 600), QSize(1400, 1100)}) {
      QMainWindow* frame = qobject_cast<QMainWindow*>(MDIForm1().window());
      frame->showNormal();
      frame->setFixedSize(size);
      // The labels are filled at the taller size and empty at the smaller one, so both filled and
      // empty rows are covered.
      for (QLabel* l : values) l->setText(size.height() > 700 ? QStringLiteral(" $1.00") : QString());
      // QTRY_COMPARE waits until the resize has taken effect; processEvents then lets the layout
      // run.
      QTRY_COMPARE(frame->size(), size);
      QCoreApplication::processEvents();
      for (int i = 0; i < values.size(); ++i) {
        QLabel* l = values[i];
        // Each row is exactly as tall as one line of its font, whether it holds text or not.
        QCOMPARE(l->height(), QFontMetrics(l->font()).height());
        const int next = i + 1 < values.size() ? values[i + 1]->geometry().top() : -1;
        if (next >= 0) {
          // bottom() is top + height − 1, so subtracting 1 more counts the free pixels between
          // rows. For example, a top of 10 with height 16 gives bottom 25; a next top of 30 gives
          // a gap of 4.
          const int gap = next - l->geometry().bottom() - 1;
          QVERIFY2(gap >= 0 && gap <= 12, qPrintable(QStringLiteral("row %1: gap %2").arg(i).arg(gap)));
        }
      }
      QVERIFY(values.first()->geometry().top() <= 12);
      // More than 100 pixels stay free below the last row, so the extra height goes under the
      // rows.
      QVERIFY(panel->height() - values.last()->geometry().bottom() > 100);
      seen << tops();
    }
    // The rows' tops are the same at both sizes, so the rows neither stretch nor move with the
    // frame.
    QCOMPARE(seen[1], seen[0]);
  }

  void frameRefreshBlanksOnlyTheLabels() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    const qint64 order = addOrder(1, 0, vb::Value::Null());
    addParts(order, 1, dollars(10));
    addLabour(order, 1, dollars(10));
    // Partly paid: with tax 0, the parts and labour make $20.00, and $5.00 is paid.
    addPayment(order, dollars(5));
    start();
    click(QStringLiteral("ID%1").arg(order));
    // A new customer makes the frame's rebuild produce a different tree.
    rows::addCustomer(database(), {.id = 2, .company = "Bolt"});

    // This is the frame's UpdateTree, not the form's; it clears the label texts as well as
    // rebuilding.
    MDIForm1().UpdateTree();
    auto& t = frmTree();
    // Two customer nodes and one order node.
    QCOMPARE(t.TvwCustomer->Count(), 3);
    QCOMPARE(MDIForm1().sbStatus->PanelText(2), QStringLiteral("Currently > 2 Customers"));
    for (QLabel* l : {t.lblName.get(), t.Label2.get(), t.Label7.get(), t.Label8.get(), t.Label10.get(),
                      t.Label17.get(), t.Label18.get(), t.Label24.get()})
      QCOMPARE(l->text(), QString());
    // The caption label keeps its text; only the value labels are blanked.
    QCOMPARE(t.Label20->text(), QStringLiteral("Amount Remaining"));
    QCOMPARE(t.LvwOrders->Count(), 1);
    QCOMPARE(t.txtWorkorderID->text(), QString::number(order));
    // Text4 keeps its value of 20 − 5 = $15.00, so the frame refresh left the order's other fields
    // and the bar alone.
    QCOMPARE(t.Text4->text(), QStringLiteral("$15.00"));
    QVERIFY(t.PB->isVisibleTo(t.window()));
    QCOMPARE(t.CurrentOrderID, QString::number(order));
  }
};

ZB_TEST_CLASS(TestFrmTree)
#include "tst_frmtree.moc"
