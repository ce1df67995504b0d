/*
 * Every employee write takes one path: the SSNNumber field is reduced to its digits, then, inside
 * a transaction, every other stored number is compared by its digits, and a taken nine-digit
 * number raises DuplicateValue before the row is written. A removal first looks for Workorder
 * Labor rows that name the employee, inside its own transaction, and deletes nothing while one
 * exists.
 */
#include "store/Employees.h"

#include "store/Keys.h"

namespace store::employees {

const QString SsnTaken = QStringLiteral("This SSN # Already Exist In The System");

namespace {
const QString kTable = QStringLiteral("Employees");
const QString kKey = QStringLiteral("EmployeeID");
const QString kSsn = QStringLiteral("SSNNumber");

// The fields with the number reduced to its digits; `ssn` takes those digits (empty when the
// fields carry no number).
FieldValues withSsnDigits(const FieldValues& fields, QString& ssn) {
  FieldValues out = fields;
  for (auto& [name, value] : out) {
    // The field name matches in any case; a Null number stays Null and leaves ssn empty, so the
    // duplicate check is skipped.
    if (name.compare(kSsn, Qt::CaseInsensitive) != 0 || value.isNull()) continue;
    ssn = ssnDigits(value.toText());
    value = vb::Value(ssn);
  }
  return out;
}

// Stored numbers are compared by their digits, so one kept as "123-45-6789" counts too.
void refuseTakenSsn(const Database& db, const QString& ssn, const vb::Value& self) {
  // Only a full nine-digit number is checked: a partly typed one, such as "123-45" giving five
  // digits, is stored without comparison.
  if (ssn.size() != 9) return;
  // IS NOT keeps the test true for every non-Null key when self is Null, as on insert, whereas <>
  // with a Null self would match no row.
  const Result others = db.query(
      QStringLiteral("SELECT EmployeeID, SSNNumber FROM Employees WHERE SSNNumber IS NOT NULL AND EmployeeID IS NOT ?"),
      {self});
  for (std::size_t i = 0; i < others.size(); ++i)
    if (ssnDigits(others.value(i, kSsn).toText()) == ssn) vb::raise(vb::err::DuplicateValue, SsnTaken);
}
}  // namespace

Recordset open(const Database& db) {
  return Recordset::open(db, QStringLiteral("SELECT * FROM Employees ORDER BY EmployeeID"));
}

QString ssnDigits(const QString& typed) {
  QString digits;
  for (const QChar c : typed)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits.append(c);
  return digits;
}

qint64 insert(const Database& db, const FieldValues& fields) {
  QString ssn;
  const FieldValues stored = withSsnDigits(fields, ssn);
  Transaction tx(db);
  refuseTakenSsn(db, ssn, vb::Value::Null());
  const qint64 key = insertWithNextKey(db, kTable, kKey, stored);
  tx.commit();
  return key;
}

Write update(const Database& db, const vb::Value& id, const FieldValues& fields) {
  QString ssn;
  const FieldValues stored = withSsnDigits(fields, ssn);
  Transaction tx(db);
  refuseTakenSsn(db, ssn, id);
  const int changed = updateRow(db, kTable, id, stored);
  tx.commit();
  return written(changed);
}

Removal remove(const Database& db, const vb::Value& id) {
  Transaction tx(db);
  if (!db.scalar(QStringLiteral("SELECT 1 FROM [Workorder Labor] WHERE EmployeeID = ? LIMIT 1"), {id}).isNull())
    return Removal::HasLabor;
  if (db.execute(QStringLiteral("DELETE FROM Employees WHERE EmployeeID = ?"), {id}) == 0) return Removal::NoSuchRow;
  tx.commit();
  return Removal::Done;
}

vb::Value note(const Database& db, const vb::Value& id) {
  return db.scalar(QStringLiteral("SELECT Notes FROM Employees WHERE EmployeeID = ?"), {id});
}

}  // namespace store::employees
