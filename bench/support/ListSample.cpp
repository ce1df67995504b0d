/*
 * Makes the list benchmarks' sample database once per run and fills a ListView from it as a window
 * does.
 */
#include "support/ListSample.h"

#include "support/Generator.h"

#include "platform/ListView.h"
#include "store/Database.h"

#include <QTemporaryDir>
#include <cstdio>
#include <utility>

namespace bench::list {

const store::Database& sample() {
  static QTemporaryDir dir;
  // These are function statics, built on the first call only. db, made after dir, is destroyed
  // before dir removes the folder.
  static store::Database db = [] {
    const QString file = dir.filePath(QStringLiteral("db2.mdb"));
    Sizes s;
    s.customers = Rows;
    s.orders = 100;
    s.parts = 100;
    s.employees = 5;
    if (!copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
    store::Database d = store::Database::open(file);
    bench::fill(d, makeRows(s));
    // makeRows leaves these two columns empty. Filling them gives text to all 8 listed columns,
    // e.g. 1 Main Street.
    d.execute(QStringLiteral("UPDATE Customers SET BillingAddress = CustomerID || ' Main Street', "
                             "StateOrProvince = 'IL'"));
    return d;
  }();
  return db;
}

void fill(platform::ListView& lvw, const store::Database& db) {
  store::Result r = db.query(QString::fromLatin1(Sql));
  // Maps each of Columns to its index in the result. The values are then moved out of r's rows,
  // leaving them moved-from.
  std::array<std::size_t, Columns.size()> at{};
  for (std::size_t c = 0; c < Columns.size(); ++c)
    at[c] = static_cast<std::size_t>(r.columnIndex(QString::fromLatin1(Columns[c])));
  lvw.BeginUpdate();
  for (std::vector<vb::Value>& row : r.rows) {
    platform::ListItem* item = lvw.Add(std::move(row[at[0]]));
    for (std::size_t c = 1; c < Columns.size(); ++c) item->setSubItems(static_cast<int>(c), std::move(row[at[c]]));
  }
  lvw.EndUpdate();
}

void setUp(platform::ListView& lvw) {
  lvw.resize(800, 400);
  for (const char* c : Columns) lvw.addColumn(QString::fromLatin1(c), 1200);
}

}  // namespace bench::list
