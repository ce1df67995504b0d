// The program keeps its locks on the database while it runs: another program that opens, reads
// and closes the file meanwhile leaves its -wal in place, so what the program commits afterwards
// is on disk even when the program is killed. The program runs in a child process, whatever
// path opened its connections last.
#include "platform/Paths.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/frmSplash.h"
#include "shell/modDatabase.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "store/Vendors.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QThreadPool>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kKept = QStringLiteral("Kept after a kill");
const QString kRestoreQuestion = QStringLiteral(
    "Restoring the Database from backup files will replace the existing database.\n"
    "Are you sure you want to Continue?");

// One line from the pipe, without its end; empty when the pipe closed or nothing came in time.
QByteArray readLine(int fd, int timeoutMs) {
  QByteArray line;
  char c = 0;
  pollfd p{fd, POLLIN, 0};
  while (::poll(&p, 1, timeoutMs) == 1 && ::read(fd, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  return {};
}

bool writeLine(int fd, const QByteArray& line) {
  const QByteArray bytes = line + '\n';
  return ::write(fd, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
}

// The process whose lock on the file keeps a writer out, as another program's fcntl(F_GETLK)
// sees it; 0 when there is none.
pid_t lockHolder(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  const int rc = ::fcntl(fd, F_GETLK, &probe);
  ::close(fd);
  return rc == 0 && probe.l_type != F_UNLCK ? probe.l_pid : 0;
}

// The threads of this process besides the calling one and the test framework's watchdog (which
// only waits), by name.
QStringList otherThreads() {
  QStringList names;
  const QDir tasks(QStringLiteral("/proc/self/task"));
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (task.toLongLong() == ::getpid()) continue;
    QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
    const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : task;
    if (name != QLatin1String("QtTest Watchdog")) names << name;
  }
  return names;
}

// The child process, killed and reaped when the test leaves, whatever happened.
struct Child {
  pid_t pid = -1;
  int status = 0;
  void kill9() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    pid = -1;
  }
  ~Child() { kill9(); }
};

}  // namespace

class TestStartupLocks : public zbtest::ProgramTest {
  Q_OBJECT

  QString live() const { return fx->path(paths::Database); }

  // The program's part, in the child: it starts as a user starts it, opens by the path, says
  // "open" (or what went wrong), commits a row when told and says "committed". It never returns
  // into the test: it ends by _exit or by the parent's kill.
  [[noreturn]] void runProgram(const QString& path, int out, int in) {
    QByteArray trouble;
    try {
      frmSplash().Load();
      frmSplash().Timer2_Timer();  // the hand-over: the navigation form opens the database
      if (path == QLatin1String("OpenDB")) {
        if (!modMain::OpenDB()) trouble = "OpenDB failed";
      } else if (path == QLatin1String("window")) {
        frmVendors().Show();
        if (!frmVendors().Visible()) trouble = "the vendors window did not open";
      } else if (path == QLatin1String("backup")) {
        if (!modDatabase::BackupDatabase()) trouble = "the backup failed";
      } else if (path == QLatin1String("restore")) {
        if (!modDatabase::BackupDatabase()) trouble = "the backup failed";
        modDatabase::RestoreFromBackup();
        if (!modMain::OpenDB()) trouble = "OpenDB after the restore failed";  // as the navigation form's load
      }
      const QStringList expected = path == QLatin1String("restore") ? QStringList{kRestoreQuestion} : QStringList{};
      if (fake().prompts() != expected) trouble = "boxes: " + fake().prompts().join(QLatin1String(" | ")).toUtf8();
      if (!modMain::MainDB().isOpen()) trouble = "the program's connection is not open";
    } catch (const vb::Error& e) {
      trouble = e.Description().toUtf8();
    }
    writeLine(out, trouble.isEmpty() ? QByteArray("open") : "failed: " + trouble);
    if (!trouble.isEmpty() || readLine(in, -1) != "commit") ::_exit(2);
    try {
      store::vendors::insert(modMain::MainDB(), {{QStringLiteral("SupplierName"), kKept}});
      writeLine(out, "committed");
    } catch (const vb::Error& e) {
      writeLine(out, "failed: " + e.Description().toUtf8());
    }
    for (;;) ::pause();
  }

  bool kept() const {
    store::Database db = store::Database::open(live());
    const store::Result vendors = store::vendors::picks(db);
    db.close();
    for (std::size_t i = 0; i < vendors.size(); ++i)
      if (vendors.value(i, QStringLiteral("SupplierName")).toText() == kKept) return true;
    return false;
  }

 protected:
  void setUp() override {
    fake().setClockStep(1000);  // the splash's and the boxes' waits end at once
  }

 private slots:
  void anotherProgramsReadLeavesTheProgramsLocks_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("OpenDB") << "OpenDB";
    QTest::newRow("a window's own connection") << "window";
    QTest::newRow("a backup") << "backup";
    QTest::newRow("a restore") << "restore";
  }
  void anotherProgramsReadLeavesTheProgramsLocks() {
    QFETCH(QString, path);
    // A child of a process with more threads could inherit a lock another thread held: the pool's
    // idle threads end first. The child never calls back into the test framework.
    QThreadPool::globalInstance()->waitForDone();
    QTRY_VERIFY2_WITH_TIMEOUT(otherThreads().isEmpty(), qPrintable(otherThreads().join(QLatin1String(", "))), 60000);
    if (path == QLatin1String("restore")) fake().answerMsgBox(platform::vbYes);  // in the child
    int toChild[2], fromChild[2];
    QCOMPARE(::pipe2(toChild, O_CLOEXEC), 0);
    QCOMPARE(::pipe2(fromChild, O_CLOEXEC), 0);
    Child program;
    program.pid = ::fork();
    QVERIFY(program.pid >= 0);
    if (program.pid == 0) {
      ::close(toChild[1]);
      ::close(fromChild[0]);
      runProgram(path, fromChild[1], toChild[0]);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    const auto closePipes = qScopeGuard([&] {
      ::close(toChild[1]);
      ::close(fromChild[0]);
    });
    QCOMPARE(readLine(fromChild[0], 120000), QByteArray("open"));

    // Another program reads the file and ends, as a backup tool or a search indexer does.
    QProcess other;
    other.start(QStringLiteral("sqlite3"), {live(), QStringLiteral("SELECT COUNT(*) FROM Vendors;")});
    QVERIFY(other.waitForFinished(60000));
    QCOMPARE(other.exitCode(), 0);
    QVERIFY(QFileInfo::exists(live() + QStringLiteral("-wal")));
    QCOMPARE(lockHolder(live()), program.pid);

    QVERIFY(writeLine(toChild[1], "commit"));
    QCOMPARE(readLine(fromChild[0], 120000), QByteArray("committed"));
    program.kill9();
    QVERIFY(WIFSIGNALED(program.status) && WTERMSIG(program.status) == SIGKILL);
    QVERIFY(kept());
  }
};

ZB_TEST_CLASS(TestStartupLocks)
#include "tst_startup_locks.moc"
