#pragma once
// The main program over a generated file, for the benchmarks of its windows: one program folder
// per size (made once per run), a registry over it with the frame and the navigation form
// loaded, and the bare forward-only read the windows' fills are measured against.
#include <QString>
#include <cstdint>
#include <memory>

struct sqlite3;

namespace platform {
class Registry;
}

namespace bench {

struct Sizes;

// A folder holding a generated db2.mdb of that many orders and customers.
QString programFolder(int orders, int customers);
// The same for any sizes (one folder per number of orders and employees).
QString programFolder(const Sizes& sizes);

// A registry with the quiet seams (the real clock when asked), MDIForm1 and frmTree loaded.
class Program {
 public:
  explicit Program(const QString& dir, bool realClock = false);
  ~Program();

 private:
  std::unique_ptr<platform::Registry> registry_;
};

// A bare connection opened read-write, reading the application id, the version and the schema
// as every open of the program does, then closed.
void openBare(const char* file);

// Reads every column of the query, row by row, forward only: text into a QString, anything
// else as a number. Gives a sum of what it read, so the reads cannot be left out.
std::int64_t readForward(sqlite3* db, const char* sql);
// The same for a query with one "?", bound to `key`.
std::int64_t readForward(sqlite3* db, const char* sql, std::int64_t key);

}  // namespace bench
