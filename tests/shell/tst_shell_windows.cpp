// The tray, the update box and its hand-over, the about box and the online-billing window.
#include "platform/Paths.h"
#include "shell/AppInfo.h"
#include "shell/MDIForm1.h"
#include "shell/frmAbout.h"
#include "shell/frmBilling.h"
#include "shell/frmCheckUpdates.h"
#include "shell/frmClose.h"
#include "shell/frmDB3.h"
#include "shell/frmTree.h"
#include "shell/modDatabase.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {
// The backup question asked when the update box's run button is clicked. It is compared in full,
// trailing space included.
const QString UpdateQuestion = QStringLiteral("Would you like to backup your data first then rerun the live update? ");
}

class TestShellWindows : public zbtest::ProgramTest {
  Q_OBJECT

  void startProgram() {
    MDIForm1().Show();
    QVERIFY(frmTree().Visible());
  }

  // The updater's path inside the fixture's folder; checkUpdaterStarted expects exactly this path.
  QString updater() const { return fx->path(paths::Updater); }

  // The hand-over to the updater: exactly one program starts, the updater, with no arguments,
  // minimised with focus. Then the program ends once, with code 0.
  void checkUpdaterStarted() {
    QCOMPARE(fake().startedPrograms().size(), 1);
    QCOMPARE(fake().startedPrograms()[0].path, updater());
    QVERIFY(fake().startedPrograms()[0].args.isEmpty());
    QCOMPARE(fake().startedPrograms()[0].windowStyle, int(platform::vbMinimizedFocus));
    QCOMPARE(fake().endCodes(), QList<int>{0});
  }

 protected:
  // A clock step of 1000 lets the timed waits in the boxes finish without any real waiting.
  void setUp() override { fake().setClockStep(1000); }

 private slots:
  // ---- the tray ----
  void withoutATrayTheFrameIsMinimised() {
    // Without setTrayAvailable the fake reports no tray, so the tray item minimises the frame
    // instead.
    startProgram();
    frmTree().menuItem(QStringLiteral("mnuTray"))->trigger();
    QVERIFY(MDIForm1().window()->windowState() & Qt::WindowMinimized);
    QVERIFY(!fake().trayIconShown());
    QVERIFY(fake().sounds().isEmpty());
  }

  void onlyTheIconsContextClickOpensTheTrayMenu() {
    fake().setTrayAvailable(true);
    startProgram();
    frmTree().menuItem(QStringLiteral("mnuTray"))->trigger();
    QVERIFY(!MDIForm1().window()->isVisible());
    QVERIFY(!frmTree().window()->isVisible());
    QVERIFY(fake().trayIconShown());
    QCOMPARE(fake().trayTip(), QStringLiteral("Zelto Billing Application\r\nStatus: Running"));
    // Left, double and middle clicks are tried one by one, and none of them may open the menu.
    for (platform::TrayClick click : {platform::TrayClick::Trigger, platform::TrayClick::DoubleClick,
                                      platform::TrayClick::Middle}) {
      fake().clickTray(click);
      QVERIFY(!frmTree().mnuTrayPop->isVisible());
    }
    fake().clickTray(platform::TrayClick::Context);
    QVERIFY(frmTree().mnuTrayPop->isVisible());
    QStringList items;
    for (QAction* a : frmTree().mnuTrayPop->actions())
      if (!a->isSeparator()) items << a->text();
    // Separators are skipped, so only the three labelled actions are compared, in menu order.
    QCOMPARE(items, (QStringList{"Restore Zelto Billing", "Exit Zelto Billing", "Cancel"}));
    frmTree().mnuTrayPop->hide();
  }

  void restoreBringsBothWindowsBackAndRemovesTheIcon() {
    fake().setTrayAvailable(true);
    startProgram();
    // minimizeToTray puts the windows in the tray directly, without going through the menu item.
    frmTree().minimizeToTray();
    frmTree().menuItem(QStringLiteral("mnuTrayPopRestore"))->trigger();
    QVERIFY(MDIForm1().window()->isVisible());
    QVERIFY(frmTree().window()->isVisible());
    QVERIFY(!fake().trayIconShown());
    // The icon is removed exactly once, and the program keeps running.
    QCOMPARE(fake().trayIconsRemoved(), 1);
    QVERIFY(!fake().ended());
  }

  void exitFromTheTrayClosesWithoutAQuestion() {
    fake().setTrayAvailable(true);
    startProgram();
    frmTree().minimizeToTray();
    // Exit goes straight to the close window. No close question is shown, and the program ends
    // with code 0.
    frmTree().menuItem(QStringLiteral("mnuTrayPopClose"))->trigger();
    QVERIFY(!fake().trayIconShown());
    QVERIFY(frmClose().isLoaded());
    QCOMPARE(fake().endCodes(), QList<int>{0});
    QVERIFY(fake().prompts().isEmpty());
  }

  void trayCancelChangesNothing() {
    fake().setTrayAvailable(true);
    startProgram();
    frmTree().minimizeToTray();
    // Cancel leaves the tray icon shown, the frame hidden and the program running.
    frmTree().menuItem(QStringLiteral("mnuTrayPopCancel"))->trigger();
    QVERIFY(fake().trayIconShown());
    QVERIFY(!MDIForm1().window()->isVisible());
    QVERIFY(!fake().ended());
  }

  // ---- the update box ----
  void liveUpdateShowsTheUpdateBoxWithTheStartSound() {
    startProgram();
    frmTree().menuItem(QStringLiteral("mnuVeltrup"))->trigger();
    QVERIFY(frmCheckUpdates().Visible());
    // The start sound is the only sound played.
    QCOMPARE(fake().sounds(), QStringList{fx->path(paths::StartSound)});
    QCOMPARE(frmCheckUpdates().Caption().trimmed(), QString());  // no title text
    QCOMPARE(frmCheckUpdates().cmdCheck->text(), QStringLiteral("&Run Live Update"));
    QCOMPARE(frmCheckUpdates().Label1->text(), QStringLiteral("             Check For Live Updates"));
  }

  void noBackupStartsTheUpdaterAndEnds() {
    startProgram();
    // VerifyUpdates opens the update box directly, without the menu.
    MDIForm1().VerifyUpdates();
    // The queued No answers the backup question, so neither the backup box nor the close window
    // loads.
    fake().answerMsgBox(platform::vbNo);
    frmCheckUpdates().cmdCheck->click();
    QCOMPARE(fake().prompts(), QStringList{UpdateQuestion});
    // The question has Yes and No buttons and the title "Backup".
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbYesNo));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Backup"));
    checkUpdaterStarted();
    QVERIFY(!frmDB3().isLoaded());
    QVERIFY(!frmClose().isLoaded());
  }

  void anUpdaterThatWillNotStartIsReported() {
    startProgram();
    MDIForm1().VerifyUpdates();
    // The fake reports the start as failed. The second queued answer, OK, closes the error box
    // that names the updater.
    fake().setStartProgramResult(false);
    fake().answerMsgBoxes({platform::vbNo, platform::vbOK});
    frmCheckUpdates().cmdCheck->click();
    QCOMPARE(fake().prompts(), (QStringList{UpdateQuestion, QStringLiteral("'%1' could not be started").arg(updater())}));
    // After the failed start the program keeps running and the update box stays shown.
    QVERIFY(!fake().ended());
    QVERIFY(frmCheckUpdates().Visible());
  }

  // The backup box counts with the button disabled, leaves a fresh backup, then hands over.
  void backupFirstThenHandOver() {
    startProgram();
    MDIForm1().VerifyUpdates();
    bool enabledWhileCounting = false;
    bool backupAtStart = false;
    // Runs on each DoEvents call and records whether the run button was ever enabled while the
    // backup box was counting.
    fake().onDoEvents([&] {
      if (frmDB3().isLoaded() && frmDB3().isCounting() && frmCheckUpdates().cmdCheck->isEnabled())
        enabledWhileCounting = true;
    });
    // Checked at the moment the updater starts: by then the backup must already exist as a file.
    fake().onStartProgram([&] { backupAtStart = QFileInfo(fx->path(paths::Backup)).isFile(); });
    fake().answerMsgBox(platform::vbYes);
    frmCheckUpdates().cmdCheck->click();
    // Both hooks are cleared once the click returns, so they take no part in the later checks.
    fake().onDoEvents({});
    fake().onStartProgram({});
    QVERIFY(!enabledWhileCounting);
    QVERIFY(backupAtStart);
    checkUpdaterStarted();
    // The backup box was loaded in "Backup" mode.
    QCOMPARE(frmDB3().m_strType, QStringLiteral("Backup"));
  }

  void aFailedBackupStartsNothing() {
    startProgram();
    MDIForm1().VerifyUpdates();
    // A folder at the backup's path makes writing the backup fail. Yes leads to the backup error,
    // and OK closes that box.
    QVERIFY(QDir().mkpath(fx->path(paths::Backup)));  // a folder where the backup goes
    fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    frmCheckUpdates().cmdCheck->click();
    QCOMPARE(fake().prompts(), (QStringList{UpdateQuestion, modDatabase::BackupErrorText}));
    QVERIFY(fake().startedPrograms().isEmpty());
    QVERIFY(!fake().ended());
    QVERIFY(frmCheckUpdates().Visible());
    // After the failure the update box is still shown and its button is enabled again.
    QVERIFY(frmCheckUpdates().cmdCheck->isEnabled());
  }

  void cancelClosesTheUpdateBox() {
    startProgram();
    MDIForm1().VerifyUpdates();
    frmCheckUpdates().cmdCancel->click();
    QVERIFY(!frmCheckUpdates().isLoaded());
    QCOMPARE(fake().sounds().size(), 2);  // the start sound, then the click
    QVERIFY(fake().startedPrograms().isEmpty());
    QVERIFY(fake().prompts().isEmpty());
    // Cancelling leaves no backup file behind.
    QVERIFY(!QFileInfo::exists(fx->path(paths::Backup)));
  }

  // ---- the about box ----
  void aboutShowsTitleAndVersion() {
    startProgram();
    frmTree().menuItem(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY(frmAbout().Visible());
    QCOMPARE(frmAbout().Caption(), QStringLiteral("   ZeltoBilling Info"));
    // Title and version come from appinfo, and the second check pins the version text at 1.0.7.
    QCOMPARE(frmAbout().lblTitle->text(), appinfo::Title);
    QCOMPARE(frmAbout().lblVersion->text(),
             QStringLiteral("Version %1.%2.%3").arg(appinfo::Major).arg(appinfo::Minor).arg(appinfo::Revision));
    QCOMPARE(frmAbout().lblVersion->text(), QStringLiteral("Version 1.0.7"));
    QVERIFY(frmAbout().cmdOK->isDefault());
    frmAbout().window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmAbout().window()));
    // Escape, sent to the active about box, unloads it.
    QTest::keyClick(frmAbout().window(), Qt::Key_Escape);
    QVERIFY(!frmAbout().isLoaded());
  }

  // Each row lists the programs put on the search path and the one expected to start. With both
  // present, hardinfo is chosen even though it is listed second. With none, a message reports the
  // lack.
  void systemInfo_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::newRow("hardinfo first") << QStringList{"kinfocenter", "hardinfo"} << "hardinfo";
    QTest::newRow("kinfocenter") << QStringList{"kinfocenter"} << "kinfocenter";
    QTest::newRow("none") << QStringList{} << "";
  }
  void systemInfo() {
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    frmAbout().Show();
    // Only the case with no program needs an answer, for its message box.
    if (started.isEmpty()) fake().answerMsgBox(platform::vbOK);
    {
      // The path setup lives only for this block, around the click.
      zbtest::ProgramsOnPath path(fx->path(QStringLiteral("bin")), installed);
      QVERIFY(path.ok());
      frmAbout().cmdSysInfo->click();
    }
    if (started.isEmpty()) {
      QCOMPARE(fake().prompts(), QStringList{"System Information Is Unavailable At This Time"});
      QVERIFY(fake().startedPrograms().isEmpty());
    } else {
      QCOMPARE(fake().startedPrograms().size(), 1);
      QCOMPARE(QFileInfo(fake().startedPrograms()[0].path).fileName(), started);
      // The information program starts with normal focus, unlike the updater, which starts
      // minimised.
      QCOMPARE(fake().startedPrograms()[0].windowStyle, int(platform::vbNormalFocus));
    }
  }

  // ---- the online-billing window ----
  void billingShowsTheInvoicePage_data() {
    // The Print Invoice button and the Online Billing menu item must open the same page.
    QTest::addColumn<QString>("control");
    QTest::newRow("Print Invoice") << "cmdViewRPT";
    QTest::newRow("Online Billing") << "mnueBilling";
  }
  void billingShowsTheInvoicePage() {
    QFETCH(QString, control);
    // The invoice page is written under Reports before the start, with a title for the window
    // caption to take.
    QVERIFY(QDir().mkpath(fx->path(QStringLiteral("Reports"))));
    QVERIFY(zbtest::writeFile(fx->path(paths::Invoice),
                              "<html><head><title>Invoice 12</title></head><body>Invoice 12 of Acme</body></html>"));
    startProgram();
    if (control == QLatin1String("cmdViewRPT")) frmTree().cmdViewRPT->click();
    else frmTree().menuItem(control)->trigger();
    QVERIFY(frmBilling().Visible());
    // The billing window opens maximised, loads the invoice file and takes the page's title as its
    // caption.
    QVERIFY(frmBilling().window()->windowState() & Qt::WindowMaximized);
    QCOMPARE(frmBilling().brwWebBrowser->source(), QUrl::fromLocalFile(fx->path(paths::Invoice)));
    QCOMPARE(frmBilling().Caption(), QStringLiteral("Invoice 12"));
    QVERIFY(frmBilling().brwWebBrowser->toPlainText().contains(QStringLiteral("Invoice 12 of Acme")));
    QStringList keys;
    for (QAction* a : frmBilling().tbToolBar->actions()) keys << a->objectName();
    // Toolbar actions are compared by object name, in order, and the last one, Search, is
    // disabled.
    QCOMPARE(keys, (QStringList{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    QVERIFY(!frmBilling().tbToolBar->actions().last()->isEnabled());
    QVERIFY(fake().sounds().isEmpty());
  }

  void billingWithoutAPageKeepsItsCaption() {
    frmBilling().Show();
    // With no invoice file written, the caption keeps its default text.
    QCOMPARE(frmBilling().Caption(), QStringLiteral(" Online Billing"));
  }

  void billingMovesAboutAndSendsWebAddressesOut() {
    QVERIFY(QDir().mkpath(fx->path(QStringLiteral("Reports"))));
    QVERIFY(zbtest::writeFile(fx->path(paths::Invoice), "<html><head><title>Invoice</title></head></html>"));
    // A second local page to move to and back from.
    const QString other = fx->path(QStringLiteral("Reports/other.html"));
    QVERIFY(zbtest::writeFile(other, "<html><head><title>Other</title></head></html>"));
    frmBilling().Show();
    auto& b = frmBilling();
    b.cboAddress->setEditText(other);
    // cboAddress_Click loads the typed local file. Back and Forward then move between it and the
    // invoice, and Home returns to the invoice.
    b.cboAddress_Click();
    QCOMPARE(b.Caption(), QStringLiteral("Other"));
    b.tbToolBar_ButtonClick(QStringLiteral("Back"));
    QCOMPARE(b.Caption(), QStringLiteral("Invoice"));
    b.tbToolBar_ButtonClick(QStringLiteral("Forward"));
    QCOMPARE(b.Caption(), QStringLiteral("Other"));
    b.tbToolBar_ButtonClick(QStringLiteral("Home"));
    QCOMPARE(b.Caption(), QStringLiteral("Invoice"));
    // Stop leaves the current page as it was.
    b.tbToolBar_ButtonClick(QStringLiteral("Stop"));
    QCOMPARE(b.Caption(), QStringLiteral("Invoice"));
    // A web address is not loaded in the window. It goes to the fake's list of opened addresses,
    // and the caption keeps the invoice's title.
    b.cboAddress->setEditText(QStringLiteral("https://example.com/pay"));
    b.cboAddress_Click();
    QCOMPARE(fake().openedAddresses(), QList<QUrl>{QUrl(QStringLiteral("https://example.com/pay"))});
    QCOMPARE(b.Caption(), QStringLiteral("Invoice"));
    // The Close button unloads the window.
    b.Close->click();
    QVERIFY(!b.isLoaded());
  }
};

ZB_TEST_CLASS(TestShellWindows)
#include "tst_shell_windows.moc"
