#include "store/ChangeMark.h"

#include "store/Connection.h"

#include <algorithm>
#include <mutex>

namespace store {

ChangeMark ChangeMark::of(const Database& db) {
  ChangeMark m;
  m.otherCommits_ = db.scalar(QStringLiteral("PRAGMA data_version")).toLong();
  m.ownChanges_ = sqlite3_total_changes64(db.handle());
  m.connection_ = db.connection();
  m.serial_ = db.connection()->serial;
  m.generation_ = detail::fileGeneration();
  return m;
}

bool ChangeMark::sameAs(const ChangeMark& other) const {
  const std::shared_ptr<detail::Connection> mine = connection_.lock();
  if (!mine || mine != other.connection_.lock() || !mine->db) return false;
  return ownChanges_ == other.ownChanges_ && otherCommits_ == other.otherCommits_;
}

bool ChangeMark::current(const Database& db) const {
  try {
    return sameAs(of(db));
  } catch (const vb::Error&) {
    return false;
  }
}

void ChangeMark::markRead(const Database& db, const std::function<void()>& read) {
  *this = ChangeMark();
  const ChangeMark before = of(db);
  read();
  *this = before;
}

bool ChangeMark::sameFileAs(const ChangeMark& later) const {
  const std::shared_ptr<detail::Connection> now = later.connection_.lock();
  if (serial_ == 0 || !now || !now->db || later.generation_ != generation_) return false;
  if (later.serial_ == serial_) return ownChanges_ == later.ownChanges_ && otherCommits_ == later.otherCommits_;
  // The later connection as it was opened, which carries this mark's state when nothing came between.
  if (later.ownChanges_ != now->openChanges || later.otherCommits_ != now->openCommits) return false;
  return std::any_of(now->carried.begin(), now->carried.end(), [this](const detail::Connection::Carried& c) {
    return c.serial == serial_ && c.ownChanges == ownChanges_ && c.otherCommits == otherCommits_;
  });
}

bool ChangeMark::currentOnFile(const Database& db) const {
  try {
    return sameFileAs(of(db));
  } catch (const vb::Error&) {
    return false;
  }
}

namespace detail {

namespace {
// The connections Database::open made that are still open, each once.
struct Opened {
  std::mutex lock;
  std::vector<std::weak_ptr<Connection>> connections;
  quint64 serials = 0;
};
Opened& opened() {
  static Opened o;
  return o;
}
// A long run of reopens with nothing written carries the states of this many connections, the
// latest.
constexpr std::size_t kCarriedKept = 64;
}  // namespace

// The new connection's first state is read before the others' states: a commit on the file
// between a mark and that moment shows in the state carried, one after it in the connection's own.
void noteOpened(const std::shared_ptr<Connection>& c) {
  Opened& o = opened();
  const std::lock_guard guard(o.lock);
  c->serial = ++o.serials;
  c->openChanges = sqlite3_total_changes64(c->db);
  c->openCommits = Database(c).scalar(QStringLiteral("PRAGMA data_version")).toLong();
  std::erase_if(o.connections, [](const std::weak_ptr<Connection>& w) {
    const auto other = w.lock();
    return !other || !other->db;
  });
  for (const std::weak_ptr<Connection>& w : o.connections) {
    const std::shared_ptr<Connection> other = w.lock();
    if (other->path != c->path) continue;
    try {
      const qint64 commits = Database(other).scalar(QStringLiteral("PRAGMA data_version")).toLong();
      const qint64 changes = sqlite3_total_changes64(other->db);
      c->carried.push_back({other->serial, changes, commits});
      if (changes == other->openChanges && commits == other->openCommits)
        c->carried.insert(c->carried.end(), other->carried.begin(), other->carried.end());
    } catch (const vb::Error&) {
      // a connection that cannot say its state carries nothing
    }
  }
  // Each connection once, the latest first (a connection's state is the same whoever carries it).
  std::sort(c->carried.begin(), c->carried.end(),
            [](const Connection::Carried& a, const Connection::Carried& b) { return a.serial > b.serial; });
  c->carried.erase(std::unique(c->carried.begin(), c->carried.end(),
                               [](const Connection::Carried& a, const Connection::Carried& b) {
                                 return a.serial == b.serial && a.ownChanges == b.ownChanges &&
                                        a.otherCommits == b.otherCommits;
                               }),
                   c->carried.end());
  if (c->carried.size() > kCarriedKept) c->carried.erase(c->carried.begin() + kCarriedKept, c->carried.end());
  o.connections.push_back(c);
}

}  // namespace detail

}  // namespace store
