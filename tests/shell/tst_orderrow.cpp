// The navigation form's order row, filled again after each change as the progress boxes do:
// whether rewritten in place or filled from empty, it shows what a fill from an empty list shows.
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QIcon>
#include <QTest>

namespace {

using zbtest::dollars;
namespace rows = zbtest::rows;

// The list's rows (cells joined by "|"), the first row's icon and the selected row (0 for none).
struct Shown {
  // Rows kept as text, cell by cell, so a change in any column makes two Shown values differ.
  QStringList rows;
  qint64 icon = 0;  // its cache key: the same icon, the same key
  // This index counts from 1, like the list's items in shown(), so a value of 1 means the first
  // row is selected.
  int selected = 0;
};

}  // namespace

class TestOrderRow : public zbtest::ProgramTest {
  Q_OBJECT

  qint64 first = 0, second = 0;

  void exec(const QString& sql, const store::Params& params = {}) { database().execute(sql, params); }
  // The order is dated 2024-07-04 and gets one part line and one labour line, so it has both kinds
  // of line; the new order's id is returned.
  qint64 addOrderWithLines(qint64 customer) {
    const qint64 order = rows::addOrder(
        database(), {.customer = customer, .received = "2024-07-04", .required = "2024-07-11", .taxRate = 8.25});
    rows::addPartLine(database(), {.order = order, .quantity = 2, .price = dollars(12.5)});
    rows::addLaborLine(database(), {.order = order, .hours = 1.5, .rate = dollars(40)});
    return order;
  }
  // The order row follows this text box: FillListView lists the order whose number it holds, and
  // "(Null)" lists none.
  void showOrder(qint64 order) { frmTree().txtWorkorderID->setText(QString::number(order)); }

  Shown shown() {
    Shown s;
    platform::ListView* list = frmTree().LvwOrders.get();
    // Items are numbered from 1 to Count(), while columns are numbered from 0.
    for (int i = 1; i <= list->Count(); ++i) {
      QStringList cells;
      for (int c = 0; c < list->ColumnCount(); ++c) cells << list->Item(i)->text(c);
      s.rows << cells.join(QLatin1Char('|'));
    }
    if (list->Count() > 0) {
      // Only the first model row's icon is compared. Its cache key stands in for the icon, so two
      // fills that set the same icon give equal keys.
      s.icon = list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey();
      if (platform::ListItem* item = list->SelectedItem()) s.selected = item->Index();
    }
    return s;
  }
  // Clearing first gives the baseline that the refill must match: the same fill, started from an
  // empty list.
  Shown fillFromEmpty() {
    frmTree().LvwOrders->Clear();
    frmTree().FillListView();
    return shown();
  }

 private slots:
  // Each row names the change made between two fills and how many rows the refill should show.
  // Removing the labour lines or the current order leaves no row.
  void refillShowsWhatAFillFromEmptyShows_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("nothing") << "nothing" << 1;
    QTest::newRow("a payment") << "payment" << 1;
    QTest::newRow("a payment, then none") << "payment gone" << 1;
    QTest::newRow("a part line") << "part line" << 1;
    QTest::newRow("no received date") << "no date" << 1;
    QTest::newRow("no labour lines") << "no labour" << 0;
    QTest::newRow("another order") << "other order" << 1;
    QTest::newRow("no current order") << "no order" << 0;
  }
  void refillShowsWhatAFillFromEmptyShows() {
    QFETCH(QString, change);
    QFETCH(int, rowsAfter);
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    // Two orders for one customer. The first is shown, and the second carries a $5 payment and
    // serves as the other order.
    first = addOrderWithLines(1);
    second = addOrderWithLines(1);
    rows::addPayment(database(), {.order = second, .amount = dollars(5)});
    MDIForm1().Show();
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    auto& t = frmTree();
    showOrder(first);
    // For "payment gone" the payment exists before the first fill, so the refill is the one that
    // sees it gone.
    if (change == QLatin1String("payment gone")) rows::addPayment(database(), {.order = first, .amount = dollars(9)});
    t.FillListView();
    const Shown before = shown();
    // The first fill shows exactly one row, for the current order.
    QCOMPARE(before.rows.size(), 1);

    if (change == QLatin1String("payment")) rows::addPayment(database(), {.order = first, .amount = dollars(9)});
    if (change == QLatin1String("payment gone")) exec(QStringLiteral("DELETE FROM Payments"));
    if (change == QLatin1String("part line")) rows::addPartLine(database(), {.order = first, .price = dollars(3)});
    if (change == QLatin1String("no date"))
      exec(QStringLiteral("UPDATE Workorders SET DateReceived = NULL WHERE WorkorderID = ?"), {first});
    if (change == QLatin1String("no labour")) exec(QStringLiteral("DELETE FROM [Workorder Labor]"));
    if (change == QLatin1String("other order")) showOrder(second);
    if (change == QLatin1String("no order")) t.txtWorkorderID->setText(QStringLiteral("(Null)"));
    // With the selection cleared, the row selected after the refill is the refill's own choice.
    t.LvwOrders->setSelectedItem(nullptr);  // the user's selection goes as a fill from empty
    t.FillListView();
    const Shown after = shown();
    QCOMPARE(after.rows.size(), rowsAfter);
    // The refill selects its row whenever it shows one, so selected is 1 for one row and 0 for
    // none.
    QCOMPARE(after.selected, rowsAfter);
    // A real change must alter the row text, so a refill that kept the old cells fails here.
    if (change != QLatin1String("nothing") && rowsAfter > 0) QVERIFY(after.rows != before.rows);
    const Shown fresh = fillFromEmpty();
    QCOMPARE(after.rows, fresh.rows);
    QCOMPARE(after.icon, fresh.icon);
    QCOMPARE(after.selected, fresh.selected);
  }

  // A Null date ends the row where it stands, in place as from empty: the cells after it stay empty.
  void rowEndsAtANullDate() {
    rows::addCustomer(database(), {.id = 1, .company = "Acme"});
    first = addOrderWithLines(1);
    MDIForm1().Show();
    showOrder(first);
    frmTree().FillListView();
    exec(QStringLiteral("UPDATE Workorders SET DateReceived = NULL WHERE WorkorderID = ?"), {first});
    frmTree().FillListView();
    // The expected row is the order's number, then 1, then nine empty cells, eleven cells in all.
    QCOMPARE(shown().rows, QStringList({QStringLiteral("%1|1|||||||||").arg(first)}));
  }
};

ZB_TEST_CLASS(TestOrderRow)
#include "tst_orderrow.moc"
