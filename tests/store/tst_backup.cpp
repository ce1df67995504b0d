// Backup, restore and the integrity check of the database file.
#include "StoreFixture.h"
#include "platform/Temporaries.h"
#include "platform/VbError.h"
#include "store/Backup.h"
#include "store/Recordset.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <functional>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using storetest::Fixture;
using storetest::rawExec;

namespace {

// The customers of the Orders table in key order, read through a fresh connection.
QStringList customers(const QString& path) {
  // Each call opens a new connection, so the names reflect what the file at that path holds
  // together with any -wal beside it, not what another open connection has in hand; a byte copy
  // made without its -wal therefore shows only the three fixture rows.
  const store::Database db = store::Database::open(path, storetest::fixtureCheck());
  QStringList names;
  for (const auto& row : db.query(QStringLiteral("SELECT Customer FROM Orders ORDER BY OrderID")).rows)
    names << row[0].toText();
  return names;
}

// Files of the folder other than the live database and its WAL files.
QStringList strayFiles(const QDir& dir, const QString& expected) {
  QStringList extra;
  // Folders are listed too, so a directory left at a temporary name counts as stray. The live
  // file's -wal and -shm are allowed, and so is the expected name, which in the "folder" case of
  // failedBackupLeavesNoBackup is the directory made on purpose.
  for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    if (name == QLatin1String("db2.mdb") || name == QLatin1String("db2.mdb-wal") ||
        name == QLatin1String("db2.mdb-shm") || name == expected)
      continue;
    extra << name;
  }
  return extra;
}

// The names of the files made in the folder while the step runs; nothing when the folder cannot
// be watched.
std::optional<QStringList> filesMadeDuring(const QString& dir, const std::function<void()>& step) {
  // IN_NONBLOCK makes read return at once when no event is queued, so the loop below ends once the
  // events queued during step are drained instead of waiting for more.
  const int fd = ::inotify_init1(IN_NONBLOCK);
  // The watch is added before step runs, so every creation during it is queued. IN_MOVED_TO also
  // reports a file renamed into the folder, under its new name, next to the IN_CREATE of the name
  // it was written under.
  if (fd < 0 || ::inotify_add_watch(fd, QFile::encodeName(dir).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
    if (fd >= 0) ::close(fd);
    // Returning nothing lets the caller skip the test rather than fail it on a system where the
    // folder cannot be watched.
    return std::nullopt;
  }
  step();
  QStringList names;
  // The buffer is aligned for inotify_event because its records are read in place through the cast
  // below.
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    // Each record is a fixed inotify_event header followed by len bytes of name, so the next one
    // starts sizeof(inotify_event) + len further on. A record with len 0 concerns the watched
    // folder itself and has no name to collect.
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0) names << QFile::decodeName(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  ::close(fd);
  return names;
}

}  // namespace

class TestBackup : public QObject {
  Q_OBJECT

 private slots:
  void backupHoldsCommittedRowsWhileTheFileIsOpen() {
    Fixture fx;
    const store::Database db = fx.open();
    // The recordset stays open across the backup and is requeried at the end, to show the
    // program's own connection is left working.
    store::Recordset held = store::Recordset::openTable(db, QStringLiteral("Orders"));
    db.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dent')"));
    // The new row sits in the WAL journal: a plain copy of the file does not have it.
    const QString plain = fx.dir.filePath(QStringLiteral("plain.mdb"));
    QVERIFY(QFile::copy(fx.path, plain));
    QCOMPARE(customers(plain).size(), 3);
    QFile::remove(plain);

    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());

    QCOMPARE(customers(backup), (QStringList{"Acme", "Bolt", "Cog", "Dent"}));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(backup).constData(), &st), 0);
    // Only the permission bits are kept, and they must be exactly owner read and write.
    QCOMPARE(st.st_mode & 07777, 0600u);
    QCOMPARE(strayFiles(fx.dir.path(), QStringLiteral("db2BACKUP.mdb")), QStringList());
    // The program's own connection goes on working.
    held.Requery();
    // The three fixture rows plus 'Dent' make 4.
    QCOMPARE(held.RecordCount(), 4);
  }

  void backupOfAFileOpenedBeforeChecksOnlyTheCopy() {
    Fixture fx;
    const store::Database db = fx.open();
    // quickCheckRuns is a running count, so the difference taken after one backupDatabase call is
    // the number of quick checks that call made.
    const int start = store::quickCheckRuns();
    store::backupDatabase(fx.path, fx.dir.filePath(QStringLiteral("db2BACKUP.mdb")), storetest::fixtureCheck());
    QCOMPARE(store::quickCheckRuns() - start, 1);
  }

  void backupTemporariesCarryTheMarker() {
    Fixture fx;
    // The file is opened and closed once first, so the files the program's open makes beside the
    // live file are there before the watch starts.
    fx.open().close();
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    const auto made = filesMadeDuring(fx.dir.path(), [&] {
      store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    });
    if (!made) QSKIP("The folder cannot be watched for new files here.");
    QStringList unmarked;
    int temporaries = 0;
    // The backup's temporaries are counted; the backup itself and names starting with db2.mdb (the
    // live file and the files beside it) are allowed; any other new name lacks the temporary
    // marker.
    for (const QString& name : *made) {
      if (platform::isTemporaryOf(name, QStringLiteral("db2BACKUP.mdb")))
        ++temporaries;
      else if (name != QLatin1String("db2BACKUP.mdb") && !name.startsWith(QLatin1String("db2.mdb")))
        unmarked << name;
    }
    // At least one temporary must appear, so the test cannot pass just because nothing was made.
    QVERIFY(temporaries > 0);
    QCOMPARE(unmarked, QStringList());
  }

  void restoredFileIsCheckedWholeAtItsNextOpen() {
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    // Open across the restore, so the restored pages stay in the -wal and the file itself looks
    // as it was.
    const store::Database held = fx.open();
    store::restoreDatabase(backup, fx.path, storetest::fixtureCheck());
    const int start = store::quickCheckRuns();
    // This open is the first after the restore, with held still open; the count must rise by
    // exactly one quick check.
    fx.open().close();
    QCOMPARE(store::quickCheckRuns() - start, 1);
  }

  void secondBackupReplacesTheFirst() {
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    const store::Database db = fx.open();
    // After 'Acme' is deleted, the second backup to the same name must hold only 'Bolt' and 'Cog',
    // and nothing of the replaced backup may remain in the folder.
    db.execute(QStringLiteral("DELETE FROM Orders WHERE Customer = 'Acme'"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    QCOMPARE(customers(backup), (QStringList{"Bolt", "Cog"}));
    QCOMPARE(strayFiles(fx.dir.path(), QStringLiteral("db2BACKUP.mdb")), QStringList());
  }

  void failedBackupLeavesNoBackup_data() {
    // Each row gives a way to make the backup fail and the error number expected: a directory
    // already at the backup's name gives BackupFailed, a live file overwritten with 8192 'x' bytes
    // gives NotADatabase, and no live file gives DatabaseOpen.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<long>("number");
    QTest::newRow("folder at the backup's name") << "folder" << store::err::BackupFailed;
    QTest::newRow("live file damaged") << "garbage" << store::err::NotADatabase;
    QTest::newRow("no live file") << "missing" << vb::err::DatabaseOpen;
  }

  void failedBackupLeavesNoBackup() {
    QFETCH(QString, failure);
    QFETCH(long, number);
    Fixture fx;
    QDir dir(fx.dir.path());
    const QString backup = dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    if (failure == QLatin1String("folder")) QVERIFY(dir.mkdir(QStringLiteral("db2BACKUP.mdb")));
    if (failure == QLatin1String("garbage")) QVERIFY(zbtest::writeFile(fx.path, QByteArray(8192, 'x')));
    if (failure == QLatin1String("missing")) QVERIFY(QFile::remove(fx.path));

    QCOMPARE(zbtest::errorNumber([&] { store::backupDatabase(fx.path, backup, storetest::fixtureCheck()); }),
             number);
    // A directory at the backup's name is not a file, so this holds in the "folder" case as well.
    QVERIFY(!QFileInfo(backup).isFile());
    QCOMPARE(strayFiles(dir, QStringLiteral("db2BACKUP.mdb")), QStringList());
  }

  void failedBackupKeepsTheEarlierBackup() {
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    // The earlier backup's bytes are kept, so the failed second attempt can be compared with them
    // byte for byte.
    const QByteArray before = zbtest::readFile(backup);
    QVERIFY(zbtest::writeFile(fx.path, QByteArray(8192, 'x')));
    QCOMPARE(zbtest::errorNumber([&] { store::backupDatabase(fx.path, backup, storetest::fixtureCheck()); }),
             store::err::NotADatabase);
    QCOMPARE(zbtest::readFile(backup), before);
  }

  void restorePutsTheBackupInPlace_data() {
    QTest::addColumn<bool>("liveExists");
    QTest::newRow("over the live file") << true;
    QTest::newRow("onto a missing live file") << false;
  }

  void restorePutsTheBackupInPlace() {
    QFETCH(bool, liveExists);
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    if (liveExists)
      rawExec(fx.path, "DELETE FROM Orders WHERE Customer = 'Acme'");
    else
      for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(fx.path + QLatin1String(suffix));
    store::restoreDatabase(backup, fx.path, storetest::fixtureCheck());
    QCOMPARE(customers(fx.path), (QStringList{"Acme", "Bolt", "Cog"}));
    // Every owner and user read and write bit is masked out, so any bit left over is a group,
    // other or execute permission.
    if (!liveExists)  // made owner-only
      QCOMPARE(QFileInfo(fx.path).permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser),
               QFileDevice::Permissions());
  }

  void restoreIsSeenByConnectionsAlreadyOpen() {
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());

    const store::Database older = fx.open();
    // After the delete and the insert, the live file holds only 'Zed', which makes a restore that
    // did not reach this connection visible.
    older.execute(QStringLiteral("DELETE FROM Orders"));
    older.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Zed')"));
    store::Recordset rs = store::Recordset::openTable(older, QStringLiteral("Orders"));
    QCOMPARE(rs.RecordCount(), 1);

    store::restoreDatabase(backup, fx.path, storetest::fixtureCheck());

    // Requery on the same connection must see the backup's three rows, not 'Zed'.
    rs.Requery();
    QStringList seen;
    for (; !rs.isEOF(); rs.MoveNext()) seen << rs.Fields(QStringLiteral("Customer")).toText();
    QCOMPARE(seen, (QStringList{"Acme", "Bolt", "Cog"}));
    QCOMPARE(customers(fx.path), seen);
    // The restored file is written on as before.
    older.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dent')"));
    // The three restored rows plus 'Dent' make 4, so the connection's writes land in the restored
    // file.
    QCOMPARE(customers(fx.path).size(), 4);
    QVERIFY(QFileInfo(backup).isFile());
  }

  void restoreFromAReadOnlyBackupLeavesItAsItWas() {
    Fixture fx;
    // A backup in the rollback-journal mode, as a copy of a file no connection has switched.
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    // A byte copy of the fixture file is taken, and the owner is left only read permission.
    QVERIFY(QFile::copy(fx.path, backup));
    QVERIFY(QFile::setPermissions(backup, QFileDevice::ReadOwner));
    const QByteArray before = zbtest::readFile(backup);

    const store::Database db = fx.open();
    db.execute(QStringLiteral("DELETE FROM Orders WHERE Customer = 'Acme'"));
    store::restoreDatabase(backup, fx.path, storetest::fixtureCheck());

    QCOMPARE(customers(fx.path), (QStringList{"Acme", "Bolt", "Cog"}));
    // The read-only backup must keep its bytes and get no -wal or -shm beside it.
    QVERIFY(zbtest::readFile(backup) == before);
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-wal")));
    QVERIFY(!QFileInfo::exists(backup + QStringLiteral("-shm")));
  }

  void restoreRefusesAnUnsoundBackup_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("foreign") << "foreign";
  }

  void restoreRefusesAnUnsoundBackup() {
    QFETCH(QString, kind);
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    // Each INSERT copies every row with a suffix, so the 3 rows become 6 (Acme2...) and then 12
    // (Acme3, Acme23...).
    rawExec(fx.path, "INSERT INTO Orders (Customer) SELECT Customer || '2' FROM Orders;"
                     "INSERT INTO Orders (Customer) SELECT Customer || '3' FROM Orders;");
    store::backupDatabase(fx.path, backup, storetest::fixtureCheck());
    const QByteArray good = zbtest::readFile(backup);
    // The four kinds are: the same length with every byte replaced, zero length, the first half
    // only, and a sound file whose application_id is changed so that it is not of this program's
    // kind.
    if (kind == QLatin1String("garbage")) QVERIFY(zbtest::writeFile(backup, QByteArray(good.size(), '\x5a')));
    if (kind == QLatin1String("empty")) QVERIFY(zbtest::writeFile(backup, {}));
    if (kind == QLatin1String("truncated")) QVERIFY(zbtest::writeFile(backup, good.left(good.size() / 2)));
    if (kind == QLatin1String("foreign")) rawExec(backup, "PRAGMA application_id = 42;");

    const store::Database db = fx.open();
    // Leaving only order 1 gives a live state unlike the 12-row backup, so any restore that went
    // through would show in the comparison below.
    db.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID > 1"));
    const QStringList before = customers(fx.path);

    QCOMPARE(zbtest::errorNumber([&] { store::restoreDatabase(backup, fx.path, storetest::fixtureCheck()); }),
             store::err::NotADatabase);
    QCOMPARE(customers(fx.path), before);
    // The refused restore must also leave the live file passing the integrity check.
    QCOMPARE(store::checkIntegrity(fx.path).problems, 0);
  }

  void restoreWithoutBackupIsReportedApart_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("nothing at the name") << false;
    QTest::newRow("a folder at the name") << true;
  }

  void restoreWithoutBackupIsReportedApart() {
    QFETCH(bool, folder);
    Fixture fx;
    const QString backup = fx.dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    if (folder) QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("db2BACKUP.mdb")));
    // backupExists is false both when nothing is at the name and when a directory is, and in both
    // cases restore reports NoBackup rather than NotADatabase.
    QVERIFY(!store::backupExists(backup));
    const QByteArray before = zbtest::readFile(fx.path);
    QCOMPARE(zbtest::errorNumber([&] { store::restoreDatabase(backup, fx.path, storetest::fixtureCheck()); }),
             store::err::NoBackup);
    QCOMPARE(zbtest::readFile(fx.path), before);
  }

  void integrityCheckCountsProblems() {
    Fixture fx;
    rawExec(fx.path, "CREATE INDEX OrdersCustomer ON Orders (Customer);");
    QCOMPARE(store::checkIntegrity(fx.path).problems, 0);
    QCOMPARE(store::checkIntegrity(fx.open()).problems, 0);

    // Change one key inside the index's page, keeping the index in order: the table and its
    // index then disagree, which the quick check at opening does not look at.
    int root = 0;
    {
      store::Database db = fx.open();
      // rootpage is the number of the index's first b-tree page, counted from 1.
      root = static_cast<int>(db.scalar(QStringLiteral(
          "SELECT rootpage FROM sqlite_schema WHERE name = 'OrdersCustomer'")).toLong());
      db.close();
    }
    QByteArray bytes = zbtest::readFile(fx.path);
    // The SQLite header holds the page size big-endian in bytes 16 and 17; for example 0x10, 0x00
    // gives 4096.
    const int pageSize = (quint8(bytes[16]) << 8) | quint8(bytes[17]);
    // Page n occupies bytes (n - 1) * pageSize up to n * pageSize, so the search starts at the
    // index's root page, and the next check keeps the hit inside that page and not in the table's
    // copy of 'Bolt'.
    const qsizetype at = bytes.indexOf("Bolt", qsizetype(root - 1) * pageSize);
    QVERIFY(at > 0 && at < qsizetype(root) * pageSize);
    // 'Bolt' becomes 'Bplt', which under NOCASE still sorts between 'Acme' and 'Cog', so the index
    // stays in order while no longer matching the table.
    bytes[at + 1] = 'p';
    const QString damaged = fx.dir.filePath(QStringLiteral("damaged.mdb"));
    QVERIFY(zbtest::writeFile(damaged, bytes));

    const store::IntegrityReport fromFile = store::checkIntegrity(damaged);
    QVERIFY(fromFile.problems > 0);
    // There is one message for each problem counted.
    QCOMPARE(fromFile.messages.size(), fromFile.problems);
    QVERIFY2(fromFile.messages.join(' ').contains(QLatin1String("OrdersCustomer")),
             qPrintable(fromFile.messages.join('\n')));
    // Opening the damaged file succeeds, and the check through that connection must find the same
    // number of problems as the check by path.
    const store::Database open = store::Database::open(damaged, storetest::fixtureCheck());
    QCOMPARE(store::checkIntegrity(open).problems, fromFile.problems);
  }

  void integrityCheckOfAFileThatIsNoDatabase() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    QVERIFY(zbtest::writeFile(path, QByteArray(8192, 'x')));
    // A file that is not a database counts as one problem, while a path with no file at all throws
    // DatabaseOpen instead.
    QCOMPARE(store::checkIntegrity(path).problems, 1);
    QCOMPARE(zbtest::errorNumber([&] { store::checkIntegrity(dir.filePath(QStringLiteral("none.mdb"))); }),
             vb::err::DatabaseOpen);
  }

  void repairReport_data() {
    // The rows cover no problems, one problem and several, because the wording of the report
    // changes between 1 and more.
    QTest::addColumn<int>("problems");
    QTest::addColumn<QString>("text");
    QTest::newRow("sound") << 0 << "Num: M3 0\nNo errors was detected to be repaired.";
    QTest::newRow("one") << 1
                         << "Num: M3 1\n1 error was detected in the database. It cannot be "
                            "repaired: please restore the database from the backup (Restore Database).";
    QTest::newRow("several") << 7
                             << "Num: M3 7\n7 errors were detected in the database. They cannot be "
                                "repaired: please restore the database from the backup (Restore Database).";
  }

  void repairReport() {
    QFETCH(int, problems);
    QFETCH(QString, text);
    QCOMPARE(store::repairReport(problems), text);
  }
};

ZB_TEST_CLASS(TestBackup)
#include "tst_backup.moc"
