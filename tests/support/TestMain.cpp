#include "support/TestMain.h"

#include <QApplication>
#include <QByteArray>
#include <QTest>
#include <cstdio>
#include <cstring>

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
  int failed = 0, ran = 0;
  for (auto& e : zbtest::entries()) {
    if (!only.isEmpty() && only != QLatin1String(e.name)) continue;
    ++ran;
    auto obj = e.factory();
    if (QTest::qExec(obj.get(), args) != 0) ++failed;
  }
  if (ran == 0) {  // a mistyped class name must not pass
    std::fprintf(stderr, "no test class %s\n", qPrintable(only));
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
