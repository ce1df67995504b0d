#pragma once
// The products window's reads and writes of Parts. Every id is bound; values go through the
// column conversions of store/Table.h.
#include "store/Table.h"

#include <functional>
#include <optional>

namespace store::parts {

// A row of the list, each column as Database::query reads it.
struct ListedPart {
  vb::Value category, id, stock, name, description, price, code;
};
// The list read forward, row by row: every part once, in key order. The shipped StockTotal
// gives one row per part and its own column is never shown, so the list does not join it. The
// callback may take the row's values; it must not use the database.
void forEachListed(const Database& db, const std::function<void(ListedPart&)>& row);
// The list's SQL text, for a reader that steps it itself (the benchmark's baseline).
const QString& listQuery();

// UnitPrice and UnitsStock of the part (no row when there is none).
Result priceAndStock(const Database& db, const vb::Value& id);
// The stored picture path: Null when the part has none, Empty when there is no such part.
vb::Value fileName(const Database& db, const vb::Value& id);
// The stored count (Null when it has none, Empty when there is no such part).
vb::Value stock(const Database& db, const vb::Value& id);

// A new part under the next key (store::insertWithNextKey); gives the key.
qint64 insert(const Database& db, const FieldValues& fields);

enum class Update { Done, NoSuchPart, StockChanged };
// Writes the fields of the part (the picture path too: "FileName"). With `stockWas`, the fields hold UnitsStock and are written
// only while the stored count still is that value (Null for none): else StockChanged and
// nothing is written.
Update update(const Database& db, qint64 id, const FieldValues& fields,
              const std::optional<vb::Value>& stockWas = std::nullopt);
// Deletes the part; its order lines and receipts stay. NoSuchRow when no row has that key.
Write remove(const Database& db, const vb::Value& id);

}  // namespace store::parts
