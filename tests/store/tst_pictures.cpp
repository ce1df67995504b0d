// A picture kept with an existing record: stored with its path, the store's messages as a window
// shows them, and a key that names no record refused with nothing written.
#include "StoreFixture.h"
#include "platform/VbError.h"
#include "store/PictureStore.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QTest>

// Registers vb::Value with Qt's meta-type system so that QTest data columns can carry it, as the
// key column of aKeyThatNamesNoRecordIsRefused_data does.
Q_DECLARE_METATYPE(vb::Value)

using storetest::Fixture;
using vb::Value;

namespace {

// Each save in these tests targets this: the Orders table, found by OrderID, with the picture
// bytes going into Photo.
const store::PictureColumn kOrderPhoto{QStringLiteral("Orders"), QStringLiteral("OrderID"), QStringLiteral("Photo")};

// Collects what the store reports, status lines and error lines apart, so a test can compare each
// list whole. The lambdas from messages() capture this, so the Told must outlive the save that
// uses them; in every test it is a local declared before the call.
struct Told {
  QStringList status, errors;
  platform::PictureMessages messages() {
    return {[this](const QString& t) { status << t; }, [this](const QString& t) { errors << t; }};
  }
};

// Adds the FileName column to Orders; storesWithTheRecord expects the picture's path to show up
// there next to the bytes.
store::Database openWithFileNames(const Fixture& fx) {
  store::Database db = fx.open();
  db.execute(QStringLiteral("ALTER TABLE Orders ADD COLUMN FileName TEXT"));
  return db;
}

// Prints every row as "id:customer:file name:photo length", in OrderID order, with a Null name
// shown empty and a missing photo as length 0. Comparing the string before and after a call shows
// a write to any row, including rows under another key.
QString rows(const store::Database& db) {
  return db.scalar(QStringLiteral("SELECT group_concat(OrderID || ':' || Customer || ':' || ifnull(FileName, '') || ':' || "
                                  "ifnull(length(Photo), 0)) FROM (SELECT * FROM Orders ORDER BY OrderID)"))
      .toText();
}

}  // namespace

class TestPictureStore : public QObject {
  Q_OBJECT

 private slots:
  void storesWithTheRecord() {
    Fixture fx;
    const store::Database db = openWithFileNames(fx);
    const QByteArray bytes = zbtest::randomBytes(300, 5);
    const QString file = fx.dir.filePath(QStringLiteral("p.bmp"));
    zbtest::writeFile(file, bytes);
    Told told;
    store::savePicture(db, kOrderPhoto, Value(qint64(2)), file, told.messages());
    QCOMPARE(told.errors, QStringList());
    // The 300 in each progress line is the byte count of the file written above.
    QCOMPARE(told.status, (QStringList{"1:  Starting Save", "2:  Save progress  - 0 of 300", "2:  Save progress 300 of 300",
                                       "3:  Save progress 100% 300 of 300"}));
    QCOMPARE(rows(db), QStringLiteral("1:Acme::0,2:Bolt:%1:300,3:Cog::0").arg(file));
    QVERIFY(db.scalar(QStringLiteral("SELECT Photo FROM Orders WHERE OrderID = 2"), {}, store::Kind::Bytes).toBytes() == bytes);
  }

  // Nothing is added, not even under another key, and the store says nothing.
  void aKeyThatNamesNoRecordIsRefused_data() {
    QTest::addColumn<Value>("key");
    QTest::newRow("no such key") << Value(qint64(77));
    QTest::newRow("Null") << Value::Null();
    // Cut down to 32 bits this key would be 2, which names Bolt's row, so a refusal here shows
    // that the key is not truncated onto an existing record.
    QTest::newRow("beyond the store's 32 bits, 2 below") << Value((qint64(1) << 32) + 2);
  }
  void aKeyThatNamesNoRecordIsRefused() {
    QFETCH(Value, key);
    Fixture fx;
    const store::Database db = openWithFileNames(fx);
    const QString file = fx.dir.filePath(QStringLiteral("p.bmp"));
    zbtest::writeFile(file, zbtest::randomBytes(300, 5));
    const QString before = rows(db);
    Told told;
    try {
      store::savePicture(db, kOrderPhoto, key, file, told.messages());
      QFAIL("no refusal");
    } catch (const vb::Error& e) {
      // The refusal is thrown, not reported: both message lists are expected to stay empty.
      QCOMPARE(e.Number(), long(vb::err::NoCurrentRecord));
    }
    QCOMPARE(told.status, QStringList());
    QCOMPARE(told.errors, QStringList());
    QCOMPARE(rows(db), before);
    // Nothing is held: the next write on the same connection goes through.
    db.execute(QStringLiteral("UPDATE Orders SET Customer = 'Next' WHERE OrderID = 1"));
  }

  void aMissingFileIsTold() {
    Fixture fx;
    const store::Database db = openWithFileNames(fx);
    const QString missing = fx.dir.filePath(QStringLiteral("none.bmp"));
    const QString before = rows(db);
    Told told;
    store::savePicture(db, kOrderPhoto, Value(qint64(2)), missing, told.messages());
    // A missing file goes to the error callback with the path appended, is not thrown, and leaves
    // every row as it was.
    QCOMPARE(told.errors, QStringList{QStringLiteral("0:  No Such File: - ") + missing});
    QCOMPARE(told.status, QStringList());
    QCOMPARE(rows(db), before);
  }
};

ZB_TEST_CLASS(TestPictureStore)
#include "tst_pictures.moc"
