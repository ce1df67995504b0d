#pragma once
// Keys: the key a window takes from a box or a list column, and keys drawn as "largest plus 1".
#include "store/Table.h"

namespace store {

// The order id as a box or label shows it: digits (blanks around them allowed) give the key
// as a number; "(Null)" gives Null, which matches no row; anything else raises 3075, as a
// malformed number in a query would.
vb::Value keyParam(const QString& boxText);
// The same, where a box may hold anything (an empty box, a typed name): what keyParam refuses
// gives Null, which matches no row.
vb::Value keyOrNull(const QString& boxText);
// A list row's hidden key column, or a box filled from one: its number, 0 (no row's key) for
// anything else.
vb::Value keyOrZero(const QString& columnText);

// One more than the largest key the table ever had, counting rows since deleted (SQLite's
// AUTOINCREMENT record), so a key once used never comes back; 1 for a table never used.
qint64 nextKey(const Database& db, const QString& table, const QString& keyColumn);
qint64 nextKey(const Database& db, const TableInfo& table, const QString& keyColumn);

// Inserts a row under the next key, drawn and used in one transaction; gives the key.
qint64 insertWithNextKey(const Database& db, const QString& table, const QString& keyColumn,
                         const FieldValues& fields);
// The same, for a caller that has already read the table.
qint64 insertWithNextKey(const Database& db, const TableInfo& table, const QString& keyColumn,
                         const FieldValues& fields);

}  // namespace store
