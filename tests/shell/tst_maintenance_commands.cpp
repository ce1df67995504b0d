// The maintenance window's restore and repair commands, run directly.
#include "platform/Form.h"
#include "platform/Paths.h"
#include "shell/modDatabase.h"
#include "shell/modMain.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTest>

namespace {

// A window that refuses to close, as a record window with unsaved work does.
class stubbornForm : public platform::Form {
 public:
  // The window is registered under the name "stubborn".
  stubbornForm() : Form(QStringLiteral("stubborn")) {}
  // Each test that loads this window sets the flag back to false at its end, so the window can
  // close afterwards.
  bool refuse = true;

 protected:
  // Vetoes every close request while the flag is set.
  void Form_QueryUnload(bool& cancel) override { cancel = refuse; }
};
// Loaded before each test, so it is the first window loaded.
class firstForm : public platform::Form {
 public:
  firstForm() : Form(QStringLiteral("first")) {}
};

// The exact confirmation text, compared with the prompt the restore shows.
const QString kQuestion = QStringLiteral(
    "Restoring the Database from backup files will replace the existing database.\n"
    "Are you sure you want to Continue?");

}  // namespace

// Runs the restore and repair commands directly and checks their prompts and the database file.
class TestMaintenanceCommands : public zbtest::ProgramTest {
  Q_OBJECT

  QString live() const { return fx->path(paths::Database); }
  // The backup file's path in the test's data folder.
  QString backup() const { return fx->path(paths::Backup); }
  // Opens a separate connection on the file and counts its customers, so the count reflects what
  // is on disk, not the program's own connection.
  qint64 customers(const QString& path) const {
    auto db = store::Database::open(path);
    const qint64 n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Customers")).toLong();
    db.close();
    return n;
  }
  // The customer is added after the backup is taken, so the live file holds 1 customer and the
  // backup 0. The connection is then closed.
  void addCustomer() {
    zbtest::rows::addCustomer(database(), {.company = "Acme"});
    closeDatabase();
  }

 protected:
  // Loaded before every test.
  void setUp() override {
    platform::registry().form<firstForm>().Load();  // stands for the main window
  }

 private slots:
  // No backup file exists, so the only prompt is the one saying so.
  void restoreWithoutBackup() {
    fx->fake().answerMsgBox(platform::vbOK);
    // Runs the restore with no backup present.
    modDatabase::RestoreFromBackup();
    QCOMPARE(fx->fake().prompts(), QStringList{QStringLiteral("There is no Backup Data to Restore from")});
  }

  // Two ways the restore can be stopped.
  void restoreDeclinedOrRefusedCopiesNothing_data() {
    QTest::addColumn<bool>("declined");
    // The user answers No to the question.
    QTest::newRow("No") << true;
    // The user answers Yes, but the stubborn window refuses to close.
    QTest::newRow("window refuses to close") << false;
  }
  void restoreDeclinedOrRefusedCopiesNothing() {
    QFETCH(bool, declined);
    // The backup is taken while the file holds 0 customers.
    store::backupDatabase(live(), backup());
    addCustomer();
    platform::registry().form<stubbornForm>().Load();
    // Answers are queued in order: first the question (No or Yes), then OK for the cancel message.
    fx->fake().answerMsgBoxes({declined ? platform::vbNo : platform::vbYes, platform::vbOK});
    int maintenanceShown = 0;
    // Replaces the maintenance hook with a counter, to count how often the maintenance window
    // would have been shown.
    platform::registry().module<modDatabase::State>().showMaintenance = [&] { ++maintenanceShown; };
    modDatabase::RestoreFromBackup();
    QCOMPARE(fx->fake().prompts(), (QStringList{kQuestion, QStringLiteral("Database Restore Canceled")}));
    QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("Restore From Backup Data"));
    // The live file still holds its 1 customer, so nothing was copied.
    QCOMPARE(customers(live()), qint64(1));
    // Refused: the windows already closed come back through the maintenance window.
    QCOMPARE(maintenanceShown, declined ? 0 : 1);
    platform::registry().form<stubbornForm>().refuse = false;
  }

  // A restore that goes ahead.
  void restoreBringsBackTheBackup() {
    // The database is opened first, so the restore must close it before copying.
    QVERIFY(modMain::OpenDB());
    store::backupDatabase(live(), backup());
    addCustomer();
    // Yes to the question, so the restore proceeds.
    fx->fake().answerMsgBox(platform::vbYes);
    modDatabase::RestoreFromBackup();
    QCOMPARE(fx->fake().prompts(), QStringList{kQuestion});
    // The live file now matches the backup, taken before the customer was added.
    QCOMPARE(customers(live()), qint64(0));
    QVERIFY(!modMain::MainDB().isOpen());  // the navigation form's load opens it again
  }

  // Runs the repair on a database that holds one customer.
  void repairReportsWhatTheCheckFound() {
    QVERIFY(modMain::OpenDB());
    addCustomer();
    bool refreshed = false;
    // Replaces the refresh hook, so the test can tell whether the repair asked for a refresh.
    platform::registry().module<modDatabase::State>().refreshAfterRepair = [&] { refreshed = true; };
    // OK for the report the repair shows.
    fx->fake().answerMsgBox(platform::vbOK);
    modDatabase::RepairDatabase();
    // The exact report of a check that found nothing.
    QCOMPARE(fx->fake().prompts(),
             QStringList{QStringLiteral("Num: M3 0\nNo errors was detected to be repaired.")});
    QVERIFY(refreshed);
    QVERIFY(modMain::MainDB().isOpen());
    QCOMPARE(customers(live()), qint64(1));  // nothing is changed
  }

  // A window that keeps its unsaved work keeps a working connection through the repair.
  void repairLeavesARefusingWindowsConnectionOpen() {
    QVERIFY(modMain::OpenDB());
    // Keeps a handle to the connection as it stood before the repair.
    const store::Database held = modMain::MainDB();
    // The stubborn window is loaded and keeps refusing to close.
    platform::registry().form<stubbornForm>().Load();
    fx->fake().answerMsgBox(platform::vbOK);
    // Runs the repair with that window still open.
    modDatabase::RepairDatabase();
    // The refusing window is still loaded after the repair.
    QVERIFY(platform::registry().form<stubbornForm>().isLoaded());
    // The kept handle must still be open and able to query.
    QVERIFY(held.isOpen());
    QCOMPARE(held.scalar(QStringLiteral("SELECT COUNT(*) FROM Customers")).toLong(), 0);
    // Lets the window close after the test.
    platform::registry().form<stubbornForm>().refuse = false;
  }
};

ZB_TEST_CLASS(TestMaintenanceCommands)
#include "tst_maintenance_commands.moc"
