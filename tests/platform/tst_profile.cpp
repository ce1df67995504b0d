// The settings-file functions: Windows profile lookups, and writes that keep every other byte.
#include "platform/Profile.h"
#include "support/Files.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Comments, blank lines, CRLF line ends, odd spacing and quotes, as a hand-edited file has them.
const QByteArray kFixture =
    "; Zelto settings\r\n"
    "\r\n"
    "[DBPath]\r\n"
    "  path = x \r\n"
    "Other=1\r\n"
    "\r\n"
    "[SndPath]\r\n"
    "Path=\"/snd/Start.wav\"\r\n"
    "Single='quoted'\r\n"
    "Odd=\"half'\r\n"
    "[ Employees ]\r\n"
    "CustomDED=Union\r\n"
    "; deductions=end here\r\n"
    "\r\n"
    "[DBPath]\r\n"
    "Path=second section\r\n";

// Reads the file's permission bits with stat, masked to the low twelve bits so setuid, setgid and
// sticky count too. A path stat cannot reach gives 0, which fails every mode compare.
mode_t modeOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

}  // namespace

// Every test runs against a fresh copy of kFixture at ini_, so each write test can state its
// expected bytes as a small edit of the fixture.
class ProfileTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString ini_;

 private slots:
  // Runs before each test. Removing the file first means neither the bytes nor a mode a prior test
  // left carry over, and writeFile then lays down the fixture again.
  void init() {
    QVERIFY(dir_.isValid());
    ini_ = dir_.filePath(QStringLiteral("Settings.ini"));
    QFile::remove(ini_);
    QVERIFY(zbtest::writeFile(ini_, kFixture));
  }

  void read_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The first [DBPath] section answers: its "  path = x " line gives x, although a later
    // [DBPath] section also has a Path key.
    QTest::newRow("trimmed value") << "DBPath" << "Path" << "x";
    QTest::newRow("names without case or blanks") << " dbpath " << "PATH " << "x";
    QTest::newRow("second key") << "DBPath" << "other" << "1";
    QTest::newRow("double quotes stripped") << "SndPath" << "Path" << "/snd/Start.wav";
    QTest::newRow("single quotes stripped") << "SndPath" << "Single" << "quoted";
    // Quotes come off only as a matching pair; a double quote closed by a single one stays as
    // read.
    QTest::newRow("unmatched quotes kept") << "SndPath" << "Odd" << "\"half'";
    QTest::newRow("section name with blanks") << "Employees" << "CustomDED" << "Union";
    QTest::newRow("missing key") << "Employees" << "CustomDED1" << "dflt";
    QTest::newRow("missing section") << "Company" << "Path" << "dflt";
    // A line starting with a semicolon is no key, even with an equals sign in it.
    QTest::newRow("comment is no key") << "Employees" << "; deductions" << "dflt";
    // Other lives under [DBPath], so a lookup under Employees must not reach it.
    QTest::newRow("key of another section") << "Employees" << "Other" << "dflt";
  }

  void read() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QCOMPARE(platform::GetPrivateProfileString(section, key, QStringLiteral("dflt"), ini_), expected);
  }

  void readMissingFile() {
    const QString none = dir_.filePath(QStringLiteral("none.ini"));
    QCOMPARE(platform::GetPrivateProfileString("DBPath", "Path", QString(), none), QString());
    // Windows drops the default's trailing blanks.
    QCOMPARE(platform::GetPrivateProfileString("DBPath", "Path", "dflt  ", none), QStringLiteral("dflt"));
    // A folder in place of the file also gives the default.
    QCOMPARE(platform::GetPrivateProfileString("DBPath", "Path", "dflt", dir_.path()), QStringLiteral("dflt"));
  }

  void readLongValue() {
    const QString value = QString(100, QLatin1Char('a')) + QString(100, QLatin1Char('b')) +
                          QString(100, QLatin1Char('c'));
    QVERIFY(zbtest::writeFile(ini_, "[Employees]\nCustomDED=" + value.toUtf8() + "\n"));
    // Without a size the read gives the first 254 of the 300 characters; with a size of 11 it
    // gives 10, one less than the size.
    QCOMPARE(platform::GetPrivateProfileString("Employees", "CustomDED", QString(), ini_), value.left(254));
    QCOMPARE(platform::GetPrivateProfileString("Employees", "CustomDED", QString(), ini_, 11), value.left(10));
  }

  // Only the value changes: every other byte, the first key's spacing included, stays.
  void writeKeepsEveryOtherByte() {
    // Section and key match without case, and the line keeps its own spelling, its blanks around
    // the equals sign and its trailing blank; only the x is replaced.
    QVERIFY(platform::WritePrivateProfileString("dbpath", "PATH", "/new/db2.mdb", ini_));
    QByteArray expected = kFixture;
    expected.replace("  path = x \r\n", "  path = /new/db2.mdb \r\n");
    QCOMPARE(zbtest::readFile(ini_), expected);
    QCOMPARE(platform::GetPrivateProfileString("DBPath", "Path", QString(), ini_), QStringLiteral("/new/db2.mdb"));
  }

  void writeQuotedValueInPlace() {
    QVERIFY(platform::WritePrivateProfileString("SndPath", "Path", "/other.wav", ini_));
    QByteArray expected = kFixture;
    // The quotes go with the old value; the new one is written bare.
    expected.replace("Path=\"/snd/Start.wav\"", "Path=/other.wav");
    QCOMPARE(zbtest::readFile(ini_), expected);
  }

  void writeNewKeyAfterLastKeyOfSection() {
    QVERIFY(platform::WritePrivateProfileString("Employees", "CustomDED1", "Loan", ini_));
    QByteArray expected = kFixture;
    // The new key lands straight after the last key of the section, ahead of the comment and the
    // blank line, and takes the file's CRLF line end.
    expected.replace("CustomDED=Union\r\n", "CustomDED=Union\r\nCustomDED1=Loan\r\n");
    QCOMPARE(zbtest::readFile(ini_), expected);
    QCOMPARE(platform::GetPrivateProfileString("Employees", "CustomDED1", QString(), ini_), QStringLiteral("Loan"));
  }

  void writeNewSectionAtEnd() {
    QVERIFY(platform::WritePrivateProfileString("Company", "Name", "Zelto", ini_));
    // A section the file lacks is appended after everything, the second [DBPath] included, with
    // CRLF line ends.
    QCOMPARE(zbtest::readFile(ini_), kFixture + "[Company]\r\nName=Zelto\r\n");
  }

  void writeNewFile() {
    QFile::remove(ini_);
    QVERIFY(platform::WritePrivateProfileString("DBPath", "Path", "/p/db2.mdb", ini_));
    // A file that did not exist is made with plain LF line ends and owner read and write only.
    QCOMPARE(zbtest::readFile(ini_), QByteArray("[DBPath]\nPath=/p/db2.mdb\n"));
    QCOMPARE(modeOf(ini_), mode_t(0600));
    QVERIFY(platform::WritePrivateProfileString("SndPath", "Path", "/s.wav", ini_));
    QCOMPARE(zbtest::readFile(ini_), QByteArray("[DBPath]\nPath=/p/db2.mdb\n[SndPath]\nPath=/s.wav\n"));
  }

  void writeFileWithoutLastLineEnd() {
    QVERIFY(zbtest::writeFile(ini_, "[A]\nk=1"));
    QVERIFY(platform::WritePrivateProfileString("A", "j", "2", ini_));
    // A key added to the last section gets a line break before it, yet the file still ends without
    // one, as it did before.
    QCOMPARE(zbtest::readFile(ini_), QByteArray("[A]\nk=1\nj=2"));
    QVERIFY(platform::WritePrivateProfileString("B", "k", "3", ini_));
    // A new section starts on a fresh line and is closed with its own line end.
    QCOMPARE(zbtest::readFile(ini_), QByteArray("[A]\nk=1\nj=2\n[B]\nk=3\n"));
  }

  void writeEmptyValue() {
    QVERIFY(platform::WritePrivateProfileString("DBPath", "Other", "", ini_));
    // An empty value still counts as present: the read gives an empty string, not the default.
    QCOMPARE(platform::GetPrivateProfileString("DBPath", "Other", "dflt", ini_), QString());
  }

  void writeMakesOwnerOnlyAndLeavesNoTemporary() {
    // The file is first opened to group and others, so the write must narrow it to 0600.
    QVERIFY(::chmod(QFile::encodeName(ini_).constData(), 0644) == 0);
    QVERIFY(platform::WritePrivateProfileString("DBPath", "Path", "y", ini_));
    QCOMPARE(modeOf(ini_), mode_t(0600));
    // Hidden files are listed too, so a leftover temporary with a dot name would show up.
    const QStringList left = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QStringList{QStringLiteral("Settings.ini")});
  }

  void writeIntoMissingFolderFails() {
    const QString path = dir_.filePath(QStringLiteral("no/such/folder/Settings.ini"));
    QVERIFY(!platform::WritePrivateProfileString("DBPath", "Path", "x", path));
    QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("no"))));
  }

  void writeReadOnlyFileFails() {
    // Root ignores the read-only mode, so the refusal could not be seen.
    if (::geteuid() == 0) QSKIP("root may write any file");
    QVERIFY(::chmod(QFile::encodeName(ini_).constData(), 0400) == 0);
    QVERIFY(!platform::WritePrivateProfileString("DBPath", "Path", "y", ini_));
    // The mode is set back before reading, so the unchanged bytes can be checked.
    QVERIFY(::chmod(QFile::encodeName(ini_).constData(), 0600) == 0);
    QCOMPARE(zbtest::readFile(ini_), kFixture);
  }

  // A value or name that would become other lines of the file is refused, the file untouched.
  void writeRefusesLineBreaks_data() {
    // The rows put line breaks in value, key and section, an equals sign in a key, a blank key and
    // an empty section; each must be refused.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("value") << "DBPath" << "Path" << "a\r\n[DBPath]\r\nPath=b";
    QTest::newRow("key") << "DBPath" << "Pa\nth" << "a";
    QTest::newRow("section") << "DB\nPath" << "Path" << "a";
    QTest::newRow("key with equals") << "DBPath" << "a=b" << "c";
    QTest::newRow("empty key") << "DBPath" << " " << "c";
    QTest::newRow("empty section") << "" << "Path" << "c";
  }

  void writeRefusesLineBreaks() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(!platform::WritePrivateProfileString(section, key, value, ini_));
    // Byte for byte equal to the fixture: a refused write changes nothing in the file.
    QCOMPARE(zbtest::readFile(ini_), kFixture);
  }
};

ZB_TEST_CLASS(ProfileTest)
#include "tst_profile.moc"
