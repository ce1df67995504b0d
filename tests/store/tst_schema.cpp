// The shipped database file: its tables, checks, indexes and saved queries, tried on a copy of the
// file the build made, through the plain C API.
#include "store/Categories.h"
#include "store/CompanySetup.h"
#include "store/Customers.h"
#include "store/Database.h"
#include "store/Employees.h"
#include "store/OrderLines.h"
#include "store/OrderTotals.h"
#include "store/Parts.h"
#include "store/Payments.h"
#include "store/Payroll.h"
#include "store/StockReceipts.h"
#include "store/Vendors.h"
#include "store/Workorders.h"
#include "support/TestMain.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

// One column value of a result row: `type` is the storage class SQLite reported for this row, and
// `value` is filled only for INTEGER, FLOAT and TEXT. NULL and BLOB cells keep an invalid
// QVariant, so tests tell them apart by `type` alone.
struct Cell {
  int type = SQLITE_NULL;
  QVariant value;
};
using Row = std::vector<Cell>;

// What `run` reports for one statement. `rows` holds every row stepped before the statement ended,
// so a step that fails part way still returns the earlier rows next to the error.
struct Outcome {
  int rc = SQLITE_OK;  // extended result code of the last step
  QString error;
  std::vector<Row> rows;
};

// One connection to a copy of the shipped file; closed with the object.
class ShippedDb {
 public:
  // Opens read-write without SQLITE_OPEN_CREATE, so a missing copy fails instead of becoming an
  // empty database. Extended result codes are switched on so constraint failures come back as
  // SQLITE_CONSTRAINT_CHECK or SQLITE_CONSTRAINT_PRIMARYKEY, which the tests compare exactly.
  explicit ShippedDb(const QString& path) {
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_extended_result_codes(db_, 1);
  }
  // Every statement is finalized inside `run` before it returns, so none is still open when the
  // connection is closed here.
  ~ShippedDb() { sqlite3_close(db_); }
  // Copying is removed because two copies would close the same handle twice.
  ShippedDb(const ShippedDb&) = delete;
  ShippedDb& operator=(const ShippedDb&) = delete;

  // Raw handle for direct C API calls such as sqlite3_table_column_metadata, and for the null
  // check in init.
  sqlite3* handle() const { return db_; }

  // Prepares only the first statement in `sql`, binds `args` by their QVariant type, steps through
  // every row and converts each column by its storage class. For example, {1, 8.25} binds an
  // integer and then a double.
  Outcome run(const QString& sql, const QVariantList& args = {}) const {
    Outcome out;
    sqlite3_stmt* raw = nullptr;
    const QByteArray text = sql.toUtf8();
    out.rc = sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &raw, nullptr);
    // The unique_ptr finalizes the statement on every return path, including the early return
    // after a failed prepare, where `raw` may still be null.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    if (out.rc != SQLITE_OK) {
      out.error = QString::fromUtf8(sqlite3_errmsg(db_));
      return out;
    }
    // SQLite parameters count from 1, so args[i] is bound to parameter i + 1.
    for (int i = 0; i < args.size(); ++i) {
      const QVariant& a = args[i];
      // The null test comes before the type tests, so a null QVariant of any type binds SQL NULL.
      if (a.isNull()) {
        sqlite3_bind_null(raw, i + 1);
      } else if (a.typeId() == QMetaType::Double) {
        sqlite3_bind_double(raw, i + 1, a.toDouble());
      } else if (a.typeId() == QMetaType::QString) {
        const QByteArray t = a.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because `t` is destroyed at the end of
        // this branch, before the statement is stepped.
        sqlite3_bind_text(raw, i + 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      } else {
        // int, qlonglong, bool and any other type end up here and are bound as 64-bit integers, so
        // CURRENCY ticks and ids reach the database as INTEGER.
        sqlite3_bind_int64(raw, i + 1, a.toLongLong());
      }
    }
    // The loop ends on SQLITE_DONE or on the first error. In both cases `out.rc` holds the final
    // step code.
    while ((out.rc = sqlite3_step(raw)) == SQLITE_ROW) {
      Row row;
      for (int c = 0; c < sqlite3_column_count(raw); ++c) {
        Cell cell;
        // The storage class can differ from row to row within one column.
        // viewColumnsKeepTheirKinds relies on reading it per cell.
        cell.type = sqlite3_column_type(raw, c);
        switch (cell.type) {
          // Wrapped as qlonglong so integer cells always hold a 64-bit QVariant.
          case SQLITE_INTEGER: cell.value = qlonglong(sqlite3_column_int64(raw, c)); break;
          case SQLITE_FLOAT: cell.value = sqlite3_column_double(raw, c); break;
          case SQLITE_TEXT:
            cell.value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(raw, c)));
            break;
          // NULL and BLOB: there is nothing to convert, and the type field is the only record.
          default: break;
        }
        row.push_back(cell);
      }
      out.rows.push_back(std::move(row));
    }
    // DONE is folded into OK so callers test a single success code. Any other code keeps its
    // extended value and picks up the connection's message.
    if (out.rc == SQLITE_DONE) out.rc = SQLITE_OK;
    else out.error = QString::fromUtf8(sqlite3_errmsg(db_));
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

// Every table with its columns in order, "Name TYPE", and "=0" for those that default to 0.
// The first column is the key.
struct TableSpec {
  // Table name as stored in the schema. Several contain spaces, so every statement built from it
  // uses `quoted`.
  const char* table;
  // Whether the key column is declared AUTOINCREMENT. tablesHaveTheirColumns checks this against
  // sqlite3_table_column_metadata for column 0 only.
  bool autoKey;
  // Columns separated by '|'. A name may itself contain a blank, as in "Total Hours DOUBLE=0",
  // because columnsOf splits at the last blank.
  const char* columns;
};
// The complete set of user tables. shippedFileHoldsNoRows expects exactly these plus
// sqlite_sequence. addTableRows turns each entry into one data row, named after the table, for the
// three table-driven tests.
const TableSpec kTables[] = {
    {"Customers", true,
     "CustomerID INTEGER|ContactFirstName TEXT|ContactLastName TEXT|BillingAddress TEXT|City TEXT|"
     "StateOrProvince TEXT|PostalCode TEXT|PhoneNumber TEXT|CompanyName TEXT|AccountNum TEXT"},
    {"Vendors", true,
     "VenderID INTEGER|AddDate DATETIME|AccountNum TEXT|SupplierName TEXT|Address TEXT|Phone TEXT|"
     "Fax TEXT|Notes TEXT"},
    {"CompanySetup", true,
     "SetupID INTEGER|CompanyName TEXT|Address TEXT|PhoneNumber TEXT|FaxNumber TEXT|"
     "SalesTaxRate DOUBLE=0|DefaultInvoiceDescription TEXT|DefaultPaymentTerms TEXT|Logo BLOB|"
     "FileName TEXT"},
    {"Categories", true, "CategoryID INTEGER|CategoryName TEXT|CategoryDecsription TEXT"},
    {"Parts", true,
     "PartID INTEGER|CategoryID LONG|PartName TEXT|PartDescription TEXT|UnitPrice CURRENCY=0|"
     "UnitsStock LONG=0|PartCode TEXT|FileName TEXT|PartImage BLOB"},
    {"StockTrack", true,
     "ID INTEGER|PartID LONG|PartCode TEXT|PartName TEXT|PartDescription TEXT|StockDate DATETIME|"
     "ReceivedAmount DOUBLE=0|Vendor TEXT|VendorAcctNum TEXT"},
    {"Employees", true,
     "EmployeeID INTEGER|FullName TEXT|Title TEXT|Address TEXT|ContactPhone TEXT|"
     "BillingRate CURRENCY=0|SSNNumber TEXT|HireDate DATETIME|Notes TEXT|FileName TEXT|Photo BLOB|"
     "LastName TEXT|Total Hours DOUBLE=0|OTHours DOUBLE=0"},
    {"EmpsTimeTable", false,
     "EmployeeID INTEGER|Mon DOUBLE=0|Tues DOUBLE=0|Wed DOUBLE=0|Thurs DOUBLE=0|Fri DOUBLE=0|"
     "Sat DOUBLE=0|Sun DOUBLE=0"},
    {"Tax", false,
     "EmpID INTEGER|statetax CURRENCY=0|fedtax CURRENCY=0|socialsec CURRENCY=0|fica CURRENCY=0|"
     "advance CURRENCY=0|garn CURRENCY=0|childsupport CURRENCY=0|exemptions LONG=0"},
    {"Workorders", true,
     "WorkorderID INTEGER|CustomerID LONG|EmployeeID LONG|DateReceived DATETIME|"
     "DateRequired DATETIME|DateFinished DATETIME|PurchaseOrderNumber TEXT|SerialNumber TEXT|"
     "PaymentTerms TEXT|SalesTaxRate DOUBLE=0|ProblemDescription TEXT|MakeAndModel TEXT|"
     "EstimateFooter TEXT|Status LONG"},
    {"Workorder Parts", true,
     "WorkorderPartID INTEGER|WorkorderID LONG|PartID LONG|Quantity LONG=0|UnitPrice CURRENCY=0"},
    {"Workorder Labor", true,
     "WorkorderLaborID INTEGER|WorkorderID LONG|EmployeeID LONG|Comment TEXT|"
     "BillableHours DOUBLE=0|BillingRate CURRENCY=0"},
    {"Payment Methods", true, "PaymentMethodID INTEGER|PaymentMethod TEXT|CreditCard YESNO=0"},
    {"Payments", true,
     "PaymentID INTEGER|WorkorderID LONG|PaymentMethodID LONG|CustomerName TEXT|"
     "PaymentTime DATETIME|PaymentDate DATETIME|PaymentAmount CURRENCY=0|CheckNumber TEXT|"
     "CreditCardNumber TEXT|CardholdersName TEXT|CreditCardExpDate TEXT|"
     "CreditCardAuthorizationNumber TEXT|Item TEXT"},
};

// The exact set of views the file must hold. Both lists are sorted before comparing, so the order
// here does not matter.
const char* const kViews[] = {"Sum Of Payments Query", "PartsLineAmount", "LaborLineAmount",
                              "Parts Totals by Workorder", "Labor Totals by Workorder", "TotalTax",
                              "Total", "StockTotal", "WeekPay", "Emp_Hours", "OTime", "Tax_Query"};

// One column of a TableSpec after parsing. `zeroDefault` marks the columns amountsDefaultToZero
// reads back.
struct ExpectedColumn {
  QString name;
  QString type;
  bool zeroDefault = false;
};

// Splits a TableSpec column string. Example: "Total Hours DOUBLE=0" loses its "=0" (zeroDefault
// true), then the last blank gives name "Total Hours" and type "DOUBLE".
std::vector<ExpectedColumn> columnsOf(const QString& expected) {
  std::vector<ExpectedColumn> out;
  for (QString c : expected.split(QLatin1Char('|'))) {
    ExpectedColumn s;
    s.zeroDefault = c.endsWith(QLatin1String("=0"));
    if (s.zeroDefault) c.chop(2);
    const qsizetype blank = c.lastIndexOf(QLatin1Char(' '));
    s.name = c.left(blank);
    s.type = c.mid(blank + 1);
    out.push_back(s);
  }
  return out;
}

// Double quotes make names with spaces, such as Workorder Parts, valid SQL identifiers.
QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Shared _data function for the three table-driven tests. Each test fetches only the columns it
// needs, and autoKey is ignored by the tests that do not fetch it.
void addTableRows() {
  QTest::addColumn<QString>("table");
  QTest::addColumn<bool>("autoKey");
  QTest::addColumn<QString>("columns");
  for (const TableSpec& t : kTables)
    QTest::newRow(t.table) << QString::fromLatin1(t.table) << t.autoKey
                           << QString::fromLatin1(t.columns);
}

// Values that a column of each kind refuses and takes, as SQL literals.
QStringList refusedBy(const QString& type) {
  // LONG and CURRENCY share one list: text (even a currency amount), a real with a fraction and a
  // blob are all refused. These columns therefore hold only integers, so money is stored as whole
  // ticks.
  if (type == QLatin1String("LONG") || type == QLatin1String("CURRENCY"))
    return {"'$12.50'", "'x'", "1.5", "X'01'"};
  // YESNO holds only 0, 1 or NULL. Text, other integers such as 2 or -1, and reals are refused.
  if (type == QLatin1String("YESNO")) return {"'Yes'", "2", "-1", "0.5"};
  // DOUBLE refuses text and blobs. Integers such as 2 are taken (see takenBy).
  if (type == QLatin1String("DOUBLE")) return {"'7.3%'", "'x'", "X'01'"};
  if (type == QLatin1String("BLOB")) return {"'True'", "7", "1.5"};
  // DATETIME accepts only text of the exact form YYYY-MM-DD or YYYY-MM-DD HH:MM:SS naming a real
  // date and time. Numbers, impossible days such as 2024-02-30 or 2023-02-29, hour 24, minute 60,
  // fractional seconds, a 'T' separator, a leading blank, short forms and 'now' are all refused.
  if (type == QLatin1String("DATETIME"))
    return {"'x'", "45000.5", "20240301", "'2024-02-30'", "'2023-02-29'", "'2024-13-01'",
            "'2024-3-1'", "'3/1/2024'", "'2024-03-01T10:00:00'", "'2024-03-01 10:00'",
            "'2024-03-01 24:00:00'", "'2024-03-01 10:60:00'", "'2024-03-01 10:00:00.5'",
            "' 2024-03-01'", "'now'"};
  // TEXT has nothing to refuse, so only takenBy's values are tried for it.
  return {};
}
// Literals that must insert cleanly into a column of each kind. Every kind also takes NULL.
QStringList takenBy(const QString& type) {
  if (type == QLatin1String("LONG")) return {"0", "12", "NULL"};
  if (type == QLatin1String("CURRENCY")) return {"0", "-12", "NULL"};
  if (type == QLatin1String("YESNO")) return {"0", "1", "NULL"};
  if (type == QLatin1String("DOUBLE")) return {"1.5", "2", "NULL"};
  if (type == QLatin1String("BLOB")) return {"X'0102'", "NULL"};
  // The leap day 2024-02-29 is taken while 2023-02-29 is refused. A date before 1900 is accepted
  // too.
  if (type == QLatin1String("DATETIME"))
    return {"'2024-02-29'", "'2024-03-01 13:45:09'", "'1899-12-30 23:59:59'", "NULL"};
  // The fallback for every other kind: mixed-case text must survive, because the refusal lists
  // cover only the kinds named above.
  return {"'Mixed Case'", "NULL"};
}

// Order lines and payments written as "2x125000,1x30000": quantity or hours, then ticks.
std::vector<std::pair<QString, QString>> pairsOf(const QString& expected) {
  // Example: "2x250000,1x30000" gives {("2","250000"), ("1","30000")}. An empty string gives no
  // pairs because empty parts are skipped, and a part without 'x' gets an empty second string from
  // value(1).
  std::vector<std::pair<QString, QString>> out;
  for (const QString& p : expected.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList two = p.split(QLatin1Char('x'));
    out.emplace_back(two.value(0), two.value(1));
  }
  return out;
}

// Returned by ticksOrNoRow when a view has no row for the id. It is negative so that "no row"
// stays distinct from a total of 0, as in the "empty labour line" case.
constexpr qlonglong kNoRow = -1;

}  // namespace

// Every read a built window makes of a list or a record set, each called with key 1.
using WindowRead = std::pair<const char*, std::function<void(const store::Database&, const vb::Value&)>>;
// Built once, on first call. Both readerStatementsRun_data and readerStatementsRun walk this list,
// and the test looks its entry up by name, so every name must be unique. Reads that take no key
// ignore the id argument.
const std::vector<WindowRead>& windowReads() {
  using store::Database;
  using vb::Value;
  static const std::vector<WindowRead> reads = {
      {"parts list", [](const Database& db, const Value&) { store::parts::forEachListed(db, [](store::parts::ListedPart&) {}); }},
      {"category picker", [](const Database& db, const Value&) { store::categories::picks(db); }},
      {"categories", [](const Database& db, const Value&) { store::categories::open(db); }},
      {"order parts lines", [](const Database& db, const Value& id) { store::orderlines::parts::list(db, id); }},
      {"part picker", [](const Database& db, const Value&) { store::orderlines::parts::picks(db); }},
      {"order labour lines", [](const Database& db, const Value& id) { store::orderlines::labor::list(db, id); }},
      {"labour employee picker", [](const Database& db, const Value&) { store::orderlines::labor::picks(db); }},
      {"order payments", [](const Database& db, const Value& id) { store::payments::open(db, id); }},
      {"payment methods", [](const Database& db, const Value&) { store::payments::methods::list(db); }},
      {"customers list", [](const Database& db, const Value&) { store::customers::list(db); }},
      {"customers list forward",
       [](const Database& db, const Value&) { store::customers::forEachListed(db, [](const auto&) {}); }},
      {"vendors", [](const Database& db, const Value&) { store::vendors::open(db); }},
      {"vendor picker", [](const Database& db, const Value&) { store::vendors::picks(db); }},
      {"company setup", [](const Database& db, const Value&) { store::company::open(db); }},
      {"order", [](const Database& db, const Value& id) { store::workorders::open(db, id); }},
      {"employee picker", [](const Database& db, const Value&) { store::workorders::employees(db); }},
      {"employees", [](const Database& db, const Value&) { store::employees::open(db); }},
      {"stock receipts", [](const Database& db, const Value&) { store::receipts::list(db); }},
      {"receipt part picker", [](const Database& db, const Value&) { store::receipts::partPicks(db); }},
      {"time sheet", [](const Database& db, const Value& id) { store::payroll::timeSheet(db, id); }},
      {"regular pay", [](const Database& db, const Value& id) { store::payroll::regularPay(db, id); }},
      {"overtime pay", [](const Database& db, const Value& id) { store::payroll::overtimePay(db, id); }},
      {"deductions", [](const Database& db, const Value& id) { store::payroll::deductions(db, id); }},
      {"total deduction", [](const Database& db, const Value& id) { store::payroll::totalDeductions(db, id); }},
  };
  return reads;
}

// Qt Test runs init before and cleanup after each test function and each data row, so every case
// starts from a fresh copy of the shipped file and inserts never carry over.
class TestShippedSchema : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // Raw connection used by most tests. readerStatementsRun and orderReadsRun close it before
  // opening the same copy through store::Database.
  std::unique_ptr<ShippedDb> db_;

  // Runs a statement that must succeed.
  std::vector<Row> ok(const QString& sql, const QVariantList& args = {}) {
    // A failed statement returns no rows, just like an empty result. The warning in the log is the
    // only thing that tells the two apart.
    const Outcome o = db_->run(sql, args);
    if (o.rc != SQLITE_OK) qWarning("%s: %s", qPrintable(sql), qPrintable(o.error));
    return o.rc == SQLITE_OK ? o.rows : std::vector<Row>{};
  }
  // No warning is printed, so this also serves statements that are expected to fail, as in
  // `!succeeds(...)`.
  bool succeeds(const QString& sql, const QVariantList& args = {}) {
    return db_->run(sql, args).rc == SQLITE_OK;
  }
  // The one value of a one-row, one-column query; Cell{} when there is no row.
  Cell one(const QString& sql, const QVariantList& args = {}) {
    const auto rows = ok(sql, args);
    // A default Cell has type SQLITE_NULL and an invalid value, so toLongLong on a missing result
    // gives 0.
    return rows.empty() || rows[0].empty() ? Cell{} : rows[0][0];
  }
  qlonglong ticksOrNoRow(const QString& sql, qlonglong id) {
    const auto rows = ok(sql, {id});
    // Binds `id` as the only parameter and reads the first column of the first row as an integer.
    return rows.empty() ? kNoRow : rows[0][0].value.toLongLong();
  }

  // An order with its lines and payments: "qty x price" parts, "hours x rate" labour, payments.
  bool addOrder(qlonglong id, double rate, const QString& parts, const QString& labour,
                const QString& payments) {
    // The tables carry no foreign keys (checked in shippedFileHoldsNoRows), so lines may name
    // PartID 1, EmployeeID 1 and PaymentMethodID 1 without those rows existing. `&=` still
    // attempts every insert and reports false if any one fails.
    bool done = succeeds("INSERT INTO Workorders (WorkorderID, SalesTaxRate) VALUES (?, ?)", {id, rate});
    for (const auto& [q, p] : pairsOf(parts))
      done &= succeeds("INSERT INTO [Workorder Parts] (WorkorderID, PartID, Quantity, UnitPrice) "
                       "VALUES (?, 1, ?, ?)", {id, q.toLongLong(), p.toLongLong()});
    // Hours are bound as doubles so fractional hours reach the REAL column, while rates stay
    // integer ticks.
    for (const auto& [h, r] : pairsOf(labour))
      done &= succeeds("INSERT INTO [Workorder Labor] (WorkorderID, EmployeeID, BillableHours, "
                       "BillingRate) VALUES (?, 1, ?, ?)", {id, h.toDouble(), r.toLongLong()});
    // Payments are a plain comma list of amounts in ticks, with no 'x'.
    for (const QString& a : payments.split(QLatin1Char(','), Qt::SkipEmptyParts))
      done &= succeeds("INSERT INTO Payments (WorkorderID, PaymentMethodID, PaymentAmount) "
                       "VALUES (?, 1, ?)", {id, a.toLongLong()});
    return done;
  }

 private slots:
  // The copy lives in a fresh temporary directory per test. Owner read and write permissions are
  // set so the read-write open works even when the source file is read-only.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    const QString copy = dir_->filePath(QStringLiteral("db2.mdb"));
    QVERIFY(QFile::copy(QStringLiteral(ZB_PROGRAM_DIR "/ZeltoDat/db2.mdb"), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    db_ = std::make_unique<ShippedDb>(copy);
    QVERIFY(db_->handle() != nullptr);
  }
  // The connection is closed before the directory is removed, so the database file is no longer
  // open when it is deleted.
  void cleanup() {
    db_.reset();
    dir_.reset();
  }

  void shippedFileHoldsNoRows() {
    // The file must carry this fixed application id and the schema version constant the store code
    // declares. quick_check returns the single row "ok" only when it finds no damage.
    QCOMPARE(one("PRAGMA application_id").value.toLongLong(), 1516589908LL);
    QCOMPARE(one("PRAGMA user_version").value.toLongLong(), qint64(store::schema::UserVersion));
    QCOMPARE(one("PRAGMA quick_check").value.toString(), QStringLiteral("ok"));

    // sqlite_sequence is expected because SQLite creates it for AUTOINCREMENT tables.
    QStringList expected{QStringLiteral("sqlite_sequence")};
    for (const TableSpec& t : kTables) expected << QString::fromLatin1(t.table);
    QStringList tables;
    for (const Row& r : ok("SELECT name FROM sqlite_schema WHERE type = 'table'"))
      tables << r[0].value.toString();
    expected.sort();
    tables.sort();
    QCOMPARE(tables, expected);
    for (const QString& t : tables) {
      // Each table, including sqlite_sequence, must be empty as shipped.
      QVERIFY2(one("SELECT COUNT(*) FROM " + quoted(t)).value.toLongLong() == 0, qPrintable(t));
      // An empty foreign-key list means inserts with dangling ids, as in addOrder or a StockTrack
      // row for part 9, are accepted.
      QVERIFY2(ok("SELECT * FROM pragma_foreign_key_list(?)", {t}).empty(), qPrintable(t));
    }

    QStringList views;
    for (const Row& r : ok("SELECT name FROM sqlite_schema WHERE type = 'view'"))
      views << r[0].value.toString();
    QStringList expectedViews;
    for (const char* v : kViews) expectedViews << QString::fromLatin1(v);
    views.sort();
    expectedViews.sort();
    QCOMPARE(views, expectedViews);
  }

  void tablesHaveTheirColumns_data() { addTableRows(); }
  // Compares each table's columns in declaration order: name, declared type text as written (for
  // example CURRENCY), and pk set only on the first column. Column metadata then supplies the
  // collation for every column and the AUTOINCREMENT flag for the key. EmpsTimeTable, for
  // instance, has a key without AUTOINCREMENT.
  void tablesHaveTheirColumns() {
    QFETCH(QString, table);
    QFETCH(bool, autoKey);
    QFETCH(QString, columns);
    const auto expected = columnsOf(columns);
    const auto info = ok("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {table});
    QCOMPARE(info.size(), expected.size());
    const QByteArray t = table.toUtf8();
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const ExpectedColumn& c = expected[i];
      QCOMPARE(info[i][0].value.toString(), c.name);
      QCOMPARE(info[i][1].value.toString(), c.type);
      QCOMPARE(info[i][2].value.toLongLong(), i == 0 ? 1LL : 0LL);
      const char* collation = nullptr;
      int notNull = 0, primaryKey = 0, autoinc = 0;
      // A null database name makes SQLite search every attached database. The call fails if the
      // column does not exist.
      QCOMPARE(sqlite3_table_column_metadata(db_->handle(), nullptr, t.constData(),
                                             c.name.toUtf8().constData(), nullptr, &collation,
                                             &notNull, &primaryKey, &autoinc), SQLITE_OK);
      // Text compares and sorts ignore case, as the original engine did.
      QCOMPARE(QString::fromLatin1(collation),
               c.type == QLatin1String("TEXT") ? QStringLiteral("NOCASE") : QStringLiteral("BINARY"));
      // AUTOINCREMENT can only apply to the key, so only column 0 is checked.
      if (i == 0) QCOMPARE(autoinc != 0, autoKey);
    }
  }

  void columnsRefuseWhatTheirKindCannotHold_data() { addTableRows(); }
  // Each non-key column is tried alone, one single-column insert per literal. Every refused value
  // must fail with exactly SQLITE_CONSTRAINT_CHECK, not some other error, and every taken value
  // must succeed. Example: Parts.UnitPrice refuses '$12.50' and takes -12.
  void columnsRefuseWhatTheirKindCannotHold() {
    QFETCH(QString, table);
    QFETCH(QString, columns);
    const auto expected = columnsOf(columns);
    for (std::size_t i = 1; i < expected.size(); ++i) {
      const ExpectedColumn& c = expected[i];
      // %1 receives the literal, giving for example INSERT INTO "Parts" ("UnitPrice") VALUES
      // ('$12.50').
      const QString insert = "INSERT INTO " + quoted(table) + " (" + quoted(c.name) + ") VALUES (%1)";
      for (const QString& bad : refusedBy(c.type)) {
        const Outcome o = db_->run(insert.arg(bad));
        QVERIFY2(o.rc == SQLITE_CONSTRAINT_CHECK,
                 qPrintable(table + "." + c.name + " took " + bad + " " + o.error));
      }
      for (const QString& good : takenBy(c.type)) {
        const Outcome o = db_->run(insert.arg(good));
        QVERIFY2(o.rc == SQLITE_OK, qPrintable(table + "." + c.name + " refused " + good + " " + o.error));
      }
    }
  }

  void amountsDefaultToZero_data() { addTableRows(); }
  // One row is inserted with every default, so `one` reads that row. Each column marked "=0" must
  // come back as a non-null 0, while the other columns are not checked.
  void amountsDefaultToZero() {
    QFETCH(QString, table);
    QFETCH(QString, columns);
    QVERIFY(succeeds("INSERT INTO " + quoted(table) + " DEFAULT VALUES"));
    for (const ExpectedColumn& c : columnsOf(columns)) {
      if (!c.zeroDefault) continue;
      const Cell v = one("SELECT " + quoted(c.name) + " FROM " + quoted(table));
      QVERIFY2(v.type != SQLITE_NULL && v.value.toDouble() == 0, qPrintable(c.name));
    }
  }

  // Status stays NULL until it is written. The check accepts the bounds 0 and 100 and refuses -1
  // and 101. Each UPDATE touches the single row.
  void statusIsAProgressFromZeroToHundred() {
    QVERIFY(succeeds("INSERT INTO Workorders (WorkorderID) VALUES (1)"));
    QCOMPARE(one("SELECT Status FROM Workorders").type, SQLITE_NULL);  // empty until written
    for (int v : {0, 100}) QVERIFY(succeeds("UPDATE Workorders SET Status = ?", {v}));
    for (int v : {-1, 101})
      QCOMPARE(db_->run("UPDATE Workorders SET Status = ?", {v}).rc, SQLITE_CONSTRAINT_CHECK);
  }

  void keysAndJoinColumnsAreIndexed_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    const char* const joins[][2] = {
        {"Workorders", "CustomerID"},       {"Workorders", "EmployeeID"},
        {"Workorder Parts", "WorkorderID"}, {"Workorder Parts", "PartID"},
        {"Workorder Labor", "WorkorderID"}, {"Workorder Labor", "EmployeeID"},
        {"Payments", "WorkorderID"},        {"Payments", "PaymentMethodID"},
        {"Parts", "CategoryID"},            {"StockTrack", "PartID"}};
    // Row names read like "Workorders.CustomerID".
    for (const auto& j : joins)
      QTest::newRow(qPrintable(QString::fromLatin1(j[0]) + "." + j[1]))
          << QString::fromLatin1(j[0]) << QString::fromLatin1(j[1]);
  }
  // Counts indexes whose first column (seqno 0) is the join column. A composite index that leads
  // with the column counts, but one where it comes second does not.
  void keysAndJoinColumnsAreIndexed() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    const Cell first = one(
        "SELECT COUNT(*) FROM pragma_index_list(?) l, pragma_index_info(l.name) i "
        "WHERE i.seqno = 0 AND i.name = ?", {table, column});
    QVERIFY(first.value.toLongLong() >= 1);
  }

  // Exactly one joined row means the index named PrimaryKey has a single column, WorkorderID, and
  // `unique` being 1 means it is unique.
  void workordersHaveTheIndexPrimaryKey() {
    const auto rows = ok("SELECT l.\"unique\", i.name FROM pragma_index_list('Workorders') l, "
                         "pragma_index_info(l.name) i WHERE l.name = 'PrimaryKey'");
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0][0].value.toLongLong(), 1LL);
    QCOMPARE(rows[0][1].value.toString(), QStringLiteral("WorkorderID"));
  }

  // With the NOCASE collation, 'Acme' matches 'acme' and 'ACME' but not 'Bolt', giving 2. In the
  // sort, the two case variants tie on name and CustomerID breaks the tie: acme (1) before ACME
  // (3), then Bolt.
  void textComparesIgnoreCase() {
    QVERIFY(succeeds("INSERT INTO Customers (CompanyName) VALUES ('acme'), ('Bolt'), ('ACME')"));
    QCOMPARE(one("SELECT COUNT(*) FROM Customers WHERE CompanyName = 'Acme'").value.toLongLong(), 2LL);
    QStringList order;
    for (const Row& r : ok("SELECT CompanyName FROM Customers ORDER BY CompanyName, CustomerID"))
      order << r[0].value.toString();
    QCOMPARE(order, QStringList({"acme", "ACME", "Bolt"}));
  }

  // The statements of the windows, in this engine's words, run on the file as shipped.
  // The reads of the built windows, called as the windows call them, on the shipped file.
  void readerStatementsRun_data() {
    // One data row per entry of windowReads, named after the read.
    QTest::addColumn<QString>("read");
    for (const auto& [name, read] : windowReads()) QTest::newRow(name) << QString::fromLatin1(name);
  }
  // Opens the same fresh copy through store::Database and runs only the named read with key 1. The
  // tables are empty, so this checks that each statement prepares and runs on the shipped schema;
  // a vb::Error fails the row with its description.
  void readerStatementsRun() {
    QFETCH(QString, read);
    // Closing the raw connection first leaves store::Database's connection as the only one open on
    // the copy.
    db_.reset();
    const store::Database db = store::Database::open(dir_->filePath(QStringLiteral("db2.mdb")));
    for (const auto& [name, call] : windowReads()) {
      if (read != QLatin1String(name)) continue;
      try {
        call(db, vb::Value(qint64(1)));
      } catch (const vb::Error& e) {
        QFAIL(qPrintable(e.Description()));
      }
    }
  }

  // The navigation form's own reads, called as the form calls them.
  void orderReadsRun() {
    // The file holds no rows, so every read must return nothing, hasPayments must be false and
    // forEachWorkorder must never call its callback.
    db_.reset();
    const store::Database db = store::Database::open(dir_->filePath(QStringLiteral("db2.mdb")));
    const vb::Value id{qint64(1)};
    QCOMPARE(store::orders::rowWithPayments(db, id).size(), std::size_t(0));
    QCOMPARE(store::orders::rowWithoutPayments(db, id).size(), std::size_t(0));
    QCOMPARE(store::orders::tax(db, id).size(), std::size_t(0));
    QCOMPARE(store::orders::amountDue(db, id).size(), std::size_t(0));
    QVERIFY(!store::orders::hasPayments(db, id));
    QCOMPARE(store::orders::status(db, id).size(), std::size_t(0));
    QCOMPARE(store::orders::customers(db).size(), std::size_t(0));
    int orders = 0;
    store::orders::forEachWorkorder(db, [&](const store::ForwardRow&) { ++orders; });
    QCOMPARE(orders, 0);
  }

  // Amounts are integer ticks of a ten-thousandth of a dollar: 250000 is $25.00. Tax, grand total
  // and amount due come out in whole cents. First row: parts 2×250000+30000=530000, labour
  // 1.5×250000=375000, subtotal 905000; 8.25% gives 74662.5, which rounds to 74700; grand 979700;
  // due 979700−750000=229700.
  void orderTotals_data() {
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<QString>("labour");
    QTest::addColumn<QString>("payments");
    QTest::addColumn<qlonglong>("partsTotal");
    QTest::addColumn<qlonglong>("laborTotal");
    QTest::addColumn<qlonglong>("totalPayments");
    QTest::addColumn<qlonglong>("tax");
    QTest::addColumn<qlonglong>("grandTotal");
    QTest::addColumn<qlonglong>("amountDue");
    // $25.00 x 2 + $3.00 and 1.5 h at $25.00: $90.50; 8.25% tax $7.46625 -> $7.47; paid $75.00.
    QTest::newRow("two parts, one labour, two payments")
        << 8.25 << "2x250000,1x30000" << "1.5x250000" << "500000,250000" << 530000LL << 375000LL
        << 750000LL << 74700LL << 979700LL << 229700LL;
    // The parts and labour views have rows only for orders with lines, but TotalTax and Total
    // still give a zero row. Amount due goes negative, −200000, when only payments exist.
    QTest::newRow("payments and no lines") << 8.25 << "" << "" << "200000" << kNoRow << kNoRow
                                           << 200000LL << 0LL << 0LL << -200000LL;
    // With nothing at all, the three sum views have no row while the tax and amount-due views give
    // zeros.
    QTest::newRow("no lines, no payments")
        << 6.0 << "" << "" << "" << kNoRow << kNoRow << kNoRow << 0LL << 0LL << 0LL;
    // $10.05 at 8.25% is $0.8291...
    QTest::newRow("tax fraction rounds up")
        << 8.25 << "1x100500" << "" << "" << 100500LL << kNoRow << kNoRow << 8300LL << 108800LL
        << 108800LL;
    // $10.07 at 6% is $0.6042
    QTest::newRow("tax fraction rounds down")
        << 6.0 << "1x100700" << "" << "" << 100700LL << kNoRow << kNoRow << 6000LL << 106700LL
        << 106700LL;
    // $2.00 at 7.25% is exactly $0.145; $5.00 at 7.3% exactly $0.365 (7.3 has no exact binary form).
    QTest::newRow("half a cent rounds away from zero")
        << 7.25 << "1x20000" << "" << "" << 20000LL << kNoRow << kNoRow << 1500LL << 21500LL
        << 21500LL;
    // Labour 2 h × 25000 = 50000; 7.3% gives 3650, which rounds to 3700; grand 53700. In the row
    // before, 20000 × 7.25% = 1450 rounds to 1500.
    QTest::newRow("half a cent at an inexact rate")
        << 7.3 << "" << "2x25000" << "" << kNoRow << 50000LL << kNoRow << 3700LL << 53700LL
        << 53700LL;
    // $50.00 at 5.27% is $2.635 -> $2.64; 5.27 is a little under it in binary, so the rate taken
    // to four decimals must be rounded, not cut (which gives 5.2699% and $2.63).
    QTest::newRow("rate rounded to four decimals")
        << 5.27 << "1x500000" << "" << "" << 500000LL << kNoRow << kNoRow << 26400LL << 526400LL
        << 526400LL;
    // 0.1 h at $25.50 and 1.25 h at $41.50 ($51.875) are billed as the lines show them.
    QTest::newRow("fractional hours to the cent")
        << 0.0 << "" << "0.1x255000,1.25x415000" << "" << kNoRow << 544300LL << kNoRow << 0LL
        << 544300LL << 544300LL;
    // A labour line without employee, hours or rate still gives the order its labour row.
    QTest::newRow("empty labour line") << 10.0 << "1x30000" << "0x0" << "" << 30000LL << 0LL
                                       << kNoRow << 3000LL << 33000LL << 33000LL;
    // Paying 50000 against a grand total of 30000 leaves −20000 due. The rows above follow the
    // same arithmetic: 500000 × 5.27% = 26350 rounds to 26400; labour lines of 25500 and 518750
    // are billed as 25500 and 518800, totalling 544300.
    QTest::newRow("overpaid") << 0.0 << "1x30000" << "" << "50000" << 30000LL << kNoRow << 50000LL
                              << 0LL << 30000LL << -20000LL;
  }
  // Order 7 is inserted first, with its own lines and payment, so each view must filter by
  // WorkorderID. The sum views are read through ticksOrNoRow, so a missing row shows as kNoRow,
  // while TotalTax and Total must each return exactly one row for order 1.
  void orderTotals() {
    QFETCH(double, rate);
    QFETCH(QString, parts);
    QFETCH(QString, labour);
    QFETCH(QString, payments);
    // Another order's lines and payments must not reach this one's totals.
    QVERIFY(addOrder(7, 5.0, "3x11100", "2x99900", "123400"));
    QVERIFY(addOrder(1, rate, parts, labour, payments));

    QTEST(ticksOrNoRow("SELECT [Parts Total] FROM [Parts Totals by Workorder] WHERE WorkorderID = ?", 1),
          "partsTotal");
    QTEST(ticksOrNoRow("SELECT [Labor Total] FROM [Labor Totals by Workorder] WHERE WorkorderID = ?", 1),
          "laborTotal");
    QTEST(ticksOrNoRow("SELECT [Total Payments] FROM [Sum Of Payments Query] WHERE WorkorderID = ?", 1),
          "totalPayments");
    const auto tax = ok("SELECT Total, [Grand Total] FROM TotalTax WHERE WorkorderID = ?", {1});
    QCOMPARE(tax.size(), std::size_t(1));
    QTEST(tax[0][0].value.toLongLong(), "tax");
    QTEST(tax[0][1].value.toLongLong(), "grandTotal");
    const auto due = ok("SELECT [Amount Due] FROM Total WHERE WorkorderID = ?", {1});
    QCOMPARE(due.size(), std::size_t(1));
    QTEST(due[0][0].value.toLongLong(), "amountDue");
    // Every order has its tax and amount-due row.
    QCOMPARE(one("SELECT COUNT(*) FROM TotalTax").value.toLongLong(), 2LL);
    QCOMPARE(one("SELECT COUNT(*) FROM Total").value.toLongLong(), 2LL);
  }

  // Parts 3×99900=299700 and labour 518750, billed as 518800, give 818500. 8.875% of that is
  // 72641.875, which rounds to 72600, for a grand total of 891100. Paying exactly that must leave
  // an integer 0, not a REAL.
  void payingTheShownTotalLeavesNothingDue() {
    // $9.99 x 3 and 1.25 h at $41.50 at 8.875%: the tax carries fractions of a cent.
    QVERIFY(addOrder(1, 8.875, "3x99900", "1.25x415000", ""));
    const qlonglong grand = one("SELECT [Grand Total] FROM TotalTax WHERE WorkorderID = 1").value.toLongLong();
    QCOMPARE(grand % 100, 0LL);  // whole cents, as the panel shows it
    QCOMPARE(one("SELECT [Amount Due] FROM Total WHERE WorkorderID = 1").value.toLongLong(), grand);
    // A second, empty order puts more than one row in the views while order 1 is checked.
    QVERIFY(addOrder(2, 0, "", "", ""));
    // The payment leaves PaymentMethodID unset; only the amount matters to the totals.
    QVERIFY(succeeds("INSERT INTO Payments (WorkorderID, PaymentAmount) VALUES (1, ?)", {grand}));
    const Cell due = one("SELECT [Amount Due] FROM Total WHERE WorkorderID = 1");
    QCOMPARE(due.type, SQLITE_INTEGER);
    QCOMPARE(due.value.toLongLong(), 0LL);
  }

  // StockTotal gives one row per Parts row. Receipts for part 9, which has no Parts row, are
  // dropped. Part 1 sums 5+2.5=7.5. Part 2 has no receipts but still gets 0.0, stored as FLOAT
  // rather than NULL.
  void stockTotalHasOneRowPerPart() {
    QVERIFY(succeeds("INSERT INTO Parts (PartID, PartName) VALUES (1, 'Valve'), (2, 'Seat')"));
    QVERIFY(succeeds("INSERT INTO StockTrack (PartID, ReceivedAmount) VALUES (1, 5), (1, 2.5), (9, 4)"));
    const auto rows = ok("SELECT PartID, StockTotal FROM StockTotal ORDER BY PartID");
    QCOMPARE(rows.size(), std::size_t(2));  // a receipt of a part no longer listed gives no row
    QCOMPARE(rows[0][0].value.toLongLong(), 1LL);
    QCOMPARE(rows[0][1].value.toDouble(), 7.5);
    QCOMPARE(rows[1][0].value.toLongLong(), 2LL);
    QCOMPARE(rows[1][1].type, SQLITE_FLOAT);
    QCOMPARE(rows[1][1].value.toDouble(), 0.0);
  }

  void overtimeIsWrittenThroughOTime() {
    // $15.55 an hour, a week of 43.25 hours; the second employee has no time sheet.
    QVERIFY(succeeds("INSERT INTO Employees (EmployeeID, BillingRate) VALUES (1, 155500), (2, 100000)"));
    QVERIFY(succeeds("INSERT INTO EmpsTimeTable VALUES (1, 8, 8, 8, 8, 8, 3.25, 0)"));
    // Collects [Total Hours] and THours from Emp_Hours with OTHours, OTotal, RHours and TWages
    // from OTime. The list stays empty unless each view has exactly one row for the employee.
    auto pay = [this](qlonglong id) {
      const auto h = ok("Select EmployeeID, [Total Hours], THours From Emp_Hours Where EmployeeID = ?", {id});
      const auto o = ok("Select EmployeeID, OTHours, OTotal, RHours, TWages From OTime Where EmployeeID = ?", {id});
      QVariantList v;
      if (h.size() == 1 && o.size() == 1)
        v << h[0][1].value << h[0][2].value << o[0][1].value << o[0][2].value << o[0][3].value
          << o[0][4].value;
      return v;
    };
    // All hours regular until some are moved to overtime: 43.25 x $15.55 = $672.5375.
    QCOMPARE(pay(1), QVariantList({43.25, 6725400LL, 0.0, 0LL, 6725400LL, 6725400LL}));
    // Employee 2 has no time sheet but still gets a row of zeros in both views.
    QCOMPARE(pay(2), QVariantList({0.0, 0LL, 0.0, 0LL, 0LL, 0LL}));

    // A plain SQLite view refuses UPDATE unless an INSTEAD OF trigger handles it, so this write
    // reaches Employees.OTHours through such a trigger. Only employee 1's row changes.
    QVERIFY(succeeds("UPDATE OTime SET OTHours = ? WHERE EmployeeID = ?", {3.25, 1}));
    QCOMPARE(one("SELECT OTHours FROM Employees WHERE EmployeeID = 1").value.toDouble(), 3.25);
    QCOMPARE(one("SELECT OTHours FROM Employees WHERE EmployeeID = 2").value.toDouble(), 0.0);
    // 40 h x $15.55 = $622.00; 3.25 h x $23.325 = $75.80625 -> $75.81.
    QCOMPARE(pay(1), QVariantList({40.0, 6220000LL, 3.25, 758100LL, 6220000LL, 6978100LL}));

    // The computed columns and the employee's own checks stay in force.
    QVERIFY(!succeeds("UPDATE OTime SET OTotal = 1 WHERE EmployeeID = 1"));
    QCOMPARE(db_->run("UPDATE OTime SET OTHours = 'x' WHERE EmployeeID = 1").rc, SQLITE_CONSTRAINT_CHECK);
    QCOMPARE(one("SELECT OTHours FROM Employees WHERE EmployeeID = 1").value.toDouble(), 3.25);
  }

  // TotalDED adds statetax through childsupport and leaves out exemptions:
  // 1250000+2000000+620000+145000+500000+12345+1 = 4527346, kept to the tick without rounding to
  // cents. Employee 2's defaults sum to 0, and employee 3 has no Tax row.
  void taxQueryAddsTheSevenDeductions() {
    QVERIFY(succeeds("INSERT INTO Tax VALUES (1, 1250000, 2000000, 620000, 145000, 500000, 12345, 1, 3)"));
    QVERIFY(succeeds("INSERT INTO Tax (EmpID) VALUES (2)"));
    QCOMPARE(ticksOrNoRow("Select TotalDED From Tax_Query Where EmpID = ?", 1), 4527346LL);
    QCOMPARE(ticksOrNoRow("Select TotalDED From Tax_Query Where EmpID = ?", 2), 0LL);
    QCOMPARE(ticksOrNoRow("Select TotalDED From Tax_Query Where EmpID = ?", 3), kNoRow);
    // One deduction row per employee.
    QCOMPARE(db_->run("INSERT INTO Tax (EmpID) VALUES (1)").rc, SQLITE_CONSTRAINT_PRIMARYKEY);
  }

  void viewColumnsKeepTheirKinds_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("kind");
    const struct { const char* view; const char* column; int kind; } cols[] = {
        {"Sum Of Payments Query", "Total Payments", SQLITE_INTEGER},
        {"Parts Totals by Workorder", "Parts Total", SQLITE_INTEGER},
        {"Labor Totals by Workorder", "Labor Total", SQLITE_INTEGER},
        {"TotalTax", "Total", SQLITE_INTEGER},
        {"TotalTax", "Grand Total", SQLITE_INTEGER},
        {"Total", "Amount Due", SQLITE_INTEGER},
        {"Emp_Hours", "THours", SQLITE_INTEGER},
        {"OTime", "OTotal", SQLITE_INTEGER},
        {"OTime", "RHours", SQLITE_INTEGER},
        {"OTime", "TWages", SQLITE_INTEGER},
        {"Tax_Query", "TotalDED", SQLITE_INTEGER},
        {"Emp_Hours", "Total Hours", SQLITE_FLOAT},
        {"OTime", "OTHours", SQLITE_FLOAT},
        {"StockTotal", "StockTotal", SQLITE_FLOAT},
    };
    // Row names read like "OTime.TWages". Money columns must stay INTEGER, and hours and stock
    // amounts must stay FLOAT.
    for (const auto& c : cols)
      QTest::newRow(qPrintable(QString::fromLatin1(c.view) + "." + c.column))
          << QString::fromLatin1(c.view) << QString::fromLatin1(c.column) << c.kind;
  }
  // The data mixes fractional hours, inexact rates and odd amounts with rows that have nothing to
  // add up (order 2, employee 2, part 2). Every row of the listed column must carry the expected
  // storage class, never NULL and never a REAL where ticks are expected.
  void viewColumnsKeepTheirKinds() {
    QFETCH(QString, view);
    QFETCH(QString, column);
    QFETCH(int, kind);
    // Fractional hours, rates and amounts everywhere, and rows that have nothing to add up.
    QVERIFY(addOrder(1, 7.3, "3x33333", "1.3x123457", "33333,1"));
    QVERIFY(addOrder(2, 0, "", "", ""));
    QVERIFY(succeeds("INSERT INTO Employees (EmployeeID, BillingRate, OTHours) VALUES (1, 123457, 1.3), (2, 0, 0)"));
    QVERIFY(succeeds("INSERT INTO EmpsTimeTable VALUES (1, 7.7, 8, 8, 8, 8, 3.3, 0.1)"));
    QVERIFY(succeeds("INSERT INTO Tax (EmpID, statetax) VALUES (1, 12345), (2, 0)"));
    QVERIFY(succeeds("INSERT INTO Parts (PartID) VALUES (1), (2)"));
    QVERIFY(succeeds("INSERT INTO StockTrack (PartID, ReceivedAmount) VALUES (1, 2)"));
    const auto rows = ok("SELECT " + quoted(column) + " FROM " + quoted(view));
    QVERIFY(!rows.empty());
    for (const Row& r : rows) QCOMPARE(r[0].type, kind);
  }
};

ZB_TEST_CLASS(TestShippedSchema)
#include "tst_schema.moc"
