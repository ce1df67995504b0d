// Removing an employee: refused while a labour line names the employee, whatever the line's other
// columns hold; the row of one without lines goes.
#include "platform/Paths.h"
#include "store/Database.h"
#include "store/Employees.h"
#include "support/Fixture.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

class TestEmployeesStore : public QObject {
  Q_OBJECT

 private slots:
  // The line's own key and its order's are 1, Ann's key; its hours are neither key. Only Bob's
  // key is in its employee column.
  void removalRefusedOnlyForTheLinesEmployee() {
    zbtest::ProgramFixture fx;
    const store::Database db = store::Database::open(fx.path(paths::Database));
    const qint64 ann = zbtest::rows::addEmployee(db, {.name = "Ann Lee"});
    const qint64 bob = zbtest::rows::addEmployee(db, {.name = "Bob Hall"});
    const qint64 order = zbtest::rows::addOrder(db);
    const qint64 line = zbtest::rows::addLaborLine(
        db, {.order = order, .employee = bob, .hours = 1.5, .rate = zbtest::dollars(2)});
    QCOMPARE(ann, qint64(1));
    QCOMPARE(order, ann);
    QCOMPARE(line, ann);

    QCOMPARE(store::employees::remove(db, bob), store::employees::Removal::HasLabor);
    QCOMPARE(store::employees::remove(db, ann), store::employees::Removal::Done);
    QCOMPARE(store::employees::remove(db, ann), store::employees::Removal::NoSuchRow);
    const store::Result left = db.query(QStringLiteral("SELECT EmployeeID, FullName FROM Employees ORDER BY EmployeeID"));
    QCOMPARE(left.size(), std::size_t(1));
    QCOMPARE(left.value(0, QStringLiteral("FullName")).toText(), QStringLiteral("Bob Hall"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT EmployeeID FROM \"Workorder Labor\"")).toLong(), bob);
  }
};

ZB_TEST_CLASS(TestEmployeesStore)
#include "tst_employees.moc"
