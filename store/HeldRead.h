#pragma once
// What a read of one key gave, held with the change mark taken just before it: while the key is
// the same and the database shows no write since, the same read gives the same rows, so it is not
// run again.
#include "platform/Value.h"
#include "store/ChangeMark.h"

#include <utility>

namespace store {

template <class T>
class HeldRead {
 public:
  // The held value for `key`, or what `read` gives now (then held). A read that raises holds
  // nothing: the next call reads again.
  template <class Read>
  const T& get(const Database& db, const vb::Value& key, Read&& read) {
    if (key_ == key && mark_.current(db)) return value_;
    T value{};
    mark_.markRead(db, [&] { value = std::forward<Read>(read)(); });
    value_ = std::move(value);
    key_ = key;
    return value_;
  }

 private:
  vb::Value key_;
  ChangeMark mark_;
  T value_{};
};

}  // namespace store
