// The start-up window and the main window: the second-copy check, the hand-over, the toolbars,
// the size rule and the close question.
#include "platform/MousePointer.h"
#include "platform/Paths.h"
#include "platform/RunLock.h"
#include "platform/Twips.h"
#include "records/frmCompanySetup.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/frmCheckUpdates.h"
#include "shell/frmClose.h"
#include "shell/frmHelp.h"
#include "shell/frmDB2.h"
#include "shell/frmSplash.h"
#include "shell/frmSrchMsg.h"
#include "shell/frmTree.h"
#include "shell/modDatabase.h"
#include "store/Database.h"
#include "support/Files.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"
#include "support/Unwritable.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The inode number of the file at path, or 0 when stat fails. Equal numbers before and after a
// start show the file was kept, not replaced.
ino_t inodeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The question asked when the main window is closed; closeQuestion expects it to be the first
// prompt.
const QString CloseQuestion = QStringLiteral("Would you like to backup your data now before terminating?");
}

class TestStartup : public zbtest::ProgramTest {
  Q_OBJECT

  QString lockPath() const { return fx->path(paths::RunningLock); }

  // Another process holding the lock file's lock, as a running copy does, until it ends (its
  // command, which waits for its input to close, does not inherit the lock).
  bool holdInOtherProcess(QProcess& holder) {
    // flock -n gives up at once instead of waiting if the lock is already held. The echoed line
    // appears only after the lock is taken, and exec cat keeps the process alive, reading its
    // input.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-o"), lockPath(), QStringLiteral("-c"),
                                           QStringLiteral("echo held; exec cat")});
    // Returns true only once "held" has been read, so the caller goes on knowing the lock is
    // already held.
    return holder.waitForStarted() && holder.waitForReadyRead() && holder.readAll() == "held\n";
  }
  static void endOtherProcess(QProcess& holder) {
    // Closing its input ends cat, which ends flock, and the lock goes with it.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished());
  }

  // The program as it runs after the hand-over.
  void startProgram() {
    // Timer2_Timer is called directly rather than waiting out the timer's interval.
    frmSplash().Load();
    frmSplash().Timer2_Timer();
    QVERIFY(MDIForm1().isLoaded());
    QCOMPARE(platform::registry().lastActive(), &frmTree());  // the frame passed its activation on
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
  }

 protected:
  void setUp() override {
    fx->fake().setClockStep(1000);  // the boxes' waits end at once
  }

 private slots:
  void splashShowsNameAndVersionAndWaitsToHandOver() {
    frmSplash().Load();
    QCOMPARE(frmSplash().lblProductName->text(), QStringLiteral("ZeltoBilling"));
    QCOMPARE(frmSplash().lblVersion->text(), QStringLiteral("Version 1.0.7"));
    QVERIFY(fx->fake().prompts().isEmpty());
    QVERIFY(!fx->fake().ended());
    // Shown with its animation run, then left on screen until the hand-over.
    QVERIFY(frmSplash().Visible());
    QCOMPARE(frmSplash().Label3->text(), QStringLiteral("Loading Data...."));
    QVERIFY(!frmSplash().Timer1->isActive());
    QVERIFY(frmSplash().Timer2->isActive());
    // The hand-over waits on Timer2's 8000 ms interval, and Timer1 has already stopped.
    QCOMPARE(frmSplash().Timer2->interval(), 8000);
    QVERIFY(!MDIForm1().isLoaded());
    // The hourglass stays until the hand-over; handOverShowsTheMainWindowAndUnloadsTheSplash sees
    // the pointer back at default.
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbHourglass));
  }

  // The picture and the branding show inside the window, clear of one another.
  void splashShowsItsPictureAndBranding() {
    frmSplash().Load();
    QWidget* w = frmSplash().window();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    zbtest::keepGrab(w, QStringLiteral("frmSplash"));
    QLabel* picture = frmSplash().picture.get();
    QVERIFY(picture->isVisible());
    // The picture keeps the size of the picture file on disk, so it is not scaled.
    QCOMPARE(picture->pixmap().size(), QImage(fx->path(paths::SplashPicture)).size());
    QVERIFY(!picture->pixmap().isNull());
    QStringList texts;
    const QList<QLabel*> labels = w->findChildren<QLabel*>();
    for (QLabel* label : labels) {
      // Every label must lie inside the window. Each label with text must also stay off the
      // picture and fit its own width, so no text is clipped.
      QVERIFY2(w->rect().contains(label->geometry()), qPrintable(label->text()));
      if (label == picture || label->text().isEmpty()) continue;
      texts << label->text();
      QVERIFY2(!label->geometry().intersects(picture->geometry()), qPrintable(label->text()));
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    }
    QVERIFY(texts.contains(QStringLiteral("Work orders, billing and payments")));
  }

  // A second start while the lock is held, by another process or by a lock of this one, says
  // so and ends; the holder keeps its lock.
  void secondCopyIsRefused_data() {
    QTest::addColumn<bool>("otherProcess");
    QTest::newRow("another process") << true;
    QTest::newRow("another lock of this process") << false;
  }
  void secondCopyIsRefused() {
    QFETCH(bool, otherProcess);
    QProcess holder;
    // here lasts to the end of the test, so a lock taken through it is held by this same process
    // during the start.
    platform::RunLock here;
    if (otherProcess) QVERIFY(holdInOtherProcess(holder));
    else QCOMPARE(here.take(lockPath()), platform::RunLock::Outcome::Taken);
    // The answer for the "already running" box.
    fx->fake().answerMsgBox(platform::vbOK);
    frmSplash().Load();
    QCOMPARE(fx->fake().msgBoxes().size(), 1);
    QCOMPARE(fx->fake().msgBoxes()[0].prompt, QStringLiteral("This program is already running"));
    QCOMPARE(fx->fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
    QCOMPARE(fx->fake().msgBoxes()[0].title, QStringLiteral("ZeltoBilling"));
    // A refused start ends with code 0 once the box is closed; the splash is hidden and its
    // hand-over timer is stopped.
    QCOMPARE(fx->fake().endCodes(), QList<int>{0});
    QVERIFY(!frmSplash().windowIfLoaded()->isVisible());
    QVERIFY(!frmSplash().Timer2->isActive());
    QVERIFY(!MDIForm1().isLoaded());
    // The first copy keeps its lock.
    platform::RunLock probe;
    QCOMPARE(probe.take(lockPath()), platform::RunLock::Outcome::HeldElsewhere);
    if (otherProcess) endOtherProcess(holder);
  }

  // A lock file that no process holds is stale, whatever it says: the start goes on, takes the
  // file over in place (never a new file at its name, so two starts at once meet on one file)
  // and holds it for the run.
  void staleLockFileDoesNotBlock_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty") << "empty";
    QTest::newRow("garbled") << "garbled";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("names a process that is gone") << "gone";
    QTest::newRow("names a live process") << "live";
    QTest::newRow("left by a killed holder") << "killed";
  }
  void staleLockFileDoesNotBlock() {
    QFETCH(QString, kind);
    QByteArray content;
    if (kind == QLatin1String("garbled")) content = zbtest::randomBytes(300, 11);
    // Names pid 1, which is live on any Linux system, with this program's name and host. The file
    // is still stale because no process holds its lock.
    if (kind == QLatin1String("live")) content = "1\nZeltoBilling\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    if (kind == QLatin1String("gone")) {
      // A process that has finished, so its pid names a process that is gone.
      QProcess gone;
      gone.start(QStringLiteral("true"), {});
      QVERIFY(gone.waitForStarted());
      const qint64 pid = gone.processId();
      QVERIFY(gone.waitForFinished());
      content = QByteArray::number(pid) + "\nZeltoBilling\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    }
    QVERIFY(zbtest::writeFile(lockPath(), content));
    // With all permission bits cleared, the file's contents cannot be read.
    if (kind == QLatin1String("unreadable")) QVERIFY(QFile::setPermissions(lockPath(), {}));
    // The killed holder leaves its file behind, while the kernel drops the holder's lock along
    // with the process.
    if (kind == QLatin1String("killed")) {
      QProcess holder;
      QVERIFY(holdInOtherProcess(holder));
      holder.kill();
      QVERIFY(holder.waitForFinished());
    }
    // Read before the start, so a file replaced at the same name would show a different inode.
    const auto inode = inodeOf(lockPath());

    frmSplash().Load();
    QVERIFY(fx->fake().prompts().isEmpty());
    QVERIFY(!fx->fake().ended());
    QVERIFY(frmSplash().Timer2->isActive());
    QCOMPARE(inodeOf(lockPath()), inode);
    // Once taken over, the file holds only this process's pid and a newline.
    QCOMPARE(zbtest::readFile(lockPath()), QByteArray::number(QCoreApplication::applicationPid()) + "\n");
    // This run holds the lock now: a further start is refused.
    platform::RunLock other;
    QCOMPARE(other.take(lockPath()), platform::RunLock::Outcome::HeldElsewhere);
  }

  void folderAtTheLocksNameEndsTheStart() {
    // A folder at the lock's path cannot serve as the lock file. The start names the path and says
    // it is a folder, ends with code 1 and leaves the folder in place.
    QVERIFY(QDir().mkpath(lockPath()));
    fx->fake().answerMsgBox(platform::vbOK);
    frmSplash().Load();
    QCOMPARE(fx->fake().prompts().size(), 1);
    QVERIFY2(fx->fake().prompts()[0].contains(lockPath()), qPrintable(fx->fake().prompts()[0]));
    QVERIFY(fx->fake().prompts()[0].contains(QStringLiteral("folder")));
    QCOMPARE(fx->fake().endCodes(), QList<int>{1});
    QVERIFY(!frmSplash().Timer2->isActive());
    QVERIFY(!MDIForm1().isLoaded());
    QVERIFY(QFileInfo(lockPath()).isDir());
  }

  // A lock that cannot be taken ends the start with a message naming the lock file: without it a
  // second copy could work on the same database.
  void lockThatCannotBeTakenEndsTheStart_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("program folder cannot be written") << "folder";
    QTest::newRow("no file descriptor left") << "descriptors";
  }
  void lockThatCannotBeTakenEndsTheStart() {
    QFETCH(QString, cause);
    fx->fake().answerMsgBox(platform::vbOK);
    if (cause == QLatin1String("folder")) {
      // Unwritable makes the fixture's folder unwritable for this block. If neither way works for
      // the current user, the case is skipped.
      const zbtest::Unwritable folder(fx->dir());
      if (!folder.ok()) QSKIP("Neither permission bits nor an immutable attribute keep this user from writing here.");
      frmSplash().Load();
    } else {
      // The lowest free descriptor becomes the limit: no file opens until it is put back.
      rlimit before {};
      QCOMPARE(::getrlimit(RLIMIT_NOFILE, &before), 0);
      // dup returns the lowest free descriptor. Closing it again leaves it free, and a limit equal
      // to it means no new descriptor can be given out.
      const int lowest = ::dup(0);
      QVERIFY(lowest >= 0);
      ::close(lowest);
      rlimit none = before;
      none.rlim_cur = rlim_t(lowest);
      QCOMPARE(::setrlimit(RLIMIT_NOFILE, &none), 0);
      frmSplash().Load();
      // The old limit is restored right after the load, before any check runs, so the rest of the
      // test can open files again.
      QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
    }
    QCOMPARE(fx->fake().msgBoxes().size(), 1);
    const QString prompt = fx->fake().msgBoxes()[0].prompt;
    QVERIFY2(prompt.startsWith(QStringLiteral("The program cannot take its lock file at %1,").arg(lockPath())),
             qPrintable(prompt));
    // The box has only an OK button and shows the critical icon, and the program ends with code 1.
    QCOMPARE(fx->fake().msgBoxes()[0].buttons, int(platform::vbOKOnly + platform::vbCritical));
    QCOMPARE(fx->fake().endCodes(), QList<int>{1});
    QVERIFY(!frmSplash().windowIfLoaded()->isVisible());
    QVERIFY(!frmSplash().Timer2->isActive());
    QVERIFY(!MDIForm1().isLoaded());
  }

  // After taking its lock the program removes what killed backups and settings writes left;
  // the live file, the backup and every other file stay. A start that is refused removes
  // nothing: the running copy may be writing them.
  void leftTemporariesAreRemovedAtStart_data() {
    QTest::addColumn<bool>("refused");
    QTest::newRow("start") << false;
    QTest::newRow("refused start") << true;
  }
  void leftTemporariesAreRemovedAtStart() {
    QFETCH(bool, refused);
    // Names shaped like leftovers: ".zbtmp-" plus six letters or digits, sometimes followed by
    // -journal, -wal or -shm, next to db2BACKUP.mdb, db2.mdb or Settings.ini.
    const QStringList left = {
        "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3",        "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3-journal",
        "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3-wal",    "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3-shm",
        "ZeltoDat/db2BACKUP.mdb.zbtmp-ZZZZZZ-journal", "ZeltoDat/db2.mdb.zbtmp-9yX8w7",
        "Settings.ini.zbtmp-Qw3rTy"};
    // Near misses that must stay: suffixes of eight or two characters, a .zbtmp name on notes.txt,
    // an extra .txt ending, and the plain backup, settings and WAL files.
    const QStringList kept = {"ZeltoDat/db2BACKUP.mdb",          "ZeltoDat/db2.mdb-wal",
                              "Settings.ini",                    "Settings.ini.bak",
                              "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3d4", "ZeltoDat/db2BACKUP.mdb.zbtmp-a1",
                              "ZeltoDat/notes.txt.zbtmp-a1B2c3", "ZeltoDat/db2BACKUP.mdb.zbtmp-a1B2c3.txt"};
    // Each file holds its own name, so a kept file that was rewritten would also be caught.
    for (const QString& f : left + kept) QVERIFY(zbtest::writeFile(fx->path(f), f.toUtf8()));
    const QByteArray live = zbtest::readFile(fx->path(paths::Database));
    platform::RunLock other;
    if (refused) {
      // In the refused case this process takes the lock first, so the start that follows is
      // refused.
      QCOMPARE(other.take(lockPath()), platform::RunLock::Outcome::Taken);
      fx->fake().answerMsgBox(platform::vbOK);
    }

    frmSplash().Load();
    QCOMPARE(fx->fake().ended(), refused);
    // Leftovers are gone after a normal start and still there after a refused one.
    for (const QString& f : left) QVERIFY2(QFile::exists(fx->path(f)) == refused, qPrintable(f));
    for (const QString& f : kept) QCOMPARE(zbtest::readFile(fx->path(f)), f.toUtf8());
    // The live database is unchanged, byte for byte.
    QCOMPARE(zbtest::readFile(fx->path(paths::Database)), live);
  }

  void handOverShowsTheMainWindowAndUnloadsTheSplash() {
    frmSplash().Load();
    frmSplash().Timer2_Timer();
    QVERIFY(!frmSplash().isLoaded());
    QVERIFY(MDIForm1().isLoaded());
    QVERIFY(MDIForm1().Visible());
    // The frame comes up maximised with the tree window as its child. The status panel reads "
    // Ready", and the help path points at the help file.
    QVERIFY(MDIForm1().window()->windowState() & Qt::WindowMaximized);
    QVERIFY(frmTree().isLoaded());
    QCOMPARE(frmTree().windowIfLoaded()->parentWidget(), MDIForm1().window());
    QCOMPARE(MDIForm1().sbStatus->PanelText(1), QStringLiteral("  Ready"));
    QCOMPARE(MDIForm1().HelpPath, fx->path(paths::Help));
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
    QVERIFY(fx->fake().prompts().isEmpty());
  }

  // A refused open at the hand-over says so once and ends the program: the timer that hands over
  // does not fire again while the box waits, and no empty frame is left.
  void refusedOpenAtTheHandOverEndsTheProgram() {
    // With the database file removed, the open at the hand-over fails.
    QFile::remove(fx->path(paths::Database));
    frmSplash().Load();
    for (int i = 0; i < 8; ++i) fx->fake().answerMsgBox(platform::vbOK);  // the test's fake end returns
    frmSplash().Timer2_Timer();
    QVERIFY(fx->fake().ended());
    // The first end code is 1, and the first prompt reports the missing file.
    QCOMPARE(fx->fake().endCodes().first(), 1);
    QVERIFY(fx->fake().prompts().first().startsWith(QStringLiteral("Could not find file")));
    QVERIFY(!frmSplash().isLoaded());
  }

  // The frame owns every window shown over it, boxes too, so the window manager keeps them above it.
  void theFrameOwnsTheWindowsShownOverIt() {
    startProgram();
    QWidget* frame = MDIForm1().window();
    // A sample of record and shell forms. Each must be a top-level window whose parent is the
    // frame.
    const QList<platform::Form*> owned = {&frmVendors(), &frmCompanySetup(), &frmCheckUpdates(), &frmClose()};
    for (platform::Form* f : owned) {
      QVERIFY2(f->window()->isWindow(), qPrintable(f->name()));
      QVERIFY2(f->window()->parentWidget() == frame, qPrintable(f->name()));
    }
    frmHelp().Load();
    // The help window, by contrast, has no parent.
    QVERIFY(!frmHelp().window()->parentWidget());  // a window of its own, with a task-bar entry
  }

  void toolbarButtons_data() {
    QTest::addColumn<int>("toolbar");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("sound");
    // Each row gives the toolbar, the button's key, its tooltip and whether it plays the start
    // sound; only Refresh plays none.
    QTest::newRow("refresh") << 1 << "Refresh" << "Update Tree" << false;
    QTest::newRow("help") << 1 << "Help" << "Help" << true;
    QTest::newRow("update") << 1 << "Update" << "Live Update" << true;
    QTest::newRow("setup") << 1 << "Setup" << "Company Setup" << true;
    QTest::newRow("vendor") << 2 << "Vendor" << "Add Vendor" << true;
    QTest::newRow("stock") << 2 << "UpdateStock" << "Apply Received Stock" << true;
  }
  void toolbarButtons() {
    QFETCH(int, toolbar);
    QFETCH(QString, key);
    QFETCH(QString, tip);
    QFETCH(bool, sound);
    startProgram();
    // Filling the label lets the test see that Refresh clears it.
    frmTree().lblName->setText(QStringLiteral("Some Customer"));
    QToolBar* bar = toolbar == 1 ? MDIForm1().Toolbar1.get() : MDIForm1().Toolbar2.get();
    QAction* a = forms::MDIForm1::button(bar, key);
    QVERIFY(a);
    QCOMPARE(a->toolTip(), tip);
    a->trigger();
    QCOMPARE(fx->fake().sounds(), sound ? QStringList{fx->path(paths::StartSound)} : QStringList{});
    QCOMPARE(frmTree().lblName->text().isEmpty(), key == QLatin1String("Refresh"));
    // Only the form that belongs to the button is visible afterwards. Nothing is opened outside
    // the program, and no box appears.
    QCOMPARE(frmCompanySetup().isLoaded() && frmCompanySetup().Visible(), key == QLatin1String("Setup"));
    QCOMPARE(frmVendors().isLoaded() && frmVendors().Visible(), key == QLatin1String("Vendor"));
    QCOMPARE(frmCheckUpdates().isLoaded() && frmCheckUpdates().Visible(), key == QLatin1String("Update"));
    QCOMPARE(frmHelp().isLoaded() && frmHelp().Visible(), key == QLatin1String("Help"));
    QVERIFY(fx->fake().openedDocuments().isEmpty());
    QVERIFY(fx->fake().prompts().isEmpty());
  }

  // Loaded hidden while the frame loads, the company window comes up centred on the frame,
  // wherever the frame is.
  void companySetupComesUpCentredOnTheFrame_data() {
    QTest::addColumn<bool>("maximised");
    QTest::newRow("frame maximised") << true;
    QTest::newRow("frame at its normal place") << false;
  }
  void companySetupComesUpCentredOnTheFrame() {
    QFETCH(bool, maximised);
    startProgram();
    QVERIFY(frmCompanySetup().isLoaded());
    QVERIFY(!frmCompanySetup().Visible());
    QWidget* frame = MDIForm1().window();
    // In the normal state the frame first moves to its normal geometry; QTRY waits until the
    // window manager has placed it.
    if (!maximised) {
      frame->showNormal();
      QTRY_COMPARE(frame->pos(), forms::MDIForm1::normalGeometry().topLeft());
    }
    forms::MDIForm1::button(MDIForm1().Toolbar1.get(), QStringLiteral("Setup"))->trigger();
    QWidget* setup = frmCompanySetup().window();
    QVERIFY(setup->isVisible());
    zbtest::keepGrab(frame, QStringLiteral("MDIForm1"));
    const QPoint offset = setup->frameGeometry().center() - frame->frameGeometry().center();
    // The two centres may differ by at most 2 pixels in x and y combined, which leaves room for
    // rounding.
    QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
  }

  void helpKeyShowsTheHelpWindow_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("search box") << "search";
    QTest::newRow("navigation tree") << "tree";
    QTest::newRow("company setup") << "setup";
  }
  void helpKeyShowsTheHelpWindow() {
    QFETCH(QString, where);
    startProgram();
    QWidget* target = MDIForm1().txtSearch.get();
    // F1 is pressed in the search box, in the tree, or in the company window, which must be active
    // first.
    if (where == QLatin1String("tree")) {
      target = frmTree().TvwCustomer.get();
    } else if (where == QLatin1String("setup")) {
      frmCompanySetup().Show();
      target = frmCompanySetup().window();
      QVERIFY(QTest::qWaitForWindowActive(target));
    }
    QTest::keyClick(target, Qt::Key_F1);
    QVERIFY(frmHelp().isLoaded() && frmHelp().Visible());
    // The help window shows the local help file in its own browser, not through an outside
    // program.
    QCOMPARE(frmHelp().brwHelp->source(), QUrl::fromLocalFile(fx->path(paths::Help)));
    QCOMPARE(frmHelp().Caption(), QStringLiteral("Zelto Billing Help"));
    QVERIFY(frmHelp().brwHelp->toPlainText().contains(QStringLiteral("Contents")));
    QVERIFY(fx->fake().openedDocuments().isEmpty());
    QVERIFY(fx->fake().sounds().isEmpty());
  }

  void missingHelpFileIsReported() {
    startProgram();
    // The file is removed after the start, so the start itself runs normally and only the help
    // button finds nothing.
    QVERIFY(QFile::remove(fx->path(paths::Help)));
    fx->fake().answerMsgBox(platform::vbOK);
    forms::MDIForm1::button(MDIForm1().Toolbar1.get(), QStringLiteral("Help"))->trigger();
    QCOMPARE(fx->fake().prompts(), QStringList{QStringLiteral("The help file could not be found")});
    // After the message, the help window is not loaded.
    QVERIFY(!frmHelp().isLoaded());
  }

  void restoredWindowComesBackAtItsSize() {
    startProgram();
    QWidget* w = MDIForm1().window();
    w->showNormal();
    w->resize(300, 200);
    w->move(10, 10);
    QCoreApplication::processEvents();
    w->resize(640, 480);
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), QSize(platform::twips(12360), platform::twips(9120)));
    QCOMPARE(w->pos(), QPoint(platform::twips(1400), platform::twips(800)));
  }

  void closeQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("backupBlocked");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("backupMade");
    // Columns: the answer to the close question, whether a folder blocks the backup, whether the
    // program ends, and whether a backup file results. A failed backup keeps the program running,
    // as Cancel does.
    QTest::newRow("yes") << int(platform::vbYes) << false << true << true;
    QTest::newRow("yes, backup fails") << int(platform::vbYes) << true << false << false;
    QTest::newRow("no") << int(platform::vbNo) << false << true << false;
    QTest::newRow("cancel") << int(platform::vbCancel) << false << false << false;
  }
  void closeQuestion() {
    QFETCH(int, answer);
    QFETCH(bool, backupBlocked);
    QFETCH(bool, ends);
    QFETCH(bool, backupMade);
    const QString backup = fx->path(paths::Backup);
    // Any earlier backup is removed so the file check sees only this close. The blocked case puts
    // a folder in its place.
    QFile::remove(backup);
    if (backupBlocked) QVERIFY(QDir().mkpath(backup));
    // Customer 7 is written and closeDatabase is called before the start, so the backup's contents
    // can be checked later.
    zbtest::rows::addCustomer(database(), {.id = 7, .company = "Kept Ltd"});
    closeDatabase();
    startProgram();
    fx->fake().answerMsgBox(answer);
    // The second answer closes the backup error box.
    if (backupBlocked) fx->fake().answerMsgBox(platform::vbOK);
    bool frameSeenWhileCounting = false;
    // On each DoEvents call, notes whether the frame is visible while either counting box is
    // running.
    fx->fake().onDoEvents([&] {
      const bool counting = (frmDB2().isLoaded() && frmDB2().isCounting()) ||
                            (frmClose().isLoaded() && frmClose().isCounting());
      QWidget* frame = MDIForm1().windowIfLoaded();
      if (counting && frame && frame->isVisible()) frameSeenWhileCounting = true;
    });

    MDIForm1().window()->close();  // the close box

    QVERIFY(!fx->fake().msgBoxes().isEmpty());
    const auto& q = fx->fake().msgBoxes()[0];
    QCOMPARE(q.prompt, CloseQuestion);
    // The question offers Yes, No and Cancel with the question icon, under the title "Confirm".
    QCOMPARE(q.buttons, int(platform::vbYesNoCancel + platform::vbQuestion));
    QCOMPARE(q.title, QStringLiteral("Confirm"));
    QStringList expected{CloseQuestion};
    if (backupBlocked) expected << modDatabase::BackupErrorText;
    QCOMPARE(fx->fake().prompts(), expected);  // asked once, never again
    QCOMPARE(fx->fake().endCodes(), ends ? QList<int>{0} : QList<int>{});
    // When the program goes on, the frame and the tree stay loaded.
    QCOMPARE(MDIForm1().isLoaded(), !ends);
    QCOMPARE(frmTree().isLoaded(), !ends);
    // The frame is gone while the boxes count, and back as it was when the program goes on.
    QVERIFY(!frameSeenWhileCounting);
    if (!ends) {
      QVERIFY(MDIForm1().Visible());
      QVERIFY(MDIForm1().window()->windowState() & Qt::WindowMaximized);
    }
    QCOMPARE(QFileInfo(backup).isFile(), backupMade);
    if (backupMade) {
      // The backup opens as a database and still holds the customer added before the start.
      store::Database copy = store::Database::open(backup);
      QCOMPARE(copy.scalar(QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 7")).toText(),
               QStringLiteral("Kept Ltd"));
      copy.close();
    }
  }

  void customerSearch_data() {
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("banners");  // the banner's text, one per showing
    QTest::addColumn<QString>("selected");     // the node left selected, "" = as before
    // Rows give whether there are customers and orders, the typed text, the banner for each
    // showing, and the node left selected. "acme" matches two customers whatever the case, "Order"
    // matches all three orders, and "og wor" matches inside "Cog Works".
    const QString found = QStringLiteral("Searched Customer Has Been Found...");
    const QString missing = QStringLiteral("Searched Customer Could Not Be Found...");
    QTest::newRow("two customers") << true << "acme" << QStringList{found, found} << "Bolt ACME";
    QTest::newRow("every order") << true << "Order" << QStringList{found, found, found} << "Order 3";
    QTest::newRow("inside a name") << true << "og wor" << QStringList{found} << "Cog Works";
    QTest::newRow("nothing") << true << "zzz" << QStringList{missing} << "";
    QTest::newRow("empty text") << true << "" << QStringList{} << "";
    QTest::newRow("empty tree") << false << "acme" << QStringList{} << "";
  }
  void customerSearch() {
    QFETCH(bool, filled);
    QFETCH(QString, text);
    QFETCH(QStringList, banners);
    QFETCH(QString, selected);
    if (filled) {
      namespace rows = zbtest::rows;
      rows::addCustomer(database(), {.id = 1, .company = "Acme Repairs"});
      rows::addCustomer(database(), {.id = 2, .company = "Bolt ACME"});
      rows::addCustomer(database(), {.id = 3, .company = "Cog Works"});
      // Three orders: two for customer 3 and one for customer 1, each with status 0.
      for (int customer : {3, 3, 1})
        rows::addOrder(database(), {.customer = customer,
                                    .received = "2024-07-04",
                                    .required = "2024-07-11",
                                    .taxRate = 0.0,
                                    .status = 0});
      closeDatabase();
    }
    startProgram();
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    const platform::TreeNode* before = tree->SelectedItem();
    QStringList shown;
    QStringList selectedDuring;
    fx->fake().onDoEvents([&] {
      // A banner counts once per showing, at the moment its progress bar reads 1. The selected
      // node's text is noted at the same moment.
      if (frmSrchMsg().isLoaded() && frmSrchMsg().PB->value() == 1) {
        shown << frmSrchMsg().Label1->text();
        selectedDuring << (tree->SelectedItem() ? tree->SelectedItem()->Text() : QString());
      }
    });
    const QString currentOrder = frmTree().txtWorkorderID->text();
    MDIForm1().txtSearch->setText(text);
    QTest::keyClick(MDIForm1().txtSearch.get(), Qt::Key_Return);
    // Each match shows the banner once. An empty text or an empty tree shows none.
    QCOMPARE(shown, banners);
    // A node selected by the search is no click: the current order stays.
    QCOMPARE(frmTree().txtWorkorderID->text(), currentOrder);
    QVERIFY(frmTree().CurrentOrderID.isEmpty());
    QVERIFY(!frmSrchMsg().isLoaded());
    if (selected.isEmpty()) {
      // With no match, the same node as before stays selected.
      QCOMPARE(tree->SelectedItem(), before);
    } else {
      QVERIFY(tree->SelectedItem());
      QCOMPARE(tree->SelectedItem()->Text(), selected);
      // The last match stays selected, and it was already selected while its banner was shown.
      QCOMPARE(selectedDuring.last(), selected);
    }
    QVERIFY(fx->fake().prompts().isEmpty());
  }
};

ZB_TEST_CLASS(TestStartup)
#include "tst_startup.moc"
