#pragma once
// A table's columns as the file declares them, and writes of named fields into one row,
// each value converted into its column's kind first (store/Convert.h).
#include "store/Database.h"

namespace store {

struct TableColumn {
  QString name;
  QString declType;
  Kind kind = Kind::Auto;
  bool primaryKey = false;
};

struct TableInfo {
  QString name;                      // as the file spells it
  std::vector<TableColumn> columns;  // in the table's order
  QString key;                       // the one-column primary key; empty when there is none
  int column(const QString& name) const;  // case-insensitive; -1 when there is none
  void requireKey() const;                 // raises vb::err::Sql when there is no key
};

// Raises vb::err::Sql when there is no such table (a view is not a table).
TableInfo tableInfo(const Database& db, const QString& table);

// Fields by column name. A value that converts to "nothing" (an empty box on a non-text
// column) is left out, so the column keeps its default (or its value, on an update).
using FieldValues = std::vector<std::pair<QString, vb::Value>>;

// Inserts one row; gives its rowid (the key of a table keyed INTEGER PRIMARY KEY).
qint64 insertRow(const Database& db, const QString& table, const FieldValues& fields);
// The same, for a caller that has already read the table (saves reading it again).
qint64 insertRow(const Database& db, const TableInfo& table, const FieldValues& fields);
// Inserts many rows of the same columns in one transaction, through one prepared statement
// (for loading data in bulk). Each value is converted as insertRow converts it; an empty box
// value is written as Null here, since the statement names every column. Gives the rows written.
int insertRows(const Database& db, const QString& table, const QStringList& columns,
               const std::vector<std::vector<vb::Value>>& rows);
// What a write by key did: a key no row holds writes nothing.
enum class Write { Done, NoSuchRow };
inline Write written(int rows) { return rows > 0 ? Write::Done : Write::NoSuchRow; }

// Writes the given fields of the row with that key; gives the number of rows changed (0 or 1).
int updateRow(const Database& db, const QString& table, const vb::Value& key,
              const FieldValues& fields);
int updateRow(const Database& db, const TableInfo& table, const vb::Value& key,
              const FieldValues& fields);
// The same, naming the row by its rowid, so it needs no key column.
int updateRowByRowid(const Database& db, const TableInfo& table, qint64 rowid,
                     const FieldValues& fields);

}  // namespace store
