#pragma once
// A small data control: the rows its provider gives (a read of the data layer); Refresh runs it
// again. Data-bound
// combos read their rows from here.
#include "platform/Value.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class DataControl : public QObject {
  Q_OBJECT
 public:
  using Row = std::vector<vb::Value>;
  using Rows = std::vector<Row>;
  using Provider = std::function<Rows()>;

  explicit DataControl(QObject* parent = nullptr);

  // The columns of the rows the provider gives, in their order.
  void setProvider(const QStringList& columns, Provider provider);
  // The same for a provider that gives rows it holds itself (kept between a window's loads):
  // a Refresh lists them without a copy.
  using SharedProvider = std::function<std::shared_ptr<const Rows>()>;
  void setProvider(const QStringList& columns, SharedProvider provider);
  const QStringList& columns() const { return columns_; }

  // Runs the provider again. A failure is raised to the caller; the rows stay as they were.
  // Without a provider: 3704 "Operation is not allowed when the object is closed."
  void Refresh();

  const Rows& rows() const { return *rows_; }
  // The same rows, held by whoever keeps the pointer after a Refresh replaces them: a picker
  // lists them without a copy of its own.
  std::shared_ptr<const Rows> sharedRows() const { return rows_; }
  int RecordCount() const { return static_cast<int>(rows_->size()); }
  // The column's position (names compare without regard to case), or -1.
  int columnIndex(const QString& name) const;
  // The value of a row's column; a missing row or column gives Empty.
  vb::Value value(int row, const QString& column) const;

 signals:
  // After each successful Refresh.
  void refreshed();

 private:
  QStringList columns_;
  SharedProvider provider_;
  std::shared_ptr<const Rows> rows_ = std::make_shared<const Rows>();
};

}  // namespace platform
