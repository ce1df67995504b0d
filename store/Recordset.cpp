/*
 * Two kinds of record set share one private State. A query set holds every row read, with `pos`
 * and `gap` marking the current one. A table set holds only its current row and a Place, and reads
 * a fresh row from the file on each move, ordered by its key. Edits collect converted values per
 * column in `buffer` until Update writes them by key and reads the row back. Every public member
 * goes through state(), and members that touch the file call db() first, so a closed database
 * raises before any state changes.
 */
#include "store/Recordset.h"

#include "platform/VbError.h"
#include "store/Connection.h"
#include "store/Table.h"

#include <map>

namespace store {
namespace {

// Raised when a member meets the wrong kind of set: finds on a table set, or Index and Seek on a
// query set.
[[noreturn]] void notSupported() {
  vb::raise(err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
}

// Raised when a criterion cannot be converted into the kind of the column it is matched against.
[[noreturn]] void criteriaMismatch() {
  vb::raise(err::DataTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
}

using Values = std::vector<vb::Value>;

// `serial` comes from makeRow and is unique within the set, so a row with no usable key still gets
// a bookmark.
struct Row {
  qint64 serial = 0;
  Values values;
};

// Where a table set stands. Its rows stay in the file; only the current one is held.
enum class Place { Empty, Before, On, Gap, After };

}  // namespace

// Everything a set knows lives here, so a moved-from or closed Recordset is simply a null `s_`.
struct Recordset::State {
  std::shared_ptr<detail::Connection> conn;
  QString sql;
  Params params;
  Kinds kinds;
  bool tableType = false;

  std::vector<Column> columns;
  // Writing: the base table, its key's place among the columns, each column's kind and name
  // in the table. Empty table: read-only.
  QString table;
  // Set together with `table` by adopt; while `table` is empty the set is read-only and this stays
  // -1.
  int keyIndex = -1;
  std::vector<Kind> writeKinds;

  // A query set: the rows read, the current one's place, and whether it was deleted.
  std::vector<Row> rows;
  // Serials start at 1 and only grow, so the bookmarks they give are -1, -2, … and rows read again
  // by Requery get new ones.
  qint64 nextSerial = 1;
  // After Delete, `gap` is true and `pos` already names the row that followed the deleted one,
  // because erase shifted the rows down; that row is not current until a move.
  int pos = -1;
  bool gap = false;

  // A table set: its key column, its place in key order, the current row and its key (On), or
  // the key of the row deleted there (Gap).
  QString tableKey;
  Place place = Place::Empty;
  Values row;
  vb::Value placeKey;

  // Set by the finds and Seek, and cleared by Requery.
  bool noMatch = false;
  QString index;

  int editMode = EditNone;
  // A std::map kept in column order, so Update lists the assigned columns in the set's column
  // order.
  std::map<int, vb::Value> buffer;  // converted values by column
  Bookmark lastModified;

  int count() const { return static_cast<int>(rows.size()); }
  // A query set in a gap, or with `pos` at -1 or at count(), has no current row.
  bool hasCurrent() const {
    if (tableType) return place == Place::On;
    return !gap && pos >= 0 && pos < count();
  }
  Values& current() {
    if (!hasCurrent()) vb::raiseNoCurrentRecord();
    return tableType ? row : rows[static_cast<std::size_t>(pos)].values;
  }
  int column(const QString& name) const { return detail::columnIndex(columns, name); }
  int columnOrRaise(const QString& name) const {
    const int i = column(name);
    if (i < 0) vb::raiseFieldNotFound(name);
    return i;
  }
  const QString& keyColumn() const { return columns[static_cast<std::size_t>(keyIndex)].origin; }
  Row makeRow(Values values) { return Row{nextSerial++, std::move(values)}; }

  // Example: a key of 42 gives {42, true}, while a row with no key column, or a Null key, and
  // serial 3 gives {-3, true}. A table set passes serial 0, so a Null key there gives {0, true}.
  Bookmark bookmarkOf(const Values& values, qint64 serial = 0) const {
    if (keyIndex >= 0) {
      const vb::Value& k = values[static_cast<std::size_t>(keyIndex)];
      if (!k.isNull()) return Bookmark{k.toLong(), true};
    }
    return Bookmark{-serial, true};  // serials are negative so they never pass for a key
  }
  Bookmark currentBookmark() {
    const Values& values = current();
    return bookmarkOf(values, tableType ? 0 : rows[static_cast<std::size_t>(pos)].serial);
  }
  // A linear scan that recomputes each row's bookmark; an invalid bookmark never matches.
  int find(const Bookmark& b) const {
    if (!b.valid) return -1;
    for (int i = 0; i < count(); ++i) {
      const Row& r = rows[static_cast<std::size_t>(i)];
      if (bookmarkOf(r.values, r.serial) == b) return i;
    }
    return -1;
  }

  sqlite3* db() const { return conn->handle(); }  // raises once the database is closed

  // Any edit is dropped. A table set goes back to its first row. A query set reruns its statement
  // and takes new serials.
  void read() {
    editMode = EditNone;
    buffer.clear();
    if (tableType) {
      standOn(readEnd(false));
      return;
    }
    detail::Access access;
    Result r = detail::run(*conn, sql, params, kinds, &access);
    // The base table is looked for only on the first read; later Requery keeps whatever adopt
    // decided then.
    const bool first = columns.empty() && table.isEmpty();
    columns = r.columns;
    rows.clear();
    for (auto& values : r.rows) rows.push_back(makeRow(std::move(values)));
    if (first) findBaseTable(access);
    pos = rows.empty() ? -1 : 0;
    gap = false;
  }

  // Only a query that read exactly one table, and none through a view, can be written. If the
  // table's description cannot be read, the set stays read-only.
  void findBaseTable(const detail::Access& access) {
    if (access.throughView || access.tables.size() != 1) return;
    try {
      adopt(tableInfo(Database(conn), *access.tables.begin()));
    } catch (const vb::Error&) {
    }
  }

  // Makes the set write into the table when every column comes straight from it and its key
  // is among them.
  void adopt(const TableInfo& t) {
    // A table without a key gives no way to address a row, so the set stays read-only.
    if (t.key.isEmpty()) return;
    std::vector<Kind> kindsOut;
    int key = -1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Column& c = columns[i];
      if (c.table.compare(t.name, Qt::CaseInsensitive) != 0 || c.origin.isEmpty()) return;
      const int tc = t.column(c.origin);
      if (tc < 0) return;
      kindsOut.push_back(t.columns[static_cast<std::size_t>(tc)].kind);
      // The first column whose origin is the table's key becomes the key column; a repeated key
      // column does not move it.
      if (key < 0 && c.origin.compare(t.key, Qt::CaseInsensitive) == 0) key = static_cast<int>(i);
    }
    if (key < 0) return;
    table = t.name;
    keyIndex = key;
    writeKinds = std::move(kindsOut);
  }

  void requireUpdatable() const {
    if (table.isEmpty())
      vb::raise(err::ReadOnly, QStringLiteral("Cannot update. Database or object is read-only."));
  }

  // The row with that key as the set's columns show it; empty when it is gone.
  std::optional<Values> fetch(const QString& where, const vb::Value& key) {
    // Each origin column is selected under the set's own column name and kind, so the row read
    // back lines up with `columns`. `where` is SQL already, either a quoted column name or
    // "rowid".
    QStringList select;
    Kinds asKinds;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      select << quoteName(columns[i].origin) + QStringLiteral(" AS ") + quoteName(columns[i].name);
      asKinds.emplace_back(columns[i].name, columns[i].kind);
    }
    const Result r = detail::run(*conn,
                                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                     .arg(select.join(QStringLiteral(", ")), quoteName(table), where),
                                 {key}, asKinds);
    if (r.empty()) return std::nullopt;
    return r.rows[0];
  }

  // A table set's reads: one row in key order, the first whose key compares so with `key`
  // ("<" and "<=" look downwards from it), or the first or last row.
  std::optional<Values> readOne(const QString& where, const Params& p, bool downwards) {
    // SELECT * makes a table set's columns exactly the table's columns.
    Result r = detail::run(*conn,
                           QStringLiteral("SELECT * FROM %1%2 ORDER BY %3 %4 LIMIT 1")
                               .arg(quoteName(table), where, quoteName(tableKey),
                                    downwards ? QStringLiteral("DESC") : QStringLiteral("ASC")),
                           p, {});
    // Columns are taken from the first read only.
    if (columns.empty()) columns = r.columns;
    if (r.empty()) return std::nullopt;
    return std::move(r.rows[0]);
  }
  std::optional<Values> readBeyond(const QString& op, const vb::Value& key) {
    // Example: op ">=" with key 5 reads `WHERE key >= ? ORDER BY key ASC LIMIT 1`, the nearest key
    // at or above 5. "<=" sorts DESC, which gives the nearest key at or below.
    return readOne(QStringLiteral(" WHERE %1 %2 ?").arg(quoteName(tableKey), op), {key},
                   op.startsWith(QLatin1Char('<')));
  }
  std::optional<Values> readEnd(bool last) { return readOne(QString(), {}, last); }

  // Makes the row read current; none leaves the set at `otherwise`.
  bool standOn(std::optional<Values> values, Place otherwise = Place::Empty) {
    // With nothing read, the row is dropped and the place becomes `otherwise`, e.g. After when a
    // forward move runs out of rows.
    if (!values) {
      place = otherwise;
      row.clear();
      return false;
    }
    row = std::move(*values);
    // The key is kept apart from `row` so that moves can still go on from it after Delete clears
    // the row.
    placeKey = row[static_cast<std::size_t>(keyIndex)];
    place = Place::On;
    return true;
  }

  void cancelEdit() {
    editMode = EditNone;
    buffer.clear();
  }

  // Matching a field against a criterion converted into the field's kind.
  bool matches(const vb::Value& field, const vb::Value& wanted, Kind kind) const {
    // Null never matches, not even Null. Text is compared without case. Any other stored type sets
    // the kind the criterion is converted into, overriding the column's declared kind.
    if (field.isNull() || wanted.isNull()) return false;
    if (field.type() == vb::VType::Text)
      return field.toText().compare(wanted.toText(), Qt::CaseInsensitive) == 0;
    Kind k = kind;
    switch (field.type()) {
      case vb::VType::Long: k = Kind::Long; break;
      case vb::VType::Double: k = Kind::Double; break;
      case vb::VType::Currency: k = Kind::Currency; break;
      case vb::VType::Bool: k = Kind::Bool; break;
      case vb::VType::Date: k = Kind::Date; break;
      case vb::VType::Bytes: k = Kind::Bytes; break;
      default: break;
    }
    std::optional<vb::Value> w;
    try {
      w = toColumn(k, wanted);
    } catch (const vb::Error&) {
    }
    // A criterion that cannot be converted, or converts to nothing, raises instead of counting as
    // a non-match.
    if (!w) criteriaMismatch();
    // Two Longs are compared as integers, so large keys do not lose precision through double;
    // mixed numbers are compared as doubles.
    if (k == Kind::Long && w->type() == vb::VType::Long && field.type() == vb::VType::Long)
      return field.toLong() == w->toLong();
    if (k == Kind::Double || k == Kind::Long) return field.toDouble() == w->toDouble();
    return field == *w;
  }

  // A start below 0 scans from the first row. With no match, `pos` and `gap` stay as they were and
  // only `noMatch` is set.
  void findFrom(int start, const QString& column, const vb::Value& value) {
    if (tableType) notSupported();
    const int c = columnOrRaise(column);
    cancelEdit();
    const Kind kind = columns[static_cast<std::size_t>(c)].kind;
    for (int i = std::max(start, 0); i < count(); ++i) {
      if (matches(rows[static_cast<std::size_t>(i)].values[static_cast<std::size_t>(c)], value, kind)) {
        pos = i;
        gap = false;
        noMatch = false;
        return;
      }
    }
    noMatch = true;
  }

  // A table set's moves read the row they reach from the file.
  void moveTableToEnd(bool last) {
    // This check comes first, so a closed database raises before the pending edit is dropped.
    db();
    cancelEdit();
    if (!standOn(readEnd(last))) vb::raiseNoCurrentRecord();
  }
  void moveTableOn(bool forward) {
    db();
    cancelEdit();
    const Place behind = forward ? Place::After : Place::Before;
    // A forward move from After or Empty raises, as does a backward move from Before or Empty. A
    // forward move from Before reads the first row; one from On or Gap reads the next key after
    // `placeKey`. Running out sets After, or Before when moving back.
    if (place == Place::Empty || place == behind) vb::raiseNoCurrentRecord();
    if (place == (forward ? Place::Before : Place::After))
      standOn(readEnd(!forward));
    else
      standOn(readBeyond(forward ? QStringLiteral(">") : QStringLiteral("<"), placeKey), behind);
  }
};

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

// `closed_` tells a closed set, which raises ObjectInvalid, from one that was never set.
Recordset::State& Recordset::state() const {
  if (!s_) {
    if (closed_) vb::raiseObjectInvalid();
    detail::notSet();
  }
  return *s_;
}

// requireKey refuses a table without a key before any row is read.
Recordset Recordset::openTable(const Database& db, const QString& table) {
  const TableInfo t = tableInfo(db, table);
  t.requireKey();
  Recordset rs;
  rs.s_ = std::make_unique<State>();
  State& s = *rs.s_;
  s.conn = db.connection();
  s.tableType = true;
  s.table = t.name;
  s.tableKey = t.key;
  auto first = s.readEnd(false);  // gives the columns, which adopt needs
  s.adopt(t);
  // Every later read goes by the key column; a table whose columns the set cannot take is refused.
  if (s.keyIndex < 0) vb::raise(vb::err::Sql, QStringLiteral("The table '%1' cannot be opened as a table set.").arg(t.name));
  s.standOn(std::move(first));
  return rs;
}

Recordset Recordset::open(const Database& db, const QString& sql, const Params& params,
                          const Kinds& kinds) {
  Recordset rs;
  rs.s_ = std::make_unique<State>();
  rs.s_->conn = db.connection();
  rs.s_->sql = sql;
  rs.s_->params = params;
  rs.s_->kinds = kinds;
  rs.s_->read();
  return rs;
}

bool Recordset::isOpen() const { return s_ != nullptr; }

// state() is called first, so closing an already closed set raises.
void Recordset::Close() {
  state();
  s_.reset();
  closed_ = true;
}

bool Recordset::Updatable() const { return !state().table.isEmpty(); }

QString Recordset::Index() const { return state().index; }

void Recordset::setIndex(const QString& name) {
  State& s = state();
  if (!s.tableType) notSupported();
  // PrimaryKey, in any case, is the only index name accepted.
  if (name.compare(QLatin1String("PrimaryKey"), Qt::CaseInsensitive) != 0)
    vb::raise(err::NotAnIndex, QStringLiteral("'%1' is not an index in this table.").arg(name));
  s.index = QStringLiteral("PrimaryKey");
}

void Recordset::Seek(const QString& comparison, const vb::Value& key) {
  State& s = state();
  if (!s.tableType) notSupported();
  if (s.index.isEmpty())
    vb::raise(err::NoCurrentIndex, QStringLiteral("Operation invalid without a current index."));
  const QString op = comparison.trimmed();
  static const QStringList comparisons{QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"),
                                       QStringLiteral("<="), QStringLiteral("<")};
  // Anything else, after trimming, raises invalid procedure call before the file is touched.
  if (!comparisons.contains(op)) vb::raiseInvalidProcedureCall();
  s.db();
  s.cancelEdit();
  std::optional<vb::Value> k;
  try {
    // The key is converted into the key column's kind. A refusal raises a criteria mismatch; an
    // empty or Null result sets NoMatch without a query.
    k = toColumn(s.writeKinds[static_cast<std::size_t>(s.keyIndex)], key,
                 s.columns[static_cast<std::size_t>(s.keyIndex)].name);
  } catch (const vb::Error&) {
    criteriaMismatch();
  }
  if (!k || k->isNull()) {
    s.noMatch = true;
    return;
  }
  // Not found: the current row stays.
  auto found = s.readBeyond(op, *k);
  s.noMatch = !found;
  if (found) s.standOn(std::move(found));
}

bool Recordset::NoMatch() const { return state().noMatch; }

void Recordset::MoveFirst() {
  State& s = state();
  if (s.tableType) return s.moveTableToEnd(false);
  s.cancelEdit();
  if (s.rows.empty()) vb::raiseNoCurrentRecord();
  s.pos = 0;
  s.gap = false;
}

void Recordset::MoveLast() {
  State& s = state();
  if (s.tableType) return s.moveTableToEnd(true);
  s.cancelEdit();
  if (s.rows.empty()) vb::raiseNoCurrentRecord();
  s.pos = s.count() - 1;
  s.gap = false;
}

void Recordset::MoveNext() {
  State& s = state();
  if (s.tableType) return s.moveTableOn(true);
  s.cancelEdit();
  // Example: rows A B C with B current and deleted leave A C, `pos` 1 and a gap. MoveNext then
  // makes C current without changing `pos`, and MovePrevious moves back to A at 0.
  if (s.gap) {  // the row after the deleted one already stands at its place
    s.gap = false;
    return;
  }
  // Moving past the last row leaves `pos` at count(), which reads as EOF.
  if (isEOF()) vb::raiseNoCurrentRecord();
  ++s.pos;
}

void Recordset::MovePrevious() {
  State& s = state();
  if (s.tableType) return s.moveTableOn(false);
  s.cancelEdit();
  if (s.gap) {
    s.gap = false;
    --s.pos;
    return;
  }
  if (isBOF()) vb::raiseNoCurrentRecord();
  --s.pos;
}

bool Recordset::isBOF() const {
  const State& s = state();
  if (s.tableType) return s.place == Place::Empty || s.place == Place::Before;
  // A gap is neither BOF nor EOF unless the set has no rows at all.
  return s.rows.empty() || (!s.gap && s.pos < 0);
}

bool Recordset::isEOF() const {
  const State& s = state();
  if (s.tableType) return s.place == Place::Empty || s.place == Place::After;
  return s.rows.empty() || (!s.gap && s.pos >= s.count());
}

int Recordset::RecordCount() const {
  const State& s = state();
  if (!s.tableType) return s.count();
  // Counts the rows committed at the call rather than any rows held.
  return static_cast<int>(
      detail::run(*s.conn, QStringLiteral("SELECT COUNT(*) FROM %1").arg(quoteName(s.table)), {}, {})
          .rows[0][0]
          .toLong());
}

void Recordset::FindFirst(const QString& column, const vb::Value& value) {
  state().findFrom(0, column, value);
}

void Recordset::FindNext(const QString& column, const vb::Value& value) {
  State& s = state();
  // In a gap, `pos` is already the row after the deleted one, so the search starts there.
  s.findFrom(s.gap ? s.pos : s.pos + 1, column, value);
}

// AddNew needs no current row; any earlier assignments are discarded.
void Recordset::AddNew() {
  State& s = state();
  s.requireUpdatable();
  s.db();
  s.buffer.clear();
  s.editMode = EditAdd;
}

void Recordset::Edit() {
  State& s = state();
  s.requireUpdatable();
  s.db();
  // Called only for its check: Edit with no current row raises.
  s.current();
  s.buffer.clear();
  s.editMode = EditInProgress;
}

void Recordset::CancelUpdate() {
  State& s = state();
  if (s.editMode == EditNone) vb::raiseUpdateWithoutEdit();
  s.cancelEdit();
}

void Recordset::Update() {
  State& s = state();
  if (s.editMode == EditNone) vb::raiseUpdateWithoutEdit();
  s.db();
  QStringList names;
  Params values;
  // Only the columns assigned since Edit or AddNew are written.
  for (const auto& [i, v] : s.buffer) {
    names << quoteName(s.columns[static_cast<std::size_t>(i)].origin);
    values.push_back(v);
  }
  if (s.editMode == EditAdd) {
    QString sql = QStringLiteral("INSERT INTO %1").arg(quoteName(s.table));
    // Nothing assigned still adds a row, filled with the table's defaults.
    if (names.isEmpty()) {
      sql += QStringLiteral(" DEFAULT VALUES");
    } else {
      QStringList marks;
      for (qsizetype i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
      sql += QStringLiteral(" (%1) VALUES (%2)").arg(names.join(QStringLiteral(", ")),
                                                     marks.join(QStringLiteral(", ")));
    }
    detail::exec(*s.conn, sql, values);
    // The new row is read back by rowid, so it shows the values the table gave it, including its
    // key.
    const qint64 rowid = sqlite3_last_insert_rowid(s.db());
    s.cancelEdit();
    auto row = s.fetch(QStringLiteral("rowid"), vb::Value(rowid));
    if (!row) vb::raiseNoCurrentRecord();
    if (s.tableType) {  // the row takes its place in key order; the current row stays
      s.lastModified = s.bookmarkOf(*row);
      return;
    }
    s.rows.push_back(s.makeRow(std::move(*row)));
    s.lastModified = s.bookmarkOf(s.rows.back().values, s.rows.back().serial);
    return;
  }
  // The WHERE uses the old key so that assigning a new key still finds the row; the row is then
  // read back by the new key.
  Values& cur = s.current();
  const vb::Value oldKey = cur[static_cast<std::size_t>(s.keyIndex)];
  vb::Value newKey = oldKey;
  if (auto k = s.buffer.find(s.keyIndex); k != s.buffer.end()) newKey = k->second;
  if (!names.isEmpty()) {
    QStringList sets;
    for (const QString& n : names) sets << n + QStringLiteral(" = ?");
    values.push_back(oldKey);
    const int changed = detail::exec(*s.conn,
                                     QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                         .arg(quoteName(s.table), sets.join(QStringLiteral(", ")),
                                              quoteName(s.keyColumn())),
                                     values);
    // No row changed means another write removed the row; the edit ends before the error is
    // raised.
    if (changed == 0) {
      s.cancelEdit();
      vb::raise(err::RecordDeleted, QStringLiteral("Record is deleted."));
    }
  }
  s.cancelEdit();
  // If the read-back finds nothing, the current row keeps its old values.
  if (auto row = s.fetch(quoteName(s.keyColumn()), newKey)) cur = std::move(*row);
  // Later table moves go on from the key the row holds now.
  if (s.tableType) s.placeKey = cur[static_cast<std::size_t>(s.keyIndex)];
  s.lastModified = s.currentBookmark();
}

void Recordset::Delete() {
  State& s = state();
  s.requireUpdatable();
  s.db();
  // current() raises with no current row before anything is deleted.
  const vb::Value key = s.current()[static_cast<std::size_t>(s.keyIndex)];
  s.cancelEdit();
  detail::exec(*s.conn,
               QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoteName(s.table), quoteName(s.keyColumn())),
               {key});
  if (s.tableType) {  // the next move goes on from the deleted row's key
    s.row.clear();
    s.place = Place::Gap;
    return;
  }
  // Erasing shifts the next row into `pos`, which the gap flag then marks as not current.
  s.rows.erase(s.rows.begin() + s.pos);
  s.gap = true;
}

int Recordset::EditMode() const { return state().editMode; }

void Recordset::Requery() {
  State& s = state();
  s.db();
  s.noMatch = false;
  s.read();
}

Recordset::Bookmark Recordset::LastModified() const { return state().lastModified; }

Recordset::Bookmark Recordset::bookmark() const { return state().currentBookmark(); }

void Recordset::setBookmark(const Bookmark& b) {
  State& s = state();
  if (s.tableType) {
    // Only a positive key can name a row of a table set, so serial bookmarks and zero are refused.
    // A valid bookmark is read again from the file.
    auto row = b.valid && b.id > 0 ? s.fetch(quoteName(s.keyColumn()), vb::Value(b.id)) : std::nullopt;
    if (!row) vb::raise(err::NotValidBookmark, QStringLiteral("Not a valid bookmark."));
    s.cancelEdit();
    s.standOn(std::move(row));
    return;
  }
  const int i = s.find(b);
  if (i < 0) vb::raise(err::NotValidBookmark, QStringLiteral("Not a valid bookmark."));
  s.cancelEdit();
  s.pos = i;
  s.gap = false;
}

vb::Value Recordset::Fields(const QString& name) const { return Fields(state().columnOrRaise(name)); }

vb::Value Recordset::Fields(int index) const {
  State& s = state();
  if (index < 0 || index >= static_cast<int>(s.columns.size())) vb::raiseItemNotFound();
  // While editing, an assigned value reads back as converted. An unassigned field reads Null
  // during AddNew and the current row's value during Edit.
  if (s.editMode != EditNone) {
    if (auto it = s.buffer.find(index); it != s.buffer.end()) return it->second;
    if (s.editMode == EditAdd) return vb::Value::Null();
  }
  return s.current()[static_cast<std::size_t>(index)];
}

void Recordset::setField(const QString& name, const vb::Value& value) {
  State& s = state();
  const int i = s.columnOrRaise(name);
  if (s.editMode == EditNone) vb::raiseUpdateWithoutEdit();
  // Conversion happens here, so a refusal raises and leaves the buffer unchanged. An empty result
  // removes any earlier assignment of that column.
  const auto v = toColumn(s.writeKinds[static_cast<std::size_t>(i)], value,
                          s.columns[static_cast<std::size_t>(i)].name);
  if (v) s.buffer[i] = *v;
  else s.buffer.erase(i);
}

int Recordset::FieldCount() const { return static_cast<int>(state().columns.size()); }

QString Recordset::FieldName(int index) const {
  const State& s = state();
  // Names come from the set's columns, which for a table set are the table's own.
  if (index < 0 || index >= static_cast<int>(s.columns.size())) vb::raiseItemNotFound();
  return s.columns[static_cast<std::size_t>(index)].name;
}

}  // namespace store
