#pragma once
// What a file must carry to be this program's database, and how a file of an older layout is
// brought up to this one.
#include <QStringList>
#include <QtGlobal>

namespace store {
class Database;
}

namespace store::schema {

// PRAGMA application_id of every database file of this program (store/schema/db2.sql).
constexpr qint32 ApplicationId = 1516589908;
// PRAGMA user_version of the file layout this program reads and writes (store/schema/db2.sql).
constexpr int UserVersion = 2;
// The oldest layout an open brings up to UserVersion. The layouts from it on have the same
// tables and differ only in their views and the triggers written through them, which hold no
// rows of their own.
constexpr int OldestVersion = 1;

// The tables the program's windows read and write; a file without one of them is not opened.
const QStringList& requiredTables();

// store/schema/db2.sql as the build found it.
extern const char* const fileText;

// The statements of store/schema/db2.sql that make the views and the triggers on views, in the
// order the file makes them.
QStringList viewStatements();

// Brings the file of an older layout open on `db` up to UserVersion in one transaction: drops
// the views it holds that this layout or an earlier one makes (a view's triggers go with it),
// makes this layout's views and their triggers, then sets user_version. Any other view, and every
// table, index and row, is left untouched. Does nothing to a file of this layout. A failure
// raises and leaves the file as it was.
void bringUpToDate(const Database& db);

}  // namespace store::schema
