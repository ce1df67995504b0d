#include "store/PictureStore.h"

#include "platform/VbError.h"
#include "store/cBinaryDBObject.h"

#include <limits>
#include <utility>
#include <vector>

namespace store {

void savePicture(const Database& db, const PictureColumn& column, const vb::Value& key,
                 const QString& file, const platform::PictureMessages& messages) {
  if (key.isNull()) vb::raiseNoCurrentRecord();
  const qint64 id = key.toLong();
  // The store's key is 32 bits: a larger one names no record it could reach.
  if (id < std::numeric_limits<qint32>::min() || id > std::numeric_limits<qint32>::max())
    vb::raiseNoCurrentRecord();

  std::vector<std::pair<bool, QString>> told;  // (is an error, text)
  {
    // The record cannot go between the look and the write.
    Transaction tx(db);
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                      .arg(quoteName(column.table), quoteName(column.keyColumn)),
                  {vb::Value(id)})
            .isNull())
      vb::raiseNoCurrentRecord();

    cBinaryDBObject HO;
    QObject::connect(&HO, &cBinaryDBObject::Status, [&told](long number, const QString& message) {
      told.emplace_back(false, QString::number(number) + QStringLiteral(":  ") + message);
    });
    QObject::connect(&HO, &cBinaryDBObject::Error, [&told](long number, const QString& message) {
      told.emplace_back(true, QString::number(number) + QStringLiteral(":  ") + message);
    });
    HO.KillFile = false;
    HO.DB = db;
    HO.ObjectTableName = column.table;
    HO.ObjectKeyFieldName = column.keyColumn;
    HO.ObjectKey = static_cast<qint32>(id);
    HO.ObjectFieldName = column.bytesColumn;
    HO.SubFieldNames = {column.keyColumn, QStringLiteral("FileName")};
    HO.SubFieldData = {vb::Value::Null(), vb::Value(file)};
    HO.FileName = file;
    HO.SaveObject();
    std::vector<vb::Value> data;
    HO.ReturnData(data);  // not used: the window shows the picture from its path
    tx.commit();
  }
  // Shown outside the transaction: a message box waits for the user.
  for (const auto& [isError, text] : told) {
    const auto& show = isError ? messages.error : messages.status;
    if (show) show(text);
  }
}

}  // namespace store
