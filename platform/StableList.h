#pragma once
// Elements added at the end and never moved, numbered from 0: held in blocks of a fixed size, so
// that a tree of 250,000 nodes costs a few hundred allocations (a deque takes one per few nodes).
// Emptying keeps the blocks for the next fill.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace platform {

template <class T, std::size_t BlockSize = 1024>
class StableList {
 public:
  StableList() = default;
  StableList(const StableList&) = delete;
  StableList& operator=(const StableList&) = delete;
  ~StableList() { clear(); }

  T& emplace_back() {
    if (size_ == blocks_.size() * BlockSize) blocks_.push_back(std::unique_ptr<Block>(new Block));
    T* made = new (slot(size_)) T();
    ++size_;
    return *made;
  }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return *std::launder(reinterpret_cast<T*>(slot(i))); }
  const T& operator[](std::size_t i) const { return *std::launder(reinterpret_cast<const T*>(slot(i))); }
  void clear() {
    for (std::size_t i = size_; i > 0; --i) (*this)[i - 1].~T();
    size_ = 0;
  }

 private:
  struct Block {
    alignas(T) std::byte bytes[sizeof(T) * BlockSize];
  };
  std::byte* slot(std::size_t i) const { return blocks_[i / BlockSize]->bytes + (i % BlockSize) * sizeof(T); }

  std::vector<std::unique_ptr<Block>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace platform
