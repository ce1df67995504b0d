#pragma once
// Pointers held by a whole number, for numbers that mostly run 0, 1, 2... (the keys of a table
// with growing ids): those are a place in a plain array, found without hashing; a number far
// beyond the ones held so far goes to a hash, so a few large numbers cost no huge array.
#include <QHash>
#include <cstddef>
#include <vector>

namespace platform {

template <class T>
class NumberIndex {
 public:
  // The entry of the number, null when nothing is held there yet.
  T*& operator[](qint64 n) {
    if (!far_.isEmpty())
      if (auto it = far_.find(n); it != far_.end()) return it.value();
    if (n >= 0 && n < limit()) {
      const auto at = static_cast<std::size_t>(n);
      if (at >= near_.size()) near_.resize(at + 1, nullptr);
      if (!near_[at]) ++claimed_;
      return near_[at];
    }
    return far_[n];
  }
  T* value(qint64 n) const {
    if (!far_.isEmpty())
      if (auto it = far_.constFind(n); it != far_.constEnd()) return it.value();
    return n >= 0 && static_cast<std::size_t>(n) < near_.size() ? near_[static_cast<std::size_t>(n)] : nullptr;
  }
  void insert(qint64 n, T* value) { (*this)[n] = value; }
  void reserve(std::size_t count) { near_.reserve(count); }
  // Empties it, keeping the array's room for the next fill.
  void clear() {
    near_.clear();
    far_.clear();
    claimed_ = 0;
  }

 private:
  // The array grows to at most a few times the entries asked for.
  qint64 limit() const { return 4096 + 4 * claimed_; }

  std::vector<T*> near_;
  QHash<qint64, T*> far_;
  qint64 claimed_ = 0;
};

}  // namespace platform
