// Opening the file again keeps the locks the program's open connections hold on it: another
// program that reads the file and ends meanwhile takes itself for the last one on it only when
// no lock is left, and would then lay the -wal into the file and delete it under the program's
// connections. The other program is the sqlite3 shell, in a process of its own.
#include "StoreFixture.h"
#include "support/TestMain.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using storetest::Fixture;

namespace {
// What the sqlite3 shell prints for the statement, run on the file by another process.
QString otherProgram(const QString& path, const QString& sql) {
  QProcess shell;
  shell.start(QStringLiteral("sqlite3"), {path, sql});
  if (!shell.waitForFinished(60000) || shell.exitCode() != 0) return QStringLiteral("the shell failed");
  return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}
}  // namespace

class TestOpenLocks : public QObject {
  Q_OBJECT
 private slots:
  void anotherProgramsReadLeavesTheWalOfAnOpenConnection() {
    Fixture fx;
    const QString wal = fx.path + QStringLiteral("-wal");
    const store::Database mine = fx.open();
    mine.execute(QStringLiteral("UPDATE Orders SET Quantity = 6 WHERE OrderID = 1"));
    const store::Database again = fx.open();  // reads the header while `mine` is open
    QVERIFY(QFileInfo::exists(wal));
    QCOMPARE(otherProgram(fx.path, QStringLiteral("SELECT Quantity FROM Orders WHERE OrderID = 1;")),
             QStringLiteral("6"));
    QVERIFY(QFileInfo::exists(wal));
    // What the program writes afterwards reaches the file others read.
    mine.execute(QStringLiteral("UPDATE Orders SET Quantity = 7 WHERE OrderID = 1"));
    QCOMPARE(otherProgram(fx.path, QStringLiteral("SELECT Quantity FROM Orders WHERE OrderID = 1;")),
             QStringLiteral("7"));
    QCOMPARE(again.scalar(QStringLiteral("SELECT Quantity FROM Orders WHERE OrderID = 1")).toLong(), 7);
  }
};

ZB_TEST_CLASS(TestOpenLocks)
#include "tst_openlocks.moc"
