/*
 * Moves a file's bytes into a blob column of a table row and back, finding the row by ObjectKey in
 * ObjectKeyFieldName. SaveObject streams FileName into the blob in Blocksize pieces, writing the
 * columns listed in SubFieldNames alongside it, and GetObject writes the blob out to FileName.
 * Progress and failures are reported through the Status and Error signals rather than thrown.
 * After either one, SubFieldData holds the row's listed columns, which ReturnData hands to the
 * caller.
 */
#include "store/cBinaryDBObject.h"

#include "platform/VbError.h"
#include "store/Connection.h"
#include "store/Keys.h"
#include "store/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <limits>

namespace store {
namespace {

struct BlobCloser {
  void operator()(sqlite3_blob* b) const { sqlite3_blob_close(b); }
};

}  // namespace

cBinaryDBObject::cBinaryDBObject(QObject* parent) : QObject(parent) {
  // The name is reserved by creating the empty file, in the system's temporary folder.
  QTemporaryFile t(QDir::temp().filePath(QStringLiteral("DMXXXXXX.tmp")));
  // The reserved file outlives the QTemporaryFile, and the destructor decides whether to delete
  // it.
  t.setAutoRemove(false);
  if (t.open()) reserved_ = t.fileName();
  FileName = reserved_;
}

cBinaryDBObject::~cBinaryDBObject() {
  // Kept only when GetObject wrote the record's bytes into it.
  if (!reserved_.isEmpty() && (FileName != reserved_ || QFileInfo(reserved_).size() == 0))
    QFile::remove(reserved_);
}

void cBinaryDBObject::RaiseStatus(long id, const QString& detail) {
  QString prefix;
  switch (id) {
    case 0: prefix = QStringLiteral("OK "); break;
    case 1: prefix = QStringLiteral("Starting Save"); break;
    case 2: prefix = QStringLiteral("Save progress "); break;
    case 3: prefix = QStringLiteral("Save progress 100% "); break;
    case 4: prefix = QStringLiteral("Record not Valid: - Record ID = "); break;
    default: prefix = QStringLiteral("No Such Status ID"); break;
  }
  emit Status(id, prefix + detail);
}

void cBinaryDBObject::RaiseError(long number, int id, const QString& detail) {
  QString prefix;
  switch (id) {
    case 0: prefix = QStringLiteral("No Error"); break;
    case 1: prefix = QStringLiteral("Error In"); break;
    case 2: prefix = QStringLiteral("No Such File"); break;
    case 3: prefix = QStringLiteral("File Exists"); break;
    default: prefix = QStringLiteral("Unknown Error"); break;
  }
  // The detail follows after ": - " only when there is one; otherwise only the prefix is sent.
  emit Error(number, detail.isEmpty() ? prefix : prefix + QStringLiteral(": - ") + detail);
}

bool cBinaryDBObject::CheckFile(const QString& path) const {
  if (!QFileInfo::exists(path)) return false;
  // With KillFile set, an existing file is deleted and counts as present only if the delete fails.
  if (KillFile) return !QFile::remove(path);
  return true;
}

qint64 cBinaryDBObject::findRecord() const {
  const vb::Value id = DB.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                                     .arg(quoteName(ObjectTableName), quoteName(ObjectKeyFieldName)),
                                 {vb::Value(static_cast<qint64>(ObjectKey))});
  // No matching row gives 0; the lowest rowid wins when several rows hold the key.
  return id.isNull() ? 0 : id.toLong();
}

void cBinaryDBObject::readBack(qint64 rowid) {
  // Nothing is listed, so SubFieldData is left as it was.
  if (SubFieldNames.isEmpty()) return;
  QStringList columns;
  for (const QString& n : SubFieldNames) columns << quoteName(n);
  const Result r = DB.query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                .arg(columns.join(QStringLiteral(", ")), quoteName(ObjectTableName)),
                            {vb::Value(rowid)});
  // The row has vanished since it was found, which raises rather than keeping stale data.
  if (r.empty()) vb::raiseNoCurrentRecord();
  // The values come in SubFieldNames order, since the SELECT lists the columns in that order.
  SubFieldData = r.rows[0];
}

void cBinaryDBObject::SaveObject() {
  if (!CheckFile(FileName)) {
    RaiseError(0, 2, FileName);
    return;
  }
  RaiseStatus(1, {});
  try {
    const TableInfo table = tableInfo(DB, ObjectTableName);
    const QString blobColumn = detail::bareName(ObjectFieldName);
    if (table.column(blobColumn) < 0)
      vb::raiseItemNotFound();
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) vb::raisePathFileAccess();
    const qint64 length = file.size();
    RaiseStatus(2, QStringLiteral(" - 0 of %1").arg(length));
    // An empty file starts no record, so there is nothing to store.
    if (length < 1)
      vb::raiseUpdateWithoutEdit();
    // The blob is written at int offsets, so a file past the int range is refused, as is a block
    // size below 1.
    if (Blocksize < 1 || length > std::numeric_limits<int>::max())
      vb::raiseInvalidProcedureCall();

    // Further columns; a list of one name is one column with one value.
    FieldValues fields;
    for (qsizetype i = 0; i < SubFieldNames.size(); ++i) {
      const vb::Value v = static_cast<std::size_t>(i) < SubFieldData.size()
                              ? SubFieldData[static_cast<std::size_t>(i)] : vb::Value();
      // A missing, Null or empty value is skipped, and so is not checked against the table's
      // columns.
      if (v.isNull() || v.isEmpty()) continue;
      if (table.column(detail::bareName(SubFieldNames[i])) < 0)
        vb::raiseItemNotFound();
      fields.emplace_back(detail::bareName(SubFieldNames[i]), v);
    }

    Transaction tx(DB);
    // An existing row is updated in place; only when none holds the key is one inserted.
    qint64 rowid = findRecord();
    if (rowid == 0) {
      bool keyGiven = false;
      for (const auto& f : fields)
        if (f.first.compare(table.key, Qt::CaseInsensitive) == 0) keyGiven = true;
      // A new record takes the next key of the table's key rule unless a value names it.
      if (!table.key.isEmpty() && !keyGiven)
        insertWithNextKey(DB, table, table.key, fields);
      else
        insertRow(DB, table, fields);
      // Whichever insert ran, the new row's rowid is what the blob is written into.
      rowid = DB.lastInsertRowId();
    } else {
      updateRowByRowid(DB, table, rowid, fields);
    }
    // A blob handle cannot change a value's size, so the column is first set to zeros of the
    // file's length.
    DB.execute(QStringLiteral("UPDATE %1 SET %2 = zeroblob(?) WHERE rowid = ?")
                   .arg(quoteName(table.name), quoteName(blobColumn)),
               {vb::Value(length), vb::Value(rowid)});

    sqlite3* db = DB.handle();
    sqlite3_blob* raw = nullptr;
    // The last argument, 1, opens the blob for writing.
    if (sqlite3_blob_open(db, "main", table.name.toUtf8().constData(), blobColumn.toUtf8().constData(),
                          rowid, 1, &raw) != SQLITE_OK) {
      sqlite3_blob_close(raw);
      detail::fail(db);
    }
    std::unique_ptr<sqlite3_blob, BlobCloser> blob(raw);
    int written = 0;
    auto append = [&](qint64 count) {
      const QByteArray chunk = file.read(count);
      // A short read from the file raises, so the blob is never left part filled without an error.
      if (chunk.size() != count) vb::raisePathFileAccess();
      if (sqlite3_blob_write(blob.get(), chunk.constData(), static_cast<int>(count), written) != SQLITE_OK)
        detail::fail(db);
      written += static_cast<int>(count);
    };
    // The remainder is written first, then the whole blocks: 10 bytes with Blocksize 4 writes 2 at
    // offset 0, then 4 at 2 and 4 at 6, reporting 50.00% and 100.00%.
    const qint64 blocks = length / Blocksize;
    const qint64 remainder = length % Blocksize;
    if (remainder > 0) {
      RaiseStatus(2, QStringLiteral("%1 of %2").arg(remainder).arg(length));
      append(remainder);
    }
    for (qint64 i = 1; i <= blocks; ++i) {
      append(Blocksize);
      RaiseStatus(2, QStringLiteral("%1% %2 of %3")
                         .arg(QString::number(double(i) / double(blocks) * 100.0, 'f', 2))
                         .arg(written)
                         .arg(length));
    }
    RaiseStatus(3, QStringLiteral("%1 of %2").arg(written).arg(length));
    file.close();
    // Released before closing so the close's result can be checked and the deleter does not close
    // the blob a second time.
    if (sqlite3_blob_close(blob.release()) != SQLITE_OK) detail::fail(db);
    // The commit runs only after every byte is written and the blob is closed, so a raise anywhere
    // above leaves it uncommitted.
    tx.commit();

    readBack(rowid);
  } catch (const vb::Error& e) {
    // Any vb::Error raised from the try block is reported by its number through the Error signal
    // instead of going on to the caller.
    RaiseError(e.Number(), 1, QStringLiteral("In SaveObject()"));
  }
}

void cBinaryDBObject::GetObject() {
  // The file must not exist yet; with KillFile an existing one is deleted first, and only a failed
  // delete stops here.
  if (CheckFile(FileName)) {
    RaiseError(0, 3, FileName);
    return;
  }
  RaiseStatus(1, {});
  try {
    const qint64 rowid = findRecord();
    if (rowid == 0) {
      RaiseStatus(4, QString::number(ObjectKey));
      // The missing record is reported through both signals before returning.
      RaiseError(0, 4, QString::number(ObjectKey));
      return;
    }
    // One read: a Null column, like an empty one, has nothing stored, so no file is written.
    const vb::Value stored = DB.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                           .arg(quoteName(ObjectFieldName), quoteName(ObjectTableName)),
                                       {vb::Value(rowid)}, Kind::Bytes);
    const QByteArray bytes = stored.isNull() ? QByteArray() : stored.toBytes();
    // A Null or empty column writes no file and leaves SubFieldData as it was, yet still ends with
    // the completion status.
    if (!bytes.isEmpty()) {
      RaiseStatus(2, {});
      QFile out(FileName);
      // A failed open or a short write raises, and the Error signal reports it.
      if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        vb::raisePathFileAccess();
      out.close();
      readBack(rowid);
    }
    RaiseStatus(3, {});
  } catch (const vb::Error& e) {
    RaiseError(e.Number(), 1, QStringLiteral("In GetObject()"));
  }
}

void cBinaryDBObject::ReturnData(std::vector<vb::Value>& Data) const {
  // An empty SubFieldData leaves the caller's vector as it was.
  if (!SubFieldData.empty()) Data = SubFieldData;
}

}  // namespace store
