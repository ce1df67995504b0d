// Opening a connection with the open checks, the record of the files that passed quick_check in
// this run, and closing.
#include "store/Connection.h"

#include "platform/VbError.h"
#include "store/DatabaseJournal.h"
#include "store/TableWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace store {
namespace {

// What tells a file's contents apart without reading them.
struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  qint64 modifiedNs = 0;
  qint64 changedNs = 0;  // no tool can set it back, as they can the modification time
  bool operator==(const Stamp&) const = default;
};

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + qint64(t.tv_nsec); }

std::optional<Stamp> stampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return Stamp{st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

// The files that passed quick_check in this run, each with its stamp from before that check.
struct CheckedFiles {
  std::mutex lock;
  QHash<QString, Stamp> passed;
  int runs = 0;
};

CheckedFiles& checkedFiles() {
  static CheckedFiles files;
  return files;
}

bool stillPassed(const QString& path, const std::optional<Stamp>& now) {
  if (!now) return false;
  CheckedFiles& files = checkedFiles();
  const std::lock_guard guard(files.lock);
  const auto it = files.passed.constFind(path);
  return it != files.passed.cend() && *it == *now;
}

void recordPassed(const QString& path, const std::optional<Stamp>& stamp) {
  CheckedFiles& files = checkedFiles();
  const std::lock_guard guard(files.lock);
  if (stamp)
    files.passed.insert(path, *stamp);
  else
    files.passed.remove(path);
}

// A change the program makes to the file itself (a checkpoint, the switch to WAL): a check that
// held for the file before it goes on holding after it.
template <class Change>
void ownChange(const QString& path, Change&& change) {
  const bool held = stillPassed(path, stampOf(path));
  change();
  if (held) recordPassed(path, stampOf(path));
}

constexpr int AutoCheckpointFrames = 1000;  // SQLite's own default

// Takes the place of SQLite's automatic checkpoint and runs it as SQLite does.
int checkpointOwnWal(void* data, sqlite3* db, const char* schema, int frames) {
  if (frames >= AutoCheckpointFrames) {
    const auto* c = static_cast<const detail::Connection*>(data);
    ownChange(c->path, [&] {
      sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    });
  }
  return SQLITE_OK;
}

[[noreturn]] void cannotOpen(const QString& path, const QString& why) {
  vb::raise(err::NotADatabase, QStringLiteral("Cannot open database '%1'. %2").arg(path, why));
}

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// A WAL database needs its folder for the -wal and -shm files.
void refuseUnwritableFolder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!writable(folder))
    vb::raise(vb::err::PermissionDenied,
              QStringLiteral("Cannot open database '%1'. The program cannot write in the folder '%2'.")
                  .arg(path, folder));
}

[[noreturn]] void cannotWrite(const QString& path) {
  refuseUnwritableFolder(path);
  vb::raise(vb::err::PermissionDenied,
            QStringLiteral("Cannot open database '%1'. The file cannot be written.").arg(path));
}

// What an engine failure on the file means: only SQLite's corruption codes make it damaged; a
// failure to open or write one of its files is told by the folder or file that cannot be written.
[[noreturn]] void engineFailure(const QString& path, int code, const QString& message, bool writing) {
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
    cannotOpen(path, QStringLiteral("The file is damaged (%1).").arg(message));
  if (code == SQLITE_READONLY_ROLLBACK)
    cannotOpen(path, QStringLiteral("The journal '%1-journal' beside it holds an unfinished write that the "
                                    "program cannot tell for this file's own, so neither is changed. Keep the "
                                    "journal with the file: without it the file may be damaged. Put back the "
                                    "file it belongs to, or a backup copy of the database.")
                         .arg(path));
  refuseUnwritableFolder(path);
  if (writing && !writable(path)) cannotWrite(path);
  cannotOpen(path, message + QLatin1Char('.'));
}

// The file's size and its first `length` bytes (fewer when it is shorter), read through SQLite's
// own file layer, opened read-only without a connection: it takes no lock and writes nothing. Never
// through a descriptor of its own: closing that would end the locks this process's connections
// hold on the file, and another program's last connection would then delete the -wal they write
// into; SQLite's layer keeps such a descriptor open until those locks are released.
struct Head {
  QByteArray bytes;
  qint64 size = 0;
};

Head readHead(const QString& path, int length = 100) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  QByteArray full(vfs ? vfs->mxPathname + 1 : 0, '\0');
  if (!vfs || vfs->xFullPathname(vfs, QFile::encodeName(path).constData(), int(full.size()), full.data()) != SQLITE_OK)
    cannotOpen(path, QStringLiteral("The file cannot be read."));
  const std::unique_ptr<const char, void (*)(const char*)> name(
      sqlite3_create_filename(full.constData(), "", "", 0, nullptr),
      [](const char* n) { sqlite3_free_filename(n); });
  std::vector<std::max_align_t> space((std::size_t(vfs->szOsFile) + sizeof(std::max_align_t) - 1) /
                                       sizeof(std::max_align_t));
  auto* file = reinterpret_cast<sqlite3_file*>(space.data());
  int flags = 0;
  const int opened = name ? vfs->xOpen(vfs, name.get(), file, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags)
                          : SQLITE_NOMEM;
  const auto close = [](sqlite3_file* f) {
    if (f->pMethods) f->pMethods->xClose(f);
  };
  const std::unique_ptr<sqlite3_file, decltype(close)> closing(file, close);
  sqlite3_int64 size = 0;
  QByteArray bytes(length, '\0');
  int read = SQLITE_CANTOPEN;
  if (opened == SQLITE_OK && file->pMethods && file->pMethods->xFileSize(file, &size) == SQLITE_OK)
    read = file->pMethods->xRead(file, bytes.data(), int(bytes.size()), 0);
  if (read == SQLITE_IOERR_SHORT_READ)
    bytes.truncate(int(std::min<sqlite3_int64>(size, bytes.size())));
  else if (read != SQLITE_OK)
    cannotOpen(path, QStringLiteral("The file cannot be read."));
  return {bytes, size};
}

// Whether the -journal beside the file is one a writing connection may play back
// (store/DatabaseJournal.h). Read with a descriptor of its own: no connection locks a journal.
bool journalOfOwnSwitch(const QString& path) {
  QFile journal(path + QStringLiteral("-journal"));
  if (!journal.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 largestOfOnePage = 65536 + 4 + 65536 + 4;  // header sector, page record
  const QByteArray bytes = journal.read(largestOfOnePage + 1);
  const QByteArray head = readHead(path).bytes;
  if (head.size() < 100) return false;
  const int size = (quint8(head[16]) << 8) | quint8(head[17]);
  const Head page = readHead(path, size == 1 ? 65536 : size);
  return detail::undoesOnlyWalSwitch(bytes, page.bytes, page.size);
}

// This layout, or an older one an open brings up to it.
bool knownVersion(qint64 version, const SchemaCheck& check) {
  return version >= check.oldestVersion && version <= check.userVersion;
}

// Looks at the file's header before SQLite reads a page of it, so that a file which is not ours
// is neither journalled nor given WAL files.
void checkHeader(const QString& path, const SchemaCheck& check) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile())
    vb::raise(vb::err::DatabaseOpen, QStringLiteral("Could not find file '%1'.").arg(path));
  const Head file = readHead(path);
  const QByteArray& head = file.bytes;
  if (file.size == 0) cannotOpen(path, QStringLiteral("The file is empty."));
  static const QByteArray magic("SQLite format 3\0", 16);
  if (head.size() < 100 || !head.startsWith(magic))
    cannotOpen(path, QStringLiteral("It is not a database file, or it is damaged."));
  if (static_cast<qint32>(detail::bigEndian(head, 68)) != check.applicationId)
    cannotOpen(path, QStringLiteral("It is not a database of this program."));
  const int version = static_cast<int>(detail::bigEndian(head, 60));
  if (!knownVersion(version, check))
    cannotOpen(path, QStringLiteral("Its data layout is version %1; this program needs version %2.")
                         .arg(version)
                         .arg(check.userVersion));
}

std::shared_ptr<detail::Connection> connect(const QString& path, int flags) {
  // Never SQLITE_OPEN_CREATE: a missing file is an error, not a new empty database.
  auto c = detail::connectRaw(path, flags & ~SQLITE_OPEN_CREATE);
  // Until the checks have passed, closing must not lay what a -wal holds into the file.
  sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return c;
}

// Runs one step of the checks; a failure of the engine is told as engineFailure tells it.
template <class Step>
auto onFile(const detail::Connection& c, bool writing, Step&& step) {
  try {
    return step();
  } catch (const vb::Error& e) {
    if (e.Number() != vb::err::Sql) throw;
    engineFailure(c.path, sqlite3_extended_errcode(c.db), e.Description(), writing);
  }
}

// The whole-file check, which costs a fraction of its time on a read-only connection; that one
// sees what the writing connection sees, the -wal included.
void quickCheck(const detail::Connection& c, bool writing) {
  const std::shared_ptr<detail::Connection> reader = writing ? connect(c.path, SQLITE_OPEN_READONLY) : nullptr;
  const detail::Connection& on = reader ? *reader : c;
  {
    CheckedFiles& files = checkedFiles();
    const std::lock_guard guard(files.lock);
    ++files.runs;
  }
  onFile(on, false, [&] {
    const Result result = detail::run(on, QStringLiteral("PRAGMA quick_check"), {}, {});
    if (result.size() != 1 || result.rows[0][0].toText() != QLatin1String("ok")) {
      const QString first = result.empty() ? QString() : result.rows[0][0].toText();
      cannotOpen(on.path, QStringLiteral("The file is damaged (%1).").arg(first));
    }
  });
}

// Gives the file's layout version.
int checkContents(const detail::Connection& c, const SchemaCheck& check, detail::QuickCheck quick,
                  const std::optional<Stamp>& before, bool writing) {
  return onFile(c, writing, [&] {
    const Result ids = detail::run(c, QStringLiteral("PRAGMA application_id"), {}, {});
    const Result ver = detail::run(c, QStringLiteral("PRAGMA user_version"), {}, {});
    if (ids.empty() || ids.rows[0][0].toLong() != check.applicationId)
      cannotOpen(c.path, QStringLiteral("It is not a database of this program."));
    if (ver.empty() || !knownVersion(ver.rows[0][0].toLong(), check))
      cannotOpen(c.path, QStringLiteral("Its data layout is not version %1.").arg(check.userVersion));
    const Result names = detail::run(
        c, QStringLiteral("SELECT name FROM sqlite_schema WHERE type IN ('table', 'view')"), {}, {});
    for (const QString& wanted : check.tables) {
      bool found = false;
      for (const auto& row : names.rows)
        if (row[0].toText().compare(wanted, Qt::CaseInsensitive) == 0) found = true;
      if (!found) cannotOpen(c.path, QStringLiteral("The table '%1' is missing.").arg(wanted));
    }
    const int version = static_cast<int>(ver.rows[0][0].toLong());
    if (quick == detail::QuickCheck::OncePerRun && stillPassed(c.path, before)) return version;
    quickCheck(c, writing);
    if (quick == detail::QuickCheck::OncePerRun) recordPassed(c.path, before);
    return version;
  });
}

}  // namespace

namespace {
std::atomic<quint64> g_fileGeneration{0};
}  // namespace

void forgetFileCheck(const QString& path) {
  ++g_fileGeneration;
  recordPassed(QFileInfo(path).absoluteFilePath(), std::nullopt);
}

quint64 detail::fileGeneration() { return g_fileGeneration.load(); }

int quickCheckRuns() {
  CheckedFiles& files = checkedFiles();
  const std::lock_guard guard(files.lock);
  return files.runs;
}

namespace detail {

std::shared_ptr<Connection> connectRaw(const QString& path, int flags) {
  auto c = std::make_shared<Connection>();
  c->path = path;
  const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &c->db, flags, nullptr);
  if (rc != SQLITE_OK) {
    if (!c->db) cannotOpen(path, QStringLiteral("out of memory."));
    const int code = sqlite3_extended_errcode(c->db);
    const QString why = QString::fromUtf8(sqlite3_errmsg(c->db));
    c->close();
    engineFailure(path, code, why, flags & SQLITE_OPEN_READWRITE);
  }
  sqlite3_busy_timeout(c->db, 5000);
  countWrites(c->db);  // what a TableMark reads
  // A list's sort and temporary tables stay in memory, not in a temporary file.
  sqlite3_exec(c->db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  return c;
}

sqlite3* Connection::handle() const {
  if (!db) vb::raiseObjectInvalid();
  return db;
}

void Connection::close() noexcept {
  // No statement is ever left open, so this closes at once; the last connection on the file
  // checkpoints it, which keeps its check.
  if (db && keepsCheck)
    ownChange(path, [this] { sqlite3_close_v2(db); });
  else if (db)
    sqlite3_close_v2(db);
  db = nullptr;
  transactionDepth = 0;
  keepsCheck = false;
}

}  // namespace detail

namespace {

// The -wal and -shm a writing connection makes beside a WAL file on its first read: a refused open
// removes the ones it made, so that it leaves the folder as it found it.
class SideFiles {
 public:
  explicit SideFiles(const QString& path) {
    for (const char* suffix : {"-wal", "-shm"}) {
      const QString side = path + QLatin1String(suffix);
      if (!QFileInfo::exists(side)) made_ << side;
    }
  }
  void removeMade() const {
    for (const QString& side : made_)
      if (QFileInfo(side).isFile() && QFileInfo(side).size() <= kEmptyShm) QFile::remove(side);
  }

 private:
  static constexpr qint64 kEmptyShm = 32768;  // a new -shm holds one index block, a new -wal nothing
  QStringList made_;
};

// A refusal with a -wal beside the file: when the file read alone, without its -wal, passes every
// check, the -wal is what does not fit (another file's, or a stale one of this file) and the
// refusal names it, so that it is deleted rather than the sound file replaced.
void refuseUnfitWal(const QString& path, const SchemaCheck& check) {
  const QFileInfo wal(path + QStringLiteral("-wal"));
  if (!wal.isFile() || wal.size() == 0) return;
  try {
    const QString alone = QStringLiteral("file:%1?immutable=1")
                              .arg(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
    const auto c = detail::connectRaw(alone, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    c->path = path;
    checkContents(*c, check, detail::QuickCheck::Always, std::nullopt, false);
  } catch (const vb::Error&) {
    return;  // the file itself does not pass: its own refusal stands
  }
  cannotOpen(path, QStringLiteral("The file '%1-wal' beside it does not fit it (it belongs to another file, or "
                                  "to an older copy of this one); the database itself is sound. With the program "
                                  "closed, delete '%1-wal' and '%1-shm', then start the program again.")
                       .arg(path));
}

}  // namespace

namespace detail {

std::shared_ptr<Connection> openChecked(const QString& path, const SchemaCheck& check, int flags,
                                        QuickCheck quick) {
  const QString full = QFileInfo(path).absoluteFilePath();
  checkHeader(full, check);
  const bool writing = flags & SQLITE_OPEN_READWRITE;
  if (writing && !(writable(full) && writable(QFileInfo(full).absolutePath()))) cannotWrite(full);
  const std::optional<Stamp> before = stampOf(full);
  // A writing connection's first read plays a journal beside the file into it, before any check
  // could refuse a journal that is not the file's own; a reading one refuses to. The journal of a
  // switch to WAL cut off (below) is let through: played back, it gives the file as it was.
  if (writing && QFileInfo::exists(full + QStringLiteral("-journal")) && !journalOfOwnSwitch(full))
    checkContents(*connect(full, SQLITE_OPEN_READONLY), check, quick, before, false);
  const SideFiles sideFiles(full);
  auto c = connect(full, flags);
  const auto refuse = [&] {
    c->close();
    sideFiles.removeMade();
  };
  int version = 0;
  try {
    if (writing && sqlite3_db_readonly(c->db, "main") == 1) cannotWrite(full);
    version = checkContents(*c, check, quick, before, writing);
  } catch (const vb::Error& e) {
    refuse();
    if (e.Number() == err::NotADatabase) refuseUnfitWal(full, check);
    throw;
  }
  // The switch to WAL comes first: it is the open's one write in rollback mode, and it writes
  // page 1's header alone, whose journal the next open knows for its own when the switch is cut
  // off. Whatever comes after it is written in WAL, where a write cut off is simply not there.
  if (writing) {
    QString mode;
    ownChange(full, [&] {
      mode = onFile(*c, true, [&] {
        const Result r = detail::run(*c, QStringLiteral("PRAGMA journal_mode = WAL"), {}, {});
        return r.empty() ? QString() : r.rows[0][0].toText();
      });
    });
    if (mode.compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) cannotWrite(full);
    sqlite3_wal_hook(c->db, checkpointOwnWal, c.get());
    c->keepsCheck = true;
  }
  // A file of an older layout gets this layout's views before anything reads through them; one
  // opened only to be read (a backup being checked) is left as it is.
  if (writing && version < check.userVersion) {
    try {
      ownChange(full, [&] { onFile(*c, true, [&] { schema::bringUpToDate(Database(c)); }); });
    } catch (const vb::Error&) {
      refuse();
      throw;
    }
  }
  sqlite3_db_config(c->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return c;
}

}  // namespace detail
}  // namespace store
