#pragma once
// The 10,000-row list the list view's benchmarks fill: a sample of 10,000 customers whose 8
// listed columns all hold text, the query of those columns, and the fill a window does.
#include <array>

namespace platform {
class ListView;
}
namespace store {
class Database;
}

namespace bench::list {

constexpr int Rows = 10000;
constexpr std::array<const char*, 8> Columns = {"AccountNum", "CompanyName", "BillingAddress", "City",
                                                "StateOrProvince", "PostalCode", "PhoneNumber",
                                                "ContactLastName"};
inline constexpr const char* Sql =
    "SELECT AccountNum, CompanyName, BillingAddress, City, StateOrProvince, PostalCode, PhoneNumber, "
    "ContactLastName FROM Customers ORDER BY CustomerID";

// Made once per run.
const store::Database& sample();
// The rows a window adds: the data layer's read, each row's values handed to its item and
// sub-items between BeginUpdate and EndUpdate, the read released.
void fill(platform::ListView& lvw, const store::Database& db);
// A list never shown, with the 8 columns.
void setUp(platform::ListView& lvw);

}  // namespace bench::list
