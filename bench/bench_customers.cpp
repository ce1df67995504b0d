// The customers' windows on large files, shown, each against its floor in the same iteration:
// one LoadCustomerListView (the query, the fill, row 1 selected and shown; the list unsorted) of
// 10,000 customers, to idle, against a bare forward-only read of the same query on the same
// connection, and the same rebuild with the list sorted by name; the customers window opened,
// from closed until drawn, against its controls made and drawn and that read, at 1,000, 50,000
// and 200,000 orders (a fifth as many customers), and against the read alone at 200,000; and the
// orders window opened on the order in the middle, from closed until drawn, against what each
// opening cannot avoid: its controls made and drawn, its order read, and the employee picker's
// rows read forward into the kind of list model a picker uses (the customer picker keeps its rows
// between openings). (The customers' progress box is in bench_waits.)
#include "support/BareWindow.h"
#include "support/Program.h"
#include "support/SideBySide.h"

#include "orders/frmWorkorders.h"
#include "records/frmCustomers.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Customers.h"
#include "store/Database.h"

#include <QAbstractListModel>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kOrders = 50000;
constexpr int kCustomers = 10000;

bench::Figures g_figures;

std::string size(int orders) { return std::to_string(orders) + " orders"; }

void listRebuild(benchmark::State& state, const std::string& name, double bound, bool sorted) {
  bench::Program program(bench::programFolder(kOrders, kCustomers), false, true);
  ::MDIForm1().Show();
  auto& f = ::frmCustomers();
  f.Show();
  bench::untilShown(f.windowIfLoaded());
  if (sorted) f.lvwCustomer->SortByColumn(2);
  const QByteArray sql = store::customers::listQuery().toUtf8();
  bench::Figure& figure = g_figures.start(name, bound);
  bench::alternate(
      state, figure,
      [&f] {
        f.LoadCustomerListView();
        bench::toIdle();
      },
      [&sql] { benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData())); });
  state.counters["rows"] = f.lvwCustomer->Count();
}

void BM_LoadCustomerListView(benchmark::State& state) {
  listRebuild(state, "LoadCustomerListView shown, to idle, 10000 customers / forward read", 2.5, false);
}
void BM_LoadCustomerListViewSorted(benchmark::State& state) {
  listRebuild(state, "  the same sorted by name / forward read", 0, true);
}

BENCHMARK(BM_LoadCustomerListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_LoadCustomerListViewSorted)->Unit(benchmark::kMillisecond)->Iterations(20);

// The customers window from closed (its unload discards it) until drawn with row 1 shown, against
// its list's forward read alone (at 40,000 customers, where the read outweighs the making of the
// window) or with its controls made and drawn.
void customersWindowOpen(benchmark::State& state, bool withControls) {
  const int orders = static_cast<int>(state.range(0));
  bench::Program program(bench::programFolder(orders, orders / 5), false, true);
  ::MDIForm1().Show();
  bench::untilShown(::frmTree().TvwCustomer.get());
  const QByteArray sql = store::customers::listQuery().toUtf8();
  bench::BareWindow<forms::frmCustomers> bare;
  const bool large = orders >= 200000;
  bench::Figure& figure = g_figures.start(
      "customers window opened, drawn, " + size(orders) +
          (withControls ? " / its controls drawn, its list's forward read" : " / its list's forward read"),
      large ? 1.3 : 1.6,
      large ? "the customer save's"
            : "its own connection's open, its activation and its rows drawn cost the same at any size: beside "
              "a read of a few thousand rows they are a larger share");
  bench::alternate(
      state, figure,
      [] {
        ::frmCustomers().Show();
        bench::untilShown(::frmCustomers().windowIfLoaded());
      },
      [&sql, &bare, withControls] {
        if (withControls) bare.showDrawn();
        benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData()));
      },
      [&bare] {
        if (platform::registry().hasInstance<forms::frmCustomers>()) ::frmCustomers().Unload();
        bare.Unload();
        bench::toIdle();
      });
  state.counters["rows"] = ::frmCustomers().lvwCustomer->Count();
}
void BM_CustomersWindowOpen(benchmark::State& state) { customersWindowOpen(state, true); }
void BM_CustomersWindowOpenAgainstItsRead(benchmark::State& state) { customersWindowOpen(state, false); }
BENCHMARK(BM_CustomersWindowOpen)->Arg(1000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_CustomersWindowOpenAgainstItsRead)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(15);

// What a data-bound picker holds: the shown and the bound column's values of its rows.
class PickerModel : public QAbstractListModel {
 public:
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return shown_[static_cast<std::size_t>(index.row())].toDisplayText();
  }
  // Reads the picker's rows forward only, bound column 0, shown column 1, into the model.
  void fill(sqlite3* db, const char* sql) {
    std::vector<vb::Value> shown, bound;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
      bound.emplace_back(static_cast<qint64>(sqlite3_column_int64(st, 0)));
      shown.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                           sqlite3_column_bytes(st, 1)));
    }
    sqlite3_finalize(st);
    beginResetModel();
    shown_ = std::move(shown);
    bound_ = std::move(bound);
    endResetModel();
  }

 private:
  std::vector<vb::Value> shown_, bound_;
};

void BM_OrdersWindowOpen(benchmark::State& state) {
  const int orders = static_cast<int>(state.range(0));
  bench::Program program(bench::programFolder(orders, orders / 5), false, true);
  ::MDIForm1().Show();
  const qint64 id = modMain::MainDB()
                        .scalar(QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID "
                                               "LIMIT 1 OFFSET ?"),
                                {qint64(orders / 2)})
                        .toLong();
  bench::selectOrder(QString::number(id));
  bench::untilShown(::frmTree().TvwCustomer.get());
  bench::BareWindow<forms::frmWorkorders> bare;
  bench::Figure& f =
      g_figures.start("orders window opened, drawn, " + size(orders) + " / its controls drawn, its order, employees",
                      1.5);
  bench::alternate(
      state, f,
      [] {
        ::frmWorkorders().Show();
        bench::untilShown(::frmWorkorders().windowIfLoaded());
      },
      [id, &bare] {
        bare.showDrawn();
        sqlite3* db = modMain::MainDB().handle();
        benchmark::DoNotOptimize(bench::readForward(db, "SELECT * FROM Workorders WHERE WorkorderID = ?", id));
        PickerModel employees;
        employees.fill(db, "SELECT EmployeeID, FullName FROM Employees ORDER BY EmployeeID");
        benchmark::DoNotOptimize(employees.rowCount({}));
      },
      [&bare] {
        ::frmWorkorders().Unload();
        bare.Unload();
        bench::toIdle();
      });
  state.counters["order shown"] = ::frmWorkorders().Text2->text().isEmpty() ? 0 : 1;
  state.counters["customers listed"] = ::frmWorkorders().dcbCustName->count();
}
BENCHMARK(BM_OrdersWindowOpen)->Arg(1000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}
