// The list view's fill: 10,000 rows of 8 text columns read through the data layer and added with
// their sub-items to a hidden, unsorted list between BeginUpdate and EndUpdate, against the same
// query read forward-only with each column into a QString. Reported beside it: the same fill into
// a sorted list, and emptying the list, which a window's rebuild does first.
#include "support/Generator.h"
#include "support/Run.h"

#include "platform/ListView.h"
#include "store/Database.h"

#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <sqlite3.h>

namespace {

constexpr int Rows = 10000;
constexpr std::array<const char*, 8> Columns = {"AccountNum", "CompanyName", "BillingAddress", "City",
                                                "StateOrProvince", "PostalCode", "PhoneNumber",
                                                "ContactLastName"};
const char* const Sql =
    "SELECT AccountNum, CompanyName, BillingAddress, City, StateOrProvince, PostalCode, PhoneNumber, "
    "ContactLastName FROM Customers ORDER BY CustomerID";

// A sample file of 10,000 customers whose 8 listed columns all hold text, made once per run.
const store::Database& sample() {
  static QTemporaryDir dir;
  static store::Database db = [] {
    const QString file = dir.filePath(QStringLiteral("db2.mdb"));
    bench::Sizes s;
    s.customers = Rows;
    s.orders = 100;
    s.parts = 100;
    s.employees = 5;
    if (!bench::copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
    store::Database d = store::Database::open(file);
    bench::fill(d, bench::makeRows(s));
    d.execute(QStringLiteral("UPDATE Customers SET BillingAddress = CustomerID || ' Main Street', "
                             "StateOrProvince = 'IL'"));
    return d;
  }();
  return db;
}

double g_fill = 0, g_fillSorted = 0, g_read = 0, g_query = 0, g_clear = 0;

void BM_ReadForwardOnly(benchmark::State& state) {
  sqlite3* db = sample().handle();
  bench::Stopwatch w;
  for (auto _ : state) {
    w.start();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, Sql, -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    qsizetype chars = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < n; ++c) {
        const QString cell = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                               sqlite3_column_bytes(st, c));
        chars += cell.size();
      }
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(chars);
    w.stop();
  }
  g_read = w.mean(state);
}

// The rows a window adds: the data layer's read, each row with its sub-items, the read released.
void fill(platform::ListView& lvw, const store::Database& db) {
  const store::Result r = db.query(QString::fromLatin1(Sql));
  std::array<std::size_t, Columns.size()> at{};
  for (std::size_t c = 0; c < Columns.size(); ++c)
    at[c] = static_cast<std::size_t>(r.columnIndex(QString::fromLatin1(Columns[c])));
  lvw.BeginUpdate();
  for (const std::vector<vb::Value>& row : r.rows) {
    platform::ListItem* item = lvw.Add(row[at[0]]);
    for (std::size_t c = 1; c < Columns.size(); ++c) item->setSubItems(static_cast<int>(c), row[at[c]]);
  }
  lvw.EndUpdate();
}

// A list never shown, with the 8 columns.
void setUp(platform::ListView& lvw) {
  lvw.resize(800, 400);
  for (const char* c : Columns) lvw.addColumn(QString::fromLatin1(c), 1200);
}

void fillTimed(benchmark::State& state, bool sorted, double& result) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  if (sorted) lvw.SortByColumn(2);  // as after a click on the name's header
  bench::Stopwatch w;
  for (auto _ : state) {
    lvw.Clear();  // each fill starts on an empty list; emptying it is measured on its own below
    w.start();
    fill(lvw, db);
    w.stop();
  }
  result = w.mean(state);
  state.counters["rows"] = lvw.Count();
}

void BM_FillListView(benchmark::State& state) { fillTimed(state, false, g_fill); }
void BM_FillSortedListView(benchmark::State& state) { fillTimed(state, true, g_fillSorted); }

// What a window's rebuild adds to the fill: emptying a list of 10,000 rows, which releases
// their 80,000 texts.
void BM_ClearListView(benchmark::State& state) {
  const store::Database& db = sample();
  platform::ListView lvw;
  setUp(lvw);
  bench::Stopwatch w;
  for (auto _ : state) {
    fill(lvw, db);
    w.start();
    lvw.Clear();
    w.stop();
  }
  g_clear = w.mean(state);
}

// Where the fill's time goes: the data layer's read alone.
void BM_QueryThroughDataLayer(benchmark::State& state) {
  const store::Database& db = sample();
  bench::Stopwatch w;
  for (auto _ : state) {
    w.start();
    benchmark::DoNotOptimize(db.query(QString::fromLatin1(Sql)));
    w.stop();
  }
  g_query = w.mean(state);
}

BENCHMARK(BM_ReadForwardOnly)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_QueryThroughDataLayer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FillListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FillSortedListView)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ClearListView)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(argc, argv, [] {
    if (g_read <= 0) return;
    std::printf("list fill of %d rows / forward-only read: %.2f (goal: within 2)\n", Rows, g_fill / g_read);
    std::printf("  of which the data layer's read / forward-only read: %.2f\n", g_query / g_read);
    std::printf("the same fill into a list sorted by a column / forward-only read: %.2f (reported)\n",
                g_fillSorted / g_read);
    std::printf("emptying the list / forward-only read: %.2f (reported)\n", g_clear / g_read);
  });
}
