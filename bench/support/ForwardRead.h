#pragma once
// The baseline reads of the benchmarks: a query stepped forward only on the C API, every column
// of every row read (texts made into QStrings, as the program's reads make them).
#include <QString>
#include <cstdint>
#include <sqlite3.h>

namespace bench {

inline std::int64_t readForward(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  std::int64_t sum = 0;
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      if (sqlite3_column_type(st, c) == SQLITE_TEXT)
        sum += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                 sqlite3_column_bytes(st, c)).size();
      else
        sum += sqlite3_column_int64(st, c);
    }
  }
  sqlite3_finalize(st);
  return sum;
}

}  // namespace bench
