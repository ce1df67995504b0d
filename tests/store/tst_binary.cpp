// Storing a file's bytes in a record's long-binary column.
#include "StoreFixture.h"
#include "store/Table.h"
#include "store/cBinaryDBObject.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using storetest::Fixture;
using vb::Value;

namespace {

// The full path is returned so that a test can hand it straight to FileName.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  zbtest::writeFile(path, bytes);
  return path;
}

QByteArray photo(const store::Database& db, qint64 id) {
  // Kind::Bytes asks for the column as bytes, so the result can be compared with the bytes written
  // to the file.
  return db.scalar(QStringLiteral("SELECT Photo FROM Orders WHERE OrderID = ?"), {Value(id)},
                   store::Kind::Bytes).toBytes();
}

// The signal's arguments as "number|message".
QStringList events(const QSignalSpy& spy) {
  QStringList out;
  for (const auto& args : spy)
    out << QString::number(args.at(0).toLongLong()) + QLatin1Char('|') + args.at(1).toString();
  return out;
}

// An object set up the way the windows set it: key, blob column, the key and the file name.
void setUp(store::cBinaryDBObject& o, const store::Database& db, qint32 key, const QString& file) {
  // KillFile stays off, so getObjectWritesTheColumnOut expects its second GetObject to refuse the
  // file already there.
  o.KillFile = false;
  o.DB = db;
  o.ObjectTableName = QStringLiteral("Orders");
  o.ObjectKeyFieldName = QStringLiteral("OrderID");
  o.ObjectKey = key;
  o.ObjectFieldName = QStringLiteral("Photo");
  // The sub-fields pair with their data by position: OrderID with Null and Customer with
  // 'Changed'. savesTheFileInBlocks finds 'Changed' written into the record and gets the key back
  // in place of the Null.
  o.SubFieldNames = {QStringLiteral("OrderID"), QStringLiteral("Customer")};
  o.SubFieldData = {Value::Null(), Value(QStringLiteral("Changed"))};
  o.FileName = file;
}

}  // namespace

class TestBinaryObject : public QObject {
  Q_OBJECT

 private slots:
  void savesTheFileInBlocks_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("status");
    // Status 1 starts the save, 2 reports progress and 3 ends it. With blocks of 10000, 25001 is
    // written as its remainder 5001 first, then two whole blocks at 15001 and 25001. The
    // percentage counts whole blocks done out of all whole blocks, so 15001 shows 50.00% (one of
    // two), and the remainder line shows none.
    QTest::newRow("remainder and two blocks")
        << 25001
        << QStringList{"1|Starting Save", "2|Save progress  - 0 of 25001", "2|Save progress 5001 of 25001",
                       "2|Save progress 50.00% 15001 of 25001", "2|Save progress 100.00% 25001 of 25001",
                       "3|Save progress 100% 25001 of 25001"};
    QTest::newRow("one whole block")
        << 10000
        << QStringList{"1|Starting Save", "2|Save progress  - 0 of 10000",
                       "2|Save progress 100.00% 10000 of 10000", "3|Save progress 100% 10000 of 10000"};
    // 300 bytes make no whole block, so only the remainder line appears, without a percentage.
    QTest::newRow("less than a block")
        << 300
        << QStringList{"1|Starting Save", "2|Save progress  - 0 of 300", "2|Save progress 300 of 300",
                       "3|Save progress 100% 300 of 300"};
    QTest::newRow("three blocks")
        << 30000
        << QStringList{"1|Starting Save", "2|Save progress  - 0 of 30000",
                       "2|Save progress 33.33% 10000 of 30000", "2|Save progress 66.67% 20000 of 30000",
                       "2|Save progress 100.00% 30000 of 30000", "3|Save progress 100% 30000 of 30000"};
  }

  void savesTheFileInBlocks() {
    QFETCH(int, size);
    QFETCH(QStringList, status);
    Fixture fx;
    const store::Database db = fx.open();
    const QByteArray bytes = zbtest::randomBytes(size, 11);
    const QString file = writeFile(fx.dir, QStringLiteral("logo.bmp"), bytes);

    store::cBinaryDBObject o;
    // The expected status lines assume this default block size.
    QCOMPARE(o.Blocksize, 10000);
    setUp(o, db, 2, file);
    QSignalSpy statusSpy(&o, &store::cBinaryDBObject::Status);
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.SaveObject();

    QCOMPARE(events(errorSpy), QStringList());
    QCOMPARE(events(statusSpy), status);
    QVERIFY(photo(db, 2) == bytes);
    QCOMPARE(db.scalar(QStringLiteral("SELECT Customer FROM Orders WHERE OrderID = 2")).toText(),
             QStringLiteral("Changed"));
    std::vector<Value> data{Value(QStringLiteral("untouched"))};
    // ReturnData replaces the vector's contents: the 'untouched' entry is gone, and the key (2)
    // and the customer come back.
    o.ReturnData(data);
    QCOMPARE(data.size(), std::size_t(2));
    QCOMPARE(data[0].toLong(), 2);
    QCOMPARE(data[1].toText(), QStringLiteral("Changed"));
    // Key 2 exists, so the record is updated and no row is added.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toLong(), 3);
    QVERIFY(QFile::exists(file));  // the saved file is the caller's
  }

  // Key 77 does not exist, so a new record is made. It takes key 4, not the deleted 3, because an
  // AUTOINCREMENT key is never reused, and 77 itself is never stored.
  void aNewRecordTakesTheNextKey() {
    Fixture fx;
    const store::Database db = fx.open();
    db.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 3"));  // 3 must not come back
    const QByteArray bytes = zbtest::randomBytes(1234, 11);
    const QString file = writeFile(fx.dir, QStringLiteral("p.gif"), bytes);
    store::cBinaryDBObject o;
    setUp(o, db, 77, file);
    o.SubFieldNames = {QStringLiteral("OrderID"), QStringLiteral("Customer")};
    o.SubFieldData = {Value::Null(), Value(file)};
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.SaveObject();

    QCOMPARE(events(errorSpy), QStringList());
    std::vector<Value> data;
    o.ReturnData(data);
    QCOMPARE(data.size(), std::size_t(2));
    QCOMPARE(data[0].toLong(), 4);
    QCOMPARE(data[1].toText(), file);
    QVERIFY(photo(db, 4) == bytes);
    QVERIFY(db.scalar(QStringLiteral("SELECT 1 FROM Orders WHERE OrderID = 77")).isNull());
  }

  void theShippedCompanySetupGetsItsFirstRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    QVERIFY(QFile::copy(QStringLiteral(ZB_PROGRAM_DIR "/ZeltoDat/db2.mdb"), path));
    // The copy of the program's shipped file is given owner read and write so it can be opened for
    // writing.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const store::Database db = store::Database::open(path);
    const QByteArray bytes = zbtest::randomBytes(25001, 11);
    const QString file = writeFile(dir, QStringLiteral("logo.bmp"), bytes);

    store::cBinaryDBObject o;
    o.DB = db;
    o.ObjectTableName = QStringLiteral("CompanySetup");
    o.ObjectKeyFieldName = QStringLiteral("SetupID");
    // With key 0 and a Null SetupID, the save makes a new record, whose key (1 or more) comes back
    // through ReturnData.
    o.ObjectKey = 0;
    o.ObjectFieldName = QStringLiteral("Logo");
    o.SubFieldNames = {QStringLiteral("SetupID"), QStringLiteral("FileName")};
    o.SubFieldData = {Value::Null(), Value(file)};
    o.FileName = file;
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.SaveObject();

    QCOMPARE(events(errorSpy), QStringList());
    std::vector<Value> data;
    o.ReturnData(data);
    QCOMPARE(data.size(), std::size_t(2));
    const qint64 key = data[0].toLong();
    QVERIFY(key >= 1);
    QCOMPARE(data[1].toText(), file);
    QVERIFY(db.scalar(QStringLiteral("SELECT Logo FROM CompanySetup WHERE SetupID = ?"), {Value(key)},
                      store::Kind::Bytes).toBytes() == bytes);
  }

  void aMissingFileWritesNothing() {
    Fixture fx;
    const store::Database db = fx.open();
    store::cBinaryDBObject o;
    const QString missing = fx.dir.filePath(QStringLiteral("none.bmp"));
    setUp(o, db, 2, missing);
    QSignalSpy statusSpy(&o, &store::cBinaryDBObject::Status);
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.SaveObject();

    // A missing file gives one error with number 0 and no status at all, and neither the customer
    // nor the photo of the record changes.
    QCOMPARE(events(errorSpy), QStringList{"0|No Such File: - " + missing});
    QCOMPARE(statusSpy.size(), 0);
    QCOMPARE(db.scalar(QStringLiteral("SELECT Customer FROM Orders WHERE OrderID = 2")).toText(),
             QStringLiteral("Bolt"));
    QVERIFY(db.scalar(QStringLiteral("SELECT Photo FROM Orders WHERE OrderID = 2")).isNull());
  }

  void aFailedSaveLeavesTheRecord_data() {
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QStringList>("status");
    // The status lists show how far each save gets: an empty file reaches the "0 of 0" line, an
    // unknown column fails just after starting, and a file that shrinks fails after the first
    // whole block.
    QTest::addColumn<long>("number");  // the failure's own, passed on with the event
    QTest::newRow("empty file")
        << "empty" << QStringList{"1|Starting Save", "2|Save progress  - 0 of 0"} << 3020L;
    QTest::newRow("no such column")
        << "column" << QStringList{"1|Starting Save"} << 3265L;
    QTest::newRow("file cut short while saving")
        << "shrinks"
        << QStringList{"1|Starting Save", "2|Save progress  - 0 of 25001", "2|Save progress 5001 of 25001",
                       "2|Save progress 50.00% 15001 of 25001"}
        << 75L;
  }

  void aFailedSaveLeavesTheRecord() {
    QFETCH(QString, failure);
    QFETCH(QStringList, status);
    QFETCH(long, number);
    Fixture fx;
    const store::Database db = fx.open();
    const QString file =
        writeFile(fx.dir, QStringLiteral("f.bmp"), failure == QLatin1String("empty") ? QByteArray() : zbtest::randomBytes(25001, 11));
    store::cBinaryDBObject o;
    setUp(o, db, 2, file);
    if (failure == QLatin1String("column")) o.ObjectFieldName = QStringLiteral("Picture");
    if (failure == QLatin1String("shrinks")) {
      // When the 50.00% line arrives, 15001 bytes have been written; cutting the file to 16000
      // leaves too little for the next block, which would end at 25001.
      connect(&o, &store::cBinaryDBObject::Status, this, [file](long, const QString& m) {
        if (m.startsWith(QLatin1String("Save progress 50.00%"))) QFile::resize(file, 16000);
      });
    }
    QSignalSpy statusSpy(&o, &store::cBinaryDBObject::Status);
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.SaveObject();

    QCOMPARE(errorSpy.size(), 1);
    QCOMPARE(errorSpy.at(0).at(1).toString(), QStringLiteral("Error In: - In SaveObject()"));
    QCOMPARE(errorSpy.at(0).at(0).toLongLong(), qint64(number));
    QCOMPARE(events(statusSpy), status);
    // The sub-field change and the photo are both absent afterwards, and no row is added, so the
    // failed save leaves the record as it was.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Customer FROM Orders WHERE OrderID = 2")).toText(),
             QStringLiteral("Bolt"));
    QVERIFY(db.scalar(QStringLiteral("SELECT Photo FROM Orders WHERE OrderID = 2")).isNull());
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Orders")).toLong(), 3);
    // Nothing is held: the next write on the same connection goes through.
    db.execute(QStringLiteral("UPDATE Orders SET Customer = 'Next' WHERE OrderID = 1"));
  }

  void theReservedTemporaryFileIsRemoved_data() {
    QTest::addColumn<bool>("reassigned");
    QTest::newRow("file name kept") << false;
    QTest::newRow("file name set to the caller's file") << true;
  }

  void theReservedTemporaryFileIsRemoved() {
    QFETCH(bool, reassigned);
    QTemporaryDir dir;
    const QString own = writeFile(dir, QStringLiteral("own.bmp"), "abc");
    // The constructor reserves an empty file in the system temp folder whose name starts with
    // "DM", and a second object gets a different one.
    auto* o = new store::cBinaryDBObject;
    const QString reserved = o->FileName;
    const QFileInfo info(reserved);
    QVERIFY(info.isFile());
    QCOMPARE(info.size(), 0);
    // Both sides are made absolute, so a temp path given in another form still compares equal.
    QCOMPARE(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QVERIFY(info.fileName().startsWith(QLatin1String("DM")));
    store::cBinaryDBObject other;
    QVERIFY(other.FileName != reserved);
    // Even when FileName is pointed at the caller's file, deleting the object removes the reserved
    // file and leaves the caller's file in place.
    if (reassigned) o->FileName = own;
    delete o;
    QVERIFY(!QFile::exists(reserved));
    QVERIFY(QFile::exists(own));
  }

  void getObjectWritesTheColumnOut() {
    Fixture fx;
    const store::Database db = fx.open();
    const QByteArray bytes = zbtest::randomBytes(4321, 11);
    db.execute(QStringLiteral("UPDATE Orders SET Photo = ? WHERE OrderID = 1"), {Value(bytes)});
    const QString out = fx.dir.filePath(QStringLiteral("out.bmp"));
    store::cBinaryDBObject o;
    setUp(o, db, 1, out);
    QSignalSpy statusSpy(&o, &store::cBinaryDBObject::Status);
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    // GetObject writes the column to FileName and reads the sub-fields back; the customer 'Acme'
    // replaces the 'Changed' that setUp put there. Its status lines carry no byte counts.
    o.GetObject();
    QCOMPARE(events(errorSpy), QStringList());
    QCOMPARE(events(statusSpy), (QStringList{"1|Starting Save", "2|Save progress ", "3|Save progress 100% "}));
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == bytes);
    QCOMPARE(o.SubFieldData.at(1).toText(), QStringLiteral("Acme"));

    // The output file now exists and KillFile is off, so the second call reports "File Exists" and
    // writes nothing.
    o.GetObject();  // the file is there now, and KillFile is off
    QCOMPARE(events(errorSpy), QStringList{"0|File Exists: - " + out});
  }

  void getObjectOfNothingStoredWritesNoFile_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("Null") << "NULL";
    QTest::newRow("empty") << "X''";
  }

  void getObjectOfNothingStoredWritesNoFile() {
    QFETCH(QString, stored);
    Fixture fx;
    const store::Database db = fx.open();
    // The text is put into the SQL as a literal, so one row stores NULL and the other a
    // zero-length blob.
    db.execute(QStringLiteral("UPDATE Orders SET Photo = %1 WHERE OrderID = 2").arg(stored));
    const QString out = fx.dir.filePath(QStringLiteral("out.bmp"));
    store::cBinaryDBObject o;
    setUp(o, db, 2, out);
    QSignalSpy statusSpy(&o, &store::cBinaryDBObject::Status);
    QSignalSpy errorSpy(&o, &store::cBinaryDBObject::Error);
    o.GetObject();
    QCOMPARE(events(errorSpy), QStringList());
    // For NULL and for a zero-length blob alike, the progress line is skipped, no file is written
    // and SubFieldData is not read back.
    QCOMPARE(events(statusSpy), (QStringList{"1|Starting Save", "3|Save progress 100% "}));
    QVERIFY(!QFileInfo::exists(out));
    QCOMPARE(o.SubFieldData.at(1).toText(), QStringLiteral("Changed"));  // nothing read back
  }
};

ZB_TEST_CLASS(TestBinaryObject)
#include "tst_binary.moc"
