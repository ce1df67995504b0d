// An open cut off at any of its writes, as a kill or a power cut does it: the next open finds the
// file whole, as it was or brought up to date, whatever the cut left beside it; a journal of
// another file is still refused. The open runs in a process of its own (kill/OpenOnce.cpp), which
// a preloaded library ends just before its k-th write, sync, truncate or unlink of the file, its
// -journal, -wal or -shm (kill/KillAtWrite.cpp).
#include "LayoutFiles.h"
#include "platform/VbError.h"
#include "store/DatabaseJournal.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using storetest::tablesAndRows;
using storetest::views;

namespace {

constexpr int KilledExitCode = 86;  // kill/KillAtWrite.cpp

// Opens the file in a process of its own, ended before its `at`-th write on the file; its exit
// code, -1 when it crashed or hung.
int openCutOffAt(const QString& path, int at) {
  QProcess open;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZB_KILL_AT_WRITE));
  env.insert(QStringLiteral("ZB_KILL_FILE"), path);
  env.insert(QStringLiteral("ZB_KILL_AT"), QString::number(at));
  open.setProcessEnvironment(env);
  open.start(QStringLiteral(ZB_OPEN_ONCE), {path});
  if (!open.waitForFinished(60000) || open.exitStatus() != QProcess::NormalExit) return -1;
  return open.exitCode();
}

// A file as the user puts it in: of the older layout or this one, with rows, in the
// rollback-journal mode of every backup the program writes and of the shipped file.
void makeSource(const QString& path, int layout) {
  if (layout == 1) {
    storetest::makeOlderFile(path);
  } else {
    QVERIFY(QFile::copy(storetest::shippedFile(), path));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    storetest::rawExec(path, storetest::kRows);
  }
  QCOMPARE(storetest::rawValue(path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
}

// A fresh folder holding a copy of `source` as db2.mdb, by its path as the kernel names it.
struct Copy {
  QTemporaryDir dir;
  QString path;
  explicit Copy(const QString& source) {
    path = QDir(QFileInfo(dir.path()).canonicalFilePath()).filePath(QStringLiteral("db2.mdb"));
    QFile::copy(source, path);
  }
  QString beside() const {
    QStringList names = QDir(dir.path()).entryList(QDir::Files);
    names.removeOne(QStringLiteral("db2.mdb"));
    for (QString& name : names) name += QStringLiteral(" (%1)").arg(QFileInfo(dir.filePath(name)).size());
    return names.join(QStringLiteral(", "));
  }
};

// The last -journal a cut of the open of `source` leaves, complete, with the file's page 1
// written over, and the file beside it.
struct JournalLeft {
  QByteArray journal;
  QByteArray file;
};

JournalLeft lastJournalLeft(const QString& source) {
  JournalLeft last;
  for (int at = 1; at < 100; ++at) {
    const Copy copy(source);
    if (openCutOffAt(copy.path, at) != KilledExitCode) break;
    const QByteArray left = zbtest::readFile(copy.path + QStringLiteral("-journal"));
    if (left.isEmpty() && !last.journal.isEmpty()) break;
    if (!left.isEmpty()) last = {left, zbtest::readFile(copy.path)};
  }
  return last;
}

}  // namespace

class TestOpenCutOff : public QObject {
  Q_OBJECT

 private slots:
  void everyWritePointOfTheOpen_data() {
    QTest::addColumn<int>("layout");
    QTest::newRow("older layout, rollback journal") << 1;
    QTest::newRow("this layout, rollback journal") << 2;
  }

  // Each point cut off, then opened again in this process, with what the cut left beside the
  // file and, as a user told to may do, without its -journal: whole and up to date, nothing lost.
  void everyWritePointOfTheOpen() {
    QFETCH(int, layout);
    QTemporaryDir sources;
    const QString source = sources.filePath(QStringLiteral("source.mdb"));
    makeSource(source, layout);
    const QStringList kept = tablesAndRows(source);
    const QStringList thisLayoutsViews = views(storetest::shippedFile());
    const auto nextOpen = [&](const QString& path) {
      try {
        store::Database::open(path).close();
      } catch (const vb::Error& e) {
        return e.Description();
      }
      if (storetest::rawValue(path, QStringLiteral("PRAGMA quick_check")) != QLatin1String("ok"))
        return QStringLiteral("damaged");
      if (storetest::rawValue(path, QStringLiteral("PRAGMA user_version")) != QString::number(store::schema::UserVersion) ||
          views(path) != thisLayoutsViews)
        return QStringLiteral("not brought up to date");
      if (storetest::rawValue(path, QStringLiteral("PRAGMA journal_mode")) != QLatin1String("wal"))
        return QStringLiteral("not in WAL");
      if (tablesAndRows(path) != kept) return QStringLiteral("tables or rows changed");
      if (QFileInfo::exists(path + QStringLiteral("-journal"))) return QStringLiteral("its journal stays");
      return QStringLiteral("whole");
    };
    int points = 0;
    int journalsLeft = 0;
    for (int at = 1; at < 500; ++at) {
      const Copy copy(source);
      const int exit = openCutOffAt(copy.path, at);
      if (exit == 0) break;  // the open ran to its end before that point
      QCOMPARE(exit, KilledExitCode);
      ++points;
      const QString left = copy.beside();
      if (QFileInfo(copy.path + QStringLiteral("-journal")).size() > 0) ++journalsLeft;
      QTemporaryDir deleted;
      const QString withoutJournal = deleted.filePath(QStringLiteral("db2.mdb"));
      for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(copy.path + suffix)) QVERIFY(QFile::copy(copy.path + suffix, withoutJournal + suffix));
      const QString next = nextOpen(copy.path);
      const QString nextWithout = nextOpen(withoutJournal);
      qInfo("%3d  left: %-42s  next open: %s; without the journal: %s", at, qPrintable(left), qPrintable(next),
            qPrintable(nextWithout));
      QVERIFY2(next == QLatin1String("whole"), qPrintable(QStringLiteral("cut off at write %1: %2").arg(at).arg(next)));
      QVERIFY2(nextWithout == QLatin1String("whole"),
               qPrintable(QStringLiteral("cut off at write %1, journal deleted: %2").arg(at).arg(nextWithout)));
    }
    qInfo("%d write points, %d of them left a journal", points, journalsLeft);
    QVERIFY(points >= 10);
    QVERIFY(journalsLeft > 0);
  }

  void foreignJournalIsRefused_data() {
    QTest::addColumn<int>("otherLayout");
    QTest::addColumn<QByteArray>("otherChange");
    QTest::newRow("of a file of the older layout") << 1 << QByteArray();
    QTest::newRow("of a larger file of this layout")
        << 2 << QByteArray("INSERT INTO Customers (CompanyName) SELECT printf('%0500d', CustomerID) FROM Customers;"
                           "INSERT INTO Parts (PartName) VALUES (randomblob(30000));");
  }

  // The journal an open of another file left when it was cut off in its switch to WAL, put
  // beside this file: played back, it would lay the other file's pages into this one.
  void foreignJournalIsRefused() {
    QFETCH(int, otherLayout);
    QFETCH(QByteArray, otherChange);
    QTemporaryDir sources;
    const QString other = sources.filePath(QStringLiteral("other.mdb"));
    makeSource(other, otherLayout);
    if (!otherChange.isEmpty()) storetest::rawExec(other, otherChange.constData());
    const QByteArray journal = lastJournalLeft(other).journal;
    QVERIFY(!journal.isEmpty());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("db2.mdb"));
    makeSource(path, 2);
    QVERIFY(zbtest::writeFile(path + QStringLiteral("-journal"), journal));
    const auto before = storetest::snapshot(dir.path());
    try {
      store::Database::open(path);
      QFAIL("the file was opened");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), store::err::NotADatabase);
      QCOMPARE(e.Description(),
               QStringLiteral("Cannot open database '%1'. The journal '%1-journal' beside it holds an unfinished "
                              "write that the program cannot tell for this file's own, so neither is changed. Keep "
                              "the journal with the file: without it the file may be damaged. Put back the file it "
                              "belongs to, or a backup copy of the database.")
                   .arg(path));
    }
    QCOMPARE(storetest::snapshot(dir.path()), before);
  }

  // What a journal may hold to be played back: the edges of the rule, on the journal a cut-off
  // switch of this layout's file left, each changed in one place.
  void onlyASwitchsJournalIsPlayedBack_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("playedBack");
    QTest::newRow("as the cut left it") << "" << true;
    QTest::newRow("its page 1 with another change count") << "image byte 27" << true;
    QTest::newRow("its page 1 with another row in it") << "image byte 3000" << false;
    QTest::newRow("its page 1 with another free-page count") << "image byte 39" << false;
    QTest::newRow("its page 1 of an unknown journal mode") << "image version 3" << false;
    QTest::newRow("another page than page 1") << "page number 2" << false;
    QTest::newRow("a second page") << "second record" << false;
    QTest::newRow("a file one page larger before") << "pages before" << false;
    QTest::newRow("the page record cut short") << "record cut" << true;
    QTest::newRow("no journal header") << "magic" << false;
  }
  void onlyASwitchsJournalIsPlayedBack() {
    QFETCH(QString, change);
    QTemporaryDir sources;
    const QString source = sources.filePath(QStringLiteral("source.mdb"));
    makeSource(source, 2);
    JournalLeft left = lastJournalLeft(source);
    QByteArray& journal = left.journal;
    const int sector = int(store::detail::bigEndian(journal, 20));
    const int pageSize = int(store::detail::bigEndian(journal, 24));
    QCOMPARE(journal.size(), sector + 4 + pageSize + 4);
    const int image = sector + 4;
    if (change == QLatin1String("image byte 27")) journal[image + 27] = char(journal[image + 27] ^ 0x10);
    if (change == QLatin1String("image byte 3000")) journal[image + 3000] = char(journal[image + 3000] ^ 1);
    if (change == QLatin1String("image byte 39")) journal[image + 39] = char(journal[image + 39] + 1);
    if (change == QLatin1String("image version 3")) journal[image + 18] = 3;
    if (change == QLatin1String("page number 2")) journal[sector + 3] = 2;
    if (change == QLatin1String("second record")) journal += journal.mid(sector);
    if (change == QLatin1String("pages before")) journal[19] = char(journal[19] + 1);
    if (change == QLatin1String("record cut")) journal.chop(5);
    if (change == QLatin1String("magic")) journal[0] = 0;
    QTEST(store::detail::undoesOnlyWalSwitch(journal, left.file.left(pageSize), left.file.size()), "playedBack");
  }
};

ZB_TEST_CLASS(TestOpenCutOff)
#include "tst_open_cut_off.moc"
