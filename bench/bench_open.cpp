// Opening the database and the checked backup on the 100,000-order sample, each against its
// floor one after the other in each iteration: modMain::OpenDB after the first against a bare
// open that reads the application id, the version and the schema; the checked backup of a file
// opened once in the run against VACUUM INTO plus one quick_check of the copy on a read-only
// connection, with the sqlite3 shell's .backup beside it; the first OpenDB of a run reported.
// Nothing is drawn: the program runs offscreen. ZB_BENCH_SAMPLE names a sample written by bench_generator --write;
// without it the sample is generated here.
#include "support/Generator.h"
#include "support/Program.h"
#include "support/QuietSeams.h"
#include "support/SideBySide.h"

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

bench::Figures g_figures;
double g_firstOpen = 0;

// A connection that has read its schema, while another one stays open on the file as MainDB
// does during OpenDB.
class Held {
 public:
  Held() {
    sqlite3_open_v2(QFile::encodeName(liveFile()).constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    exec(db_, "PRAGMA user_version");
  }
  ~Held() { sqlite3_close(db_); }
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// The first OpenDB of a run: the company-setup window loads and opens the file twice more, and
// the file is checked whole once (CPU time, median).
void BM_OpenDB_First(benchmark::State& state) {
  bench::Times times;
  bench::timeEach(
      state, times, [] { Program program; }, [] { store::forgetFileCheck(liveFile()); });
  g_firstOpen = bench::median(times.cpu);
}

void BM_OpenDB(benchmark::State& state) {
  Program program;
  const QByteArray file = QFile::encodeName(liveFile());
  bench::Figure& f = g_figures.start("OpenDB after the first, 100000 orders / bare open reading its schema", 2);
  bench::alternate(
      state, f, [] { benchmark::DoNotOptimize(modMain::OpenDB()); }, [&file] { bench::openBare(file.constData()); });
}

// The floor of the checked backup: the copy and one quick_check of it on a read-only connection.
void backupFloor(sqlite3* live) {
  const QString copy = backupFile() + QStringLiteral(".floor");
  const QByteArray vacuum = "VACUUM INTO '" + QFile::encodeName(copy) + "'";
  exec(live, vacuum.constData());
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(copy).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  exec(db, "PRAGMA quick_check");
  sqlite3_close(db);
  QFile::remove(copy);
}

void BM_CheckedBackup(benchmark::State& state) {
  Program program;  // the file was opened (and checked) once in this run
  Held live;
  bench::Figure& f = g_figures.start("checked backup, 100000 orders / VACUUM INTO + read-only quick_check", 1.3);
  bench::alternate(
      state, f, [] { store::backupDatabase(liveFile(), backupFile()); }, [&live] { backupFloor(live.handle()); });
}

// The sqlite3 shell's .backup of the same file against the same floor (wall clock: a program).
void BM_SqliteShellBackup(benchmark::State& state) {
  Held live;
  const QString copy = backupFile() + QStringLiteral(".shell");
  bench::Figure& f = g_figures.start("  the sqlite3 shell's .backup / the same floor (its CPU is another program's)", 0);
  bench::alternate(
      state, f,
      [&copy] {
        QProcess::execute(QStringLiteral("sqlite3"), {liveFile(), QStringLiteral(".backup '%1'").arg(copy)});
        QFile::remove(copy);
      },
      [&live] { backupFloor(live.handle()); });
}

BENCHMARK(BM_OpenDB_First)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenDB)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_CheckedBackup)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SqliteShellBackup)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return bench::runWithQt(
      argc, argv,
      [] {
        g_figures.report();
        std::printf("first OpenDB of a run: %.1f ms CPU (reported)\n", g_firstOpen / 1e6);
      },
      bench::Drawn::No);
}
