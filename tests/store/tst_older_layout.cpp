// A file of the layout before this one: an open gives it this layout's views, and so does a
// restore of a backup of it; the money figures are then this version's. The file is made from
// that version's own schema file (fixtures/db2-version1.sql).
#include "LayoutFiles.h"
#include "platform/Format.h"
#include "store/Backup.h"
#include "store/OrderLines.h"
#include "store/OrderTotals.h"
#include "store/Payroll.h"
#include "support/Errors.h"
#include "support/Files.h"
#include "support/TestMain.h"
#include "support/Unwritable.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>

using storetest::makeOlderFile;
using storetest::rawRows;
using storetest::rawValue;
using storetest::shippedFile;
using storetest::tablesAndRows;
using storetest::views;

namespace {

// Compares every figure as the text the money format gives, not as a raw number, so both sides of
// a mismatch print as the user would see them.
QString money(const vb::Value& v) { return vb::Format(v, vb::MoneyFormat); }

// The order's and Ann's figures as the program reads them, and what a $990 trillion parts line
// (10 at $99 trillion) on the order comes to.
struct Figures {
  QString laborTotal, tax, totalDue, amountDue, pay;
  // Starts as Done, so if Figures::of were ever left without setting it, the OrderTooLarge check
  // fails rather than passing by default.
  store::orderlines::Outcome bigLine = store::orderlines::Outcome::Done;
  // Read after bigLine's insert. With the insert refused, the row count shows whether the refusal
  // still left a part line behind.
  QString linesAfter;

  // Reads each figure through the program's own store calls. The oversized parts insert comes
  // last, so every money figure is read before any attempted change to the order.
  static Figures of(const store::Database& db) {
    namespace orders = store::orders;
    Figures f;
    // Key 1 for the order here. The payroll call below passes the same key 1 as the employee.
    const vb::Value order(qint64(1));
    // Read straight from the view and typed as Currency, so the figure comes from the view text
    // the open left in the file.
    f.laborTotal = money(db.scalar(QStringLiteral("SELECT [Labor Total] FROM [Labor Totals by Workorder] "
                                                  "WHERE WorkorderID = ?"),
                                   {order}, store::Kind::Currency));
    const store::Result tax = orders::tax(db, order);
    f.tax = money(tax.value(0, QStringLiteral("Total")));
    f.totalDue = money(tax.value(0, QStringLiteral("Grand Total")));
    f.amountDue = money(orders::amountDue(db, order).value(0, QStringLiteral("Amount Due")));
    f.pay = money(store::payroll::regularPay(db, vb::Value(qint64(1))).value().pay);
    // Ten parts at the line's unit price. Only the outcome is kept; the row count after it is read
    // next.
    f.bigLine = store::orderlines::parts::insert(
                    db, {order, 1, 10, vb::Currency::fromTicks(990000000000000000)})
                    .outcome;
    f.linesAfter = db.scalar(QStringLiteral("SELECT COUNT(*) FROM [Workorder Parts]")).toText();
    return f;
  }
};

// This version's figures, on every file it opens.
void compareWithThisVersion(const Figures& f) {
  // The same expected text holds for every file these tests open, whatever layout it started in.
  QCOMPARE(f.laborTotal, QStringLiteral("$75.57"));
  QCOMPARE(f.tax, QStringLiteral("$5.48"));
  QCOMPARE(f.totalDue, QStringLiteral("$81.05"));
  QCOMPARE(f.amountDue, QStringLiteral("$81.05"));
  QCOMPARE(f.pay, QStringLiteral("$43.13"));  // 2.3 h at $18.75
  QCOMPARE(f.bigLine, store::orderlines::Outcome::OrderTooLarge);
  // Text "0" is expected because linesAfter holds COUNT(*) as formatted text.
  QCOMPARE(f.linesAfter, QStringLiteral("0"));
}

}  // namespace

// Lets Qt's meta-type system carry the outcome enum, as QVariant-based test data needs.
Q_DECLARE_METATYPE(store::orderlines::Outcome)

class TestOlderLayout : public QObject {
  Q_OBJECT

 private slots:
  // Checks the fixture itself through raw reads that use no program code. The file must report
  // layout 1 and the older views' values, so a later pass comes from an upgrade and not from an
  // already current file.
  void fixtureHoldsTheOlderViews() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    makeOlderFile(path);
    QCOMPARE(rawValue(path, QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    QCOMPARE(rawValue(path, QStringLiteral("SELECT [Grand Total] FROM TotalTax")), QStringLiteral("810300"));
    QCOMPARE(rawValue(path, QStringLiteral("SELECT THours FROM Emp_Hours")), QStringLiteral("431200"));
  }

  // Each row applies its change SQL to the older file before the open. "own" lists the user's
  // views and triggers that must come through untouched.
  void openGivesTheFileThisVersionsViews_data() {
    QTest::addColumn<QByteArray>("change");
    QTest::addColumn<QStringList>("own");  // the views and triggers on them of the user's own
    QTest::newRow("as the older version made it") << QByteArray() << QStringList();
    QTest::newRow("with a view and a trigger on it of its own")
        << QByteArray("CREATE VIEW Mine AS SELECT EmployeeID FROM Employees;"
                      "CREATE TRIGGER MineWrite INSTEAD OF DELETE ON Mine BEGIN DELETE FROM Employees; END;")
        << QStringList{QStringLiteral("Mine"), QStringLiteral("MineWrite")};
    // A report over one of the program's views, with a table and a trigger of its own beside it.
    QTest::newRow("with a report of its own")
        << QByteArray("CREATE TABLE MyNotes (WorkorderID LONG, Note TEXT);"
                      "CREATE TRIGGER MyNoteGone AFTER DELETE ON Workorders BEGIN "
                      "DELETE FROM MyNotes WHERE WorkorderID = OLD.WorkorderID; END;"
                      "CREATE VIEW MyReport AS SELECT c.CompanyName, t.[Grand Total] FROM TotalTax t "
                      "JOIN Workorders w ON w.WorkorderID = t.WorkorderID JOIN Customers c ON c.CustomerID = "
                      "w.CustomerID;")
        << QStringList{QStringLiteral("MyReport")};
    // Checks that bringing the file up to date does not depend on these older views still being
    // there.
    QTest::newRow("without some of the older views")
        << QByteArray("DROP VIEW TotalTax; DROP VIEW OTime; DROP VIEW Emp_Hours;") << QStringList();
    // A user's view under one of this version's view names, with other text, must end up as the
    // program's own text.
    QTest::newRow("with other text in a view of this version's name")
        << QByteArray("DROP VIEW Emp_Hours; CREATE VIEW Emp_Hours AS SELECT EmployeeID, 0 AS [Total Hours], "
                      "0 AS THours FROM Employees; CREATE VIEW LaborLineAmount AS SELECT 0 AS Amount;")
        << QStringList();
    // SQLite matches names without regard to case, so this view takes the place of OTime and must
    // be handled as that view.
    QTest::newRow("with a view of the program's name in other letters")
        << QByteArray("DROP VIEW OTime; CREATE VIEW otime AS SELECT 0 AS OTotal;") << QStringList();
  }

  void openGivesTheFileThisVersionsViews() {
    QFETCH(QByteArray, change);
    QFETCH(QStringList, own);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    makeOlderFile(path, change);
    // Tables and rows before any open. Every later check compares against this baseline.
    const QStringList kept = tablesAndRows(path);
    // Keeps the rows of views() whose name is listed in own. For the row "a|b:Mine", field 1 split
    // by '|' gives "b:Mine", and the part after ':' gives "Mine".
    const auto ofTheUser = [&](const QStringList& rows) {
      QStringList mine;
      for (const QString& row : rows)
        if (own.contains(row.section(QLatin1Char('|'), 1, 1).section(QLatin1Char(':'), 1))) mine << row;
      return mine;
    };
    const QStringList usersBefore = ofTheUser(views(path));
    // Every own object must exist before the open, or the survival check after it would pass with
    // nothing to check.
    QCOMPARE(usersBefore.size(), own.size());
    // The older file's views must differ from the shipped ones, or the open would have nothing to
    // bring up to date.
    QVERIFY(views(path) != views(shippedFile()));

    const int checks = store::quickCheckRuns();
    Figures figures;
    {
      // Scoped to this block, so the connection is gone before the raw reads that follow.
      const store::Database db = store::Database::open(path);
      QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toLong(), qint64(store::schema::UserVersion));
      // Taken before the figures, whose refused line writes nothing either.
      const QStringList afterOpen = tablesAndRows(path);
      QCOMPARE(afterOpen, kept);
      figures = Figures::of(db);
    }
    compareWithThisVersion(figures);
    // A second open of the file just brought up to date. Across both opens, the quick-check count
    // taken above may grow by only one.
    store::Database::open(path).close();
    QCOMPARE(store::quickCheckRuns() - checks, 1);  // the file brought up to date is still the one checked
    // Removing the user's own view rows must leave exactly the shipped file's views. The next line
    // shows the user's rows themselves are unchanged.
    QStringList programs = views(path);
    for (const QString& row : usersBefore) programs.removeOne(row);
    QCOMPARE(programs, views(shippedFile()));
    QCOMPARE(ofTheUser(views(path)), usersBefore);
    QCOMPARE(tablesAndRows(path), kept);
    QCOMPARE(rawValue(path, QStringLiteral("PRAGMA quick_check")), QStringLiteral("ok"));
    if (own.contains(QLatin1String("MyReport")))  // it reads the program's view made anew
      QCOMPARE(rawRows(path, QStringLiteral("SELECT * FROM MyReport")), QStringList{QStringLiteral("3:Acme|1:810500")});
  }

  // Covers two refusals: a file this user cannot write, and a file marked with a layout one above
  // this version's. Each row gives the expected error number and reason.
  void refusedOlderFileIsLeftAsItWas_data() {
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<long>("number");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cannot be written") << "unwritable" << vb::err::PermissionDenied
                                       << QStringLiteral("The file cannot be written.");
    QTest::newRow("newer layout") << "newer" << store::err::NotADatabase
                                  << QStringLiteral("Its data layout is version %1; this program needs version %2.")
                                         .arg(store::schema::UserVersion + 1)
                                         .arg(store::schema::UserVersion);
  }

  void refusedOlderFileIsLeftAsItWas() {
    QFETCH(QString, refusal);
    QFETCH(long, number);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    // Only the "newer" row changes the file, by raising its user_version. The "unwritable" row
    // uses the file as made.
    makeOlderFile(path, refusal == QLatin1String("newer")
                            ? "PRAGMA user_version = " + QByteArray::number(store::schema::UserVersion + 1)
                            : QByteArray());
    // Taken before the file is locked, so the final comparison is against the folder as it was
    // before the refused open.
    const auto before = storetest::snapshot(dir.path());
    // Kept in an optional so it can be reset before the last snapshot, which is then taken with
    // the guard released.
    std::optional<zbtest::Unwritable> unwritable;
    if (refusal == QLatin1String("unwritable")) {
      unwritable.emplace(path);
      if (!unwritable->ok()) QSKIP("Neither permission bits nor an immutable attribute keep this user from writing here.");
    }
    try {
      // The open must throw. Reaching QFAIL means the file was accepted.
      store::Database::open(path);
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), number);
      QCOMPARE(e.Description(), QStringLiteral("Cannot open database '%1'. %2").arg(path, reason));
    }
    unwritable.reset();
    QCOMPARE(storetest::snapshot(dir.path()), before);
  }

  // The restore runs over an existing file of this layout in one row and onto no file in the
  // other.
  void restoredOlderBackupOpensWithThisVersionsFigures_data() {
    QTest::addColumn<bool>("liveExists");
    QTest::newRow("over a file of this layout") << true;
    QTest::newRow("onto a missing file") << false;
  }

  void restoredOlderBackupOpensWithThisVersionsFigures() {
    QFETCH(bool, liveExists);
    QTemporaryDir dir;
    const QString live = dir.filePath(QStringLiteral("db2.mdb"));
    const QString backup = dir.filePath(QStringLiteral("db2BACKUP.mdb"));
    makeOlderFile(backup);
    // Read before the restore, so the comparison after it shows the backup was left unchanged.
    const QByteArray backupBytes = zbtest::readFile(backup);
    std::optional<store::Database> held;
    if (liveExists) {
      // Owner-only permissions on the current-layout file the restore writes over.
      QVERIFY(QFile::copy(shippedFile(), live));
      QVERIFY(QFile::setPermissions(live, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
      held = store::Database::open(live);  // a connection open across the restore
    }

    store::restoreDatabase(backup, live);

    QCOMPARE(zbtest::readFile(backup), backupBytes);  // the backup itself is not brought up
    // The connection opened before the restore already reads this version's grand total.
    if (held) {
      // No connection ever reads the older views from the live file.
      QCOMPARE(money(store::orders::tax(*held, vb::Value(qint64(1))).value(0, QStringLiteral("Grand Total"))),
               QStringLiteral("$81.05"));
      // Closed before the fresh open below.
      held->close();
    }
    Figures figures;
    {
      const store::Database db = store::Database::open(live);
      QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toLong(), qint64(store::schema::UserVersion));
      figures = Figures::of(db);
    }
    compareWithThisVersion(figures);
    // After the restore and an open, the file holds exactly the shipped views.
    QCOMPARE(views(live), views(shippedFile()));
    // In both rows, the restored file must grant read access to neither its group nor others.
    QCOMPARE(QFileInfo(live).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
  }
};

ZB_TEST_CLASS(TestOlderLayout)
#include "tst_older_layout.moc"
