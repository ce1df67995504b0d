/*
 * Keeps each payment list view in step with the payments file. Every PaymentList registers itself
 * in a shared list. writePayments notes the ids written and moves forward the change mark of each
 * list that was current before the write. show() then either re-reads only those ids through
 * follow and refresh, or fills again from scratch. rows_ is kept in id order so refresh can
 * binary-search it, and total_ changes row by row through count().
 */
#include "orders/PaymentList.h"

#include "platform/MsgBox.h"
#include "shell/modMain.h"

#include <algorithm>

namespace orders {

namespace {
// Every list of payments there is, for the writes to reach.
std::vector<PaymentList*>& lists() {
  // The constructor adds and the destructor removes, so writePayments only reaches live lists.
  static std::vector<PaymentList*> all;
  return all;
}
}  // namespace

// PaymentID is appended after the sources, so its index is columns.size(). With six columns, idAt_
// is 6. amountAt_ is PaymentAmount's index among the sources.
PaymentList::PaymentList(platform::ListColumns columns)
    : columns_(columns),
      fields_(platform::sources(columns) << QStringLiteral("PaymentID")),
      amountAt_(static_cast<std::size_t>(platform::columnOf(columns, "PaymentAmount"))),
      idAt_(columns.size()) {
  lists().push_back(this);
}

PaymentList::~PaymentList() { std::erase(lists(), this); }

std::optional<vb::Currency> PaymentList::show(platform::ListView& list) {
  // The rows are kept only for the same list view (the QPointer goes null if it is destroyed) and
  // while the file still matches the mark.
  bool kept = list_ == &list && mark_.currentOnFile(modMain::MainDB());
  try {
    kept = kept && follow(list);
  } catch (const vb::Error&) {
    mark_ = store::ChangeMark();  // rows half changed: the next showing fills
    throw;
  }
  // An unchanged file leaves kept true with nothing written to follow.
  if (!kept) fill(list);
  // As a fresh fill leaves it: its first row added selected, its top shown.
  const auto first = std::find_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.item; });
  list.setSelectedItem(first == rows_.end() ? nullptr : first->item);
  list.scrollToTop();
  // The database is reopened after the read; a failure only warns and the rows stay listed.
  if (!modMain::OpenDB()) platform::MsgBox(QStringLiteral("Could not connect database"), platform::vbOKOnly);
  return total_.total();
}

void PaymentList::count(const Row& row, bool in) {
  // A Null amount is never counted, in either direction.
  if (!row.amount) return;
  if (in) total_.addInCents(*row.amount);
  else total_.subtractInCents(*row.amount);
}

void PaymentList::fill(platform::ListView& list) {
  list_ = &list;
  // The mark, the written ids, the rows and the total are all reset before the read.
  mark_ = store::ChangeMark();
  written_.clear();
  rows_.clear();
  total_ = vb::MoneySum();
  const store::Database& db = modMain::MainDB();
  const platform::ListUpdate updating(list);
  list.Clear();
  mark_.markRead(db, [&] {
    store::payments::forEachListed(db, fields_, [&](const store::ForwardRow& r) {
      Row row{r.value(idAt_).toLong(), platform::addRow(list, columns_, [&r](std::size_t i) { return r.value(i); }),
              std::nullopt};
      if (const vb::Value amount = r.value(amountAt_); !amount.isNull()) row.amount = amount.toCurrency();
      count(row, true);
      rows_.push_back(row);
    });
  });
}

bool PaymentList::follow(platform::ListView& list) {
  std::vector<qint64> ids;
  // The swap empties written_, so the same ids are not read again at the next showing.
  ids.swap(written_);
  std::sort(ids.begin(), ids.end());
  // Repeated writes of one payment are read once: {7,3,7} becomes {3,7}.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  for (const qint64 id : ids)
    if (!refresh(list, id)) return false;
  return true;
}

bool PaymentList::refresh(platform::ListView& list, qint64 id) {
  // lower_bound relies on rows_ staying in ascending id order.
  auto at = std::lower_bound(rows_.begin(), rows_.end(), id, [](const Row& r, qint64 key) { return r.id < key; });
  // A row left with a null item counts as absent, and the branch below reuses its slot.
  const bool had = at != rows_.end() && at->id == id && at->item;
  bool listed = false;
  bool placed = true;
  store::payments::forEachListedOf(modMain::MainDB(), id, fields_, [&](const store::ForwardRow& r) {
    listed = true;
    const auto valueAt = [&r](std::size_t i) { return r.value(i); };
    std::optional<vb::Currency> amount;
    if (const vb::Value a = r.value(amountAt_); !a.isNull()) amount = a.toCurrency();
    if (!had) {
      // A payment new to the list is added to the view and inserted into rows_ at its sorted
      // place.
      const Row row{id, platform::addRow(list, columns_, valueAt), amount};
      if (at != rows_.end() && at->id == id) *at = row;
      else at = rows_.insert(at, row);
      count(row, true);
      return;
    }
    // A sorted list's row moves only when its sorted text changes, to the end of the rows that
    // sort as it does; a fill would place it among them by key.
    const int key = list.Sorted() ? list.SortKey() : -1;
    const bool moves =
        key >= 0 && static_cast<std::size_t>(key) < columns_.size() &&
        columns_[static_cast<std::size_t>(key)].format.text(valueAt(static_cast<std::size_t>(key))) !=
            at->item->text(key);
    // kept is the column setCells leaves alone. An unchanged sort column is not rewritten; a
    // moving row has every cell written.
    const int kept = moves ? -1 : key;
    if (kept != 0) at->item->setText(columns_[0].format.cellValue(valueAt(0)));
    platform::setCells(*at->item, columns_, valueAt, kept);
    count(*at, false);
    at->amount = amount;
    // The old amount is taken out of the total before the new one goes in.
    count(*at, true);
    if (!moves) return;
    const QString shown = at->item->text(key);
    const int index = at->item->Index();
    // After a move, a neighbour with the same sorted text (case ignored) means the order among
    // equal rows may differ from a fill's, so false forces a fill.
    for (const int next : {index - 1, index + 1})
      if (next >= 1 && next <= list.Count() &&
          list.Item(next)->text(key).compare(shown, Qt::CaseInsensitive) == 0)
        placed = false;
  });
  // A payment no longer listed leaves the view, but its row stays in rows_ with a null item so the
  // id order holds.
  if (had && !listed) {
    count(*at, false);
    list.Remove(at->item->Index());
    at->item = nullptr;
  }
  return placed;
}

store::payments::Outcome PaymentList::writePayments(const std::function<store::payments::Outcome()>& write,
                                                    const std::vector<vb::Value>& ids) {
  const store::Database& db = modMain::MainDB();
  store::ChangeMark before;
  vb::ResumeNext([&] { before = store::ChangeMark::of(db); });
  const store::payments::Outcome outcome = write();
  if (outcome != store::payments::Outcome::Done) return outcome;
  vb::ResumeNext([&] {
    const store::ChangeMark after = store::ChangeMark::of(db);
    std::vector<qint64> written;
    // With no ids given, the write is taken to be the insert just made.
    if (ids.empty()) written.push_back(db.lastInsertRowId());
    for (const vb::Value& id : ids)
      if (!id.isNull()) written.push_back(id.toLong());
    for (PaymentList* list : lists()) {
      // Only lists whose mark matched the file before the write move forward. The others keep
      // their old mark and fill at their next showing.
      if (!list->mark_.sameFileAs(before)) continue;
      list->mark_ = after;
      list->written_.insert(list->written_.end(), written.begin(), written.end());
    }
  });
  return outcome;
}

}  // namespace orders
