// The updater's check against a real HTTP server on 127.0.0.1.
#include "UpdateServer.h"
#include "platform/Paths.h"
#include "platform/RunLock.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"
#include "updater/UpdaterInfo.h"
#include "updater/frmVeltrup.h"
#include "updater/modUpdate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using zbtest::HttpAnswer;
using zbtest::UpdateServer;

// Registering HttpAnswer lets QTest use it as a data column and QFETCH it in
// failedTransfersLeaveNothingBehind.
Q_DECLARE_METATYPE(zbtest::HttpAnswer)

namespace {

// The expected messages in the timing rows quote the server address followed by these two paths.
const QString kPagePath = QStringLiteral("/veltrup/update.html");
const QString kProgramPath = QStringLiteral("/veltrup/ZeltoBilling2.exe");
// setUp writes this as the saved version page. Failure rows check that it stays byte for byte
// unless the page itself arrived well.
const QByteArray kOldPage = "1.0.6,old page kept until a good answer\r\n";
// These match the sizes quoted in the expected messages, "64 KiB" and "256 MiB". Rows use limit +
// 1 to reach the first size that is refused.
constexpr qint64 kPageLimit = 64 * 1024;
constexpr qint64 kProgramLimit = 256 * 1024 * 1024;

// A version page filled up to `size` bytes after its first line.
QByteArray paddedPage(const QByteArray& firstLine, qint64 size) {
  // For "1.0.7\r\n" (7 bytes) and 65536, this appends 65529 'x' characters, giving exactly 65536
  // bytes, which is the largest page still taken.
  return firstLine + QByteArray(size - firstLine.size(), 'x');
}

// Lower-case hex. The newer-version test upper-cases it, so passing there shows the updater
// compares digests regardless of letter case.
QByteArray hexDigest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

}  // namespace

// Each test writes the server setting, runs the window's check against an UpdateServer on
// loopback, then inspects the prompts, boxes, started programs and end codes recorded by fake().
class TestVeltrup : public zbtest::ProgramTest {
  Q_OBJECT

 private:
  // Filled by the transferStarted handler in runCheck, one entry per transfer, so its length is
  // the number of transfers started. It is cleared in setUp.
  QStringList statusSeen;  // the status line whenever a transfer has started

  // Must be written before the window loads. The timeout is written in seconds: the rows with
  // "0.8" expect messages quoting 0.8 seconds.
  void useServer(const QString& address, const QString& timeout = QStringLiteral("1.5")) {
    QVERIFY(zbtest::writeFile(fx->path(updaterinfo::ServerSettings),
                              ("[Server]\nAddress=" + address + "\nTransferTimeout=" + timeout + "\n").toUtf8()));
  }

  // Loads the window and activates it, which runs the whole check.
  void runCheck() {
    frmVeltrup().Load();
    // Connected after Load but before activation, so the handler is in place before the first
    // transfer. Calling Timer1_Timer refreshes the status line at that moment, and " [X]" records
    // whether the close mark showed.
    connect(frmVeltrup().Inet1.get(), &updater::Inet::transferStarted, this, [this] {
      frmVeltrup().Timer1_Timer();
      statusSeen << frmVeltrup().Label2->text() + (frmVeltrup().lblClose->isHidden() ? "" : " [X]");
    });
    fx->registry().activate(&frmVeltrup());
  }

  // Once the check has stopped: no transfer runs, so the status line says so and offers the close mark.
  void verifyStoppedWindow() {
    // With no transfer running, a timer tick is expected to report the server as down and show the
    // close mark.
    frmVeltrup().Timer1_Timer();
    QCOMPARE(frmVeltrup().Label2->text(), QStringLiteral("Status: Server down.."));
    QVERIFY(!frmVeltrup().lblClose->isHidden());
  }

  void verifyNoProgramLeft() {
    QVERIFY(!QFileInfo::exists(fx->path(paths::DownloadedProgram)));
    // Hidden files are included so that temporaries with dot names also count as left behind.
    const QStringList strays = QDir(fx->dir()).entryList({QStringLiteral("ZeltoBilling2*.zbtmp-*")},
                                                        QDir::Files | QDir::Hidden);
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(", ")));
    const QStringList pageStrays =
        QDir(fx->path(QStringLiteral("Update"))).entryList({QStringLiteral("update.html.zbtmp-*")}, QDir::Files | QDir::Hidden);
    QVERIFY2(pageStrays.isEmpty(), qPrintable(pageStrays.join(", ")));
  }

 protected:
  // Runs before each row: installed version 1.0.7 and the old page.
  void setUp() override {
    fx->registry().setTitle(updaterinfo::Title);
    statusSeen.clear();
    QVERIFY(zbtest::writeFile(fx->path(paths::VersionFile), "1.0.7\r\n"));
    QVERIFY(zbtest::writeFile(fx->path(paths::UpdatePage), kOldPage));
  }

 private slots:
  void sameVersionAsksToRestart_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("answer");
    // Not newer, so the digest is never checked. The first box is answered OK and the second gets
    // the column's answer.
    QTest::newRow("same, no") << QByteArray("1.0.7,") + hexDigest("x") + "\r\n" << int(platform::vbNo);
    QTest::newRow("same, yes") << QByteArray("1.0.7") << int(platform::vbYes);
    QTest::newRow("older, yes") << QByteArray("\"1.0.6\"\n") << int(platform::vbYes);
    QTest::newRow("same with a zero part") << QByteArray("1.0.7.0,no digest needed") << int(platform::vbNo);
    // Exactly kPageLimit bytes is accepted; one byte more is refused in the failure rows.
    QTest::newRow("page of the largest size") << paddedPage("1.0.7\r\n", kPageLimit) << int(platform::vbNo);
  }
  void sameVersionAsksToRestart() {
    QFETCH(QByteArray, page);
    QFETCH(int, answer);
    UpdateServer server({{kPagePath, HttpAnswer{200, page}}});
    QVERIFY(server.ok());
    useServer(server.address());
    // The first box is the "no updates" notice, answered OK; the second is the restart question.
    fake().answerMsgBoxes({platform::vbOK, answer});
    runCheck();

    QCOMPARE(fake().prompts(), QStringList({QStringLiteral("There are no updates available at this time"),
                                            QStringLiteral("Would you like to restart the application now? ")}));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Veltrup"));
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
    QCOMPARE(fake().msgBoxes()[1].title, QStringLiteral("Restart Zelto Billing"));
    QCOMPARE(fake().msgBoxes()[1].buttons, int(platform::vbYesNo));
    QCOMPARE(frmVeltrup().Label1->text(), QStringLiteral("There are no updates available at this time"));
    // The bar stays at 3 whenever no program was downloaded; it reaches 100 only after a download.
    QCOMPARE(frmVeltrup().ProgressBar1->Value(), 3);
    QVERIFY(!frmVeltrup().Timer2->isActive());
    QVERIFY(frmVeltrup().window()->isHidden());
    // The page is saved as received even when there is nothing to install.
    QCOMPARE(zbtest::readFile(fx->path(paths::UpdatePage)), page);
    // One entry means only the page was fetched; the program was never requested.
    QCOMPARE(statusSeen, QStringList({QStringLiteral("Status: Checking For Updated Version ...")}));
    // Yes starts the main program minimized with focus and no arguments; No starts nothing. Both
    // end with code 0.
    if (answer == platform::vbYes) {
      QCOMPARE(fake().startedPrograms().size(), 1);
      QCOMPARE(fake().startedPrograms()[0].path, fx->path(paths::MainProgram));
      QVERIFY(fake().startedPrograms()[0].args.isEmpty());
      QCOMPARE(fake().startedPrograms()[0].windowStyle, int(platform::vbMinimizedFocus));
    } else {
      QVERIFY(fake().startedPrograms().isEmpty());
    }
    QCOMPARE(fake().endCodes(), QList<int>({0}));
    verifyNoProgramLeft();
  }

  void newerVersionIsDownloadedCheckedAndKept_data() {
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("offered");
    QTest::newRow("1.0.8 over 1.0.7") << QStringLiteral("1.0.7") << QStringLiteral("1.0.8");
    // Compared as text, "1.0.10" would sort below "1.0.9", so this row requires a part-by-part
    // numeric comparison.
    QTest::newRow("1.0.10 over 1.0.9") << QStringLiteral("1.0.9") << QStringLiteral("1.0.10");
  }
  void newerVersionIsDownloadedCheckedAndKept() {
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QVERIFY(zbtest::writeFile(fx->path(paths::VersionFile), installed.toUtf8() + "\n"));
    // An old download of the same name is replaced as a whole.
    QVERIFY(zbtest::writeFile(fx->path(paths::DownloadedProgram), zbtest::randomBytes(500000)));
    // At 300000 bytes the new file is shorter than the 500000-byte old one, so any leftover tail
    // would show in the read-back comparison.
    const QByteArray program = zbtest::randomBytes(300000);
    // The digest is upper-cased and followed by a second line, so the version and digest are read
    // from the first line only.
    const QByteArray page = offered.toUtf8() + "," + hexDigest(program).toUpper() + "\r\nNews of this version\r\n";
    UpdateServer server({{kPagePath, HttpAnswer{200, page}}, {kProgramPath, HttpAnswer{200, program}}});
    QVERIFY(server.ok());
    useServer(server.address());
    fake().answerMsgBox(platform::vbOK);
    runCheck();

    QCOMPARE(fake().prompts(), QStringList({QStringLiteral("You must rename ZeltoBilling2 to ZeltoBilling now")}));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Veltrup"));
    QCOMPARE(frmVeltrup().Label1->text(), QStringLiteral("Completed Downloading Updated Version ") + offered);
    QCOMPARE(frmVeltrup().ProgressBar1->Value(), 100);
    QVERIFY(!frmVeltrup().Timer2->isActive());
    QCOMPARE(statusSeen, QStringList({QStringLiteral("Status: Checking For Updated Version ..."),
                                      QStringLiteral("Status: Downloading Updates..")}));
    QCOMPARE(zbtest::readFile(fx->path(paths::UpdatePage)), page);
    QCOMPARE(zbtest::readFile(fx->path(paths::DownloadedProgram)), program);
    // The 0x7777 mask keeps the owner, user, group and other bits. The file must be readable,
    // writable and runnable by its owner and grant nothing to group or others.
    QCOMPARE(QFileInfo(fx->path(paths::DownloadedProgram)).permissions() & 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser | QFileDevice::ExeUser);
    QVERIFY(fake().startedPrograms().isEmpty());
    QCOMPARE(fake().endCodes(), QList<int>({0}));
    // The updater leaves the version file unchanged after a download.
    QCOMPARE(zbtest::readFile(fx->path(paths::VersionFile)), installed.toUtf8() + "\n");
  }

  // Every failure: one message naming what failed, no program file under its name, the old
  // version page kept unless the page itself came well, bar 3, the seconds stopped, the window
  // left open with the close mark.
  void failedTransfersLeaveNothingBehind_data() {
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<HttpAnswer>("pageAnswer");
    QTest::addColumn<HttpAnswer>("programAnswer");
    QTest::addColumn<QString>("timeout");
    QTest::addColumn<QString>("message");
    // pageGood selects the expected saved page: the served body when the page arrived well,
    // otherwise kOldPage.
    QTest::addColumn<bool>("pageGood");

    const QByteArray program = zbtest::randomBytes(100000);
    const QByteArray page = "1.0.8," + hexDigest(program) + "\r\n";
    const HttpAnswer goodPage{200, page};
    const HttpAnswer goodProgram{200, program};
    // Timeout defaults to 1.5 seconds; only the size and timing rows set their own.
    auto row = [](const char* name, bool serverUp, const HttpAnswer& pageAnswer, const HttpAnswer& programAnswer,
                  const QString& message, bool pageGood, const QString& timeout = QStringLiteral("1.5")) {
      QTest::newRow(name) << serverUp << pageAnswer << programAnswer << timeout << message << pageGood;
    };
    // The server is stopped before the check, so its address is known but nothing answers there.
    row("server down", false, goodPage, goodProgram, QStringLiteral("Could not reach the update server"), false);
    row("page 404", true, HttpAnswer{404, "no such page"}, goodProgram,
        QStringLiteral("The update server answered 404"), false);
    row("page 500", true, HttpAnswer{500, page}, goodProgram, QStringLiteral("The update server answered 500"), false);
    // A program failure happens after the page was taken, so the new page is kept.
    row("program 404", true, goodPage, HttpAnswer{404, "gone"}, QStringLiteral("The update server answered 404"), true);
    row("program 500", true, goodPage, HttpAnswer{500, program}, QStringLiteral("The update server answered 500"),
        true);
    // The third value exceeds the body size, so the announced length is not met and the transfer
    // is reported as broken off.
    row("page truncated", true, HttpAnswer{200, page, page.size() + 100}, goodProgram, QStringLiteral("broke off"),
        false);
    row("program truncated", true, goodPage, HttpAnswer{200, program, program.size() + 5000},
        QStringLiteral("broke off"), true);
    // The page is valid, but its digest belongs to other bytes, so the downloaded program is
    // rejected while the page stays.
    row("digest differs", true, HttpAnswer{200, "1.0.8," + hexDigest("another program") + "\r\n"}, goodProgram,
        QStringLiteral("does not match the checksum"), true);
    // With the fourth value true, nothing arrives, and the silence timer ends the transfer after
    // 1.5 seconds.
    row("page never answers", true, HttpAnswer{200, page, -1, true}, goodProgram,
        QStringLiteral("did not answer in time"), false);
    row("program never answers", true, goodPage, HttpAnswer{200, program, -1, true},
        QStringLiteral("did not answer in time"), true);
    row("empty page", true, HttpAnswer{200, ""}, goodProgram, QStringLiteral("sent nothing"), false);
    row("blank page", true, HttpAnswer{200, "   "}, goodProgram, QStringLiteral("version page holds no version"),
        false);
    row("page of no version", true, HttpAnswer{200, "<html>Hello</html>\n"}, goodProgram,
        QStringLiteral("holds no valid version"), false);
    // A newer version must carry a digest; the page is still kept.
    row("newer page without digest", true, HttpAnswer{200, "1.0.8\r\n"}, goodProgram,
        QStringLiteral("gives no checksum for version 1.0.8"), true);

    // Sizes: what is announced beyond the limit is refused at once, what is sent beyond it is
    // stopped as it passes.
    const QString pageTooLarge = QStringLiteral("than the updater takes: at most 64 KiB");
    const QString programTooLarge = QStringLiteral("than the updater takes: at most 256 MiB");
    row("page announced past its limit", true, HttpAnswer{200, page, kPageLimit + 1}, goodProgram, pageTooLarge,
        false);
    // At 65537 bytes with no announced length, only the running cap in OpenURL can stop it.
    HttpAnswer longPage{200, paddedPage(page, kPageLimit + 1)};
    longPage.announce = false;
    row("page sent past its limit", true, longPage, goodProgram, pageTooLarge, false);
    row("program announced past its limit", true, goodPage, HttpAnswer{200, program, kProgramLimit + 1},
        programTooLarge, true);
    // 1 MiB sent 257 times is 257 MiB, one MiB past the program cap.
    HttpAnswer endlessProgram{200, zbtest::randomBytes(1024 * 1024, 7)};
    endlessProgram.announce = false;
    endlessProgram.repeat = 257;
    // 257 MiB may take long on a loaded machine: the server lives until the client has gone, and
    // the silence allowed is one such a machine meets, so only the cap can stop it.
    row("program sent past its limit", true, goodPage, endlessProgram, programTooLarge, true, QStringLiteral("20"));

    // Times: a page that drips in never outlasts three silences; a program file may take long,
    // but never falls silent for longer than the setting.
    HttpAnswer drippingPage{200, paddedPage(page, 2000)};
    // The expected bound of 2.4 seconds is three times the 0.8-second timeout, which matches the
    // three silences stated above.
    drippingPage.drip = 0.05;
    row("page drips past its bound", true, drippingPage, goodProgram,
        QStringLiteral("did not finish sending %1/veltrup/update.html within 2.4 seconds"), false,
        QStringLiteral("0.8"));
    HttpAnswer stallingProgram{200, program};
    // Here the gap between pieces is what hits the 0.8-second timeout, so the message names
    // silence rather than a deadline.
    stallingProgram.drip = 5;
    row("program stalls between bytes", true, goodPage, stallingProgram,
        QStringLiteral("did not answer in time (%1/veltrup/ZeltoBilling2.exe): it was silent for 0.8 seconds"), true,
        QStringLiteral("0.8"));
  }
  void failedTransfersLeaveNothingBehind() {
    QFETCH(bool, serverUp);
    QFETCH(HttpAnswer, pageAnswer);
    QFETCH(HttpAnswer, programAnswer);
    QFETCH(QString, timeout);
    QFETCH(QString, message);
    QFETCH(bool, pageGood);
    UpdateServer server({{kPagePath, pageAnswer}, {kProgramPath, programAnswer}});
    QVERIFY(server.ok());
    // The server is stopped after it was created, so its address is still available for the
    // setting.
    if (!serverUp) server.stop();
    useServer(server.address(), timeout);
    // The timing messages quote the address, which is known only once the server is listening.
    message.replace(QStringLiteral("%1"), server.address());
    fake().answerMsgBox(platform::vbOK);
    runCheck();

    // Exactly one box shows, so a failure is reported once and is not followed by the restart
    // question.
    QCOMPARE(fake().msgBoxes().size(), 1);
    QVERIFY2(fake().prompts()[0].contains(message), qPrintable(fake().prompts()[0]));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Veltrup"));
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
    QCOMPARE(zbtest::readFile(fx->path(paths::UpdatePage)), pageGood ? pageAnswer.body : kOldPage);
    verifyNoProgramLeft();
    QCOMPARE(frmVeltrup().ProgressBar1->Value(), 3);
    QVERIFY(!frmVeltrup().Timer2->isActive());
    // A failure leaves the program running until the close mark is clicked.
    QVERIFY(!fake().ended());
    QVERIFY(fake().startedPrograms().isEmpty());
    verifyStoppedWindow();
    // Still open: the close mark ends the program.
    frmVeltrup().lblClose_Click();
    QCOMPARE(fake().endCodes(), QList<int>({0}));
  }

  void refusedAddressesAreNeverFetched_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("plain http elsewhere") << QStringLiteral("http://updates.zeltobilling.example")
                                          << QStringLiteral("a plain http address is allowed only for this computer");
    QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1") << QStringLiteral("only https addresses");
    QTest::newRow("with a path") << QStringLiteral("https://updates.zeltobilling.example/other")
                                 << QStringLiteral("the scheme, the host and the port only");
    QTest::newRow("no address") << QStringLiteral("updates")
                                << QStringLiteral("The update server address \"updates\" is not a valid address.");
    // The space makes the strict parse fail, so the address is quoted as given.
    QTest::newRow("no URL") << QStringLiteral("https://up dates.example")
                            << QStringLiteral("The update server address \"https://up dates.example\" is not a valid "
                                              "address.");
    QTest::newRow("no host") << QStringLiteral("https://")
                             << QStringLiteral("The update server address \"https://\" is not a valid address.");
  }
  void refusedAddressesAreNeverFetched() {
    QFETCH(QString, address);
    QFETCH(QString, message);
    useServer(address);
    fake().answerMsgBox(platform::vbOK);
    runCheck();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QVERIFY2(fake().prompts()[0].contains(message), qPrintable(fake().prompts()[0]));
    // Empty means no transfer started: refused addresses fail before any request is sent.
    QVERIFY(statusSeen.isEmpty());
    QCOMPARE(zbtest::readFile(fx->path(paths::UpdatePage)), kOldPage);
    verifyNoProgramLeft();
    QCOMPARE(frmVeltrup().ProgressBar1->Value(), 3);
    QVERIFY(!frmVeltrup().Timer2->isActive());
    verifyStoppedWindow();
  }

  void missingUpdateFolderIsNotMade() {
    UpdateServer server({{kPagePath, HttpAnswer{200, "1.0.7\r\n"}}});
    QVERIFY(server.ok());
    useServer(server.address());
    fake().answerMsgBox(platform::vbOK);
    frmVeltrup().Load();
    // The folder goes once the setting in it has been read and the page is on its way.
    connect(frmVeltrup().Inet1.get(), &updater::Inet::transferStarted, this,
            [this] { QDir(fx->path(QStringLiteral("Update"))).removeRecursively(); });
    fx->registry().activate(&frmVeltrup());
    QCOMPARE(fake().msgBoxes().size(), 1);
    QVERIFY2(fake().prompts()[0].startsWith(QStringLiteral("Could not save ") + fx->path(paths::UpdatePage)),
             qPrintable(fake().prompts()[0]));
    QVERIFY(!QFileInfo::exists(fx->path(QStringLiteral("Update"))));
    QCOMPARE(frmVeltrup().ProgressBar1->Value(), 3);
    QVERIFY(!fake().ended());
  }

  // What killed downloads left goes at the start; the files they were to replace and every
  // other file stay as they are.
  void startRemovesDownloadTemporaries() {
    // These are exact temporary names. Each ends in six letters or digits after "zbtmp-".
    const QStringList left = {QStringLiteral("ZeltoBilling2.zbtmp-a1B2c3"), QStringLiteral("ZeltoBilling2.zbtmp-Z9y8X7"),
                              QStringLiteral("Update/update.html.zbtmp-Q1w2E3")};
    // These are near names that must survive: a five-letter suffix, an extra extension, another
    // base name, another file's temporary, and a plain ".old" copy.
    const QStringList foreign = {
        paths::DownloadedProgram, paths::UpdatePage, paths::VersionFile,
        QStringLiteral("ZeltoBilling2.bak"), QStringLiteral("ZeltoBilling2.zbtmp-short"),
        QStringLiteral("ZeltoBilling2.zbtmp-a1B2c3.txt"), QStringLiteral("ZeltoBilling.zbtmp-a1B2c3"),
        QStringLiteral("Update/ver.dat.zbtmp-Q1w2E3"), QStringLiteral("Update/update.html.old")};
    for (const QString& name : left + foreign) QVERIFY(zbtest::writeFile(fx->path(name), name.toUtf8()));
    // A directory with a temporary's name is left alone; only files are removed.
    QVERIFY(QDir(fx->dir()).mkdir(QStringLiteral("ZeltoBilling2.zbtmp-d1r2c3")));

    frmVeltrup().Load();

    for (const QString& name : left) QVERIFY2(!QFileInfo::exists(fx->path(name)), qPrintable(name));
    for (const QString& name : foreign) QCOMPARE(zbtest::readFile(fx->path(name)), name.toUtf8());
    QVERIFY(QFileInfo(fx->path(QStringLiteral("ZeltoBilling2.zbtmp-d1r2c3"))).isDir());
    // The cleanup happens silently, with no box shown.
    QVERIFY(fake().msgBoxes().isEmpty());
  }

  // Another updater at work: its temporaries are its downloads under way.
  void secondUpdaterLeavesTemporaries() {
    const QString left = fx->path(QStringLiteral("ZeltoBilling2.zbtmp-a1B2c3"));
    QVERIFY(zbtest::writeFile(left, "x"));
    platform::RunLock other;
    // While another holder has the updater lock, Load must not touch temporaries, since they may
    // be that updater's downloads in progress.
    QCOMPARE(other.take(fx->path(paths::UpdaterLock)), platform::RunLock::Outcome::Taken);
    frmVeltrup().Load();
    QVERIFY(QFileInfo::exists(left));
  }

  void secondsCountWhileTheCheckRuns() {
    frmVeltrup().Load();
    // The status reads Idle after Load, before any check runs.
    QCOMPARE(modUpdate::UpdateStatus(), QStringLiteral("Idle"));
    frmVeltrup().Timer2_Timer();
    QCOMPARE(frmVeltrup().Label3->text(), QStringLiteral("Connection Time: 1 Seconds"));
    // After the count is set to 32767, one more tick still shows 32767, so the count goes no
    // higher than that.
    modUpdate::ConnectSeconds() = 32767;
    frmVeltrup().Timer2_Timer();
    QCOMPARE(frmVeltrup().Label3->text(), QStringLiteral("Connection Time: 32767 Seconds"));
    // Before any transfer the status line reads "Server down.." with the close mark.
    verifyStoppedWindow();
  }
};

ZB_TEST_CLASS(TestVeltrup)
#include "tst_veltrup.moc"
