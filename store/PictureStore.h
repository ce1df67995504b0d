#pragma once
// A picture kept with an existing record: the file's bytes into the record's long-binary column
// and its path into FileName, through cBinaryDBObject. It never adds a record.
#include "platform/PictureFile.h"
#include "store/Database.h"

namespace store {

// Where the picture goes: the record's table, its key column and its long-binary column.
struct PictureColumn {
  QString table;
  QString keyColumn;
  QString bytesColumn;
};

// Stores the file with the record whose key column holds `key`. A key that names no record
// raises (no current record) and nothing is written. Each Status and Error of the store reaches
// `messages` as its number, ":  " and its message, in the order raised, once the write is over.
void savePicture(const Database& db, const PictureColumn& column, const vb::Value& key,
                 const QString& file, const platform::PictureMessages& messages);

}  // namespace store
