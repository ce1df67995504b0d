#pragma once
// Elements added at the end and never moved, numbered from 0: held in blocks of 2 MiB, so that a
// tree of 250,000 nodes costs a few allocations (a deque takes one allocation per few nodes).
// Emptying keeps the blocks and the elements in them for the next fill, which takes them again;
// so a list that shrinks holds what its largest fill held until it goes.
#include <cstddef>
#include <new>
#include <vector>

namespace platform {

template <class T>
class StableList {
 public:
  StableList() = default;
  StableList(const StableList&) = delete;
  StableList& operator=(const StableList&) = delete;
  ~StableList() {
    for (std::size_t i = made_; i > 0; --i) element(i - 1).~T();
    for (std::byte* block : blocks_) ::operator delete(block);
  }

  // The next element: the one the last fill left at this place, as it was left, when there is
  // one (the caller sets it anew, so what it holds, a vector's room say, is used again), else a
  // new one.
  T& reuseBack() {
    if (size_ < made_) return element(size_++);
    if (size_ == blocks_.size() * BlockSize) {
      blocks_.reserve(blocks_.size() + 1);  // no block is lost to a failing push
      blocks_.push_back(newBlock());
    }
    T* made = new (slot(size_)) T();
    ++size_;
    ++made_;
    return *made;
  }
  // Room for this many elements, allocated now rather than block by block during a fill.
  void reserve(std::size_t count) {
    const std::size_t blocks = (count + BlockSize - 1) / BlockSize;
    if (blocks > blocks_.size()) blocks_.reserve(blocks);
    while (blocks_.size() < blocks) blocks_.push_back(newBlock());
  }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return element(i); }
  const T& operator[](std::size_t i) const { return *std::launder(reinterpret_cast<const T*>(slot(i))); }
  // Empties the list; the elements stay made until a fill takes them again or the list goes.
  void clear() { size_ = 0; }

 private:
  static constexpr std::size_t BlockBytes = std::size_t{2} << 20;
  static constexpr std::size_t BlockSize = BlockBytes / sizeof(T);
  static_assert(BlockSize > 0 && alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  // Plain pointers, released by the destructor: vector<unique_ptr> trips a false bounds warning
  // of the optimiser at -O3.
  static std::byte* newBlock() { return static_cast<std::byte*>(::operator new(BlockBytes)); }
  std::byte* slot(std::size_t i) const { return blocks_[i / BlockSize] + (i % BlockSize) * sizeof(T); }
  T& element(std::size_t i) { return *std::launder(reinterpret_cast<T*>(slot(i))); }

  std::vector<std::byte*> blocks_;
  std::size_t size_ = 0;
  std::size_t made_ = 0;  // elements made so far, in use or waiting to be taken again
};

}  // namespace platform
