#pragma once
// File-level upkeep of the database: the backup copy, putting it back, and the integrity check.
//
// A backup is never a plain file copy: a copy of an open SQLite file can catch it half written
// (and misses what still sits in the WAL journal). It is made by SQLite itself into a temporary
// file next to the backup, checked, flushed to disk and only then renamed over the old backup,
// so a failed backup leaves the previous one as it was. A restore checks the backup the way the
// program checks its own database before anything changes, then copies it into the live file
// through SQLite's backup call, which every connection open on the live file sees at once.
#include "store/Database.h"

#include <QString>
#include <QStringList>

namespace store {

// Whether a backup file stands at the path (a folder there is no backup).
bool backupExists(const QString& backupPath);

// Writes a checked copy of the live database to backupPath (owner-only, 0600), replacing an
// earlier backup. Works while other connections are open on the live file. On failure raises
// vb::Error (err::BackupFailed, or the live file's open failure) and leaves whatever stood at
// backupPath untouched; no temporary file remains either way. The temporary is named by
// platform::temporaryTemplate(backupPath), so platform::removeTemporaries finds one that a killed
// run left. The copy gets one quick_check; the live file only when this run has not checked it.
void backupDatabase(const QString& livePath, const QString& backupPath,
                    const SchemaCheck& check = SchemaCheck());

// Replaces the contents of the live database by the backup's; a backup of an older layout is
// brought up to this one on the way (schema::bringUpToDate), and is itself left as it is. A
// missing backup raises
// err::NoBackup; a backup that is not a sound database of this program raises err::NotADatabase
// (3049) and the live file is not touched; a failure while copying raises err::RestoreFailed.
// Connections open on the live file see the restored data on their next read.
void restoreDatabase(const QString& backupPath, const QString& livePath,
                     const SchemaCheck& check = SchemaCheck());

// The outcome of PRAGMA integrity_check: the number of problems (0 when the file is sound) and
// SQLite's text for each (at most 100 are listed).
struct IntegrityReport {
  int problems = 0;
  QStringList messages;
};

// Checks the database of an open connection; nothing is changed.
IntegrityReport checkIntegrity(const Database& db);
// Checks the file at the path, opened read-only without the open checks (a damaged file is to
// be counted, not refused). A missing file raises 3024; a file SQLite cannot read as a database
// counts as one problem.
IntegrityReport checkIntegrity(const QString& path);

// The message the repair command shows for that many problems.
QString repairReport(int problems);

}  // namespace store
