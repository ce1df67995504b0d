// The shared procedures: settings seeding at start-up, opening the database, the field helpers.
#include "platform/Form.h"
#include "platform/Paths.h"
#include "platform/Profile.h"
#include "records/frmCompanySetup.h"
#include "shell/modMain.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// Small windows for the unload order.
class plainForm : public platform::Form {
 public:
  // Every window in this file shares the name "plain".
  plainForm() : Form(QStringLiteral("plain")) {}
};
// Each N is a distinct type, so the registry holds a separate window for each one.
template <int N>
class numberedForm : public plainForm {};
// Loads a window again as it closes, as the maintenance window shows the navigation form.
class reloadingForm : public plainForm {
 protected:
  // Loads window 7 again while this window is unloading, so UnloadAllForms must also take windows
  // loaded during its own pass.
  void Form_Unload(bool&) override { platform::registry().form<numberedForm<7>>().Load(); }
};
// A window that vetoes its close.
class refusingForm : public plainForm {
 public:
  // Set back to false at the end of the test, so the window can close afterwards.
  bool refuse = true;

 protected:
  // Vetoes every close request while the flag is set.
  void Form_QueryUnload(bool& cancel) override { cancel = refuse; }
};

}  // namespace

class TestModMain : public zbtest::ProgramTest {
  Q_OBJECT

  QString ini() const { return fx->path(paths::Settings); }
  QString iniValue(const QString& section) const {
    return platform::GetPrivateProfileString(section, QStringLiteral("Path"), QStringLiteral("<none>"), ini());
  }

 private slots:
  // The first start seeds only the database path; the sound path waits for the first click.
  void firstStartSeedsOnlyTheDatabasePath() {
    QVERIFY(!QFile::exists(ini()));
    // OpenDB writes DBPath and loads the company-setup window hidden, but leaves SndPath
    // unwritten.
    QVERIFY(modMain::OpenDB());
    QCOMPARE(iniValue(QStringLiteral("DBPath")), fx->path(paths::Database));
    QCOMPARE(iniValue(QStringLiteral("SndPath")), QStringLiteral("<none>"));
    QCOMPARE(frmCompanySetup().Text9->text(), fx->path(paths::Database));
    QVERIFY(frmCompanySetup().Text10->text().isEmpty());
    QVERIFY(!frmCompanySetup().Visible());
    QVERIFY(modMain::MainDB().isOpen());

    // The first click writes the default sound path and plays that file.
    modMain::PlayClickSound();
    QCOMPARE(iniValue(QStringLiteral("SndPath")), fx->path(paths::StartSound));
    QCOMPARE(fx->fake().sounds(), QStringList{fx->path(paths::StartSound)});
  }

  // A later start uses the sound path already stored.
  void laterStartPlaysTheStoredSound() {
    // A stored sound path is written before start-up.
    platform::WritePrivateProfileString(QStringLiteral("SndPath"), QStringLiteral("Path"),
                                        QStringLiteral("/elsewhere/ding.wav"), ini());
    QVERIFY(modMain::OpenDB());
    // The stored path shows in the company-setup window.
    QCOMPARE(frmCompanySetup().Text10->text(), QStringLiteral("/elsewhere/ding.wav"));
    modMain::PlayClickSound();
    QCOMPARE(fx->fake().sounds(), QStringList{QStringLiteral("/elsewhere/ding.wav")});
  }

  // Checks that reloading the company-setup window writes the default database path back.
  void nextLoadWritesTheDefaultPathBack() {
    QVERIFY(modMain::OpenDB());
    // Another database path is written over the stored one.
    platform::WritePrivateProfileString(QStringLiteral("DBPath"), QStringLiteral("Path"),
                                        QStringLiteral("/chosen/other.mdb"), ini());
    // The window is unloaded, so the click below loads it afresh and writes the path again.
    QVERIFY(frmCompanySetup().Unload());
    modMain::PlayClickSound();  // reloads the company-setup window hidden
    QCOMPARE(iniValue(QStringLiteral("DBPath")), fx->path(paths::Database));
    QCOMPARE(frmCompanySetup().Text9->text(), fx->path(paths::Database));
  }

  // Three unreadable cases: a missing file, an empty file and 6000 bytes of text (200 copies of a
  // 30-byte line).
  void openFailsWithoutTouchingTheFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("garbage") << QByteArray("this is not a database at all\n").repeated(200) << true;
  }
  // Checks that a failed open leaves the file exactly as it was.
  void openFailsWithoutTouchingTheFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    const QString db = fx->path(paths::Database);
    // The database file is removed, then rewritten only when the row says it is present.
    QFile::remove(db);
    if (present) {
      QFile f(db);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
    }
    // The outer opening, the company-setup load's two, and that window's own message.
    fx->fake().answerMsgBoxes({platform::vbOK, platform::vbOK, platform::vbOK, platform::vbOK});
    // The open must fail.
    QVERIFY(!modMain::OpenDB());
    const QStringList prompts = fx->fake().prompts();
    QCOMPARE(prompts.size(), 4);
    QCOMPARE(prompts[2], QStringLiteral("Database could not be openend !"));
    QVERIFY(!prompts[0].isEmpty());
    QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("ZeltoBilling"));
    // Whether the file exists is unchanged, and its bytes are identical, so the failed open did
    // not create or alter it.
    QCOMPARE(QFile::exists(db), present);
    if (present) QCOMPARE(zbtest::readFile(db), content);
    // The main connection stays closed after the failure.
    QVERIFY(!modMain::MainDB().isOpen());
  }

  // Each row gives the two zip fields, whether the +4 box exists, and the message expected.
  void validateZip_data() {
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("four");
    QTest::addColumn<bool>("withFour");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty") << "" << "" << true << "";
    QTest::newRow("five, empty four") << "12345" << "" << true << "";
    QTest::newRow("five and four") << "12345" << "6789" << true << "";
    // Five letters pass, so only lengths are checked here, not digits.
    QTest::newRow("five letters") << "abcde" << "" << true << "";
    QTest::newRow("no four box") << "12345" << "" << false << "";
    QTest::newRow("four chars") << "1234" << "" << true << "Invalid length for Zip.";
    QTest::newRow("four only") << "" << "6789" << true
                               << "First part of Zip must be valued when '+4' part is valued.";
    QTest::newRow("short four") << "12345" << "67" << true << "Invalid length for Zip '+4' part.";
  }
  // Runs ValidateZip on each row and checks the message it shows, if any.
  void validateZip() {
    QFETCH(QString, zip);
    QFETCH(QString, four);
    QFETCH(bool, withFour);
    QFETCH(QString, message);
    // Builds two free-standing line edits holding the row's values.
    QLineEdit z(zip), f(four);
    // An OK answer is queued only when a message box is expected.
    if (!message.isEmpty()) fx->fake().answerMsgBox(platform::vbOK);
    // A null +4 box stands for a window with no such field. The result is true exactly when no
    // message is expected.
    QCOMPARE(modMain::ValidateZip(&z, withFour ? &f : nullptr), message.isEmpty());
    if (!message.isEmpty()) {
      QCOMPARE(fx->fake().prompts(), QStringList{message});
      QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("Zip"));
      // The box must use the exclamation icon.
      QCOMPARE(fx->fake().msgBoxes().first().buttons, int(platform::vbExclamation));
    }
  }

  // Checks which values count as blank.
  void validateRequired() {
    QLineEdit blank(QStringLiteral(" ")), empty;
    // A single space passes, so this check treats only empty text as blank.
    QVERIFY(modMain::ValidateRequired(&blank, QStringLiteral("Company")));
    fx->fake().answerMsgBox(platform::vbOK);
    QVERIFY(!modMain::ValidateRequired(&empty, QStringLiteral("Company")));
    QCOMPARE(fx->fake().prompts(), QStringList{QStringLiteral("Company must not be blank.")});
    QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("Company"));
  }

  // Checks the conditions under which AutoTab moves the focus.
  void autoTabMovesOnlyWhenAllowed() {
    QWidget window;
    auto* from = new QLineEdit(&window);
    auto* to = new QLineEdit(&window);
    // The source box holds "NY", 2 of its 2 characters, so between the three calls only the flag
    // and the target's state change.
    from->setMaxLength(2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    from->setFocus();
    from->setText(QStringLiteral("NY"));
    // While fields are being filled, AutoTab does nothing.
    modMain::FillingFields() = true;
    modMain::AutoTab(from, to);
    QVERIFY(!to->hasFocus());
    modMain::FillingFields() = false;
    // A disabled target is not given the focus.
    to->setEnabled(false);
    modMain::AutoTab(from, to);
    QVERIFY(!to->hasFocus());
    to->setEnabled(true);
    modMain::AutoTab(from, to);
    // QTRY_VERIFY keeps polling, because the focus change may only land once events are processed.
    QTRY_VERIFY(to->hasFocus());
  }

  // Checks that long values are cut when read back.
  void readIniTruncatesTo254() {
    // Writes 300 characters and gets 254 back.
    modMain::WriteINI(QStringLiteral("Employees"), QStringLiteral("CustomDED"), QString(300, 'x'), ini());
    QCOMPARE(modMain::ReadINI(QStringLiteral("Employees"), QStringLiteral("CustomDED"), ini()),
             QString(254, 'x'));
  }

  // Checks which paths FileExists accepts.
  void fileExistsOnlyForReadableFiles() {
    QVERIFY(modMain::FileExists(fx->path(paths::Database)));
    // A directory does not count as a file.
    QVERIFY(!modMain::FileExists(fx->path(paths::DataDir)));
    QVERIFY(!modMain::FileExists(fx->path(QStringLiteral("nothing.here"))));
    // An empty path is rejected too.
    QVERIFY(!modMain::FileExists(QString()));
  }

  // Checks that UnloadAllForms leaves only the first window.
  void unloadAllFormsKeepsTheFirst() {
    auto& reg = platform::registry();
    // Window 0 is loaded first, so it is the one that must survive.
    reg.form<numberedForm<0>>().Load();
    reg.form<numberedForm<1>>().Load();
    reg.form<numberedForm<2>>().Load();
    reg.form<numberedForm<3>>().Load();
    reg.form<numberedForm<4>>().Load();
    reg.form<numberedForm<5>>().Load();
    // UnloadAllForms returns true when every window it tried closed.
    QVERIFY(modMain::UnloadAllForms());
    QCOMPARE(reg.loadedForms().size(), 1);
    // The only window left is the first one loaded.
    QCOMPARE(reg.loadedForms().first(), static_cast<platform::Form*>(&reg.form<numberedForm<0>>()));
  }

  // Two runs: one where every window closes, one where a window refuses.
  void unloadAllFormsTakesWindowsLoadedOnTheWay_data() {
    QTest::addColumn<bool>("withRefusing");
    QTest::newRow("all close") << false;
    QTest::newRow("one refuses") << true;
  }
  // Checks that UnloadAllForms also takes windows loaded while it runs.
  void unloadAllFormsTakesWindowsLoadedOnTheWay() {
    QFETCH(bool, withRefusing);
    auto& reg = platform::registry();
    reg.form<numberedForm<0>>().Load();
    if (withRefusing) reg.form<refusingForm>().Load();
    // While it closes, this window loads window 7 again.
    reg.form<reloadingForm>().Load();
    reg.form<numberedForm<7>>().Load();
    // The call fails exactly when a window refuses.
    QCOMPARE(modMain::UnloadAllForms(), !withRefusing);
    // Window 7 is gone even though it was reloaded during the pass, so the pass picks up windows
    // loaded on the way.
    QVERIFY(!reg.form<numberedForm<7>>().isLoaded());
    QVERIFY(!reg.form<reloadingForm>().isLoaded());
    // What stays is the first window, plus the refusing one when it is present.
    QCOMPARE(reg.loadedForms().size(), withRefusing ? 2 : 1);
    // Lets the refusing window close after the test.
    reg.form<refusingForm>().refuse = false;
  }
};

ZB_TEST_CLASS(TestModMain)
#include "tst_modmain.moc"
