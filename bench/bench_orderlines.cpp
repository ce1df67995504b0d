// The order lines on the 50,000-order sample (5,000 parts): the part picker's list against a
// forward-only read of its query on the same connection that adds the same five cells to a
// hidden, unsorted list (and, reported, against the read alone and the products window's fill of
// the same parts); one " &Add Part To Order" against the same INSERT and UPDATE run bare in one
// transaction plus one order click, at 50,000 orders and, reported, at 1,000. Each iteration
// times the window and its baseline one after the other on the thread's CPU clock; the figure
// is the median of the iterations' ratios.
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/Run.h"

#include "inventory/frmParts.h"
#include "orders/frmAddPart.h"
#include "orders/frmWorkorderParts.h"
#include "platform/Format.h"
#include "platform/ListView.h"
#include "platform/Registry.h"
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

using bench::cpuNow;
using bench::median;

QString columnText(sqlite3_stmt* st, int c) {
  if (sqlite3_column_type(st, c) == SQLITE_NULL) return {};
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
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

struct PickerFigures {
  double againstList = 0, againstRead = 0, againstParts = 0, loadMs = 0, listMs = 0;
};
PickerFigures g_picker;

void BM_LoadPartList(benchmark::State& state) {
  bench::Program program(bench::programFolder(50000, 10000));
  auto& picker = ::frmAddPart();
  picker.Load();
  ::frmParts().Load();
  platform::ListView hidden;
  for (const char* header : {"ID", "PartName", "Description", "Unit Price", "Units Stock"})
    hidden.addColumn(QString::fromLatin1(header), 1400);
  sqlite3* db = modMain::MainDB().handle();
  const QByteArray sql = store::orderlines::parts::picksQuery().toUtf8();
  std::vector<double> toList, toRead, toParts, loads, lists;
  for (auto _ : state) {
    double t = cpuNow();
    picker.LoadPartList();
    const double load = cpuNow() - t;
    t = cpuNow();
    readIntoList(db, hidden);
    const double list = cpuNow() - t;
    t = cpuNow();
    benchmark::DoNotOptimize(bench::readForward(db, sql.constData()));
    const double read = cpuNow() - t;
    t = cpuNow();
    ::frmParts().FillPartList();
    const double parts = cpuNow() - t;
    toList.push_back(load / list);
    toRead.push_back(load / read);
    toParts.push_back(load / parts);
    loads.push_back(load / 1e6);
    lists.push_back(list / 1e6);
  }
  g_picker = {median(toList), median(toRead), median(toParts), median(loads), median(lists)};
  state.counters["rows"] = picker.LvwAddPart->Count();
}

struct AddFigures {
  double ratio = 0, addMs = 0, bareMs = 0;
};
AddFigures g_add50000, g_add1000;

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

void addPart(benchmark::State& state, int orders, int customers, AddFigures& out) {
  bench::Program program(bench::programFolder(orders, customers));
  const store::Database& db = modMain::MainDB();
  auto& tree = ::frmTree();
  const vb::Value order = db.scalar(
      QStringLiteral("SELECT WorkorderID FROM Workorders ORDER BY WorkorderID LIMIT 1 OFFSET ?"), {qint64(orders / 2)});
  tree.txtWorkorderID->setText(order.toText());
  tree.CurrentOrderID = order.toText();
  auto& parts = ::frmWorkorderParts();
  parts.Load();
  const std::vector<qint64> ids = partsToAdd(db, order, 2 * static_cast<int>(state.max_iterations));
  sqlite3* h = db.handle();
  std::vector<double> ratios, adds, bares;
  std::size_t next = 0;
  for (auto _ : state) {
    if (next + 1 >= ids.size()) break;
    parts.Text10->setText(QString::number(ids[next++]));
    parts.Text12->setText(QStringLiteral("$1.00"));
    parts.partPicked();
    parts.CStock();
    parts.Text11->setText(QStringLiteral("1"));
    double t = cpuNow();
    parts.cmdAddPart_Click();
    const double add = cpuNow() - t;

    const qint64 bare = ids[next++];
    t = cpuNow();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, "INSERT INTO [Workorder Parts] (WorkorderID, PartID, Quantity, UnitPrice) VALUES (?, ?, 1, 10000)",
                       -1, &st, nullptr);
    sqlite3_bind_int64(st, 1, order.toLong());
    sqlite3_bind_int64(st, 2, bare);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(h, "UPDATE Parts SET UnitsStock = UnitsStock - 1 WHERE PartID = ? AND UnitsStock - 1 >= 0", -1,
                       &st, nullptr);
    sqlite3_bind_int64(st, 1, bare);
    sqlite3_step(st);
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    tree.FillListView();
    tree.FillInfo();
    tree.GetTax();
    const double baseline = cpuNow() - t;
    ratios.push_back(add / baseline);
    adds.push_back(add / 1e6);
    bares.push_back(baseline / 1e6);
  }
  out = {median(ratios), median(adds), median(bares)};
  state.counters["lines"] = parts.LvwParts->Count();
}

void BM_AddPart50000(benchmark::State& state) { addPart(state, 50000, 10000, g_add50000); }
void BM_AddPart1000(benchmark::State& state) { addPart(state, 1000, 200, g_add1000); }

BENCHMARK(BM_LoadPartList)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_AddPart50000)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_AddPart1000)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    std::printf("LoadPartList / forward read into a hidden list: %.2f (goal: within 1.5); %.1f ms against %.1f ms\n",
                g_picker.againstList, g_picker.loadMs, g_picker.listMs);
    std::printf("  LoadPartList / forward read alone: %.2f (reported)\n", g_picker.againstRead);
    std::printf("  LoadPartList / frmParts::FillPartList: %.2f (reported)\n", g_picker.againstParts);
    std::printf("add part at 50,000 orders / bare INSERT+UPDATE and one order click: %.2f (goal: within 1.3); "
                "%.2f ms against %.2f ms\n",
                g_add50000.ratio, g_add50000.addMs, g_add50000.bareMs);
    std::printf("  add part at 1,000 orders / the same: %.2f (reported); %.2f ms against %.2f ms\n", g_add1000.ratio,
                g_add1000.addMs, g_add1000.bareMs);
  });
}
