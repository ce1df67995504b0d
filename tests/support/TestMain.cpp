#include "support/TestMain.h"

#include "platform/Value.h"

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <exception>

namespace zbtest {
namespace {
struct Entry {
  const char* name;
  Factory factory;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> list;
  return list;
}

// Runs one class. An exception that leaves a test function ends the class there: QTest counts
// that function failed and stops its log, and the class counts failed here, so the next class
// still runs instead of the whole program ending on it.
bool passes(const Entry& e, const QStringList& args) {
  try {
    const std::unique_ptr<QObject> obj = e.factory();
    return QTest::qExec(obj.get(), args) == 0;
  } catch (const std::exception& x) {
    std::fprintf(stderr, "FAIL!  : %s ended by an exception: %s\n", e.name, x.what());
  } catch (...) {
    std::fprintf(stderr, "FAIL!  : %s ended by an exception of an unknown kind\n", e.name);
  }
  std::fflush(stderr);
  return false;
}

// Two classes that show what a throw does: the first throws from inside a comparison, the
// second must run all the same. An area's executable runs them instead of its own classes when
// ZB_TEST_THROWING_CLASS is set (support's own check, tests/platform/tst_testmain.cpp).
class ThrowsInsideAComparison : public QObject {
  Q_OBJECT
 private slots:
  void passesFirst() { QCOMPARE(1 + 1, 2); }
  void throwsInsideAComparison() { QCOMPARE(vb::Value::Null().toText(), QString()); }
  void neverRuns() { std::fprintf(stdout, "the class went on past the throw\n"); }
};
class RunsAfterAThrow : public QObject {
  Q_OBJECT
 private slots:
  void runs() { QVERIFY(true); }
};

std::vector<std::function<int()>>& beforeApplication() {
  static std::vector<std::function<int()>> steps;
  return steps;
}
}  // namespace

int registerBeforeApplication(std::function<int()> step) {
  beforeApplication().push_back(std::move(step));
  return static_cast<int>(beforeApplication().size());
}

int registerTestClass(const char* name, Factory factory) {
  entries().push_back({name, std::move(factory)});
  return static_cast<int>(entries().size());
}

}  // namespace zbtest

int main(int argc, char** argv) {
  for (auto& step : zbtest::beforeApplication())
    if (const int code = step(); code >= 0) return code;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  QString only;
  if (args.size() > 1 && !args[1].startsWith('-')) only = args.takeAt(1);
  std::vector<zbtest::Entry> own;
  if (qEnvironmentVariableIsSet("ZB_TEST_THROWING_CLASS"))
    own = {{"ThrowsInsideAComparison", [] { return std::unique_ptr<QObject>(new zbtest::ThrowsInsideAComparison); }},
           {"RunsAfterAThrow", [] { return std::unique_ptr<QObject>(new zbtest::RunsAfterAThrow); }}};
  int failed = 0, ran = 0;
  for (const auto& e : own.empty() ? zbtest::entries() : own) {
    if (!only.isEmpty() && only != QLatin1String(e.name)) continue;
    ++ran;
    if (!zbtest::passes(e, args)) ++failed;
  }
  if (ran == 0) {  // a mistyped class name must not pass
    std::fprintf(stderr, "no test class %s\n", qPrintable(only));
    return 1;
  }
  return failed == 0 ? 0 : 1;
}

#include "TestMain.moc"
