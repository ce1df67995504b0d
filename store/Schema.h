#pragma once
// What a file must carry to be this program's database.
#include <QStringList>
#include <QtGlobal>

namespace store::schema {

// PRAGMA application_id of every database file of this program (store/schema/db2.sql).
constexpr qint32 ApplicationId = 1516589908;
// PRAGMA user_version of the file layout this program reads and writes.
constexpr int UserVersion = 1;

// The tables the program's windows read and write; a file without one of them is not opened.
const QStringList& requiredTables();

}  // namespace store::schema
