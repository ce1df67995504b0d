#pragma once
// A record set in the manner the windows use them: current record, moves, finds, seeks by key,
// editing field by field. No set holds a statement between calls.
//
// A query set (open) reads its rows when it opens and on Requery; writes of other connections
// are seen after Requery. A table set (openTable) holds only its current row: opening reads
// the first row, each move reads the row it reaches in key order, Seek is a fresh query by key
// and RecordCount counts, so all of them see the rows committed at the call. Finds are for
// query sets (a table set raises 3251, as Seek and Index raise on a query set).
//
// Update writes at once, by key, only the fields assigned since Edit/AddNew (each converted
// into its column's kind, store/Convert.h). An added row joins the end of a query set; in a
// table set it takes its place in key order. Either way the current row stays.
//
// A set is updatable when every column comes straight from one table and that table's key is
// among them; a set over a join, a view or computed columns is read-only.
//
// The set shares the connection of the Database it was opened on: when that handle is released
// (a later opening replaces it) the set goes on working. When the database is closed, the
// current row still reads; a query set still moves through the rows it holds, while every move
// of a table set, RecordCount of a table set, and every write, seek and requery raise 3420.
#include "store/Database.h"

#include <memory>

namespace store {

class Recordset {
 public:
  // Where a row is: its key in an updatable set (it stays valid across Requery), else its
  // place in the rows read (until the next Requery).
  struct Bookmark {
    qint64 id = 0;
    bool valid = false;
    bool operator==(const Bookmark&) const = default;
  };
  enum { EditNone = 0, EditInProgress = 1, EditAdd = 2 };

  Recordset();  // not set: every use raises err::ObjectNotSet
  ~Recordset();
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;

  // The table in key order, its first row current; searchable with Seek once Index is
  // "PrimaryKey".
  static Recordset openTable(const Database& db, const QString& table);
  // The rows of a query; `kinds` declares result column kinds by name (computed columns).
  static Recordset open(const Database& db, const QString& sql, const Params& params = {},
                        const Kinds& kinds = {});

  bool isOpen() const;
  void Close();  // later use raises err::ObjectInvalid
  bool Updatable() const;

  // Table sets only.
  QString Index() const;
  void setIndex(const QString& name);
  // comparison: "=", ">=", ">", "<=", "<". The row found becomes current; NoMatch tells.
  void Seek(const QString& comparison, const vb::Value& key);
  bool NoMatch() const;

  void MoveFirst();
  void MovePrevious();
  void MoveNext();
  void MoveLast();
  bool isBOF() const;  // BOF: before the first row (or no rows)
  bool isEOF() const;  // EOF: after the last row (or no rows)
  int RecordCount() const;

  // The first (next) row whose column equals the value (text without regard to case; the value
  // is converted into the column's kind first). Not found: NoMatch, the current row stays.
  void FindFirst(const QString& column, const vb::Value& value);
  void FindNext(const QString& column, const vb::Value& value);

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();  // the set then has no current record until the next move
  int EditMode() const;
  void Requery();

  Bookmark LastModified() const;  // the last row added or changed through this set
  Bookmark bookmark() const;      // of the current row
  void setBookmark(const Bookmark& b);

  // Fields by name (case-insensitive, "[...]" allowed) or by place. Reading with no current
  // record raises 3021 "No current record."; during AddNew an unassigned field reads Null.
  vb::Value Fields(const QString& name) const;
  vb::Value Fields(int index) const;
  // After Edit or AddNew. The value is converted into the column's kind now: a refusal raises
  // "Data type mismatch: ..." and nothing is assigned; an empty box assigns nothing.
  void setField(const QString& name, const vb::Value& value);
  int FieldCount() const;
  QString FieldName(int index) const;

 private:
  struct State;
  State& state() const;
  std::unique_ptr<State> s_;
  bool closed_ = false;
};

}  // namespace store
