#pragma once
// Sample data for the benchmarks: a copy of the shipped database filled with customers, orders
// with their parts and labour lines and payments, parts with receipts, and employees.
#include "platform/Value.h"

#include <QString>
#include <QStringList>
#include <vector>

struct sqlite3;

namespace store {
class Database;
}

namespace bench {

struct Sizes {
  int customers = 10000;
  int orders = 50000;
  int partsLinesPerOrder = 3;
  int laborLinesPerOrder = 3;
  int paymentsPerOrder = 1;
  int parts = 5000;
  int receiptsPerPart = 2;
  int employees = 50;
  int categories = 20;
  int paymentMethods = 5;
};

struct TableRows {
  QString table;
  QStringList columns;
  std::vector<std::vector<vb::Value>> rows;
};

// The same rows every time for the same sizes.
std::vector<TableRows> makeRows(const Sizes& sizes);

// Copies the program folder's shipped db2.mdb to `path` (replacing it).
bool copyShippedDatabase(const QString& path);

// Through the program's own data layer, in one transaction.
void fill(const store::Database& db, const std::vector<TableRows>& data);
// The baseline: a bare loop of prepared inserts of the same rows, in one transaction.
void fillBare(sqlite3* db, const std::vector<TableRows>& data);

}  // namespace bench
