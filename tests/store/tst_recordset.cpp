// Record sets: moves, finds, seeks, writes by key of the assigned fields only, and what other
// connections see.
#include "StoreFixture.h"
#include "platform/VbError.h"
#include "store/Keys.h"
#include "store/Recordset.h"
#include "store/Table.h"
#include "support/Errors.h"
#include "support/TestMain.h"

#include <QTest>
#include <functional>
#include <map>

using storetest::Fixture;
using store::Recordset;
using vb::Value;

Q_DECLARE_METATYPE(vb::Value)

namespace {

// Wraps the integer as a Value so that comparisons against Fields match the integer kind of the
// key columns.
Value key(qint64 k) { return Value(k); }

}  // namespace

class TestRecordset : public QObject {
  Q_OBJECT

 private slots:
  void navigation() {
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    // The fixture's Orders holds three rows in key order: 1 Acme, 2 Bolt, 3 Cog.
    QCOMPARE(rs.RecordCount(), 3);
    QStringList seen;
    // The field name is matched regardless of case: "customer" finds the Customer column.
    for (; !rs.isEOF(); rs.MoveNext()) seen << rs.Fields(QStringLiteral("customer")).toText();
    QCOMPARE(seen, (QStringList{"Acme", "Bolt", "Cog"}));
    // Once the loop has reached EOF, both reading a field and moving on raise NoCurrentRecord.
    QCOMPARE(zbtest::errorNumber([&] { rs.Fields(QStringLiteral("Customer")); }), vb::err::NoCurrentRecord);
    QCOMPARE(zbtest::errorNumber([&] { rs.MoveNext(); }), vb::err::NoCurrentRecord);
    rs.MoveLast();
    rs.MovePrevious();
    // A field name in square brackets is taken as the bare name. MoveLast then MovePrevious lands
    // on row 2.
    QCOMPARE(rs.Fields(QStringLiteral("[OrderID]")), key(2));
    rs.MoveFirst();
    rs.MovePrevious();
    // Moving back from the first row leaves the set at BOF only; EOF stays false because the set
    // has rows.
    QVERIFY(rs.isBOF() && !rs.isEOF());
    QCOMPARE(zbtest::errorNumber([&] { rs.Fields(0); }), vb::err::NoCurrentRecord);
    // Even with no current record, an unknown name raises ItemNotFound rather than
    // NoCurrentRecord, so the name is checked before the current row.
    QCOMPARE(zbtest::errorNumber([&] { rs.Fields(QStringLiteral("NoSuchField")); }), vb::err::ItemNotFound);

    // A Null parameter makes "OrderID = ?" match nothing in SQL, so the set opens empty, at both
    // BOF and EOF.
    Recordset none = Recordset::open(db, QStringLiteral("SELECT * FROM Orders WHERE OrderID = ?"),
                                     {Value::Null()});
    QVERIFY(none.isBOF() && none.isEOF());
    QCOMPARE(none.RecordCount(), 0);
    QCOMPARE(zbtest::errorNumber([&] { none.MoveFirst(); }), vb::err::NoCurrentRecord);
  }

  void fieldsReadAsDeclared() {
    Fixture fx;
    const Recordset rs = Recordset::open(fx.open(), QStringLiteral("SELECT * FROM Orders"));
    // Currency is held in ten-thousandths of a dollar: 125000 ticks is $12.50, the same figure
    // findFirst finds on row 1 as "$12.50".
    QCOMPARE(rs.Fields(QStringLiteral("Price")), Value(vb::Currency::fromTicks(125000)));
    QCOMPARE(rs.Fields(QStringLiteral("Paid")), Value(false));
    QCOMPARE(rs.Fields(QStringLiteral("Received")),
             Value(QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC)));
    // A Null column reads as Value::Null(), not as a zero of the declared kind.
    QCOMPARE(rs.Fields(QStringLiteral("Rate")), Value::Null());
  }

  void updateWritesOnlyAssignedFields() {
    Fixture fx;
    const store::Database db = fx.open();
    const store::Database other = fx.open();
    Recordset rs = Recordset::open(db, QStringLiteral("SELECT * FROM Orders WHERE OrderID = ?"), {key(2)});
    rs.Edit();
    // Text with a leading space is taken as the whole number 12. The empty Price below counts as
    // no assignment, so Update leaves the stored price alone.
    rs.setField(QStringLiteral("Quantity"), Value(" 12"));
    rs.setField(QStringLiteral("Price"), Value(""));  // an empty box: the price stays
    // Another connection commits between the assignments and Update. Because Update writes only
    // the assigned fields by key, this Customer change must survive.
    other.execute(QStringLiteral("UPDATE Orders SET Customer = 'Bolt & Nut' WHERE OrderID = 2"));
    // An assigned value reads back before Update, with the text already converted to the field's
    // kind.
    QCOMPARE(rs.Fields(QStringLiteral("Quantity")), key(12));
    rs.Update();
    const store::Result r = other.query(QStringLiteral("SELECT Customer, Quantity, Price FROM Orders WHERE OrderID = 2"));
    QCOMPARE(r.rows[0][0], Value("Bolt & Nut"));  // the other connection's change survives
    QCOMPARE(r.rows[0][1], key(12));
    // 9900 ticks, $0.99, is row 2's price as the fixture stored it, untouched by the empty
    // assignment.
    QCOMPARE(r.rows[0][2], Value(vb::Currency::fromTicks(9900)));
    // After Update the row is read from the file again, so the other connection's Customer is
    // visible through this set.
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Bolt & Nut"));  // the row is read again
    QCOMPARE(rs.EditMode(), int(Recordset::EditNone));
  }

  void refusedValueStoresNothing() {
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    rs.Edit();
    // This assignment is kept even though the next one is refused.
    rs.setField(QStringLiteral("Quantity"), Value("6"));
    try {
      rs.setField(QStringLiteral("Quantity"), Value("7.3"));
      QFAIL("7.3 taken as a whole number");
    } catch (const vb::Error& e) {
      // "7.3" is not a whole number, so the assignment raises DataTypeMismatch and its value is
      // dropped.
      QCOMPARE(e.Number(), vb::err::DataTypeMismatch);
      QVERIFY(e.Description().startsWith(QLatin1String("Data type mismatch")));
    }
    // Nothing reaches the file before Update: row 1 still holds the fixture's 5.
    QCOMPARE(db.scalar(QStringLiteral("SELECT Quantity FROM Orders WHERE OrderID = 1")), key(5));
    rs.Update();  // the assignment before the refused one stands
    QCOMPARE(db.scalar(QStringLiteral("SELECT Quantity FROM Orders WHERE OrderID = 1")), key(6));
    // Update ends the edit, so a second Update without Edit raises 3020.
    QCOMPARE(zbtest::errorNumber([&] { rs.Update(); }), 3020L);
  }

  void requerySeesOtherConnections() {
    Fixture fx;
    const store::Database db = fx.open();
    // A query set reads its rows when it opens: the change and insert from the other connection
    // below stay out of it until Requery.
    Recordset rs = Recordset::open(db, QStringLiteral("SELECT * FROM Orders ORDER BY OrderID"));
    const store::Database other = fx.open();
    other.execute(QStringLiteral("UPDATE Orders SET Customer = 'Zed' WHERE OrderID = 1"));
    other.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dyne')"));
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Acme"));
    QCOMPARE(rs.RecordCount(), 3);
    rs.MoveLast();
    // Requery runs the query again and makes the first row current, so Zed shows even though the
    // set was at its last row; the count now includes Dyne.
    rs.Requery();
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Zed"));  // first row current again
    QCOMPARE(rs.RecordCount(), 4);
  }

  void deleteLeavesNoCurrentRecord() {
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    rs.MoveNext();
    // Deleting row 2 leaves no current row: reads and Edit raise NoCurrentRecord, while the count
    // drops to 2 and MoveNext still goes on from the deleted place to row 3.
    rs.Delete();
    QCOMPARE(zbtest::errorNumber([&] { rs.Fields(QStringLiteral("Customer")); }), vb::err::NoCurrentRecord);
    QCOMPARE(zbtest::errorNumber([&] { rs.Edit(); }), vb::err::NoCurrentRecord);
    QCOMPARE(rs.RecordCount(), 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Orders WHERE OrderID = 2")), key(0));
    rs.MoveNext();
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), key(3));
  }

  void addedRowJoinsTheEnd() {
    Fixture fx;
    const store::Database db = fx.open();
    // The filter leaves out Bolt, so the set has rows 1 and 3; the added row joins after them.
    Recordset rs = Recordset::open(db, QStringLiteral("SELECT * FROM Orders WHERE Customer <> ?"), {Value("Bolt")});
    QCOMPARE(rs.RecordCount(), 2);  // Acme and Cog
    rs.AddNew();
    // A new row's fields read Null until assigned.
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value::Null());
    rs.setField(QStringLiteral("Customer"), Value("Dyne"));
    // Money text with a dollar sign and a thousands comma is parsed: $1,234.50 becomes 12345000
    // ticks.
    rs.setField(QStringLiteral("Price"), Value("$1,234.50"));
    // An empty assignment is no assignment, so the column default 0 is stored.
    rs.setField(QStringLiteral("Quantity"), Value(""));
    rs.Update();
    QCOMPARE(rs.RecordCount(), 3);
    // Update after AddNew does not move the set; LastModified is the bookmark to reach the new
    // row, key 4.
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Acme"));  // the current row stays
    rs.setBookmark(rs.LastModified());
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), key(4));
    QCOMPARE(rs.Fields(QStringLiteral("Price")), Value(vb::Currency::fromTicks(12345000)));
    QCOMPARE(rs.Fields(QStringLiteral("Quantity")), key(0));  // its default
    rs.MoveNext();
    // The new row sits at the end of the set, so one step past it is EOF.
    QVERIFY(rs.isEOF());
    // The bookmark holds a key, so it still finds the row after Requery has built the set again.
    rs.Requery();  // a key bookmark outlives the re-read
    rs.setBookmark(rs.LastModified());
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Dyne"));
  }

  void seek_data() {
    QTest::addColumn<QString>("comparison");
    QTest::addColumn<Value>("wanted");
    QTest::addColumn<Value>("found");  // Null: NoMatch
    // Seek converts the text "2" to the key's kind. A Null key never matches; with the deletion
    // and insert below, key 3 is gone and key 4 is there. ">=" -5 gives the lowest key 1, and "<"
    // 3 gives the nearest key below, 2.
    QTest::newRow("equal") << "=" << Value("2") << key(2);
    QTest::newRow("absent") << "=" << key(99) << Value::Null();
    QTest::newRow("null key") << "=" << Value::Null() << Value::Null();
    QTest::newRow("deleted elsewhere") << "=" << key(3) << Value::Null();
    QTest::newRow("added elsewhere") << "=" << key(4) << key(4);
    QTest::newRow("at least") << ">=" << key(-5) << key(1);
    QTest::newRow("below") << "<" << key(3) << key(2);
  }

  void seek() {
    QFETCH(QString, comparison);
    QFETCH(Value, wanted);
    QFETCH(Value, found);
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    // Seek needs a current index: without setIndex it raises 3019.
    QCOMPARE(zbtest::errorNumber([&] { rs.Seek(QStringLiteral("="), key(1)); }), 3019L);  // no index yet
    rs.setIndex(QStringLiteral("PrimaryKey"));
    const store::Database other = fx.open();
    // These changes are committed after the set opened; the seek rows expect the table set to see
    // them.
    other.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 3"));
    other.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dyne')"));
    rs.Seek(comparison, wanted);
    QCOMPARE(rs.NoMatch(), found.isNull());
    if (!found.isNull()) QCOMPARE(rs.Fields(QStringLiteral("OrderID")), found);
  }

  void findFirst_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<Value>("wanted");
    QTest::addColumn<Value>("found");
    QTest::newRow("text ignores case") << "Customer" << Value("cOG") << key(3);
    QTest::newRow("number from text") << "Quantity" << Value("2") << key(2);
    QTest::newRow("money") << "Price" << Value("$12.50") << key(1);
    QTest::newRow("date") << "Received" << Value("3/2/2024") << key(2);
    QTest::newRow("none") << "Customer" << Value("Nobody") << Value::Null();
  }

  void findFirst() {
    QFETCH(QString, column);
    QFETCH(Value, wanted);
    QFETCH(Value, found);
    Fixture fx;
    // In descending order the current row starts at 3. FindFirst compares text without case, turns
    // "2" into a number, "$12.50" into currency and the date text into a date before comparing.
    Recordset rs = Recordset::open(fx.open(), QStringLiteral("SELECT * FROM Orders ORDER BY OrderID DESC"));
    rs.FindFirst(column, wanted);
    QCOMPARE(rs.NoMatch(), found.isNull());
    // Not found: the current row stays (the first one, OrderID 3).
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), found.isNull() ? key(3) : found);
  }

  void readOnlySets_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("updatable");
    // Only a single-table set that keeps the key column is updatable. The alias Who writes through
    // to Customer, as the rest of the test checks.
    QTest::newRow("one table, alias") << "SELECT OrderID AS ID, Customer AS Who FROM Orders" << true;
    QTest::newRow("join") << "SELECT o.* FROM Orders o JOIN Lines l ON l.OrderID = o.OrderID" << false;
    QTest::newRow("view") << "SELECT * FROM OrderTotals" << false;
    QTest::newRow("computed") << "SELECT OrderID, Quantity * 2 AS Twice FROM Orders" << false;
    QTest::newRow("without key") << "SELECT Customer FROM Orders" << false;
  }

  void readOnlySets() {
    QFETCH(QString, sql);
    QFETCH(bool, updatable);
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::open(db, sql);
    QCOMPARE(rs.Updatable(), updatable);
    if (!updatable) {
      // For each read-only set, Edit, AddNew and Delete each raise 3027.
      QCOMPARE(zbtest::errorNumber([&] { rs.Edit(); }), 3027L);
      QCOMPARE(zbtest::errorNumber([&] { rs.AddNew(); }), 3027L);
      QCOMPARE(zbtest::errorNumber([&] { rs.Delete(); }), 3027L);
      return;
    }
    rs.Edit();
    rs.setField(QStringLiteral("Who"), Value("Renamed"));
    rs.Update();
    QCOMPARE(db.scalar(QStringLiteral("SELECT Customer FROM Orders WHERE OrderID = 1")), Value("Renamed"));
  }

  void setOutlivesItsDatabaseHandle() {
    Fixture fx;
    Recordset rs;
    // A set that was never opened raises ObjectNotSet (91 in the error table) on any move.
    QCOMPARE(zbtest::errorNumber([&] { rs.MoveFirst(); }), store::err::ObjectNotSet);
    {
      const store::Database db = fx.open();
      rs = Recordset::openTable(db, QStringLiteral("Orders"));
    }  // released, as a later opening replaces the program's database object
    rs.setIndex(QStringLiteral("PrimaryKey"));
    rs.Seek(QStringLiteral("="), key(2));
    QVERIFY(!rs.NoMatch());
    rs.Edit();
    // The text "True" is converted to the Boolean field's value.
    rs.setField(QStringLiteral("Paid"), Value("True"));
    rs.Update();
    QCOMPARE(fx.open().scalar(QStringLiteral("SELECT Paid FROM Orders WHERE OrderID = 2")), Value(true));
  }

  void closedDatabaseLeavesRowsReadable_data() {
    QTest::addColumn<bool>("tableSet");
    QTest::newRow("table set") << true;
    QTest::newRow("query set") << false;
  }

  // The current row still reads; a query set moves through the rows it read, a table set,
  // which reads each move from the file, cannot move.
  void closedDatabaseLeavesRowsReadable() {
    QFETCH(bool, tableSet);
    Fixture fx;
    store::Database db = fx.open();
    Recordset rs = tableSet ? Recordset::openTable(db, QStringLiteral("Orders"))
                            : Recordset::open(db, QStringLiteral("SELECT * FROM Orders ORDER BY OrderID"));
    // After the database is closed the current row still reads from the set's copy.
    db.close();
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Acme"));
    if (tableSet) {
      const std::function<void()> moves[] = {[&] { rs.MoveNext(); }, [&] { rs.MovePrevious(); },
                                             [&] { rs.MoveFirst(); }, [&] { rs.MoveLast(); },
                                             [&] { rs.RecordCount(); }};
      // Each move and the count of a table set raise ObjectInvalid, since it would read the file;
      // the failed moves leave the set at its row, with neither BOF nor EOF.
      for (const auto& move : moves) QCOMPARE(zbtest::errorNumber(move), store::err::ObjectInvalid);
      QVERIFY(!rs.isBOF() && !rs.isEOF());
      QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Acme"));
    } else {
      // A query set moves through the rows it read at open and counts them without the file.
      rs.MoveNext();
      QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Bolt"));
      QCOMPARE(rs.RecordCount(), 3);
    }
    // Every write, Requery, and any query on the closed Database raise ObjectInvalid for both
    // kinds of set.
    QCOMPARE(zbtest::errorNumber([&] { rs.Edit(); }), store::err::ObjectInvalid);
    QCOMPARE(zbtest::errorNumber([&] { rs.AddNew(); }), store::err::ObjectInvalid);
    QCOMPARE(zbtest::errorNumber([&] { rs.Delete(); }), store::err::ObjectInvalid);
    QCOMPARE(zbtest::errorNumber([&] { rs.Requery(); }), store::err::ObjectInvalid);
    QCOMPARE(zbtest::errorNumber([&] { db.query(QStringLiteral("SELECT 1")); }), store::err::ObjectInvalid);
    rs.Close();
    // After Close the set raises ObjectInvalid, not the ObjectNotSet of a set that was never
    // opened.
    QCOMPARE(zbtest::errorNumber([&] { rs.MoveFirst(); }), store::err::ObjectInvalid);
  }

  // A table set holds its current row only: each move, and the count, see what other
  // connections committed before it, in key order.
  void tableSetSeesRowsCommittedAtEachCall() {
    Fixture fx;
    const store::Database db = fx.open();
    const store::Database other = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    other.execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 2"));
    other.execute(QStringLiteral("UPDATE Orders SET Customer = 'Cog & Co' WHERE OrderID = 3"));
    other.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dyne')"));
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Acme"));  // as it was read
    // The count is taken from the file at the call: rows 1, 3 and 4 after the other connection's
    // delete and insert.
    QCOMPARE(rs.RecordCount(), 3);
    QStringList seen;
    for (rs.MoveNext(); !rs.isEOF(); rs.MoveNext()) seen << rs.Fields(QStringLiteral("Customer")).toText();
    // Moving on from Acme skips the deleted row 2 and picks up the renamed row 3 and the new row
    // 4.
    QCOMPARE(seen, (QStringList{"Cog & Co", "Dyne"}));
    other.execute(QStringLiteral("INSERT INTO Orders (OrderID, Customer) VALUES (0, 'Zero')"));
    other.execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Edge')"));
    rs.MovePrevious();
    // From EOF, MovePrevious reads the last key now in the file, so Edge, added after the loop
    // ended, is found.
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Edge"));
    rs.MoveFirst();
    // MoveFirst finds key 0, inserted below the key the set started at.
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), key(0));
    rs.MovePrevious();
    QVERIFY(rs.isBOF() && !rs.isEOF());
    rs.MoveNext();
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Zero"));
    // Five rows: 0, 1, 3, 4 and Edge's key.
    QCOMPARE(rs.RecordCount(), 5);
  }

  void emptyTableSet() {
    Fixture fx;
    const store::Database db = fx.open();
    db.execute(QStringLiteral("DELETE FROM Orders"));
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    // With no rows the table set opens at both BOF and EOF, and the moves below raise
    // NoCurrentRecord.
    QVERIFY(rs.isBOF() && rs.isEOF());
    QCOMPARE(rs.RecordCount(), 0);
    QCOMPARE(zbtest::errorNumber([&] { rs.MoveNext(); }), vb::err::NoCurrentRecord);
    QCOMPARE(zbtest::errorNumber([&] { rs.MoveLast(); }), vb::err::NoCurrentRecord);
    // Field names come from the table, so they read even with no rows; place 1 is Customer.
    QCOMPARE(rs.FieldName(1), QStringLiteral("Customer"));
    // FindFirst is not supported on a table set and raises 3251 even on an empty table.
    QCOMPARE(zbtest::errorNumber([&] { rs.FindFirst(QStringLiteral("Customer"), Value("Dyne")); }), 3251L);
    fx.open().execute(QStringLiteral("INSERT INTO Orders (Customer) VALUES ('Dyne')"));
    // MoveFirst reads the file again, so a row inserted later by another connection becomes
    // current.
    rs.MoveFirst();
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Dyne"));
  }

  // Added through a table set, a row takes its place in key order and the current row stays;
  // its bookmark finds it while it is in the file.
  void rowAddedToTableSet() {
    Fixture fx;
    const store::Database db = fx.open();
    Recordset rs = Recordset::openTable(db, QStringLiteral("Orders"));
    rs.MoveNext();
    rs.AddNew();
    rs.setField(QStringLiteral("Customer"), Value("Dyne"));
    rs.Update();
    // AddNew and Update leave the current row on Bolt; the new row goes into key order as key 4.
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Bolt"));
    QCOMPARE(rs.RecordCount(), 4);
    rs.MoveLast();
    QCOMPARE(rs.Fields(QStringLiteral("Customer")), Value("Dyne"));
    // The bookmark of the row reached by moving equals LastModified, so either finds the new row.
    QCOMPARE(rs.bookmark(), rs.LastModified());
    rs.MoveFirst();
    rs.setBookmark(rs.LastModified());
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), key(4));
    rs.Edit();
    rs.setField(QStringLiteral("Quantity"), Value("9"));
    rs.Update();
    // After the edit through the bookmark, the set's place is row 4, so MovePrevious gives 3.
    rs.MovePrevious();  // the moves go on from the row written
    QCOMPARE(rs.Fields(QStringLiteral("OrderID")), key(3));
    fx.open().execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 4"));
    // Once another connection deletes row 4, its bookmark raises 3159 instead of landing
    // elsewhere.
    QCOMPARE(zbtest::errorNumber([&] { rs.setBookmark(rs.LastModified()); }), 3159L);
  }

  // Each error of the sets and of the reads and writes beside them keeps its number and text.
  void errorsKeepTheirNumbersAndTexts_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("text");
    const QString itemNotFound = QStringLiteral("Item not found in this collection.");
    const QString withoutEdit = QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    const QString invalid = QStringLiteral("Object invalid or no longer set.");
    const QString criteria = QStringLiteral("Data type mismatch in criteria expression.");
    // A field missed by name has the name appended to the text; misses by place carry the bare
    // text.
    QTest::newRow("field by name") << "field by name" << 3265L << itemNotFound + " (field 'Nope')";
    QTest::newRow("field by place") << "field by place" << 3265L << itemNotFound;
    QTest::newRow("field name by place") << "field name by place" << 3265L << itemNotFound;
    QTest::newRow("result column") << "result column" << 3265L << itemNotFound;
    QTest::newRow("insert unknown field") << "insert unknown field" << 3265L << itemNotFound + " (field 'Nope')";
    QTest::newRow("update without edit") << "update without edit" << 3020L << withoutEdit;
    QTest::newRow("cancel without edit") << "cancel without edit" << 3020L << withoutEdit;
    QTest::newRow("assign without edit") << "assign without edit" << 3020L << withoutEdit;
    QTest::newRow("past the end") << "past the end" << 3021L << "No current record.";
    QTest::newRow("read-only") << "read-only" << 3027L << "Cannot update. Database or object is read-only.";
    QTest::newRow("other index") << "other index" << 3800L << "'ByName' is not an index in this table.";
    QTest::newRow("seek without index") << "seek without index" << 3019L << "Operation invalid without a current index.";
    QTest::newRow("seek comparison") << "seek comparison" << 5L << "Invalid procedure call or argument";
    QTest::newRow("seek key") << "seek key" << 3464L << criteria;
    QTest::newRow("find criterion") << "find criterion" << 3464L << criteria;
    QTest::newRow("seek a query set") << "seek a query set" << 3251L << "Operation is not supported for this type of object.";
    QTest::newRow("bookmark") << "bookmark" << 3159L << "Not a valid bookmark.";
    QTest::newRow("deleted elsewhere") << "deleted elsewhere" << 3167L << "Record is deleted.";
    QTest::newRow("closed set") << "closed set" << 3420L << invalid;
    QTest::newRow("closed database") << "closed database" << 3420L << invalid;
    QTest::newRow("never opened") << "never opened" << 91L << "Object variable or With block variable not set";
    QTest::newRow("view as table") << "view as table" << 3001L << "no such table: OrderTotals";
    QTest::newRow("order id") << "order id" << 3075L << "Syntax error (missing operator) in query expression '12a'.";
  }

  void errorsKeepTheirNumbersAndTexts() {
    QFETCH(QString, step);
    QFETCH(long, number);
    QFETCH(QString, text);
    Fixture fx;
    store::Database db = fx.open();
    // Both kinds of set share one connection; each step below raises exactly one vb::Error whose
    // number and text must match the data row.
    Recordset table = Recordset::openTable(db, QStringLiteral("Orders"));
    Recordset query = Recordset::open(db, QStringLiteral("SELECT * FROM Orders"));
    // Keyed by the step name in the data rows; a step whose code raises no error reaches QFAIL.
    const std::map<QString, std::function<void()>> steps{
        {"field by name", [&] { table.Fields(QStringLiteral("Nope")); }},
        {"field by place", [&] { query.Fields(99); }},
        {"field name by place", [&] { table.FieldName(-1); }},
        {"result column", [&] { db.query(QStringLiteral("SELECT 1 AS One")).value(0, QStringLiteral("Nope")); }},
        {"insert unknown field", [&] { store::insertRow(db, QStringLiteral("Orders"), {{QStringLiteral("Nope"), key(1)}}); }},
        {"update without edit", [&] { table.Update(); }},
        {"cancel without edit", [&] { query.CancelUpdate(); }},
        {"assign without edit", [&] { table.setField(QStringLiteral("Customer"), Value("X")); }},
        {"past the end", [&] { table.MoveLast(); table.MoveNext(); table.Fields(0); }},
        {"read-only", [&] { Recordset::open(db, QStringLiteral("SELECT Customer FROM Orders")).Edit(); }},
        {"other index", [&] { table.setIndex(QStringLiteral("ByName")); }},
        {"seek without index", [&] { table.Seek(QStringLiteral("="), key(1)); }},
        {"seek comparison", [&] { table.setIndex(QStringLiteral("PrimaryKey")); table.Seek(QStringLiteral("<>"), key(1)); }},
        {"seek key", [&] { table.setIndex(QStringLiteral("PrimaryKey")); table.Seek(QStringLiteral("="), Value("abc")); }},
        {"find criterion", [&] { query.FindFirst(QStringLiteral("Quantity"), Value("abc")); }},
        {"seek a query set", [&] { query.Seek(QStringLiteral("="), key(1)); }},
        {"bookmark", [&] { table.setBookmark(Recordset::Bookmark{99, true}); }},
        {"deleted elsewhere", [&] {
           // The edit is pending when another connection deletes row 1, so Update finds the row
           // gone and raises 3167 instead of writing.
           table.Edit();
           table.setField(QStringLiteral("Customer"), Value("X"));
           fx.open().execute(QStringLiteral("DELETE FROM Orders WHERE OrderID = 1"));
           table.Update();
         }},
        {"closed set", [&] { table.Close(); table.isEOF(); }},
        {"closed database", [&] { db.close(); db.execute(QStringLiteral("DELETE FROM Orders")); }},
        {"never opened", [&] { Recordset().isEOF(); }},
        {"view as table", [&] { Recordset::openTable(db, QStringLiteral("OrderTotals")); }},
        {"order id", [&] { store::keyParam(QStringLiteral("12a")); }},
    };
    try {
      // at() throws std::out_of_range for a step name missing from the map; the catch below takes
      // only vb::Error, so such a row fails the test.
      steps.at(step)();
      QFAIL("the step raised nothing");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), number);
      QCOMPARE(e.Description(), text);
    }
  }
};

ZB_TEST_CLASS(TestRecordset)
#include "tst_recordset.moc"
