// The order lines on the 50,000-order sample (5,000 parts), each window shown, to idle: the part
// picker's list against a forward-only read of its query on the same connection that adds the
// same five cells to a hidden, unsorted list (and, reported, against the read alone); one
// " &Add Part To Order" against the same INSERT and UPDATE run bare in one transaction plus one
// order click, at 50,000 orders and, reported, at 1,000 and with only the add's store work timed
// (its checks, writes and the lines read again) and nothing of its window drawn. Each iteration
// times the window and its floor one after the other; the figure is the median of the
// iterations' ratios.
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/SideBySide.h"

#include "inventory/frmParts.h"
#include "orders/frmAddPart.h"
#include "orders/frmWorkorderParts.h"
#include "platform/Format.h"
#include "platform/ListView.h"
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/OrderLines.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

bench::Figures g_figures;

QString columnText(sqlite3_stmt* st, int c) {
  if (sqlite3_column_type(st, c) == SQLITE_NULL) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
}

// One order click on the current order, as the navigation form runs it, to idle.
void clickOrder() {
  auto& tree = ::frmTree();
  tree.FillListView();
  tree.FillInfo();
  tree.GetTax();
  bench::toIdle();
}

// The picker's query read forward, its five cells added as texts (the price through Format).
void readIntoList(sqlite3* db, platform::ListView& list) {
  const QByteArray sql = store::orderlines::parts::picksQuery().toUtf8();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
  const QString money = vb::MoneyFormat;
  list.BeginUpdate();
  list.Clear();
  while (sqlite3_step(st) == SQLITE_ROW) {
    platform::ListItem* it = list.Add(columnText(st, 0));
    it->setSubItems(1, columnText(st, 1));
    it->setSubItems(2, columnText(st, 2));
    it->setSubItems(3, vb::Format(vb::Value(vb::Currency::fromTicks(sqlite3_column_int64(st, 3))), money));
    it->setSubItems(4, columnText(st, 4));
  }
  list.EndUpdate();
  sqlite3_finalize(st);
}

// The picker shown over the frame, its list filled again in each iteration, to idle.
void pickerAgainst(benchmark::State& state, const std::string& name, double bound, bool intoList) {
  bench::Program program(bench::programFolder(50000, 10000), false, true);
  ::MDIForm1().Show();
  auto& picker = ::frmAddPart();
  picker.Show();
  bench::untilShown(picker.windowIfLoaded());
  platform::ListView hidden;
  for (const char* header : {"ID", "PartName", "Description", "Unit Price", "Units Stock"})
    hidden.addColumn(QString::fromLatin1(header), 1400);
  const QByteArray sql = store::orderlines::parts::picksQuery().toUtf8();
  bench::Figure& f = g_figures.start(name, bound);
  bench::alternate(
      state, f,
      [&picker] {
        picker.LoadPartList();
        bench::toIdle();
      },
      [&] {
        if (intoList) readIntoList(modMain::MainDB().handle(), hidden);
        else benchmark::DoNotOptimize(bench::readForward(modMain::MainDB().handle(), sql.constData()));
      });
  state.counters["rows"] = picker.LvwAddPart->Count();
}

void BM_LoadPartList(benchmark::State& state) {
  pickerAgainst(state, "part picker LoadPartList, shown, to idle, 5000 parts / forward read into a hidden list", 1.5,
                true);
}
void BM_LoadPartListToRead(benchmark::State& state) {
  pickerAgainst(state, "  the same / the forward read alone", 0, false);
}

// Parts with enough stock for one unit each iteration, none on the order yet.
std::vector<qint64> partsToAdd(const store::Database& db, const vb::Value& order, int n) {
  const store::Result r = db.query(
      QStringLiteral("SELECT PartID FROM Parts WHERE UnitsStock > 2 AND PartID NOT IN "
                     "(SELECT PartID FROM [Workorder Parts] WHERE WorkorderID = ?) ORDER BY PartID LIMIT ?"),
      {order, qint64(n)});
  std::vector<qint64> ids;
  for (const auto& row : r.rows) ids.push_back(row[0].toLong());
  return ids;
}

// What an add cannot do without: the line and the part's count written bare in one
// transaction, then one order click on the frame, to idle.
void bareAddAndClick(qint64 order, qint64 part) {
  sqlite3* h = modMain::MainDB().handle();
  sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(h, "INSERT INTO [Workorder Parts] (WorkorderID, PartID, Quantity, UnitPrice) VALUES (?, ?, 1, 10000)",
                     -1, &st, nullptr);
  sqlite3_bind_int64(st, 1, order);
  sqlite3_bind_int64(st, 2, part);
  sqlite3_step(st);
  sqlite3_finalize(st);
  sqlite3_prepare_v2(h, "UPDATE Parts SET UnitsStock = UnitsStock - 1 WHERE PartID = ? AND UnitsStock - 1 >= 0", -1,
                     &st, nullptr);
  sqlite3_bind_int64(st, 1, part);
  sqlite3_step(st);
  sqlite3_finalize(st);
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  clickOrder();
}

// The add's reads and writes as the window runs them, with nothing of the parts window drawn:
// whether the part is on the order already, its count, the line stored with the count and the
// check of the order's totals, the order's lines read again; then the same order click.
void addsStoreWorkAndClick(const vb::Value& order, qint64 part) {
  const store::Database& db = modMain::MainDB();
  namespace parts = store::orderlines::parts;
  benchmark::DoNotOptimize(parts::hasPart(db, order, vb::Value(part)));
  benchmark::DoNotOptimize(parts::unitsStock(db, vb::Value(part)));
  benchmark::DoNotOptimize(parts::insert(db, {order, part, 1, vb::Currency::fromTicks(10000)}));
  benchmark::DoNotOptimize(parts::list(db, order).size());
  clickOrder();
}

// What an add times: the click on the parts-line window, or only the store's work of it.
enum class Add { Click, StoreWorkOnly };

// The parts-line window shown over the frame on the order in the middle of the file; each
// iteration picks a part untimed and shows the pick, as the user sees it before the click, then
// times the add and, after it, the bare writes of another part plus one order click, both to idle.
void addPart(benchmark::State& state, int orders, const std::string& name, double bound, const std::string& boundReason = {},
             Add add = Add::Click) {
  bench::Program program(bench::programFolder(orders, orders / 5), false, true);
  const store::Database& db = modMain::MainDB();
  const vb::Value order = db.scalar(
      QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID LIMIT 1 OFFSET ?"), {qint64(orders / 2)});
  bench::selectOrder(order.toText());
  ::MDIForm1().Show();
  auto& parts = ::frmWorkorderParts();
  parts.Show();
  bench::untilShown(parts.windowIfLoaded());
  const std::vector<qint64> ids = partsToAdd(db, order, 2 * static_cast<int>(state.max_iterations) + 2);
  std::size_t next = 0;
  qint64 picked = 0;
  bench::Figure& f = g_figures.start(name, bound, boundReason);
  bench::alternate(
      state, f,
      [&] {
        if (add == Add::StoreWorkOnly) return addsStoreWorkAndClick(order, picked);
        parts.cmdAddPart_Click();
        bench::toIdle();
      },
      [&] { bareAddAndClick(order.toLong(), ids[next++]); },
      [&] {
        picked = ids[next++];
        parts.partPicked({QString::number(picked), QStringLiteral("Part"), QString(), QStringLiteral("$1.00")});
        parts.Text11->setText(QStringLiteral("1"));
        bench::toIdle();  // the boxes the pick filled are painted before the user can click
      });
  state.counters["lines"] = parts.LvwParts->Count();
}

void BM_AddPart50000(benchmark::State& state) {
  addPart(state, 50000, "one Add Part To Order, shown, to idle, 50000 orders / bare INSERT+UPDATE + one order click", 2.2,
          "2.2: the add's store work and one click stay at 1.24-1.29; the rest is the line list's refill and the "
          "panel's callbacks asked for after each change");
}
void BM_AddPart1000(benchmark::State& state) {
  addPart(state, 1000, "  the same at 1000 orders", 0);
}
// How low the add can go: its reads, checks and writes through the store with the order click,
// and nothing of the parts window drawn.
void BM_AddPartStoreWork(benchmark::State& state) {
  addPart(state, 50000, "  the add's store work alone + one order click, nothing of its window drawn / the same floor", 0, {},
          Add::StoreWorkOnly);
}

BENCHMARK(BM_LoadPartList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_LoadPartListToRead)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AddPart50000)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_AddPart1000)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_AddPartStoreWork)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] { g_figures.report(); });
}
