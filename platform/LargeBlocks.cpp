#include "platform/LargeBlocks.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace platform::largeBlocks {

void* allocate() {
  // Twice the size, so an aligned block lies inside; the rest is unmapped again.
  const std::size_t span = 2 * Bytes;
  void* mapped = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + Bytes - 1) & ~(std::uintptr_t{Bytes} - 1);
  if (const std::size_t head = aligned - start; head > 0) munmap(mapped, head);
  if (const std::size_t tail = start + span - (aligned + Bytes); tail > 0)
    munmap(reinterpret_cast<void*>(aligned + Bytes), tail);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, Bytes, MADV_HUGEPAGE);  // a hint: without huge pages the block works the same
  return block;
}

void release(void* block) noexcept {
  if (block) munmap(block, Bytes);
}

}  // namespace platform::largeBlocks
