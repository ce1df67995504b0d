// The updater's module: version files, versions, the page's checksum, the server setting, and the
// updater's independence from the main program.
#include "platform/Paths.h"
#include "support/Files.h"
#include "support/Fixture.h"
#include "support/TestMain.h"
#include "updater/Inet.h"
#include "updater/UpdaterInfo.h"
#include "updater/frmVeltrup.h"
#include "updater/modUpdate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

// 64 hex characters, the length pageDigest accepts in these rows.
const QByteArray kDigest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

}  // namespace

class TestModUpdate : public QObject {
  Q_OBJECT

 private slots:
  void firstField_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hasField");
    QTest::addColumn<QString>("field");
    // Each row gives the bytes of a version file and the first field modUpdate::firstField must
    // find: the text up to a comma or a line end, with quotes removed and leading blanks skipped.
    QTest::newRow("plain") << QByteArray("1.0.7\r\n") << true << "1.0.7";
    QTest::newRow("comma") << QByteArray("1.0.7,beta\n") << true << "1.0.7";
    QTest::newRow("quoted") << QByteArray("\"1.0.7\",x") << true << "1.0.7";
    // A comma inside quotes belongs to the field.
    QTest::newRow("quoted comma") << QByteArray("\"1,0\"") << true << "1,0";
    QTest::newRow("leading blanks") << QByteArray("   1.0.8") << true << "1.0.8";
    QTest::newRow("lf only") << QByteArray("1.0.9\nsecond") << true << "1.0.9";
    QTest::newRow("cr only") << QByteArray("2.1\rsecond") << true << "2.1";
    // An empty first line still has a field, the empty string, unlike an empty or blank file,
    // which has none.
    QTest::newRow("empty line") << QByteArray("\r\n1.0.7") << true << "";
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("blanks only") << QByteArray("   ") << false << "";
  }
  void firstField() {
    QFETCH(QByteArray, text);
    QFETCH(bool, hasField);
    QFETCH(QString, field);
    // got is compared only when a field is expected, since dereferencing an empty optional is
    // undefined.
    const std::optional<QString> got = modUpdate::firstField(text);
    QCOMPARE(got.has_value(), hasField);
    if (hasField) QCOMPARE(*got, field);
  }

  void versionsCompareAsNumbers_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("newer revision") << "1.0.8" << "1.0.7" << 1;
    QTest::newRow("two digits") << "1.0.10" << "1.0.9" << 1;
    QTest::newRow("equal") << "1.0.7" << "1.0.7" << 0;
    QTest::newRow("missing part is 0") << "1.0" << "1.0.0" << 0;
    QTest::newRow("extra part") << "1.0.0.1" << "1.0" << 1;
    QTest::newRow("leading zero") << "1.0.07" << "1.0.7" << 0;
    QTest::newRow("older major") << "0.9.99" << "1.0.0" << -1;
    // Parts beyond 64 bits must still compare, so compareVersions cannot rely on converting each
    // part to a 64-bit integer.
    QTest::newRow("beyond 64 bits") << "1.99999999999999999999999" << "1.99999999999999999999998" << 1;
  }
  void versionsCompareAsNumbers() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(modUpdate::compareVersions(a, b), order);
    // Swapping the arguments must negate the order, and isNewer must agree with a positive order.
    QCOMPARE(modUpdate::compareVersions(b, a), -order);
    QCOMPARE(modUpdate::isNewer(a, b), order > 0);
  }

  void whatIsAVersion_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("three") << "1.0.7" << true;
    QTest::newRow("one") << "2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("word") << "beta" << false;
    // A trailing dot, a sign, or markup such as an HTML page served in place of a version file is
    // not a version.
    QTest::newRow("trailing dot") << "1.0." << false;
    QTest::newRow("sign") << "-1.0" << false;
    QTest::newRow("html") << "<html>" << false;
  }
  void whatIsAVersion() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QCOMPARE(modUpdate::isVersion(text), ok);
  }

  void pageDigest_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("digest");
    // The digest follows the version after a comma on the first line and comes back in lower case;
    // every other shape in these rows gives an empty string.
    QTest::newRow("after the version") << "1.0.8," + kDigest + "\r\nnews" << QString::fromLatin1(kDigest);
    QTest::newRow("upper case") << "1.0.8," + kDigest.toUpper() << QString::fromLatin1(kDigest);
    QTest::newRow("quoted version") << "\"1.0.8\"," + kDigest << QString::fromLatin1(kDigest);
    QTest::newRow("none") << QByteArray("1.0.8\r\n") << QString();
    QTest::newRow("short") << QByteArray("1.0.8,abc") << QString();
    // A digest on the second line is not read, only the second field of the first line.
    QTest::newRow("on the next line") << "1.0.8\r\n," + kDigest << QString();
    QTest::newRow("not hex") << "1.0.8," + QByteArray(64, 'g') << QString();
  }
  void pageDigest() {
    QFETCH(QByteArray, page);
    QFETCH(QString, digest);
    QCOMPARE(modUpdate::pageDigest(page), digest);
  }

  void addressRefusal_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https") << "https://updates.zeltobilling.example" << true;
    QTest::newRow("https with port") << "https://updates.zeltobilling.example:8443" << true;
    // In these rows plain http passes for loopback hosts and is refused for a named or LAN host;
    // https passes with or without a port.
    QTest::newRow("http loopback") << "http://127.0.0.1:8080" << true;
    QTest::newRow("http other loopback") << "http://127.0.0.2" << true;
    QTest::newRow("http localhost") << "http://localhost:1" << true;
    QTest::newRow("http ipv6 loopback") << "http://[::1]:1" << true;
    QTest::newRow("http elsewhere") << "http://updates.zeltobilling.example" << false;
    QTest::newRow("http lan") << "http://192.168.1.10" << false;
    // A host that merely begins with a loopback address is still a named host and is refused.
    QTest::newRow("http looks local") << "http://127.0.0.1.example.com" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    // A URL without a host is refused even with https.
    QTest::newRow("no host") << "https://" << false;
  }
  void addressRefusal() {
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    // StrictMode keeps QUrl from repairing the text, and the refusal reason is printed when a row
    // fails.
    const QString why = updater::Inet::refusal(QUrl(address, QUrl::StrictMode), address);
    QVERIFY2(why.isEmpty() == allowed, qPrintable(why));
  }

  void serverSetting() {
    zbtest::ProgramFixture fx;
    // With no settings file, the built-in address and a 30000 ms timeout apply.
    QVERIFY(!QFile::exists(fx.path(updaterinfo::ServerSettings)));
    QCOMPARE(modUpdate::ServerAddress(), QStringLiteral("https://updates.zeltobilling.example"));
    QCOMPARE(modUpdate::TransferTimeoutMs(), 30000);
    QVERIFY(zbtest::writeFile(fx.path(updaterinfo::ServerSettings),
                              "[server]\nAddress = https://mirror.example:8443/\nTransferTimeout=2.5\n"));
    // Blanks around = and a trailing slash are removed. The timeout is given in seconds, so 2.5
    // becomes 2500 ms.
    QCOMPARE(modUpdate::ServerAddress(), QStringLiteral("https://mirror.example:8443"));
    QCOMPARE(modUpdate::TransferTimeoutMs(), 2500);
    // The section is found even though its name is capitalised differently, since only the refused
    // http address it holds can make ServerAddress throw. A negative timeout falls back to 30000
    // ms.
    QVERIFY(zbtest::writeFile(fx.path(updaterinfo::ServerSettings), "[Server]\nAddress=http://mirror.example\nTransferTimeout=-1\n"));
    QVERIFY_THROWS_EXCEPTION(vb::Error, modUpdate::ServerAddress());
    QCOMPARE(modUpdate::TransferTimeoutMs(), 30000);
  }

  void installedVersion_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << true << QByteArray("1.0.7\r\n") << "1.0.7";
    QTest::newRow("with more") << true << QByteArray("1.0.7,beta\r\n") << "1.0.7";
    QTest::newRow("quoted") << true << QByteArray("\"1.0.7\"\r\n") << "1.0.7";
    QTest::newRow("missing") << false << QByteArray() << "1.0.0";
    QTest::newRow("empty") << true << QByteArray() << "1.0.0";
    QTest::newRow("no version") << true << QByteArray("beta\n") << "1.0.0";
  }
  void installedVersion() {
    QFETCH(bool, present);
    QFETCH(QByteArray, content);
    QFETCH(QString, version);
    zbtest::ProgramFixture fx;
    // The fixture's version file is removed first, so the missing row really has none.
    QFile::remove(fx.path(paths::VersionFile));
    if (present) QVERIFY(zbtest::writeFile(fx.path(paths::VersionFile), content));
    // The form's Load sets the state checked below: the version, the Idle status and a connect
    // time of zero.
    frmVeltrup().Load();
    QCOMPARE(modUpdate::CurrentVersion(), version);
    QCOMPARE(modUpdate::UpdateStatus(), QStringLiteral("Idle"));
    QCOMPARE(modUpdate::ConnectSeconds(), qint16(0));
    // A missing, empty or versionless file falls back to 1.0.0 without a message box.
    QVERIFY(fx.fake().msgBoxes().isEmpty());
  }

  // The updater is shipped on its own: its code includes only the platform layer, the progress
  // bar, Qt and itself.
  void updaterUsesNothingOfTheMainProgram() {
    const QDir dir(QStringLiteral(ZB_SOURCE_DIR "/updater"));
    const QStringList files = dir.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
    QVERIFY(files.contains(QStringLiteral("main.cpp")));
    // Only quoted includes are matched, so angle-bracket includes such as Qt's are not checked.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const QString& name : files) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QString text = QString::fromUtf8(f.readAll());
      for (auto it = include.globalMatch(text); it.hasNext();) {
        const QString header = it.next().captured(1);
        // A header under any other folder fails the test, with the file and the header named.
        const bool allowed = header.startsWith(QLatin1String("platform/")) ||
                             header.startsWith(QLatin1String("controls/progressbar/")) ||
                             header.startsWith(QLatin1String("updater/"));
        QVERIFY2(allowed, qPrintable(name + QStringLiteral(" includes ") + header));
      }
    }
  }
};

// Registers the class with the area's test runner during static initialisation.
ZB_TEST_CLASS(TestModUpdate)
#include "tst_modupdate.moc"
