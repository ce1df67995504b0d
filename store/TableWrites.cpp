/*
 * Keeps process-wide row-write counters in 64 slots, which every connection's update hook bumps by
 * the written table's name, and a total of rows seen across all tables. TableMark compares a
 * slot's count with an earlier reading, and countUnseen uses the total to catch writes no hook
 * reported.
 */
#include "store/TableWrites.h"

#include <array>
#include <atomic>

namespace store::detail {
namespace {

constexpr std::size_t kSlots = 64;

struct Counts {
  std::array<std::atomic<quint64>, kSlots> writes{};
  std::atomic<quint64> seen{0};
};

Counts& counts() {
  // One set of counters for the whole process, shared by every connection that countWrites hooks.
  static Counts c;
  return c;
}

void onRowWritten(void*, int, const char*, const char* table, sqlite3_int64) {
  Counts& c = counts();
  c.writes[writeSlot(table)].fetch_add(1, std::memory_order_relaxed);
  c.seen.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void countWrites(sqlite3* db) { sqlite3_update_hook(db, onRowWritten, nullptr); }

// Names compare without regard to case, as SQLite's do.
std::size_t writeSlot(const char* table) {
  // Each lowercased byte is mixed in by xor and multiply, so "Parts" and "PARTS" land in one slot;
  // a null name hashes as the empty one.
  std::uint32_t h = 2166136261u;
  for (const char* p = table ? table : ""; *p; ++p) {
    const char ch = (*p >= 'A' && *p <= 'Z') ? static_cast<char>(*p - 'A' + 'a') : *p;
    h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
  }
  return h % kSlots;
}

// The slot is reduced modulo the count, so an out-of-range slot still reads a counter.
quint64 writesAt(std::size_t slot) { return counts().writes[slot % kSlots].load(std::memory_order_relaxed); }

quint64 rowsSeen() { return counts().seen.load(std::memory_order_relaxed); }

void countUnseen(qint64 changed, quint64 seenBefore) {
  Counts& c = counts();
  // A DELETE that removed 10 rows while the hooks saw 0 gives 10 > 0 and bumps every slot; had
  // they seen all 10, nothing more is counted.
  if (changed <= 0 || static_cast<quint64>(changed) <= c.seen.load(std::memory_order_relaxed) - seenBefore) return;
  countWriteToEveryTable();
}

void countWriteToEveryTable() {
  for (auto& w : counts().writes) w.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace store::detail
