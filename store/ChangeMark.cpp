#include "store/ChangeMark.h"

#include "store/Connection.h"

namespace store {

ChangeMark ChangeMark::of(const Database& db) {
  ChangeMark m;
  m.otherCommits_ = db.scalar(QStringLiteral("PRAGMA data_version")).toLong();
  m.ownChanges_ = sqlite3_total_changes64(db.handle());
  m.connection_ = db.connection();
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

}  // namespace store
