#include "store/Backup.h"

#include "platform/ReplaceFile.h"
#include "platform/Temporaries.h"
#include "platform/VbError.h"
#include "store/Connection.h"
#include "store/TableWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>

namespace store {
namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

[[noreturn]] void backupFailed(const QString& target, const QString& why) {
  vb::raise(err::BackupFailed,
            QStringLiteral("The backup '%1' could not be written. %2").arg(target, why));
}

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)) + QLatin1Char('.'); }

// Removes the temporary copy and anything SQLite made beside it, unless it was renamed into place.
struct TemporaryCopy {
  QString path;
  bool kept = false;
  ~TemporaryCopy() {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
    if (!kept) QFile::remove(path);
  }
};

Database openRaw(const QString& path, int flags) { return Database(detail::connectRaw(path, flags)); }

// A file checked as Database::open checks it, quick_check included whatever this run checked
// before, on a read-only connection: checking a backup writes nothing to it (no WAL switch, no
// -wal/-shm), and a read-only backup is still sound.
Database openVerified(const QString& path, const SchemaCheck& check) {
  return Database(detail::openChecked(path, check, SQLITE_OPEN_READONLY, detail::QuickCheck::Always));
}

// The live file is another one after a restore: the next open checks it whole.
struct ForgetCheck {
  QString path;
  ~ForgetCheck() { forgetFileCheck(path); }
};

// Copies every page of `from` into `to` in one write transaction on `to`; a failure raises
// err::RestoreFailed naming the live file.
void copyPages(const Database& from, const Database& to, const QString& live) {
  sqlite3* target = to.handle();
  sqlite3_backup* b = sqlite3_backup_init(target, "main", from.handle(), "main");
  if (!b)
    vb::raise(err::RestoreFailed, QStringLiteral("The database '%1' could not be restored. %2.")
                                      .arg(live, QString::fromUtf8(sqlite3_errmsg(target))));
  const int step = sqlite3_backup_step(b, -1);
  const int finish = sqlite3_backup_finish(b);
  if (step != SQLITE_DONE || finish != SQLITE_OK)
    vb::raise(err::RestoreFailed,
              QStringLiteral("The database '%1' could not be restored. %2.")
                  .arg(live, QString::fromUtf8(sqlite3_errstr(step != SQLITE_DONE ? step : finish))));
}

// The backup as this layout has it. One of an older layout is copied into memory and brought up
// to date there, so that the live file goes from its own contents to the backup's brought up to
// date in one write, and the backup itself stays as it is.
Database upToDate(const Database& backup, const QString& live) {
  if (backup.scalar(QStringLiteral("PRAGMA user_version")).toLong() >= schema::UserVersion) return backup;
  Database copy = openRaw(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // A database in memory takes pages of its own size only.
  copy.execute(QStringLiteral("PRAGMA page_size = %1")
                   .arg(backup.scalar(QStringLiteral("PRAGMA page_size")).toLong()));
  copyPages(backup, copy, live);
  schema::bringUpToDate(copy);
  return copy;
}

}  // namespace

bool backupExists(const QString& backupPath) { return QFileInfo(backupPath).isFile(); }

void backupDatabase(const QString& livePath, const QString& backupPath, const SchemaCheck& check) {
  const QFileInfo targetInfo(backupPath);
  const QString target = targetInfo.absoluteFilePath();
  // The live file's own failure, as the program reports it; its quick_check only when this run
  // has not checked it as it stands.
  Database live = Database::open(livePath, check);

  QString temp;
  {
    // Next to the target, so the rename below replaces the old backup in one step; its name
    // marks it as the backup's temporary for whoever finds it after a killed run.
    QTemporaryFile t(platform::temporaryTemplate(target));
    t.setAutoRemove(false);
    if (!t.open()) backupFailed(target, t.errorString() + QLatin1Char('.'));
    temp = t.fileName();
  }
  TemporaryCopy copy{temp};
  QFile::setPermissions(temp, OwnerOnly);

  try {
    // SQLite writes a consistent snapshot, WAL contents included, whatever the other
    // connections are doing.
    live.execute(QStringLiteral("VACUUM INTO ?"), {vb::Value(temp)});
    live.close();
    openVerified(temp, check).close();  // the copy's one quick_check
  } catch (const vb::Error& e) {
    backupFailed(target, e.Description());
  }
  if (!platform::syncToDisk(temp)) backupFailed(target, systemError());
  if (QFileInfo(target).isDir())
    backupFailed(target, QStringLiteral("A folder stands at its name."));
  if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0)
    backupFailed(target, systemError());
  copy.kept = true;
  QFile::setPermissions(target, OwnerOnly);
  platform::syncToDisk(targetInfo.absolutePath());  // the rename itself; the data is already safe
}

void restoreDatabase(const QString& backupPath, const QString& livePath, const SchemaCheck& check) {
  const QString source = QFileInfo(backupPath).absoluteFilePath();
  if (!backupExists(source))
    vb::raise(err::NoBackup, QStringLiteral("There is no backup file '%1'.").arg(source));
  // Refuses a garbage, empty, truncated or foreign backup before the live file is touched.
  Database backup = openVerified(source, check);
  const QString live = QFileInfo(livePath).absoluteFilePath();
  Database restored = upToDate(backup, live);

  const bool existed = QFileInfo::exists(live);
  const ForgetCheck forget{live};
  // Not Database::open: a damaged live file is just what a restore is for.
  Database target = openRaw(live, SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE));
  if (!existed) QFile::setPermissions(live, OwnerOnly);
  detail::countWriteToEveryTable();  // the copy is of pages: no row write shows it
  copyPages(restored, target, live);
  target.close();
  restored.close();
  backup.close();
}

IntegrityReport checkIntegrity(const Database& db) {
  IntegrityReport report;
  try {
    const Result r = db.query(QStringLiteral("PRAGMA integrity_check"));
    for (const auto& row : r.rows) {
      const QString text = row.empty() ? QString() : row[0].toText();
      if (text == QLatin1String("ok")) continue;
      report.messages << text;
    }
  } catch (const vb::Error& e) {
    if (e.Number() != vb::err::Sql) throw;  // not open, closed: not a finding about the file
    report.messages << e.Description();    // a file that cannot even be checked is not sound
  }
  report.problems = static_cast<int>(report.messages.size());
  return report;
}

IntegrityReport checkIntegrity(const QString& path) {
  const QString full = QFileInfo(path).absoluteFilePath();
  if (!QFileInfo(full).isFile())
    vb::raise(vb::err::DatabaseOpen, QStringLiteral("Could not find file '%1'.").arg(full));
  IntegrityReport report;
  try {
    Database db = openRaw(full, SQLITE_OPEN_READONLY);
    report = checkIntegrity(db);
    db.close();
  } catch (const vb::Error& e) {
    if (e.Number() != err::NotADatabase) throw;
    report.messages = QStringList{e.Description()};
    report.problems = 1;
  }
  return report;
}

QString repairReport(int problems) {
  if (problems <= 0)
    return QStringLiteral("Num: M3 0") + QLatin1Char('\n') +
           QStringLiteral("No errors was detected to be repaired.");
  const QString found = problems == 1
      ? QStringLiteral("1 error was detected in the database. It cannot be repaired:")
      : QStringLiteral("%1 errors were detected in the database. They cannot be repaired:").arg(problems);
  return QStringLiteral("Num: M3 %1").arg(problems) + QLatin1Char('\n') + found +
         QStringLiteral(" please restore the database from the backup (Restore Database).");
}

}  // namespace store
