/*
 * Runs SQL on a shared connection and turns its cells into vb::Value. prepare binds the parameters
 * after checking their count, and can record the tables a statement reads. run reads every row
 * into a Result, choosing each column's Kind once from the query's Kinds or else its declared
 * type. forEachRow hands rows out one at a time instead. exec steps a statement that is kept for
 * its changes. Transaction maps nesting onto BEGIN IMMEDIATE and numbered savepoints through the
 * connection's transactionDepth.
 */
#include "store/Database.h"

#include "platform/VbError.h"
#include "store/Connection.h"
#include "store/TableWrites.h"

#include <cmath>

namespace store {
namespace detail {
namespace {

// Lets a Stmt be finalized on every way out, including a raise between prepare and the last step.
struct StmtDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// Holds the connection's lock over a whole read, from its prepare to its finalize. The lock is
// recursive, so each call inside then only counts it instead of taking it anew for every column
// of every row.
class HeldLock {
 public:
  explicit HeldLock(sqlite3* db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
  ~HeldLock() { sqlite3_mutex_leave(mutex_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

// Called by SQLite for each access while a statement is prepared. Each column read records its
// table in lower case, or sets throughView when the read happens inside a view. It always answers
// SQLITE_OK, so recording never refuses a statement.
int authorize(void* data, int action, const char* table, const char*, const char*,
              const char* view) {
  auto* access = static_cast<Access*>(data);
  if (action == SQLITE_READ && table) {
    if (view)
      access->throughView = true;
    else
      access->tables.insert(QString::fromUtf8(table).toLower());
  }
  return SQLITE_OK;
}

Stmt prepare(sqlite3* db, const QString& sql, const Params& params, Access* access) {
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* raw = nullptr;
  // The authorizer is installed only around this prepare and removed right after. It is removed
  // before rc is checked, so no later statement's prepare writes into this Access.
  if (access) sqlite3_set_authorizer(db, authorize, access);
  const int rc = sqlite3_prepare_v2(db, text.constData(), static_cast<int>(text.size()), &raw,
                                    nullptr);
  if (access) sqlite3_set_authorizer(db, nullptr, nullptr);
  // The statement is owned before any check, so every raise below finalizes it.
  Stmt st(raw);
  if (rc != SQLITE_OK) fail(db);
  // sqlite3_prepare_v2 succeeds with no statement for text holding only blanks or comments.
  if (!st) vb::raise(vb::err::Sql, QStringLiteral("The statement is empty."));
  // The count of "?" must match exactly. For example, "WHERE CustomerID = ?" with no values raises
  // "takes 1 values, 0 were given". SQLite numbers its parameters from 1, hence i + 1.
  const int wanted = sqlite3_bind_parameter_count(st.get());
  if (wanted != static_cast<int>(params.size()))
    vb::raise(vb::err::Sql, QStringLiteral("The statement takes %1 values, %2 were given.")
                                .arg(wanted)
                                .arg(params.size()));
  for (int i = 0; i < wanted; ++i) bind(st.get(), i + 1, params[static_cast<std::size_t>(i)]);
  return st;
}

// A missing name, such as the table or declared type of a computed column, becomes a null QString.
QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }

// Kinds the query gives win over the declared type, matched case-insensitively; the first pair
// with that name counts.
Kind declaredKind(const Kinds& kinds, const QString& name, const QString& declType) {
  for (const auto& [n, k] : kinds)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return k;
  return kindOfDeclType(declType);
}

}  // namespace

void fail(sqlite3* db) {
  vb::raise(vb::err::Sql, QString::fromUtf8(sqlite3_errmsg(db)));
}

void notSet() { vb::raiseObjectNotSet(); }

// Currency is bound as its integer ticks, so it reads back exact. SQLITE_TRANSIENT makes SQLite
// copy the bytes, which the local buffers t and b need because they die at the end of their case.
void bind(sqlite3_stmt* st, int i, const vb::Value& v) {
  int rc = SQLITE_OK;
  switch (v.type()) {
    case vb::VType::Empty:
    case vb::VType::Null: rc = sqlite3_bind_null(st, i); break;
    case vb::VType::Long: rc = sqlite3_bind_int64(st, i, v.toLong()); break;
    case vb::VType::Double: rc = sqlite3_bind_double(st, i, v.toDouble()); break;
    case vb::VType::Currency: rc = sqlite3_bind_int64(st, i, v.toCurrency().ticks); break;
    case vb::VType::Bool: rc = sqlite3_bind_int(st, i, v.toBool() ? 1 : 0); break;
    case vb::VType::Text: {
      const QByteArray t = v.toText().toUtf8();
      rc = sqlite3_bind_text(st, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    case vb::VType::Date: {
      const QByteArray t = dateToStorage(v.toDate()).toUtf8();
      rc = sqlite3_bind_text(st, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    case vb::VType::Bytes: {
      const QByteArray b = v.toBytes();
      rc = sqlite3_bind_blob(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
  }
  if (rc != SQLITE_OK) fail(sqlite3_db_handle(st));
}

// A column's text (a null string for Null), its length read after it as SQLite asks.
QString textOf(sqlite3_value* cell) {
  const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(cell));
  // The byte count from sqlite3_value_bytes keeps the whole text, an embedded NUL included. A SQL
  // NULL gives a null QString, which ForwardRow::text hands out as empty text.
  return utf8 ? QString::fromUtf8(utf8, sqlite3_value_bytes(cell)) : QString();
}

// One column of the current row, fetched once and read from there: each sqlite3_column_* call
// takes the connection's lock, which over a list's thousands of cells costs more than the read.
// The caller holds that lock (HeldLock) around its steps, as the value's own calls need.
vb::Value read(sqlite3_stmt* st, int i, Kind kind) {
  sqlite3_value* cell = sqlite3_column_value(st, i);
  const int type = sqlite3_value_type(cell);
  // NULL reads as Null whatever the column's kind.
  if (type == SQLITE_NULL) return vb::Value::Null();
  const bool number = type == SQLITE_INTEGER || type == SQLITE_FLOAT;
  switch (kind) {
    case Kind::Long:
      if (type == SQLITE_INTEGER) return vb::Value(static_cast<qint64>(sqlite3_value_int64(cell)));
      if (type == SQLITE_FLOAT) {
        const double d = sqlite3_value_double(cell);
        // A whole float within ±9e18, below the qint64 limit, becomes a Long: 7.0 gives 7. Values
        // like 7.3 or 1e19 stay Double.
        if (d == std::floor(d) && std::fabs(d) < 9e18) return vb::Value(static_cast<qint64>(d));
        return vb::Value(d);
      }
      break;
    case Kind::Double:
      if (number) return vb::Value(sqlite3_value_double(cell));
      break;
    case Kind::Currency:  // ten-thousandths, in the file as in memory
      if (type == SQLITE_INTEGER) return vb::Value(vb::Currency::fromTicks(sqlite3_value_int64(cell)));
      // A float in a Currency column is taken as ticks and rounded. For example, 12345.6 becomes
      // 12346 ticks, that is 1.2346.
      if (type == SQLITE_FLOAT) return vb::Value(vb::Currency::fromTicks(std::llround(sqlite3_value_double(cell))));
      break;
    case Kind::Bool:
      // Any nonzero number is true; text in a Bool column falls through to its storage class.
      if (number) return vb::Value(sqlite3_value_double(cell) != 0);
      break;
    case Kind::Date:
      // Text that dateFromStorage cannot read falls through and comes back as that text.
      if (type == SQLITE_TEXT) {
        if (const auto d = dateFromStorage(text(reinterpret_cast<const char*>(sqlite3_value_text(cell)))))
          return vb::Value(*d);
      }
      break;
    case Kind::Text:
      // A number in a Text column comes back as SQLite's text of it, so 42 gives "42".
      if (type != SQLITE_BLOB) return vb::Value(textOf(cell));
      break;
    case Kind::Bytes:
    case Kind::Auto: break;
  }
  // By storage class: what a column without a usable kind holds.
  switch (type) {
    case SQLITE_INTEGER: return vb::Value(static_cast<qint64>(sqlite3_value_int64(cell)));
    case SQLITE_FLOAT: return vb::Value(sqlite3_value_double(cell));
    case SQLITE_TEXT: return vb::Value(textOf(cell));
    default: {
      // An empty blob gives an empty QByteArray.
      const void* p = sqlite3_value_blob(cell);
      return vb::Value(QByteArray(static_cast<const char*>(p), sqlite3_value_bytes(cell)));
    }
  }
}

Result run(const Connection& c, const QString& sql, const Params& params, const Kinds& kinds,
           Access* access, Kind firstColumn) {
  sqlite3* db = c.handle();
  const HeldLock held(db);  // declared first: it is let go after the statement is finalized
  Stmt st = prepare(db, sql, params, access);
  Result r;
  const int n = sqlite3_column_count(st.get());
  r.columns.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Column col;
    col.name = text(sqlite3_column_name(st.get(), i));
    col.table = text(sqlite3_column_table_name(st.get(), i));
    col.origin = text(sqlite3_column_origin_name(st.get(), i));
    col.declType = text(sqlite3_column_decltype(st.get(), i));
    // The firstColumn override touches column 0 only; scalar uses it to read its one value as the
    // kind it asks for.
    col.kind = i == 0 && firstColumn != Kind::Auto ? firstColumn
                                                   : declaredKind(kinds, col.name, col.declType);
    r.columns.push_back(col);
  }
  for (;;) {
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) break;
    // Any other code, such as a busy or damaged file, raises; the rows read so far are dropped
    // with r.
    if (rc != SQLITE_ROW) fail(db);
    std::vector<vb::Value> row;
    row.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) row.push_back(read(st.get(), i, r.columns[static_cast<std::size_t>(i)].kind));
    r.rows.push_back(std::move(row));
  }
  return r;
}

int exec(const Connection& c, const QString& sql, const Params& params) {
  sqlite3* db = c.handle();
  Stmt st = prepare(db, sql, params, nullptr);
  // total_changes64 also counts rows changed by triggers. The difference taken around the steps
  // goes to countUnseen on both paths, including before fail raises.
  const quint64 seen = rowsSeen();
  const qint64 before = sqlite3_total_changes64(db);
  for (;;) {
    // Rows a statement yields are stepped over and dropped.
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) {
      countUnseen(sqlite3_total_changes64(db) - before, seen);
      fail(db);
    }
  }
  countUnseen(sqlite3_total_changes64(db) - before, seen);
  // sqlite3_changes counts only the rows the statement itself changed, not those changed by its
  // triggers.
  return sqlite3_changes(db);
}

QString bareName(const QString& name) {
  // Only one enclosing pair is stripped: "[Customer ID]" gives "Customer ID". A lone "[" is kept
  // as it is.
  if (name.size() >= 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
    return name.mid(1, name.size() - 2);
  return name;
}

int columnIndex(const std::vector<Column>& columns, const QString& name) {
  const QString n = bareName(name);
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name.compare(n, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace detail

int Result::columnIndex(const QString& name) const { return detail::columnIndex(columns, name); }

const vb::Value& Result::value(std::size_t row, const QString& column) const {
  const int i = columnIndex(column);
  if (i < 0) vb::raiseItemNotFound();
  // An unknown column raises ItemNotFound. A row past the end throws std::out_of_range from at().
  return rows.at(row).at(static_cast<std::size_t>(i));
}

Database Database::open(const QString& path, const SchemaCheck& check) {
  auto c = detail::openChecked(path, check, SQLITE_OPEN_READWRITE, detail::QuickCheck::OncePerRun);
  detail::noteOpened(c);
  return Database(std::move(c));
}

detail::Connection& Database::conn() const {
  // A default-constructed Database has no connection, so each use raises ObjectNotSet.
  if (!conn_) detail::notSet();
  return *conn_;
}

bool Database::isOpen() const { return conn_ && conn_->db; }
QString Database::path() const { return conn().path; }
void Database::close() { conn().close(); }

int Database::execute(const QString& sql, const Params& params) const {
  return detail::exec(conn(), sql, params);
}

Result Database::query(const QString& sql, const Params& params, const Kinds& kinds) const {
  return detail::run(conn(), sql, params, kinds);
}

vb::Value Database::scalar(const QString& sql, const Params& params, Kind kind) const {
  const Result r = detail::run(conn(), sql, params, {}, nullptr, kind);
  // Every row is still read by run; only the first cell of the first is kept.
  if (r.empty() || r.columns.empty()) return vb::Value::Null();
  return r.rows[0][0];
}

void Database::forEachRow(const QString& sql, const Params& params, const QStringList& columns,
                          const std::function<void(const ForwardRow&)>& row, const Kinds& kinds) const {
  sqlite3* db = conn().handle();
  // The lock is declared before the statement, so it is released only after the statement is
  // finalized, also when row raises.
  const detail::HeldLock held(db);
  const detail::Stmt st = detail::prepare(db, sql, params, nullptr);
  const int n = sqlite3_column_count(st.get());
  std::vector<std::pair<int, Kind>> places;
  places.reserve(static_cast<std::size_t>(columns.size()));
  for (const QString& wanted : columns) {
    const QString name = detail::bareName(wanted);
    int at = -1;
    // The first column with that name is taken. Every name is placed before the first step, so a
    // missing one raises before any row is handed out.
    for (int c = 0; c < n && at < 0; ++c)
      if (detail::text(sqlite3_column_name(st.get(), c)).compare(name, Qt::CaseInsensitive) == 0) at = c;
    if (at < 0) vb::raiseFieldNotFound(name);
    places.emplace_back(at, detail::declaredKind(kinds, name, detail::text(sqlite3_column_decltype(st.get(), at))));
  }
  // Built once for all rows. It keeps a reference to places and the statement, and reads whatever
  // row was last stepped to.
  const ForwardRow current(st.get(), places);
  for (;;) {
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) detail::fail(db);
    row(current);
  }
}

vb::Value ForwardRow::value(std::size_t wanted) const {
  const auto& [column, kind] = places_.at(wanted);
  return detail::read(st_, column, kind);
}

QString ForwardRow::text(std::size_t wanted) const {
  // This ignores the column's kind: it is SQLite's own text of the cell. A Currency column
  // therefore gives its ticks, so 1.25 reads as "12500".
  return detail::textOf(sqlite3_column_value(st_, places_.at(wanted).first));
}

qint64 Database::lastInsertRowId() const { return sqlite3_last_insert_rowid(conn().handle()); }
sqlite3* Database::handle() const { return conn().handle(); }

const std::shared_ptr<detail::Connection>& Database::connection() const {
  if (!conn_) detail::notSet();
  return conn_;
}

Transaction::Transaction(const Database& db) : conn_(db.connection()) {
  // At depth 0 this begins the transaction. Deeper, it opens savepoint zb_<depth>, so the second
  // nested one at depth 1 is zb_1. The depth is raised only after that statement succeeds.
  level_ = conn_->transactionDepth;
  // IMMEDIATE takes the write lock at once, so a read-then-write (the next key) cannot be
  // overtaken by another connection's write.
  detail::exec(*conn_, level_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                                   : QStringLiteral("SAVEPOINT zb_%1").arg(level_));
  conn_->transactionDepth = level_ + 1;
}

Transaction::~Transaction() {
  if (!done_) rollback();
}

void Transaction::commit() {
  if (done_) return;
  detail::exec(*conn_, level_ == 0 ? QStringLiteral("COMMIT")
                                   : QStringLiteral("RELEASE zb_%1").arg(level_));
  // done_ is set only after COMMIT or RELEASE succeeds. A commit that raises is therefore still
  // rolled back by the destructor.
  done_ = true;
  conn_->transactionDepth = level_;
}

void Transaction::rollback() noexcept {
  done_ = true;
  if (!conn_->db) return;  // closing the connection rolled it back
  const QByteArray sql = level_ == 0
      ? QByteArrayLiteral("ROLLBACK")
      : QStringLiteral("ROLLBACK TO zb_%1; RELEASE zb_%1").arg(level_).toUtf8();
  // sqlite3_exec is called directly and its result ignored, since this runs from the destructor
  // and must not raise. ROLLBACK TO leaves the savepoint open, so RELEASE then removes it.
  sqlite3_exec(conn_->db, sql.constData(), nullptr, nullptr, nullptr);
  conn_->transactionDepth = level_;
}

QString quoteName(const QString& name) {
  // Brackets are stripped and inner quotes doubled: [My "X"] becomes "My ""X""".
  QString n = detail::bareName(name);
  n.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

}  // namespace store
