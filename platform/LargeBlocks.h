#pragma once
// Memory for a store that fills with hundreds of thousands of small elements in one go (the
// tree's nodes): blocks of 2 MiB, each on a 2 MiB boundary and marked for the kernel to back with
// one huge page. A fresh process pays a page fault for every page it first writes, and on a
// virtual machine each costs tens of microseconds; a huge page is one fault for 512 pages.
#include <cstddef>

namespace platform::largeBlocks {

inline constexpr std::size_t Bytes = std::size_t{2} << 20;

// A block of Bytes bytes, aligned to Bytes, zeroed; throws std::bad_alloc when there is no room.
void* allocate();
// Gives back a block that allocate gave.
void release(void* block) noexcept;

}  // namespace platform::largeBlocks
