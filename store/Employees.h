#pragma once
// The employees window's reads and writes of Employees. A social-security number is stored as
// its digits; a nine-digit number that another employee holds is refused inside the write's
// transaction (the file declares no unique index, so files of every layout still open).
#include "store/Recordset.h"
#include "store/Table.h"

namespace store::employees {

// The text raised (with vb::err::DuplicateValue) when the number is taken.
extern const QString SsnTaken;

// Every employee, in key order.
Recordset open(const Database& db);

// The digits of a social-security number as typed: every other character dropped.
QString ssnDigits(const QString& typed);

// Adds an employee under the next key (never one used before); gives the key. The field
// "SSNNumber" is stored as its digits.
qint64 insert(const Database& db, const FieldValues& fields);
// Writes the given fields of that employee (the notes too: "Notes"); NoSuchRow when no row has
// that key.
Write update(const Database& db, const vb::Value& id, const FieldValues& fields);
// What a removal did.
enum class Removal {
  Done,
  NoSuchRow,  // no row has that key
  HasLabor,   // labour lines name the employee: nothing removed, so every amount billed keeps its name
};
// Removes the employee's own row; its hours and deductions stay.
Removal remove(const Database& db, const vb::Value& id);

// The employee's notes (Null when the column is empty or there is no such employee).
vb::Value note(const Database& db, const vb::Value& id);

}  // namespace store::employees
