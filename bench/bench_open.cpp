// Opening the database and the checked backup on the 100,000-order sample: modMain::OpenDB after
// the first against a bare open that reads the application id, the version and the schema; the
// first OpenDB of a run beside it; the checked backup of a file opened once in the run against
// VACUUM INTO plus one quick_check of the copy on a read-only connection, with the sqlite3
// shell's .backup beside it. ZB_BENCH_SAMPLE names a sample written by bench_generator --write;
// without it the sample is generated here.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/QuietSeams.h"

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/modMain.h"
#include "store/Backup.h"
#include "store/Database.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

namespace {

// The program folder holding the sample, made once per run.
QString programFolder() {
  static QTemporaryDir root;
  static QString made;
  if (!made.isEmpty()) return made;
  QDir().mkpath(root.filePath(paths::DataDir));
  const QString file = root.filePath(paths::Database);
  const QString sample = qEnvironmentVariable("ZB_BENCH_SAMPLE");
  if (!sample.isEmpty()) {
    if (!QFile::copy(sample, file)) std::fprintf(stderr, "could not copy %s\n", qPrintable(sample));
  } else {
    bench::Sizes s;
    s.orders = 100000;
    s.customers = s.orders / 5;
    if (!bench::copyShippedDatabase(file)) std::fputs("could not copy the shipped database\n", stderr);
    auto db = store::Database::open(file);
    bench::fill(db, bench::makeRows(s));
    db.close();
  }
  made = root.path();
  return made;
}

QString liveFile() { return programFolder() + QLatin1Char('/') + paths::Database; }
QString backupFile() { return programFolder() + QLatin1Char('/') + paths::Backup; }

// The program's registry over the sample folder, with the first OpenDB of the run done.
class Program {
 public:
  Program()
      : registry_(std::make_unique<platform::Registry>(std::make_unique<bench::QuietSeams>(), programFolder())) {
    registry_->setTitle(QStringLiteral("ZeltoBilling"));
    if (!modMain::OpenDB()) std::fputs("OpenDB failed\n", stderr);
  }
  ~Program() {
    registry_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private:
  std::unique_ptr<platform::Registry> registry_;
};

void exec(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
}

double g_firstOpen = 0, g_open = 0, g_bareOpen = 0, g_backup = 0, g_floor = 0, g_shell = 0;

double perIteration(double ns, const benchmark::State& state) {
  return ns / static_cast<double>(state.iterations());
}

// The first OpenDB of a run: the company-setup window loads and opens the file twice more, and
// the file is checked whole once.
void BM_OpenDB_First(benchmark::State& state) {
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    store::forgetFileCheck(liveFile());
    t.start();
    Program program;
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_firstOpen = perIteration(ns, state);
}

void BM_OpenDB(benchmark::State& state) {
  Program program;
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    benchmark::DoNotOptimize(modMain::OpenDB());
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_open = perIteration(ns, state);
}

// A connection that has read its schema, while another one stays open on the file as MainDB
// does during OpenDB.
void BM_BareOpen(benchmark::State& state) {
  const QByteArray file = QFile::encodeName(liveFile());
  sqlite3* held = nullptr;
  sqlite3_open_v2(file.constData(), &held, SQLITE_OPEN_READWRITE, nullptr);
  exec(held, "PRAGMA user_version");
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    bench::openBare(file.constData());
    ns += static_cast<double>(t.nsecsElapsed());
  }
  sqlite3_close(held);
  g_bareOpen = perIteration(ns, state);
}

void BM_CheckedBackup(benchmark::State& state) {
  Program program;  // the file was opened (and checked) once in this run
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    store::backupDatabase(liveFile(), backupFile());
    ns += static_cast<double>(t.nsecsElapsed());
  }
  g_backup = perIteration(ns, state);
}

// The floor of the checked backup: the copy and one quick_check of it on a read-only connection.
void BM_BackupFloor(benchmark::State& state) {
  const QString copy = backupFile() + QStringLiteral(".floor");
  sqlite3* live = nullptr;
  sqlite3_open_v2(QFile::encodeName(liveFile()).constData(), &live, SQLITE_OPEN_READWRITE, nullptr);
  const QByteArray vacuum = "VACUUM INTO '" + QFile::encodeName(copy) + "'";
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    exec(live, vacuum.constData());
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    exec(db, "PRAGMA quick_check");
    sqlite3_close(db);
    ns += static_cast<double>(t.nsecsElapsed());
    QFile::remove(copy);
  }
  sqlite3_close(live);
  g_floor = perIteration(ns, state);
}

void BM_SqliteShellBackup(benchmark::State& state) {
  const QString copy = backupFile() + QStringLiteral(".shell");
  QElapsedTimer t;
  double ns = 0;
  for (auto _ : state) {
    t.start();
    QProcess::execute(QStringLiteral("sqlite3"), {liveFile(), QStringLiteral(".backup '%1'").arg(copy)});
    ns += static_cast<double>(t.nsecsElapsed());
    QFile::remove(copy);
  }
  g_shell = perIteration(ns, state);
}

BENCHMARK(BM_OpenDB_First)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenDB)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_BareOpen)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_CheckedBackup)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BackupFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SqliteShellBackup)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_bareOpen > 0) {
    std::printf("OpenDB after the first / bare open reading its schema: %.2f (goal: within 2)\n",
                g_open / g_bareOpen);
    std::printf("  first OpenDB of a run: %.1f ms (reported)\n", g_firstOpen / 1e6);
  }
  if (g_floor > 0) {
    std::printf("checked backup / VACUUM INTO + read-only quick_check: %.2f (goal: within 1.3)\n",
                g_backup / g_floor);
    std::printf("  checked backup / sqlite3 shell .backup: %.2f (reported)\n", g_backup / g_shell);
  }
  return 0;
}
