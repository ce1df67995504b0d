// The database boxes and modDatabase: the checked backup and restore inside the count.
#include "platform/MousePointer.h"
#include "platform/Paths.h"
#include "shell/frmClose.h"
#include "shell/frmDB.h"
#include "shell/frmDB2.h"
#include "shell/frmDB3.h"
#include "shell/modDatabase.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>

namespace {

// Picks which of the three database boxes a data row drives; the `Q_DECLARE_METATYPE` further down
// lets `QTest` carry it as a column.
enum class Box { DB, DB2, DB3 };

// The `return` after the switch is reached only by a value outside the three enumerators, and
// falls back to `frmDB`.
shell::DatabaseBox& boxOf(Box b) {
  switch (b) {
    case Box::DB: return frmDB();
    case Box::DB2: return frmDB2();
    case Box::DB3: return frmDB3();
  }
  return frmDB();
}

// What a step of a box showed, read at its yield.
struct Seen {
  // The progress bar's value at that yield, which the tests compare with the step number.
  int bar;
  QString progress;
  QString status;
  // Read from the file system at every yield, so a test can find the exact step at which the
  // backup file appears.
  bool backupThere;
};

// The captions a box shows at a step: the texts of its rows, each label keeping its last text.
struct Expected {
  QString progress, status;
};
// Applies the rows in order, up to the last one whose first step is not past the given step. A
// null text leaves that label as the earlier row set it. For example, `DB` at step 40 applies rows
// 1 to 3, giving "Validating Integrity...." with "Status in progress.." from row 1. `DB3` at step
// 95 gives "Exiting...Starting Live Update" with "Completed Successfully.." from row 4.
Expected expectedAt(Box b, int step) {
  struct Row { int first, last; const char* p; const char* s; };
  static const Row a[] = {{1, 5, "Please Wait....", "Status in progress.."}, {6, 35, "Verifying Database....", nullptr},
                          {36, 65, "Validating Integrity....", nullptr}, {66, 90, "Checking Database...", nullptr},
                          {91, 100, nullptr, "Completed Successfully.."}};
  static const Row bt[] = {{1, 5, "Please Wait....", "Status in progress..."}, {6, 35, "Verifying Database...", nullptr},
                           {36, 65, "Validating Integrity...", nullptr}, {66, 90, "Checking Database..", nullptr},
                           {91, 100, nullptr, "Completed Successfully.."}};
  static const Row c[] = {{1, 5, "Please Wait....", "Status in progress.."}, {6, 35, "Verifying Database....", nullptr},
                          {36, 65, "Validating Integrity....", "Update In Progress ..."},
                          {66, 90, "Checking Database..", "Completed Successfully.."},
                          {91, 100, "Exiting...Starting Live Update", nullptr}};
  // The `DB2` table differs from the `DB` one only in how many dots some captions have.
  const Row* rows = b == Box::DB ? a : b == Box::DB2 ? bt : c;
  Expected e;
  // The rows ascend by first step, so the loop can stop at the first row that starts after the
  // step; the bound 5 is each table's row count.
  for (int i = 0; i < 5 && rows[i].first <= step; ++i) {
    if (rows[i].p) e.progress = QString::fromLatin1(rows[i].p);
    if (rows[i].s) e.status = QString::fromLatin1(rows[i].s);
  }
  return e;
}

// Reads through a connection of its own and closes it before returning, so no connection from the
// test stays open on the file. Names come in `CategoryID` order, so comparisons depend on
// insertion order.
QStringList categories(const QString& path) {
  store::Database db = store::Database::open(path);
  QStringList names;
  for (const auto& row : db.query(QStringLiteral("SELECT CategoryName FROM Categories ORDER BY CategoryID")).rows)
    names << row[0].toText();
  db.close();
  return names;
}

void addCategory(const QString& path, const QString& name) {
  store::Database db = store::Database::open(path);
  zbtest::rows::addCategory(db, {.name = name});
  db.close();
}

// Gives an empty array when the file cannot be opened. Otherwise it gives a SHA-256 of the whole
// file, used to show a refused restore left the live file byte for byte unchanged.
QByteArray hashOf(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

Q_DECLARE_METATYPE(Box)

class TestDatabaseBoxes : public zbtest::ProgramTest {
  Q_OBJECT
  QList<Seen> seen;
  // Counts program starts, each of which is a hand-over to the updater.
  int handOvers = 0;
  int maintenanceShown = 0;
  // -1 means the maintenance window was never shown.
  qsizetype promptsBeforeMaintenance = -1;  // the boxes shown before the maintenance window

  QString live() const { return fx->path(paths::Database); }
  QString backup() const { return fx->path(paths::Backup); }

  // Notes every step of the box while it is loaded.
  void watch(shell::DatabaseBox& box) {
    // `seen` must start empty (`setUp` clears it); a leftover record with bar 100 would stop all
    // recording.
    fx->fake().onDoEvents([this, &box] {
      // The follow-up's own boxes (the closing box after frmDB2) count after step 100.
      if (!box.isLoaded() || !box.isCounting() || (!seen.isEmpty() && seen.last().bar == 100)) return;
      seen << Seen{box.PB->Value(), box.lblProgress->text(), box.lblStatus->text(), QFileInfo(backup()).isFile()};
    });
  }
  // `DB` is shown with the argument true, the other two boxes with the default.
  void show(Box b) {
    if (b == Box::DB) boxOf(b).Show(true);
    else boxOf(b).Show();
  }

 protected:
  // Runs before each test function and data row, so counters and hooks never carry over between
  // runs.
  void setUp() override {
    seen.clear();
    handOvers = 0;
    maintenanceShown = 0;
    promptsBeforeMaintenance = -1;
    // The hand-over starts the updater, with the fresh backup in place.
    fx->fake().onStartProgram([this] {
      // A failing `QVERIFY` returns only from this lambda, skipping the count, so the later
      // `handOvers` comparison fails as well.
      QVERIFY(QFileInfo(backup()).isFile());
      ++handOvers;
    });
    // Replaces the module's call that shows the maintenance window, so a test can count it and see
    // how many prompts came first.
    fx->registry().module<modDatabase::State>().showMaintenance = [this] {
      ++maintenanceShown;
      promptsBeforeMaintenance = fx->fake().prompts().size();
    };
  }

 private slots:
  void backupIsCheckedBeforeSuccess_data() {
    QTest::addColumn<Box>("box");
    QTest::newRow("frmDB") << Box::DB;
    QTest::newRow("frmDB2 at closing") << Box::DB2;
    QTest::newRow("frmDB3 before an update") << Box::DB3;
  }
  void backupIsCheckedBeforeSuccess() {
    QFETCH(Box, box);
    shell::DatabaseBox& b = boxOf(box);
    addCategory(live(), QStringLiteral("Before"));
    b.m_strType = QStringLiteral("Backup");
    watch(b);
    show(box);

    // One yield per step from 1 to 100, and nothing from the follow-up boxes.
    QCOMPARE(seen.size(), 100);
    for (int i = 0; i < 100; ++i) {
      const int step = i + 1;
      QCOMPARE(seen[i].bar, step);
      QCOMPARE(seen[i].progress, expectedAt(box, step).progress);
      QCOMPARE(seen[i].status, expectedAt(box, step).status);
      // The copy is made before the box first says it succeeded.
      QCOMPARE(seen[i].backupThere, step >= b.copyStep());
      if (seen[i].status == QLatin1String("Completed Successfully..")) QVERIFY(seen[i].backupThere);
    }
    QCOMPARE(categories(backup()), QStringList{QStringLiteral("Before")});
    // The mask covers the group and other permission bits, so the backup must be readable and
    // writable by its owner only.
    QCOMPARE(QFileInfo(backup()).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(!b.isLoaded());
    QVERIFY(fx->fake().prompts().isEmpty());
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
    // The hourglass must have shown during the count, and the pointer must be back to default
    // afterwards.
    QVERIFY(fx->fake().mousePointerHistory().contains(platform::vbHourglass));
    // The follow-ups: frmDB2 closes the program through the closing box, frmDB3 hands over to
    // the updater and ends it.
    QCOMPARE(fx->fake().endCodes(), box == Box::DB ? QList<int>{} : QList<int>{0});
    QCOMPARE(frmClose().isLoaded(), box == Box::DB2);
    QCOMPARE(handOvers, box == Box::DB3 ? 1 : 0);
    if (box == Box::DB3) {
      // `frmDB3` starts the updater with no arguments, minimized with focus.
      QCOMPARE(fx->fake().startedPrograms()[0].path, fx->path(paths::Updater));
      QVERIFY(fx->fake().startedPrograms()[0].args.isEmpty());
      QCOMPARE(fx->fake().startedPrograms()[0].windowStyle, int(platform::vbMinimizedFocus));
    }
  }

  // The box that hands over is off the screen when the next step begins: the closing box's
  // count after frmDB2, the updater after frmDB3.
  void handingOverBoxIsHiddenFirst_data() {
    QTest::addColumn<Box>("box");
    QTest::newRow("frmDB2, then the closing box") << Box::DB2;
    QTest::newRow("frmDB3, then the updater") << Box::DB3;
  }
  void handingOverBoxIsHiddenFirst() {
    QFETCH(Box, box);
    shell::DatabaseBox& b = boxOf(box);
    bool shownWhileCounting = false;
    std::optional<bool> shownAtHandOver;
    // Only the first observation counts, made at the moment the hand-over begins.
    const auto noteHandOver = [&] {
      if (!shownAtHandOver) shownAtHandOver = b.windowIfLoaded() && b.windowIfLoaded()->isVisible();
    };
    fx->fake().onDoEvents([&] {
      if (b.isCounting() && b.windowIfLoaded()->isVisible()) shownWhileCounting = true;
      if (b.isCounting() && b.PB->Value() == 50) zbtest::keepGrab(b.window(), b.name());
      // For `DB2` the hand-over is the closing box's first counting yield.
      if (frmClose().isLoaded() && frmClose().isCounting()) {
        noteHandOver();
        if (frmClose().PB->Value() == 50) zbtest::keepGrab(frmClose().window(), frmClose().name());
      }
    });
    // For `DB3` the hand-over is the updater's start.
    if (box == Box::DB3) fx->fake().onStartProgram(noteHandOver);
    b.m_strType = QStringLiteral("Backup");
    show(box);

    QVERIFY(shownWhileCounting);
    QVERIFY(shownAtHandOver.has_value());
    QVERIFY(!*shownAtHandOver);
    QVERIFY(!b.isLoaded());
  }

  // Runs over the same three boxes as the success test.
  void failedBackupStopsTheCount_data() { backupIsCheckedBeforeSuccess_data(); }
  void failedBackupStopsTheCount() {
    QFETCH(Box, box);
    shell::DatabaseBox& b = boxOf(box);
    // A folder at the backup's path makes the copy fail.
    QVERIFY(QDir().mkpath(backup()));  // a folder where the backup goes
    b.m_strType = QStringLiteral("Backup");
    watch(b);
    // Queues the answer to the error message, so showing it does not wait.
    fx->fake().answerMsgBox(platform::vbOK);
    show(box);

    // The count ends just before the copy step; with a copy step of 40, steps 1 to 39 are
    // recorded.
    QCOMPARE(seen.size(), b.copyStep() - 1);
    for (const Seen& s : seen) QVERIFY(s.status != QLatin1String("Completed Successfully.."));
    QCOMPARE(fx->fake().prompts(), QStringList{modDatabase::BackupErrorText});
    QCOMPARE(fx->fake().prompts().first(),
             QStringLiteral("An un-known error occurred while Backing Up the Database!\nSorry for the inconvenience"));
    QCOMPARE(fx->fake().msgBoxes().first().title, QStringLiteral("ZeltoBilling"));
    QVERIFY(!b.isLoaded());
    QVERIFY(QFileInfo(backup()).isDir());
    // A failed backup neither ends the program nor hands over, whichever box ran.
    QVERIFY(!fx->fake().ended());
    QVERIFY(!frmClose().isLoaded());
    QCOMPARE(handOvers, 0);
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
  }

  // The first backup is made through the module directly; the box's backup must then overwrite it,
  // so the backup holds "Two" as well.
  void aSecondBackupReplacesTheFirst() {
    addCategory(live(), QStringLiteral("One"));
    QVERIFY(modDatabase::BackupDatabase());
    addCategory(live(), QStringLiteral("Two"));
    frmDB().m_strType = QStringLiteral("Backup");
    frmDB().Show(true);
    QCOMPARE(categories(backup()), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    QVERIFY(fx->fake().prompts().isEmpty());
  }

  void restore() {
    addCategory(live(), QStringLiteral("Before"));
    QVERIFY(modDatabase::BackupDatabase());
    addCategory(live(), QStringLiteral("After"));
    QStringList liveAt90, liveAt91;
    // Records every yield while `frmDB` is loaded, and reads the live file at steps 90 and 91 to
    // pin the restore between them.
    fx->fake().onDoEvents([&] {
      if (!frmDB().isLoaded()) return;
      const int v = frmDB().PB->Value();
      // `backupThere` is not checked in this test.
      seen << Seen{v, frmDB().lblProgress->text(), frmDB().lblStatus->text(), true};
      if (v == 90) liveAt90 = categories(live());
      if (v == 91) liveAt91 = categories(live());
    });
    frmDB().m_strType = QStringLiteral("Restore");
    frmDB().Show(true);

    QCOMPARE(seen.size(), 100);
    for (int i = 0; i < 100; ++i) QCOMPARE(seen[i].status, expectedAt(Box::DB, i + 1).status);
    QCOMPARE(liveAt90, (QStringList{QStringLiteral("Before"), QStringLiteral("After")}));
    QCOMPARE(liveAt91, QStringList{QStringLiteral("Before")});
    QCOMPARE(categories(live()), QStringList{QStringLiteral("Before")});
    QVERIFY(!frmDB().isLoaded());
    QCOMPARE(maintenanceShown, 1);
    QVERIFY(fx->fake().prompts().isEmpty());
  }

  void unsoundBackupIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("empty") << "empty";
    QTest::newRow("truncated") << "truncated";
  }
  // "garbage" repeats plain text, "empty" writes a zero-byte file, and "truncated" keeps the first
  // half of a real backup.
  void unsoundBackupIsRefused() {
    QFETCH(QString, kind);
    addCategory(live(), QStringLiteral("Live"));
    QVERIFY(modDatabase::BackupDatabase());
    QByteArray content;
    if (kind == QLatin1String("garbage")) content = QByteArray("not a database, just words\n").repeated(500);
    if (kind == QLatin1String("truncated")) {
      QFile f(backup());
      QVERIFY(f.open(QIODevice::ReadOnly));
      content = f.readAll();
      content.truncate(content.size() / 2);
    }
    {
      QFile f(backup());
      QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(content);
    }
    const QByteArray before = hashOf(live());
    watch(frmDB());
    fx->fake().answerMsgBox(platform::vbOK);
    frmDB().m_strType = QStringLiteral("Restore");
    frmDB().Show(true);

    QCOMPARE(fx->fake().prompts(),
             QStringList{QStringLiteral("An un-known error occurred while Restoring the Database!\nSorry for the inconvenience")});
    // The count stops at 90, the last step before the restore would take place.
    QCOMPARE(seen.size(), 90);
    for (const Seen& s : seen) QVERIFY(s.status != QLatin1String("Completed Successfully.."));
    QCOMPARE(hashOf(live()), before);
    QCOMPARE(categories(live()), QStringList{QStringLiteral("Live")});
    QVERIFY(!frmDB().isLoaded());
    QCOMPARE(maintenanceShown, 1);  // after the message, as after a restore
    // Exactly one prompt, the restore error, was shown before the maintenance window.
    QCOMPARE(promptsBeforeMaintenance, 1);
  }

  // With true, `ShowStatus` loads `frmDB` without showing it and appends ", please wait..." to the
  // text. Empty text with true only resets the pointer to default and leaves the label as it was.
  void showStatus() {
    QVERIFY(!frmDB().isLoaded());
    modDatabase::ShowStatus(QStringLiteral("Repairing x"), true);
    QVERIFY(frmDB().isLoaded());
    QVERIFY(!frmDB().Visible());
    QCOMPARE(frmDB().lblStatus->text(), QStringLiteral("Repairing x, please wait..."));
    modDatabase::ShowStatus(QStringLiteral("Done"), false);
    QCOMPARE(frmDB().lblStatus->text(), QStringLiteral("Done"));
    platform::Screen::setMousePointer(platform::vbHourglass);
    modDatabase::ShowStatus(QString(), true);
    QCOMPARE(platform::Screen::MousePointer(), int(platform::vbDefault));
    QCOMPARE(frmDB().lblStatus->text(), QStringLiteral("Done"));
  }

  // `EndProgress` unloads the box for the "Restore" type, but leaves it loaded for an unlisted
  // type such as "Other".
  void endProgressOnlyForItsTypes() {
    frmDB().Load();
    frmDB().m_strType = QStringLiteral("Other");
    frmDB().EndProgress();
    QVERIFY(frmDB().isLoaded());
    frmDB().m_strType = QStringLiteral("Restore");
    frmDB().EndProgress();
    QVERIFY(!frmDB().isLoaded());
  }
};

ZB_TEST_CLASS(TestDatabaseBoxes)
#include "tst_database_boxes.moc"
