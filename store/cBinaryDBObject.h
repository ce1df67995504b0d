#pragma once
// Copies a file's bytes into the long-binary column of one record (and back out), writing
// further columns of the same record in the same change. It reports only through its two
// signals; the operations return nothing.
//
// The file is written in Blocksize blocks straight into the column (a zero-filled value of the
// file's length, then block writes), so a picture of any size goes through a bounded buffer;
// everything is one transaction, so a failure leaves the record as it was.
#include "store/Database.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace store {

class cBinaryDBObject : public QObject {
  Q_OBJECT

 public:
  explicit cBinaryDBObject(QObject* parent = nullptr);
  // Removes the empty temporary file reserved at creation.
  ~cBinaryDBObject() override;

  bool KillFile = false;         // GetObject: delete an existing file at FileName first
  QString ObjectKeyFieldName;    // key column that finds the record
  QString ObjectTableName;
  qint32 ObjectKey = 0;
  // Further columns, parallel lists; a Null (or Empty) value leaves its column unwritten.
  // After a save or a read SubFieldData holds the record's stored values of those columns.
  std::vector<vb::Value> SubFieldData;
  QStringList SubFieldNames;
  QString ObjectFieldName;       // the long-binary column
  Database DB;
  qint32 Blocksize = 10000;      // bytes per block written
  QString FileName;              // file to read (SaveObject) or write (GetObject)

  void SaveObject();
  void GetObject();
  // Copies SubFieldData into Data; leaves Data as it is when SubFieldData is empty.
  void ReturnData(std::vector<vb::Value>& Data) const;

 signals:
  void Status(long ID, QString Message);
  void Error(long Number, QString Message);

 private:
  void RaiseStatus(long id, const QString& detail);
  void RaiseError(long number, int id, const QString& detail);
  bool CheckFile(const QString& path) const;
  qint64 findRecord() const;  // rowid of the record, 0 when there is none
  void readBack(qint64 rowid);

  QString reserved_;  // the temporary file made at creation
};

}  // namespace store
