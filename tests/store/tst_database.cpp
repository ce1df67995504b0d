// Opening the file, binding and reading values, transactions, and the key rules.
#include "StoreFixture.h"
#include "platform/VbError.h"
#include "store/Keys.h"
#include "store/Recordset.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/Unwritable.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using storetest::Fixture;
using storetest::rawExec;
using storetest::snapshot;
using vb::Value;

Q_DECLARE_METATYPE(vb::Value)

namespace {

// The same without the -shm file, which a read may make.
QMap<QString, QByteArray> snapshotWithoutShm(const QString& dir) {
  // snapshot maps each file name in the folder to its bytes. Dropping db2.mdb-shm lets a read that
  // makes the shared-memory file still count as changing nothing.
  auto files = snapshot(dir);
  files.remove(QStringLiteral("db2.mdb-shm"));
  return files;
}

using zbtest::Unwritable;

// A connection on another SQLite file that has written to it: its -wal or its -journal holds
// that file's pages.
struct ForeignWrite {
  // The temporary folder holds the other file and its side files, and it removes them when the
  // struct goes.
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("other.db"));
  sqlite3* db = nullptr;

  explicit ForeignWrite(bool wal) {
    // An application_id that this program refuses marks the file as foreign. The connection below
    // changes that id and inserts a 20,000-byte blob, so the side file holds pages that differ
    // from the file.
    rawExec(path, "PRAGMA application_id = 42; CREATE TABLE Orders (a); CREATE TABLE Lines (b);");
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // With the WAL journal the write is committed and stays in the -wal; with the rollback
    // journal it is left unfinished, the -journal holding the pages it overwrote.
    sqlite3_exec(db,
                 wal ? "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                       "PRAGMA application_id = 43; INSERT INTO Orders VALUES (randomblob(20000));"
                     : "PRAGMA synchronous = OFF; BEGIN; PRAGMA application_id = 43;"
                       "INSERT INTO Orders VALUES (randomblob(20000));",
                 nullptr, nullptr, nullptr);
  }
  // Callers copy the side file while this connection is still open. Closing it can fold the -wal
  // into its file or roll back the unfinished write, and the side file may go with it.
  ~ForeignWrite() { sqlite3_close(db); }
};

}  // namespace

class TestDatabase : public QObject {
  Q_OBJECT

 private slots:
  // Each row names how the bad file is made, the error number expected and a fragment the
  // description must contain.
  void openFailure_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("missing") << "missing" << vb::err::DatabaseOpen << "Could not find file";
    QTest::newRow("empty") << "empty" << store::err::NotADatabase << "The file is empty";
    QTest::newRow("garbage") << "garbage" << store::err::NotADatabase << "not a database file";
    // Shorter than a header: what the file holds is read, never a header padded out to its size.
    QTest::newRow("a few bytes") << "few" << store::err::NotADatabase << "not a database file";
    QTest::newRow("the magic alone") << "magic" << store::err::NotADatabase << "not a database file";
    QTest::newRow("foreign") << "foreign" << store::err::NotADatabase
                             << "not a database of this program";
    // Builds the layout message for a found version alongside the version the program needs.
    const auto layout = [](int version) {
      return QStringLiteral("Its data layout is version %1; this program needs version %2.")
          .arg(version)
          .arg(store::schema::UserVersion);
    };
    // A file that never set user_version reads as version 0.
    QTest::newRow("no layout version") << "version" << store::err::NotADatabase << layout(0);
    // Told by the file's header, before SQLite reads a page of it.
    QTest::newRow("newer layout") << "newer" << store::err::NotADatabase << layout(store::schema::UserVersion + 1);
    QTest::newRow("table missing") << "table" << store::err::NotADatabase
                                   << "The table 'Lines' is missing";
    QTest::newRow("damaged") << "damaged" << store::err::NotADatabase << "damaged";
  }

  void openFailure() {
    QFETCH(QString, file);
    QFETCH(long, number);
    QFETCH(QString, fragment);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    // Each case writes a different bad file at the path; "missing" writes nothing at all.
    if (file == QLatin1String("empty")) QVERIFY(zbtest::writeFile(path, {}));
    if (file == QLatin1String("garbage")) QVERIFY(zbtest::writeFile(path, zbtest::randomBytes(8192, 7)));
    if (file == QLatin1String("few")) QVERIFY(zbtest::writeFile(path, QByteArray("SQLite")));
    // The 16-byte magic plus 20 more bytes make 36, fewer than the 100 bytes of an SQLite header.
    if (file == QLatin1String("magic")) QVERIFY(zbtest::writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(20, '\1')));
    if (file == QLatin1String("foreign"))
      rawExec(path, "PRAGMA application_id = 42; PRAGMA user_version = 1;"
                    "CREATE TABLE Orders (a); CREATE TABLE Lines (b);");
    if (file == QLatin1String("version"))
      rawExec(path, "PRAGMA application_id = 1516589908; CREATE TABLE Orders (a); CREATE TABLE Lines (b);");
    if (file == QLatin1String("newer"))
      rawExec(path, QByteArray("PRAGMA application_id = 1516589908; CREATE TABLE Orders (a); CREATE TABLE Lines (b);"
                               "PRAGMA user_version = " + QByteArray::number(store::schema::UserVersion + 1))
                        .constData());
    if (file == QLatin1String("table"))
      rawExec(path, "PRAGMA application_id = 1516589908; PRAGMA user_version = 1; CREATE TABLE Orders (a);");
    if (file == QLatin1String("damaged")) {
      storetest::makeFile(path);
      QFile f(path);
      QVERIFY(f.open(QIODevice::ReadWrite));
      // The file must run past its first 4,096 bytes for there to be anything to scramble.
      QVERIFY(f.size() > 4096);
      f.seek(4096);  // every page but the first, which holds the header and the schema
      f.write(zbtest::randomBytes(static_cast<int>(f.size()) - 4096, 7));
    }
    // The snapshot is taken after the bad file is made, so only what the open itself does is
    // compared.
    const auto before = snapshot(dir.path());
    try {
      store::Database::open(path, storetest::fixtureCheck());
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), number);
      QVERIFY2(e.Description().contains(fragment), qPrintable(e.Description()));
      // Every refusal names the file's path as well as the cause.
      QVERIFY2(e.Description().contains(path), qPrintable(e.Description()));
    }
    QCOMPARE(snapshot(dir.path()), before);  // nothing created, nothing changed
  }

  void fileIsCheckedWholeOncePerRun() {
    Fixture fx;
    // quickCheckRuns counts whole-file checks over the run, so only the difference from here is
    // compared.
    const int start = store::quickCheckRuns();
    store::Database first = fx.open();
    store::Database second = fx.open();
    first.close();
    second.close();
    fx.open().close();
    // Three opens, two of them at the same time, ran the whole check once.
    QCOMPARE(store::quickCheckRuns() - start, 1);
    // forgetFileCheck drops what was remembered about this path, so the next open checks the file
    // again.
    store::forgetFileCheck(fx.path);
    fx.open().close();
    QCOMPARE(store::quickCheckRuns() - start, 2);
  }

  void fileReplacedBehindIsCheckedAgain_data() {
    QTest::addColumn<bool>("renamedOver");
    QTest::newRow("rewritten in place") << false;
    QTest::newRow("another file renamed over it, same size and time") << true;
  }

  void fileReplacedBehindIsCheckedAgain() {
    QFETCH(bool, renamedOver);
    Fixture fx;
    // Doubling the rows twice, from 3 to 12, grows the file past its first 4,096-byte page, which
    // the size check below confirms.
    rawExec(fx.path, "INSERT INTO Orders (Customer) SELECT Customer || '2' FROM Orders;"
                     "INSERT INTO Orders (Customer) SELECT Customer || '3' FROM Orders;");
    // This open runs the check and remembers the file as sound.
    fx.open().close();
    QByteArray bytes = zbtest::readFile(fx.path);
    QVERIFY(bytes.size() > 4096);
    // Pages after the first, which holds the header and the schema: the cheap checks pass.
    bytes.replace(4096, bytes.size() - 4096, zbtest::randomBytes(static_cast<int>(bytes.size()) - 4096, 7));
    // The old times are read first so they can be put back on the damaged bytes.
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fx.path).constData(), &st), 0);
    if (renamedOver) {
      const QString other = fx.dir.filePath(QStringLiteral("other.mdb"));
      QVERIFY(zbtest::writeFile(other, bytes));
      // The new file gets the old access and modification times. With the size unchanged, size and
      // modification time alone match the file that was checked.
      const timespec times[2] = {st.st_atim, st.st_mtim};
      QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
      QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(fx.path).constData()), 0);
    } else {
      // Written in place with its old modification time put back: the change time still moves.
      QVERIFY(zbtest::writeFile(fx.path, bytes));
      const timespec times[2] = {st.st_atim, st.st_mtim};
      QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(fx.path).constData(), times, 0), 0);
    }
    // The open is expected to raise: the remembered check must not cover the altered file.
    try {
      fx.open();
      QFAIL("the damaged file was opened");
    } catch (const vb::Error& e) {
      QVERIFY2(e.Description().contains(QLatin1String("damaged")), qPrintable(e.Description()));
    }
  }

  void ownCheckpointsKeepTheCheck() {
    Fixture fx;
    const qint64 sizeBefore = QFileInfo(fx.path).size();
    const int start = store::quickCheckRuns();
    {
      const store::Database db = fx.open();
      // More than SQLite's 1,000 pages: committing it checkpoints into the file.
      db.execute(QStringLiteral("INSERT INTO Orders (Photo) VALUES (randomblob(6000000))"));
      // The file grew, so a checkpoint changed it on disk while this connection was open.
      QVERIFY(QFileInfo(fx.path).size() > sizeBefore);
      // Opening again here must reuse the check, though the file changed through this program's
      // own checkpoint.
      fx.open().close();
      QTest::qSleep(20);  // the checkpoint below then gives the file a later modification time
      db.execute(QStringLiteral("UPDATE Orders SET Quantity = 9 WHERE OrderID = 1"));
    }  // the last connection closing checkpoints that small write
    fx.open().close();
    // There is one run in all, so the program's own checkpoints, which grew the file and moved its
    // modification time, do not force a new check.
    QCOMPARE(store::quickCheckRuns() - start, 1);
  }

  void refusedOpenChangesNoFile_data() {
    QTest::addColumn<bool>("wal");
    QTest::newRow("another file's -wal beside it") << true;
    QTest::newRow("another file's -journal beside it") << false;
  }

  void refusedOpenChangesNoFile() {
    QFETCH(bool, wal);
    Fixture fx;
    // The fixture file is in WAL mode for both rows; only the kind of side file copied beside it
    // differs.
    rawExec(fx.path, "PRAGMA journal_mode = WAL");
    const QString suffix = wal ? QStringLiteral("-wal") : QStringLiteral("-journal");
    {
      ForeignWrite foreign(wal);
      // The copy is taken inside this block, while the foreign connection still holds its write.
      QVERIFY(QFile::copy(foreign.path + suffix, fx.path + suffix));
    }
    const auto before = snapshotWithoutShm(fx.dir.path());
    // Confirms the foreign side file is in place before the open.
    QVERIFY(before.contains(QStringLiteral("db2.mdb") + suffix));
    // The open is refused, and the unchanged snapshot after shows it wrote none of those foreign
    // pages into the file.
    QCOMPARE(zbtest::errorNumber([&] { fx.open(); }), store::err::NotADatabase);
    QCOMPARE(snapshotWithoutShm(fx.dir.path()), before);
  }

  // A -wal that does not fit an intact file (another file's, or a stale one of this file) is what
  // the refusal names; a file that fails without its -wal keeps its own refusal.
  void unfitWalIsNamed_data() {
    QTest::addColumn<QString>("wal");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("another file's -wal") << "foreign" << true << "";
    QTest::newRow("a stale -wal of this file") << "stale" << true << "";
    QTest::newRow("damaged file with another file's -wal") << "foreign, damaged" << false << "not a database";
  }
  void unfitWalIsNamed() {
    QFETCH(QString, wal);
    QFETCH(bool, named);
    QFETCH(QString, fragment);
    Fixture fx;
    const QString sideFile = fx.path + QStringLiteral("-wal");
    // 300 rows with 50-character customers fill several pages, which gives the stale case below
    // pages for VACUUM to move.
    rawExec(fx.path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                     "INSERT INTO Orders (Customer) SELECT printf('%050d', i) FROM n;"
                     "PRAGMA journal_mode = WAL");
    if (wal.startsWith(QLatin1String("foreign"))) {
      ForeignWrite foreign(true);
      QVERIFY(QFile::copy(foreign.path + QStringLiteral("-wal"), sideFile));
    } else {
      // The -wal of a later state of the file, whose pages were moved since the copy put back.
      const QByteArray older = zbtest::readFile(fx.path);
      sqlite3* db = nullptr;
      QCOMPARE(sqlite3_open_v2(QFile::encodeName(fx.path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
      // With autocheckpoint off, writes stay in the -wal. VACUUM after deleting the even rows
      // moves pages, the TRUNCATE checkpoint folds that into the file, and the last insert leaves
      // a -wal of that later state.
      const int rc = sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; DELETE FROM Orders WHERE OrderID % 2 = 0;"
                                      "VACUUM; PRAGMA wal_checkpoint(TRUNCATE);"
                                      "INSERT INTO Orders (Customer) VALUES ('later');",
                                  nullptr, nullptr, nullptr);
      // The -wal is read before closing, since closing the last connection may checkpoint it and
      // remove it.
      const QByteArray later = zbtest::readFile(sideFile);
      sqlite3_close(db);
      QCOMPARE(rc, SQLITE_OK);
      QVERIFY(!later.isEmpty());
      // Putting the older file back beside the later -wal makes that -wal stale for it.
      QVERIFY(zbtest::writeFile(fx.path, older));
      QVERIFY(zbtest::writeFile(sideFile, later));
      // Removing -shm leaves the next open to rebuild its index from the -wal alone.
      QFile::remove(fx.path + QStringLiteral("-shm"));
    }
    if (wal.endsWith(QLatin1String("damaged"))) {
      QByteArray bytes = zbtest::readFile(fx.path);
      // With its pages scrambled too, the file fails on its own, so the refusal must be the file's
      // rather than the -wal's.
      bytes.replace(4096, bytes.size() - 4096, zbtest::randomBytes(int(bytes.size()) - 4096, 5));
      QVERIFY(zbtest::writeFile(fx.path, bytes));
    }
    // The check is forgotten so the open examines the file again instead of trusting the fixture's
    // earlier check.
    store::forgetFileCheck(fx.path);
    const auto before = snapshotWithoutShm(fx.dir.path());
    try {
      fx.open();
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), store::err::NotADatabase);
      const QString text = e.Description();
      const QString unfit = QStringLiteral("The file '%1' beside it does not fit it").arg(sideFile);
      QCOMPARE(text.contains(unfit), named);
      if (named) {
        QVERIFY2(text.startsWith(QStringLiteral("Cannot open database '%1'.").arg(fx.path)), qPrintable(text));
        // When the -wal is the cause, the message also tells the user to delete that side file.
        QVERIFY2(text.contains(QStringLiteral("delete '%1'").arg(sideFile)), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("damaged")) && !text.contains(QLatin1String("not a database")),
                 qPrintable(text));
      } else {
        QVERIFY2(text.contains(fragment), qPrintable(text));
      }
    }
    QCOMPARE(snapshotWithoutShm(fx.dir.path()), before);
  }

  // A WAL file without its -wal, refused for a damaged page: the -wal and -shm its first read
  // made go with the refusal.
  void refusedOpenLeavesNoNewFiles() {
    Fixture fx;
    // Extra rows and a 20,000-byte blob push the file past two 4,096-byte pages, as checked below.
    rawExec(fx.path, "INSERT INTO Orders (Customer) SELECT Customer || '2' FROM Orders;"
                     "INSERT INTO Orders (Photo) VALUES (randomblob(20000));"
                     "PRAGMA journal_mode = WAL");
    QByteArray bytes = zbtest::readFile(fx.path);
    QVERIFY(bytes.size() > 8192);
    bytes.replace(4096, bytes.size() - 4096, zbtest::randomBytes(static_cast<int>(bytes.size()) - 4096, 11));
    QVERIFY(zbtest::writeFile(fx.path, bytes));
    store::forgetFileCheck(fx.path);
    const auto before = snapshot(fx.dir.path());
    // This uses the full snapshot, -shm included, so any -wal or -shm the refused read made must
    // be gone as well.
    QCOMPARE(zbtest::errorNumber([&] { fx.open(); }), store::err::NotADatabase);
    QCOMPARE(snapshot(fx.dir.path()), before);
  }

  void unwritablePlaceIsNamed_data() {
    QTest::addColumn<bool>("wal");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("folder, rollback journal") << false << true << "The program cannot write in the folder '%1'.";
    QTest::newRow("folder, WAL file") << true << true << "The program cannot write in the folder '%1'.";
    QTest::newRow("file, WAL file") << true << false << "The file cannot be written.";
  }

  void unwritablePlaceIsNamed() {
    QFETCH(bool, wal);
    QFETCH(bool, folder);
    QFETCH(QString, fragment);
    Fixture fx;
    if (wal) rawExec(fx.path, "PRAGMA journal_mode = WAL");
    // Unwritable is given the folder or the file as each row asks; ok() reports whether it could
    // stop this user from writing there.
    const Unwritable place(folder ? fx.dir.path() : fx.path);
    if (!place.ok())
      QSKIP("Neither permission bits nor an immutable attribute keep this user from writing here.");
    const auto before = snapshot(fx.dir.path());
    try {
      fx.open();
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      // The refusal is a permission error that names the folder or the file, and it is never
      // reported as damage.
      QCOMPARE(e.Number(), vb::err::PermissionDenied);
      // replace fills %1 with the folder's path before the search.
      QVERIFY2(e.Description().contains(fragment.replace(QLatin1String("%1"), fx.dir.path())),
               qPrintable(e.Description()));
      QVERIFY2(e.Description().contains(fx.path), qPrintable(e.Description()));
      QVERIFY2(!e.Description().contains(QLatin1String("damaged")), qPrintable(e.Description()));
    }
    QCOMPARE(snapshot(fx.dir.path()), before);
  }

  // A WAL file whose -wal cannot be made, whoever runs the test.
  void undamagedFileIsNotCalledDamaged() {
    Fixture fx;
    rawExec(fx.path, "PRAGMA journal_mode = WAL");
    // A folder sitting where the -wal would go keeps it from being made, so the open fails for
    // that and not for any damage.
    QVERIFY(QDir().mkdir(fx.path + QStringLiteral("-wal")));
    try {
      fx.open();
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      QVERIFY2(e.Description().startsWith(QStringLiteral("Cannot open database '%1'.").arg(fx.path)),
               qPrintable(e.Description()));
      QVERIFY2(!e.Description().contains(QLatin1String("damaged")), qPrintable(e.Description()));
    }
  }

  void openedFileUsesWal() {
    Fixture fx;
    const store::Database db = fx.open();
    QCOMPARE(db.scalar(QStringLiteral("PRAGMA journal_mode")).toText(), QStringLiteral("wal"));
  }

  void shippedDatabaseOpens() {
    // The file the build makes from the schema passes the program's own check.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("db2.mdb"));
    // The shipped file is copied first, so the open cannot change the original.
    QVERIFY(QFile::copy(QStringLiteral(ZB_PROGRAM_DIR "/ZeltoDat/db2.mdb"), copy));
    // Opened with no check argument, unlike the fixture opens above.
    const store::Database db = store::Database::open(copy);
    QVERIFY(db.isOpen());
  }

  void binding_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("storage");  // SQLite's quote() of what the file holds
    QTest::addColumn<Value>("readBack");
    // 9,007,199,254,740,993 is 2^53 + 1, which a double cannot hold; only ticks stored as an
    // integer keep it exact.
    const Value big(vb::Currency::fromTicks(9007199254740993LL));
    const Value day(QDateTime(QDate(2024, 7, 4), QTime(0, 0), Qt::UTC));
    const Value moment(QDateTime(QDate(2024, 7, 4), QTime(15, 5, 9), Qt::UTC));
    QTest::newRow("long") << "Quantity" << Value(qint64(12)) << "12" << Value(qint64(12));
    QTest::newRow("currency ticks") << "Price" << big << "9007199254740993" << big;
    QTest::newRow("double") << "Rate" << Value(7.25) << "7.25" << Value(7.25);
    QTest::newRow("yes") << "Paid" << Value(true) << "1" << Value(true);
    QTest::newRow("no") << "Paid" << Value(false) << "0" << Value(false);
    // Dates are stored as text, and at midnight without a time part.
    QTest::newRow("date") << "Received" << day << "'2024-07-04'" << day;
    QTest::newRow("date and time") << "Received" << moment << "'2024-07-04 15:05:09'" << moment;
    QTest::newRow("null") << "Customer" << Value::Null() << "NULL" << Value::Null();
    // An empty Value binds as NULL and reads back as Null, not as empty.
    QTest::newRow("empty") << "Customer" << Value() << "NULL" << Value::Null();
    QTest::newRow("bytes") << "Photo" << Value(QByteArray("\x00\x01", 2)) << "X'0001'"
                           << Value(QByteArray("\x00\x01", 2));
  }

  void binding() {
    QFETCH(QString, column);
    QFETCH(Value, value);
    QFETCH(QString, storage);
    QFETCH(Value, readBack);
    Fixture fx;
    const store::Database db = fx.open();
    // quoteName quotes the column name for the statement text, while values go in as bound
    // parameters.
    const QString c = store::quoteName(column);
    // execute returns the number of rows changed: here the single row with OrderID 1.
    QCOMPARE(db.execute(QStringLiteral("UPDATE Orders SET %1 = ? WHERE OrderID = ?").arg(c),
                        {value, Value(qint64(1))}),
             1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT quote(%1) FROM Orders WHERE OrderID = 1").arg(c)).toText(),
             storage);
    const Value got = db.scalar(QStringLiteral("SELECT %1 FROM Orders WHERE OrderID = 1").arg(c));
    QCOMPARE(int(got.type()), int(readBack.type()));
    QVERIFY(got == readBack);
  }

  void computedColumnsTakeDeclaredKinds() {
    Fixture fx;
    const store::Database db = fx.open();
    const QString sql = QStringLiteral("SELECT Total FROM OrderTotals WHERE OrderID = ?");
    // Without declared kinds, Total reads back as the Long 125,000; declaring it Currency turns
    // those ticks into 12.5 units.
    QCOMPARE(db.query(sql, {Value(qint64(1))}).rows[0][0], Value(qint64(125000)));
    // The kind is keyed "total" and the value is read as "TOTAL", so column names match without
    // regard to case.
    const store::Result r = db.query(sql, {Value(qint64(1))}, {{QStringLiteral("total"), store::Kind::Currency}});
    QCOMPARE(r.value(0, QStringLiteral("TOTAL")), Value(vb::Currency::fromTicks(125000)));
    QCOMPARE(db.scalar(sql, {Value(qint64(1))}, store::Kind::Currency).toText(), QStringLiteral("12.5"));
  }

  void noStatementStaysOpen() {
    Fixture fx;
    const store::Database db = fx.open();
    // This Recordset stays open over the reads below, yet the check after finds no statement still
    // prepared on the connection.
    const store::Recordset rs = store::Recordset::open(db, QStringLiteral("SELECT * FROM Orders"));
    db.query(QStringLiteral("SELECT * FROM Lines"));
    // A failing query must also leave no statement behind.
    QVERIFY_THROWS_EXCEPTION(vb::Error, db.query(QStringLiteral("SELECT nonsense FROM Orders")));
    // sqlite3_next_stmt with nullptr returns the connection's first prepared statement, so nullptr
    // means none is left.
    QCOMPARE(sqlite3_next_stmt(db.handle(), nullptr), nullptr);
    // Another connection can write and checkpoint the whole journal: no read is held here.
    const store::Database other = fx.open();
    other.execute(QStringLiteral("UPDATE Orders SET Quantity = 9 WHERE OrderID = 1"));
    const store::Result cp = other.query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // The checkpoint's first column is 0 when nothing blocked it, so no read on the first
    // connection held the journal.
    QCOMPARE(cp.rows[0][0], Value(qint64(0)));
  }

  // The forward reader gives the named columns in the order named, read as a query reads them.
  void forwardReadByName() {
    Fixture fx;
    const store::Database db = fx.open();
    const QString sql = QStringLiteral("SELECT OrderID, Received, Price, Customer, Total FROM Orders "
                                       "LEFT JOIN OrderTotals USING (OrderID, Customer) WHERE OrderID <= ? ORDER BY OrderID");
    QStringList seen;
    db.forEachRow(
        sql, {Value(qint64(3))}, {QStringLiteral("customer"), QStringLiteral("[Price]"), QStringLiteral("Total")},
        [&](const store::ForwardRow& r) {
          // value(2) reads Total as Currency and shows 12.5, while text(2) gives the stored 125000
          // ticks. For Cog the join finds no Total, so both are empty.
          seen << r.text(0) + QLatin1Char('|') + r.value(1).toText() + QLatin1Char('|') + r.value(2).toDisplayText() +
                      QLatin1Char('|') + r.text(2);
        },
        {{QStringLiteral("Total"), store::Kind::Currency}});
    QCOMPARE(seen, QStringList({QStringLiteral("Acme|12.5|12.5|125000"), QStringLiteral("Bolt|0.99|0.99|9900"),
                                QStringLiteral("Cog|0||")}));
  }

  void forwardReadRefusals() {
    Fixture fx;
    const store::Database db = fx.open();
    const QString sql = QStringLiteral("SELECT OrderID, Customer FROM Orders ORDER BY OrderID");
    const auto nothing = [](const store::ForwardRow&) {};
    // Quantity is not among the selected columns, so the read refuses with ItemNotFound before any
    // callback runs.
    QCOMPARE(zbtest::errorNumber([&] { db.forEachRow(sql, {}, {QStringLiteral("Quantity")}, nothing); }),
             int(vb::err::ItemNotFound));
    // A callback that raises ends the read; the statement is finalized all the same.
    int rows = 0;
    QVERIFY_THROWS_EXCEPTION(vb::Error, db.forEachRow(sql, {}, {QStringLiteral("OrderID")}, [&](const store::ForwardRow&) {
      // The callback raises on the second row, so exactly two callbacks run.
      if (++rows == 2) vb::raise(vb::err::Sql, QStringLiteral("stop"));
    }));
    QCOMPARE(rows, 2);
    QCOMPARE(sqlite3_next_stmt(db.handle(), nullptr), nullptr);
  }

  void transactions() {
    Fixture fx;
    const store::Database db = fx.open();
    const QString insert = QStringLiteral("INSERT INTO Lines (OrderID, Amount) VALUES (?, 0)");
    const QString count = QStringLiteral("SELECT COUNT(*) FROM Lines WHERE OrderID = ?");
    {
      // A Transaction left without commit undoes its work when it goes out of scope.
      store::Transaction tx(db);
      db.execute(insert, {Value(qint64(50))});
    }  // not committed
    QCOMPARE(db.scalar(count, {Value(qint64(50))}), Value(qint64(0)));
    {
      store::Transaction outer(db);
      db.execute(insert, {Value(qint64(51))});
      {
        // The inner transaction is never committed: only its own insert is undone, and
        // outer.commit() still keeps 51.
        store::Transaction inner(db);
        db.execute(insert, {Value(qint64(52))});
      }
      outer.commit();
    }
    QCOMPARE(db.scalar(count, {Value(qint64(51))}), Value(qint64(1)));
    QCOMPARE(db.scalar(count, {Value(qint64(52))}), Value(qint64(0)));
  }

  void keyParam_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<Value>("key");
    QTest::newRow("digits") << "12" << false << Value(qint64(12));
    QTest::newRow("blanks around") << "  7 " << false << Value(qint64(7));
    // "(Null)", alone or after blanks, gives a Null key. Other text must be plain digits, with
    // blanks allowed around them. Empty text, letters, decimals, a minus sign and SQL text are all
    // refused.
    QTest::newRow("(Null)") << "(Null)" << false << Value::Null();
    QTest::newRow("label (Null)") << "  (Null)" << false << Value::Null();
    QTest::newRow("empty") << "" << true << Value();
    QTest::newRow("letters") << "12a" << true << Value();
    QTest::newRow("decimal") << "1.5" << true << Value();
    QTest::newRow("negative") << "-3" << true << Value();
    QTest::newRow("injection") << "1 OR 1=1" << true << Value();
  }

  void keyParam() {
    QFETCH(QString, text);
    QFETCH(bool, fails);
    QFETCH(Value, key);
    if (fails) {
      try {
        store::keyParam(text);
        QFAIL("accepted");
      } catch (const vb::Error& e) {
        QCOMPARE(e.Number(), 3075L);
        QVERIFY(e.Description().startsWith(QLatin1String("Syntax error (missing operator) in query expression")));
      }
      return;
    }
    QCOMPARE(store::keyParam(text), key);
  }

  void nullKeyMatchesNoRow() {
    Fixture fx;
    const store::Database db = fx.open();
    const auto rows = [&](const QString& box) {
      // The key goes in as a bound parameter, never pasted into the statement text.
      return db.query(QStringLiteral("SELECT * FROM Orders WHERE OrderID = ?"), {store::keyParam(box)}).size();
    };
    QCOMPARE(rows(QStringLiteral(" 2")), std::size_t(1));
    // A Null key binds NULL, and in SQL OrderID = NULL is never true, so no row matches.
    QCOMPARE(rows(QStringLiteral("(Null)")), std::size_t(0));
  }

  void nextKeyNeverReusesADeletedKey() {
    Fixture fx;
    rawExec(fx.path, "CREATE TABLE Spare (SpareID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)");
    const store::Database db = fx.open();
    // An empty AUTOINCREMENT table starts at 1; Orders, with keys up to 3, gives 4.
    QCOMPARE(store::nextKey(db, QStringLiteral("Spare"), QStringLiteral("SpareID")), 1);
    QCOMPARE(store::nextKey(db, QStringLiteral("Orders"), QStringLiteral("OrderID")), 4);
    db.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 3"));
    // After row 3 is deleted the highest key is 2, yet nextKey stays at 4: a key once used is not
    // handed out again.
    QCOMPARE(store::nextKey(db, QStringLiteral("Orders"), QStringLiteral("OrderID")), 4);
    // Each value is converted for its column: "$1.50" stores as 15,000 ticks, and the empty
    // Quantity is not written.
    const qint64 key = store::insertWithNextKey(db, QStringLiteral("Orders"), QStringLiteral("OrderID"),
                                                {{QStringLiteral("Customer"), Value("Dyne")},
                                                 {QStringLiteral("Price"), Value("$1.50")},
                                                 {QStringLiteral("Quantity"), Value("")}});
    QCOMPARE(key, 4);
    const store::Result r =
        db.query(QStringLiteral("SELECT Customer, Price, Quantity FROM Orders WHERE OrderID = 4"));
    QCOMPARE(r.rows[0][0], Value("Dyne"));
    QCOMPARE(r.rows[0][1], Value(vb::Currency::fromTicks(15000)));
    QCOMPARE(r.rows[0][2], Value(qint64(0)));  // the empty box left the default
    db.execute(QStringLiteral("DELETE FROM Orders"));
    // With every row gone, and key 4 already used, the next key is 5.
    QCOMPARE(store::nextKey(db, QStringLiteral("Orders"), QStringLiteral("OrderID")), 5);
  }
};

ZB_TEST_CLASS(TestDatabase)
#include "tst_database.moc"
