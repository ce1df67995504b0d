// The test programs themselves: an exception thrown inside a comparison fails that test and
// ends its class, and the classes after it still run. The area's own executable runs support's
// two throwing classes (ZB_TEST_THROWING_CLASS) as a child, whose output is read back.
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

class TestTestMain : public QObject {
  Q_OBJECT

 private slots:
  void aThrowFailsItsTestAndTheNextClassRuns() {
    // The child of an executable without the throwing classes runs its own area; it must not
    // start a child of its own.
    if (qEnvironmentVariableIsSet("ZB_TEST_THROWING_CLASS")) QSKIP("the child of this test");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZB_TEST_THROWING_CLASS"), QStringLiteral("1"));
    env.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(out.contains(QLatin1String("PASS   : zbtest::ThrowsInsideAComparison::passesFirst()")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String(
                 "FAIL!  : zbtest::ThrowsInsideAComparison::throwsInsideAComparison() Caught unhandled exception")),
             qPrintable(out));
    QVERIFY2(err.contains(QLatin1String("FAIL!  : ThrowsInsideAComparison ended by an exception: Invalid use of Null")),
             qPrintable(err));
    QVERIFY2(!out.contains(QLatin1String("went on past the throw")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("PASS   : zbtest::RunsAfterAThrow::runs()")), qPrintable(out));
    QVERIFY2(out.contains(QLatin1String("Totals: 3 passed, 0 failed")), qPrintable(out));
  }
};

ZB_TEST_CLASS(TestTestMain)
#include "tst_testmain.moc"
