/*
 * Keeps column names, a row-reading provider and the last rows read behind a shared pointer;
 * Refresh swaps in a new read and signals, and lookups answer from the held rows.
 */
#include "platform/DataControl.h"

#include "platform/VbError.h"

namespace platform {

DataControl::DataControl(QObject* parent) : QObject(parent) {}

void DataControl::setProvider(const QStringList& columns, Provider provider) {
  // Moves each by-value read into a fresh shared vector, so one Refresh path serves both provider
  // kinds.
  setProvider(columns, SharedProvider([read = std::move(provider)] { return std::make_shared<const Rows>(read()); }));
}

void DataControl::setProvider(const QStringList& columns, SharedProvider provider) {
  columns_ = columns;
  provider_ = std::move(provider);
}

void DataControl::Refresh() {
  if (!provider_)
    vb::raise(vb::err::ObjectClosed, QStringLiteral("Operation is not allowed when the object is closed."));
  std::shared_ptr<const Rows> fresh = provider_();  // may raise; then nothing changes
  // A null result stands for no rows, so rows_ stays non-null.
  rows_ = fresh ? std::move(fresh) : std::make_shared<const Rows>();
  emit refreshed();
}

int DataControl::columnIndex(const QString& name) const {
  for (int i = 0; i < columns_.size(); ++i)
    if (columns_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

vb::Value DataControl::value(int row, const QString& column) const {
  const int c = columnIndex(column);
  if (row < 0 || row >= RecordCount() || c < 0) return {};
  const Row& r = (*rows_)[static_cast<std::size_t>(row)];
  // A row shorter than the column list gives Empty for its missing cells.
  return c < static_cast<int>(r.size()) ? r[static_cast<std::size_t>(c)] : vb::Value();
}

}  // namespace platform
