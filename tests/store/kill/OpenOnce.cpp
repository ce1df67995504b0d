// Opens the database file named on the command line as the program does and closes it: the
// process a test cuts off at each of the open's writes (KillAtWrite.cpp).
#include "store/Database.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  try {
    store::Database::open(QString::fromLocal8Bit(argv[1])).close();
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "%s\n", qPrintable(e.Description()));
    return 1;
  }
  return 0;
}
