/*
 * Turns the text of a box or list column into a key value for a query, and draws new keys as one
 * more than the larger of the column's current maximum and the table's sqlite_sequence record.
 * insertWithNextKey draws the key and inserts the row in one transaction, putting the key first
 * and dropping any field that names the key column.
 */
#include "store/Keys.h"

#include "platform/VbError.h"

#include <QRegularExpression>

namespace store {

vb::Value keyParam(const QString& boxText) {
  const QString t = boxText.trimmed();
  static const QRegularExpression digits(QStringLiteral("^\\d+$"));
  static const QRegularExpression null(QStringLiteral("^\\(\\s*null\\s*\\)$"),
                                       QRegularExpression::CaseInsensitiveOption);
  if (digits.match(t).hasMatch()) {
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (ok) return vb::Value(n);
    // The text is all digits but toLongLong failed, such as twenty nines; a double keeps the
    // parameter numeric.
    return vb::Value(t.toDouble());  // too large for any key: matches no row
  }
  // Matches "(Null)" in any case, with blanks allowed inside the brackets, such as "( null )".
  if (null.match(t).hasMatch()) return vb::Value::Null();
  vb::raise(err::SyntaxMissingOperator,
            QStringLiteral("Syntax error (missing operator) in query expression '%1'.").arg(boxText));
}

vb::Value keyOrNull(const QString& boxText) {
  try {
    return keyParam(boxText);
  } catch (const vb::Error&) {
    return vb::Value::Null();
  }
}

vb::Value keyOrZero(const QString& columnText) { return vb::Value(columnText.toLongLong()); }

qint64 nextKey(const Database& db, const QString& table, const QString& keyColumn) {
  return nextKey(db, tableInfo(db, table), keyColumn);
}

qint64 nextKey(const Database& db, const TableInfo& t, const QString& keyColumn) {
  qint64 top = 0;
  const vb::Value largest =
      db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(quoteName(keyColumn), quoteName(t.name)));
  // MAX gives Null on an empty table, which leaves top at 0.
  if (!largest.isNull()) top = largest.toLong();
  // sqlite_sequence exists once the file has an AUTOINCREMENT table.
  if (!db.scalar(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = 'sqlite_sequence'")).isNull()) {
    const vb::Value seq =
        db.scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {t.name});
    if (!seq.isNull()) top = std::max(top, seq.toLong());
  }
  // For example, rows up to 7 with a recorded sequence of 10 after deletions give 11; a table that
  // has never held a row gives 1.
  return top + 1;
}

qint64 insertWithNextKey(const Database& db, const QString& table, const QString& keyColumn,
                         const FieldValues& fields) {
  return insertWithNextKey(db, tableInfo(db, table), keyColumn, fields);
}

qint64 insertWithNextKey(const Database& db, const TableInfo& table, const QString& keyColumn,
                         const FieldValues& fields) {
  Transaction tx(db);
  const qint64 key = nextKey(db, table, keyColumn);
  FieldValues all;
  all.emplace_back(keyColumn, vb::Value(key));
  for (const auto& f : fields)
    if (f.first.compare(keyColumn, Qt::CaseInsensitive) != 0) all.push_back(f);
  insertRow(db, table, all);
  tx.commit();
  return key;
}

}  // namespace store
