// How often the whole database file is checked: once in a start-up, however often the windows
// open it, and again after a repair has looked at it.
#include "platform/Registry.h"
#include "shell/MDIForm1.h"
#include "shell/frmSplash.h"
#include "shell/frmTree.h"
#include "shell/modDatabase.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QTest>

class TestStartupChecks : public zbtest::ProgramTest {
  Q_OBJECT

  // From the splash to the navigation tree shown in the main window.
  void startProgram() {
    frmSplash().Load();
    frmSplash().Timer2_Timer();
    QVERIFY(MDIForm1().isLoaded());
    QCOMPARE(platform::registry().lastActive(), &frmTree());
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    QVERIFY(frmTree().TvwCustomer->isVisible());
  }

 protected:
  void setUp() override {
    fake().setClockStep(1000);  // the splash's waits end at once
  }

 private slots:
  void startUpChecksTheFileOnce() {
    const int start = store::quickCheckRuns();
    startProgram();
    QVERIFY(modMain::MainDB().isOpen());
    QCOMPARE(store::quickCheckRuns() - start, 1);
    QVERIFY(fake().prompts().isEmpty());
  }

  void repairChecksTheFileAgain() {
    startProgram();
    const int start = store::quickCheckRuns();
    QVERIFY(modMain::OpenDB());
    QCOMPARE(store::quickCheckRuns() - start, 0);
    fake().answerMsgBox(platform::vbOK);
    modDatabase::RepairDatabase();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("Num: M3 0\nNo errors was detected to be repaired.")});
    QVERIFY(modMain::MainDB().isOpen());
    QCOMPARE(store::quickCheckRuns() - start, 1);
  }
};

ZB_TEST_CLASS(TestStartupChecks)
#include "tst_startup_checks.moc"
