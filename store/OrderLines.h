#pragma once
// An order's lines: parts lines, each stored together with its change of the part's stock count
// in one transaction (store/Stock.h), and labour lines. Lists come in key order; a Null order
// (the "(Null)" box) matches no line.
#include "store/Database.h"

namespace store::orderlines {

enum class Outcome {
  Done,        // the line and the count were changed together
  NoSuchPart,  // the part is gone: nothing stored (a removal still deletes the line)
  BelowZero,   // the count would go below 0: nothing stored
  NoSuchLine,  // the line is gone: nothing stored
  OrderTooLarge,  // the order's amount, its tax or their sum would leave the money range: nothing stored
};

struct StockResult {
  Outcome outcome = Outcome::Done;
  qint64 unitsStock = 0;  // the part's count after the change, or as it stands when refused
};

// The company name of the order's customer, as the navigation form's tree names it; Null when
// the order or its customer is gone.
vb::Value customerName(const Database& db, const vb::Value& order);

namespace parts {

// A new parts line: the price is the one the picker listed, copied onto the line.
struct Line {
  vb::Value order;
  qint64 partId = 0;
  qint64 quantity = 0;  // at least 1
  vb::Currency unitPrice;
};

// Appends the line and takes its quantity off the part's count.
StockResult insert(const Database& db, const Line& line);
// Sets the line's quantity; the count gets the stored quantity back and gives the new one.
StockResult update(const Database& db, const vb::Value& lineId, qint64 quantity);
// Deletes the line and gives its stored quantity back to its own part.
StockResult remove(const Database& db, const vb::Value& lineId);

// The order's lines whose part exists: WorkorderPartID, WorkorderID, PartID, PartName,
// PartDescription, Quantity, UnitPrice, Total.
Result list(const Database& db, const vb::Value& order);
// One line, with the columns of the list.
Result line(const Database& db, const vb::Value& lineId);
// Whether the order has a line of that part.
bool hasPart(const Database& db, const vb::Value& order, const vb::Value& partId);
// The part's count; Null when the part is gone or its count is empty.
vb::Value unitsStock(const Database& db, const vb::Value& partId);
// The stored quantity of the line; Null when the line is gone.
vb::Value quantity(const Database& db, const vb::Value& lineId);

// The part picker's list: PartID, PartName, PartDescription, UnitPrice, UnitsStock.
Result picks(const Database& db);
// The same rows read forward, each giving the columns named in `columns` in that order; the
// callback must not use the database.
void forEachPick(const Database& db, const QStringList& columns, const std::function<void(const ForwardRow&)>& row);
// Its SQL text, for a reader that steps it itself (the benchmark's baseline).
const QString& picksQuery();

}  // namespace parts

namespace labor {

// What a write of a labour line did. Hours are stored rounded to hundredths, and a line's amount
// is hours times rate to the cent (vb::hoursTimesRate).
enum class Outcome {
  Done,
  NoSuchLine,      // the line is gone: nothing stored
  NoSuchEmployee,  // the employee is gone: nothing stored
  LineTooLarge,    // hours times rate leaves the money range: nothing stored
  OrderTooLarge,   // the order's amount, its tax or their sum would leave it: nothing stored
};

struct Line {
  vb::Value order;
  vb::Value employeeId;
  QString comment;
  double hours = 0;
  vb::Currency billingRate;  // the rate the picker listed, kept when the employee's changes
};

// Appends the line for an employee that exists.
Outcome insert(const Database& db, const Line& line);
Outcome update(const Database& db, const vb::Value& lineId, double hours);
Outcome remove(const Database& db, const vb::Value& lineId);
// Adds the line that gives a parts-only order its navigation row (comment " ", no employee, 0
// hours at a rate of 0), only when the order has parts lines and no labour line. True when added.
bool insertNavigationLine(const Database& db, const vb::Value& order);

// The order's lines whose employee exists: WorkorderLaborID, WorkorderID, EmployeeID, FullName,
// BillableHours, BillingRate, Total. A stored line whose amount leaves the money range raises
// Overflow.
Result list(const Database& db, const vb::Value& order);
// One line, with Comment besides the columns of the list.
Result line(const Database& db, const vb::Value& lineId);

// The employee picker's list: EmployeeID, FullName, ContactPhone, BillingRate, SSNNumber.
Result picks(const Database& db);

}  // namespace labor

}  // namespace store::orderlines
