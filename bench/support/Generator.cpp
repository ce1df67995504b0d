/*
 * Builds the benchmarks' sample rows and writes them into a database two ways. makeRows draws
 * every value from one seeded Lcg in a fixed order, so equal Sizes give equal rows. fill hands the
 * rows to the program's store layer, and fillBare binds the same rows into prepared inserts on the
 * bare SQLite API, each inside one transaction. copyShippedDatabase supplies the file the rows go
 * into.
 */
#include "support/Generator.h"

#include "platform/Paths.h"
#include "store/Database.h"
#include "store/Table.h"

#include <QDate>
#include <QFile>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {
namespace {

// Cents become ticks at 100 per cent: money(2000) is fromTicks(200000).
vb::Value money(qint64 cents) { return vb::Currency::fromTicks(cents * 100); }

// A small deterministic generator, so both fills write the same rows.
struct Lcg {
  // A fixed starting state, so every Lcg made in makeRows yields the same sequence.
  quint64 s = 0x2545F4914F6CDD1DULL;
  quint32 next() {
    // One 64-bit multiply-add step, wrapping modulo 2^64. Only the top 31 bits (33 to 63) are
    // returned, as the low bits of such a step repeat with short periods.
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<quint32>(s >> 33);
  }
  // A value in 0..n-1 by remainder, so n must be positive: next() of 1000 with n of 7 gives 6.
  int below(int n) { return static_cast<int>(next() % static_cast<quint32>(n)); }
};

// Binds v to the 1-based parameter i by its type. Long binds as an integer and Currency as its raw
// ticks; Date binds as its ISO day text such as 2024-01-01, with any time dropped; other types
// bind NULL. SQLITE_TRANSIENT makes SQLite copy the bytes before the QByteArray dies.
void bindBare(sqlite3_stmt* st, int i, const vb::Value& v) {
  switch (v.type()) {
    case vb::VType::Long: sqlite3_bind_int64(st, i, v.toLong()); break;
    case vb::VType::Currency: sqlite3_bind_int64(st, i, v.toCurrency().ticks); break;
    case vb::VType::Double: sqlite3_bind_double(st, i, v.toDouble()); break;
    case vb::VType::Date: {
      const QByteArray d = v.toDate().date().toString(Qt::ISODate).toUtf8();
      sqlite3_bind_text(st, i, d.constData(), static_cast<int>(d.size()), SQLITE_TRANSIENT);
      break;
    }
    case vb::VType::Text: {
      const QByteArray t = v.toText().toUtf8();
      sqlite3_bind_text(st, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    default: sqlite3_bind_null(st, i); break;
  }
}

// Accepts SQLITE_OK from exec and prepare and SQLITE_DONE from an insert's step; any other code,
// SQLITE_ROW included, throws with the connection's message.
void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

}  // namespace

// A change to any table's draws, or to their order, shifts every value drawn after it. Numbers
// pointing into another table are drawn in 1..that table's count, so each count used as a bound
// must be positive. Tables come out parents first, the order both fills insert them.
std::vector<TableRows> makeRows(const Sizes& n) {
  Lcg rnd;
  const QDate day0(2024, 1, 1);
  std::vector<TableRows> out;

  TableRows categories{QStringLiteral("Categories"), {QStringLiteral("CategoryName")}, {}};
  for (int i = 1; i <= n.categories; ++i) categories.rows.push_back({QStringLiteral("Category %1").arg(i)});
  out.push_back(categories);

  TableRows methods{QStringLiteral("Payment Methods"), {QStringLiteral("PaymentMethod")}, {}};
  for (int i = 1; i <= n.paymentMethods; ++i) methods.rows.push_back({QStringLiteral("Method %1").arg(i)});
  out.push_back(methods);

  TableRows customers{QStringLiteral("Customers"),
                      {QStringLiteral("CompanyName"), QStringLiteral("ContactFirstName"),
                       QStringLiteral("ContactLastName"), QStringLiteral("City"),
                       QStringLiteral("PostalCode"), QStringLiteral("PhoneNumber"),
                       QStringLiteral("AccountNum")},
                      {}};
  // Postal codes are 10000 + i % 89999 (i = 1 gives 10001); phones are 555 followed by 1000000 + i
  // (i = 1 gives 5551000001).
  for (int i = 1; i <= n.customers; ++i)
    customers.rows.push_back({QStringLiteral("Company %1").arg(i), QStringLiteral("First%1").arg(i),
                              QStringLiteral("Last%1").arg(i), QStringLiteral("Springfield"),
                              QStringLiteral("%1").arg(10000 + i % 89999),
                              QStringLiteral("555%1").arg(1000000 + i),
                              QString::number(rnd.next() % 9999999)});
  out.push_back(customers);

  TableRows employees{QStringLiteral("Employees"),
                      {QStringLiteral("FullName"), QStringLiteral("Title"),
                       QStringLiteral("BillingRate"), QStringLiteral("SSNNumber"),
                       QStringLiteral("HireDate"), QStringLiteral("OTHours")},
                      {}};
  // Billing rates are 2000..5999 cents and hire dates 0..2999 days before day0; every fourth
  // employee has 2.5 overtime hours.
  for (int i = 1; i <= n.employees; ++i)
    employees.rows.push_back({QStringLiteral("Employee %1").arg(i), QStringLiteral("Technician"),
                              money(2000 + rnd.below(4000)), QString::number(100000000 + i),
                              vb::Value(day0.addDays(-rnd.below(3000))), i % 4 == 0 ? 2.5 : 0.0});
  out.push_back(employees);

  TableRows parts{QStringLiteral("Parts"),
                  {QStringLiteral("CategoryID"), QStringLiteral("PartName"),
                   QStringLiteral("PartDescription"), QStringLiteral("UnitPrice"),
                   QStringLiteral("UnitsStock"), QStringLiteral("PartCode")},
                  {}};
  // CategoryID cycles through 1..categories: with 20 categories part 1 gets 2 and part 20 gets 1.
  for (int i = 1; i <= n.parts; ++i)
    parts.rows.push_back({qint64(1 + i % n.categories), QStringLiteral("Part %1").arg(i),
                          QStringLiteral("Description of part %1").arg(i), money(100 + rnd.below(50000)),
                          qint64(rnd.below(500)), QString::number(rnd.next() % 999999999)});
  out.push_back(parts);

  TableRows receipts{QStringLiteral("StockTrack"),
                     {QStringLiteral("PartID"), QStringLiteral("PartName"),
                      QStringLiteral("StockDate"), QStringLiteral("ReceivedAmount")},
                     {}};
  // There are parts × receiptsPerPart receipts, dated within day0's first 365 days; the defaults
  // give 5000 × 2 = 10000.
  for (int i = 1; i <= n.parts; ++i)
    for (int r = 0; r < n.receiptsPerPart; ++r)
      receipts.rows.push_back({qint64(i), QStringLiteral("Part %1").arg(i),
                               vb::Value(day0.addDays(rnd.below(365))), double(1 + rnd.below(50))});
  out.push_back(receipts);

  TableRows orders{QStringLiteral("Workorders"),
                   {QStringLiteral("CustomerID"), QStringLiteral("EmployeeID"),
                    QStringLiteral("DateReceived"), QStringLiteral("DateRequired"),
                    QStringLiteral("PurchaseOrderNumber"), QStringLiteral("SerialNumber"),
                    QStringLiteral("SalesTaxRate"), QStringLiteral("ProblemDescription")},
                   {}};
  TableRows lines{QStringLiteral("Workorder Parts"),
                  {QStringLiteral("WorkorderID"), QStringLiteral("PartID"),
                   QStringLiteral("Quantity"), QStringLiteral("UnitPrice")},
                  {}};
  TableRows labor{QStringLiteral("Workorder Labor"),
                  {QStringLiteral("WorkorderID"), QStringLiteral("EmployeeID"),
                   QStringLiteral("BillableHours"), QStringLiteral("BillingRate"),
                   QStringLiteral("Comment")},
                  {}};
  TableRows payments{QStringLiteral("Payments"),
                     {QStringLiteral("WorkorderID"), QStringLiteral("PaymentMethodID"),
                      QStringLiteral("PaymentAmount"), QStringLiteral("PaymentDate"), QStringLiteral("Item")},
                     {}};
  // Each order's draws are followed by those of its parts lines, labour lines and payments, which
  // all point back to it by o. The defaults give 50000 orders, 150000 lines of each kind and 50000
  // payments.
  for (int o = 1; o <= n.orders; ++o) {
    const QDate received = day0.addDays(rnd.below(365));
    orders.rows.push_back({qint64(1 + rnd.below(n.customers)), qint64(1 + rnd.below(n.employees)),
                           vb::Value(received), vb::Value(received.addDays(7)),
                           QString::number(rnd.next() % 999999999), QString::number(rnd.next()),
                           8.25, QStringLiteral("Problem %1").arg(o)});
    for (int l = 0; l < n.partsLinesPerOrder; ++l)
      lines.rows.push_back({qint64(o), qint64(1 + rnd.below(n.parts)), qint64(1 + rnd.below(5)),
                            money(100 + rnd.below(50000))});
    for (int l = 0; l < n.laborLinesPerOrder; ++l)
      labor.rows.push_back({qint64(o), qint64(1 + rnd.below(n.employees)), double(1 + rnd.below(8)),
                            money(2000 + rnd.below(4000)), QStringLiteral("Labour")});
    for (int p = 0; p < n.paymentsPerOrder; ++p)
      payments.rows.push_back({qint64(o), qint64(1 + rnd.below(n.paymentMethods)),
                               money(1000 + rnd.below(100000)), vb::Value(received.addDays(1)),
                               QStringLiteral("Payment %1").arg(o)});
  }
  out.push_back(orders);
  out.push_back(lines);
  out.push_back(labor);
  out.push_back(payments);

  // Every employee's week and deductions; every fourth has overtime, within its week.
  TableRows sheets{QStringLiteral("EmpsTimeTable"),
                   {QStringLiteral("EmployeeID"), QStringLiteral("Mon"), QStringLiteral("Tues"), QStringLiteral("Wed"),
                    QStringLiteral("Thurs"), QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun")},
                   {}};
  TableRows tax{QStringLiteral("Tax"),
                {QStringLiteral("EmpID"), QStringLiteral("statetax"), QStringLiteral("fedtax"),
                 QStringLiteral("socialsec"), QStringLiteral("fica"), QStringLiteral("advance"),
                 QStringLiteral("garn"), QStringLiteral("childsupport"), QStringLiteral("exemptions")},
                {}};
  // Weekdays get 6..10 hours each and Sunday gets 0. Saturday gets 0..8 for every fourth employee,
  // else 0. Every tenth employee pays 2500 cents of child support, and exemptions run 0..3.
  for (int i = 1; i <= n.employees; ++i) {
    std::vector<vb::Value> week{qint64(i)};
    for (int d = 0; d < 5; ++d) week.push_back(double(6 + rnd.below(5)));
    week.push_back(i % 4 == 0 ? double(rnd.below(9)) : 0.0);
    week.push_back(0.0);
    sheets.rows.push_back(week);
    tax.rows.push_back({qint64(i), money(1000 + rnd.below(5000)), money(2000 + rnd.below(8000)),
                        money(1000 + rnd.below(3000)), money(500 + rnd.below(1500)), money(0), money(0),
                        money(i % 10 == 0 ? 2500 : 0), qint64(rnd.below(4))});
  }
  out.push_back(sheets);
  out.push_back(tax);
  return out;
}

// QFile::copy does not overwrite, so the old file goes first. Its -wal and -shm files go too, so
// none left from an earlier database is paired with the copy. The last step makes the copy
// owner-readable and writable, whatever the source's permissions were. Returns false if either
// step fails.
bool copyShippedDatabase(const QString& path) {
  QFile::remove(path);
  QFile::remove(path + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));
  return QFile::copy(QStringLiteral(ZB_PROGRAM_DIR "/") + paths::Database, path) &&
         QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Each TableRows goes through store::insertRows in vector order, inside one Transaction committed
// at the end.
void fill(const store::Database& db, const std::vector<TableRows>& data) {
  store::Transaction tx(db);
  for (const TableRows& t : data) store::insertRows(db, t.table, t.columns, t.rows);
  tx.commit();
}

// BEGIN IMMEDIATE takes the write lock at the start. Each table gets one INSERT, prepared once and
// stepped per row. Names are quoted, since tables such as Workorder Parts hold spaces.
void fillBare(sqlite3* db, const std::vector<TableRows>& data) {
  check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  for (const TableRows& t : data) {
    QStringList names, marks;
    for (const QString& c : t.columns) {
      names << store::quoteName(c);
      marks << QStringLiteral("?");
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(store::quoteName(t.table), names.join(','), marks.join(','))
                               .toUtf8();
    sqlite3_stmt* st = nullptr;
    check(db, sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr));
    for (const auto& row : t.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) bindBare(st, static_cast<int>(i) + 1, row[i]);
      check(db, sqlite3_step(st));
      // The reset readies the statement for the next row. Bindings stay, but each row binds all
      // its values again.
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
  }
  check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
}

}  // namespace bench
