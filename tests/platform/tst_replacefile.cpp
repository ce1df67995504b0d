// Writing a file anew: a refused or failed write leaves the old file and no temporary file.
#include "platform/ReplaceFile.h"
#include "platform/Temporaries.h"
#include "platform/VbError.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Reads the permission bits with stat, masked to the low twelve bits, or 0 when stat fails.
mode_t modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Lists files, hidden files and folders sorted by name, without . and .., so a leftover temporary
// or an extra folder breaks a compare.
QStringList filesIn(const QString& dir) {
  return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// More than one read's worth, so the check sees the whole file.
QByteArray bigBytes() {
  QByteArray b;
  // i * 7 % 251 keeps each byte in 0 to 250 and repeats every 251 bytes, so a cut-off or shifted
  // copy differs from the source.
  for (int i = 0; i < 200000; ++i) b.append(static_cast<char>(i * 7 % 251));
  return b;
}

}  // namespace

class ReplaceFileTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void init() {
    QVERIFY(dir_.isValid());
    // Deletes the temporary folder and makes it again, so each test starts with an empty folder at
    // the same path.
    QDir(dir_.path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir_.path()));
  }

  void passingCheckSeesTheBytesAndTheFileIsReplaced_data() {
    QTest::addColumn<int>("permissions");
    QTest::addColumn<int>("mode");
    // Each row pairs Qt permission flags with the octal mode stat must then show: owner read-write
    // plus group read is 0640.
    QTest::newRow("group may read") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup)
                                    << 0640;
    QTest::newRow("all may run") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther)
                                 << 0755;
  }

  void passingCheckSeesTheBytesAndTheFileIsReplaced() {
    QFETCH(int, permissions);
    QFETCH(int, mode);
    const QString path = dir_.filePath(QStringLiteral("data.bin"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old bytes differ from the new ones in length and content, so a partial overwrite would
    // show.
    old.write("old, and longer than nothing");
    old.close();
    const QByteArray bytes = bigBytes();
    QByteArray seen;
    platform::replaceFile(path, bytes, QFileDevice::Permissions(permissions),
                          [&seen](const QByteArray& written) { seen = written; });
    QCOMPARE(seen, bytes);
    QCOMPARE(zbtest::readFile(path), bytes);
    QCOMPARE(modeOf(path), mode_t(mode));
    QCOMPARE(filesIn(dir_.path()), QStringList{QStringLiteral("data.bin")});
  }

  void raisingCheckLeavesTheOldFile_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("old file kept") << true;
    QTest::newRow("no file made") << false;
  }

  void raisingCheckLeavesTheOldFile() {
    QFETCH(bool, existing);
    const QString path = dir_.filePath(QStringLiteral("page.html"));
    if (existing) {
      QFile old(path);
      QVERIFY(old.open(QIODevice::WriteOnly));
      old.write("old page");
      old.close();
      // The old file gets mode 0604, unlike the owner-only mode the new write asks for, so a kept
      // mode can be told apart from a new one.
      QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    }
    try {
      platform::replaceFile(path, "new page", QFileDevice::ReadOwner | QFileDevice::WriteOwner,
                            [](const QByteArray&) { vb::raise(4711, QStringLiteral("refused")); });
      QFAIL("the check's error did not pass on");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), 4711L);
      QCOMPARE(e.Description(), QStringLiteral("refused"));
    }
    if (existing) {
      QCOMPARE(zbtest::readFile(path), QByteArray("old page"));
      QCOMPARE(modeOf(path), mode_t(0604));
      QCOMPARE(filesIn(dir_.path()), QStringList{QStringLiteral("page.html")});
    } else {
      // With no old file, a refused check leaves the folder empty.
      QVERIFY(filesIn(dir_.path()).isEmpty());
    }
  }

  // A write that cannot be done says which file and why, and leaves nothing behind.
  void failedWriteRaisesFileNotFound_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "none/data.bin";
    QTest::newRow("name is a folder") << "taken";
  }

  void failedWriteRaisesFileNotFound() {
    QFETCH(QString, name);
    // Made in both rows, so the "taken" row's target is an existing folder, while the "none"
    // folder of the other row stays absent.
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("taken")));
    const QString path = dir_.filePath(name);
    try {
      platform::replaceFile(path, "bytes", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      QFAIL("no error raised");
    } catch (const vb::Error& e) {
      QCOMPARE(e.Number(), vb::err::FileNotFound);
      const QString head = QStringLiteral("Could not save ") + path + QStringLiteral(": ");
      // The description names the path and must carry some reason after the colon.
      QVERIFY2(e.Description().startsWith(head) && e.Description().size() > head.size(),
               qPrintable(e.Description()));
    }
    QCOMPARE(filesIn(dir_.path()), QStringList{QStringLiteral("taken")});
    // The failed write left nothing inside the folder it ran into.
    QVERIFY(QDir(dir_.filePath(QStringLiteral("taken"))).isEmpty());
  }

  // What a killed write left goes; the file itself and every file of another name stay.
  void leftTemporariesAreRemoved() {
    const QString target = dir_.filePath(QStringLiteral("db2BACKUP.mdb"));
    // Removed names are the target's name, .zbtmp- and a six-character tail, alone or followed by
    // -journal, -wal or -shm.
    const QStringList left = {"db2BACKUP.mdb.zbtmp-a1B2c3", "db2BACKUP.mdb.zbtmp-a1B2c3-journal",
                              "db2BACKUP.mdb.zbtmp-Zz9yY8-wal", "db2BACKUP.mdb.zbtmp-Zz9yY8-shm"};
    // Kept names differ by a shorter tail, an extra .old, no marker, another base name or a prefix
    // before the name.
    const QStringList kept = {"db2BACKUP.mdb", "db2BACKUP.mdb.zbtmp-short", "db2BACKUP.mdb.zbtmp-a1B2c3.old",
                              "db2BACKUP.mdb.XXXXXX", "db2.mdb.zbtmp-a1B2c3", "my db2BACKUP.mdb.zbtmp-a1B2c3"};
    for (const QString& name : left + kept) QVERIFY(zbtest::writeFile(dir_.filePath(name), "x"));
    // removeTemporaries returns how many files it removed, here the four in left.
    QCOMPARE(platform::removeTemporaries(target), int(left.size()));
    QStringList expected = kept;
    // Sorted to match the by-name order of filesIn.
    expected.sort();
    QCOMPARE(filesIn(dir_.path()), expected);
    // A write's own temporary carries the marker.
    QVERIFY(platform::isTemporaryOf(QFileInfo(platform::temporaryTemplate(target)).fileName().replace('X', 'q'),
                                    QStringLiteral("db2BACKUP.mdb")));
  }
};

ZB_TEST_CLASS(ReplaceFileTest)
#include "tst_replacefile.moc"
