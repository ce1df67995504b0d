#include "platform/DataCombo.h"

#include "platform/DataControl.h"
#include "platform/Parse.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <memory>
#include <vector>

namespace platform {
namespace {

bool sameBound(const QString& a, const QString& b) {
  if (a.compare(b, Qt::CaseInsensitive) == 0) return true;
  // A key read back from a list or a box as text ("3" or " 3") still names the row.
  const auto x = vb::parseNumber(a), y = vb::parseNumber(b);
  return x && y && *x == *y;
}

}  // namespace

// The rows a data-bound combo lists: the shown and the bound column of its data control's rows,
// held as the data control read them (no copy) and made texts only when a view asks. A whole
// number is compared as a number, which is what its text would give.
class PickerRows : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_->size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount({})) return {};
    const auto r = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return cell(r, shownAt_).toDisplayText();
    if (role == Qt::UserRole) return cell(r, boundAt_).toDisplayText();
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  // The rows' columns at those places (a missing one lists as Empty).
  void refill(std::shared_ptr<const DataControl::Rows> rows, int shownAt, int boundAt) {
    beginResetModel();
    rows_ = rows ? std::move(rows) : std::make_shared<const DataControl::Rows>();
    shownAt_ = shownAt;
    boundAt_ = boundAt;
    endResetModel();
  }

  // The first row whose bound text is `text` exactly, or -1.
  int rowOfBoundText(const QString& text) const {
    bool whole = false;
    const qint64 n = text.toLongLong(&whole);
    whole = whole && QString::number(n) == text;
    return firstRow([&](const vb::Value& v) {
      if (v.type() == vb::VType::Long) return whole && v.toLong() == n;
      return v.toDisplayText() == text;
    });
  }
  // The first row whose bound text names the same key as `value` (sameBound), or -1.
  int rowOfBound(const QString& value) const {
    const auto number = vb::parseNumber(value);
    return firstRow([&](const vb::Value& v) {
      if (v.type() == vb::VType::Long) return number && *number == static_cast<double>(v.toLong());
      return sameBound(v.toDisplayText(), value);
    });
  }

 private:
  const vb::Value& cell(std::size_t row, int at) const {
    static const vb::Value empty;
    const DataControl::Row& cells = (*rows_)[row];
    return at >= 0 && at < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(at)] : empty;
  }
  template <class Match>
  int firstRow(Match&& match) const {
    for (std::size_t r = 0; r < rows_->size(); ++r)
      if (match(cell(r, boundAt_))) return static_cast<int>(r);
    return -1;
  }

  std::shared_ptr<const DataControl::Rows> rows_ = std::make_shared<const DataControl::Rows>();
  int shownAt_ = -1, boundAt_ = -1;
};

// The combo keeps Qt's own list for added texts until it is given a data control.
DataCombo::DataCombo(QWidget* parent) : QComboBox(parent), rows_(new PickerRows(this)) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  if (QCompleter* c = completer()) c->setCaseSensitivity(Qt::CaseInsensitive);
  connect(this, &QComboBox::activated, this, [this](int) { emit Change(); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { emit Change(); });
}

void DataCombo::setRowSource(DataControl* source) {
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = source;
  if (source_) connect(source_, &DataControl::refreshed, this, &DataCombo::fill);
  fill();
}

void DataCombo::setListField(const QString& column) {
  listField_ = column;
  fill();
}

void DataCombo::setBoundColumn(const QString& column) {
  boundColumn_ = column;
  fill();
}

bool DataCombo::listsRows() const { return model() == rows_; }

void DataCombo::fill() {
  if (!listsRows() && !source_) return;  // a plain list keeps the texts added to it
  const int picked = currentIndex();
  const QString text = currentText();
  const QString bound = picked >= 0 ? itemData(picked).toString() : QString();
  const bool hadRow = picked >= 0 && itemText(picked) == text;

  const QSignalBlocker block(this);
  if (!listsRows()) setModel(rows_);
  if (!source_) {
    rows_->refill({}, -1, -1);
    setEditText(text);
    return;
  }
  const QString shown = listField_.isEmpty() ? source_->columns().value(0) : listField_;
  rows_->refill(source_->sharedRows(), source_->columnIndex(shown),
                source_->columnIndex(boundColumn_.isEmpty() ? shown : boundColumn_));

  // The row shown before stays shown when it is still there; a typed text stays as typed.
  const int again = hadRow ? rows_->rowOfBoundText(bound) : -1;
  setCurrentIndex(again);
  if (again < 0) setEditText(text);
}

int DataCombo::rowOfText(const QString& text) const {
  if (text.isEmpty()) return -1;
  return findText(text, Qt::MatchFixedString);
}

QString DataCombo::boundOf(int row) const { return listsRows() ? itemData(row).toString() : itemText(row); }

QString DataCombo::BoundText() const {
  const int picked = currentIndex();
  const QString text = currentText();
  if (picked >= 0 && itemText(picked) == text) return boundOf(picked);
  const int r = rowOfText(text);
  return r >= 0 ? boundOf(r) : text;
}

void DataCombo::setBoundText(const QString& value) {
  const QSignalBlocker block(this);
  const int row = listsRows() ? rows_->rowOfBound(value) : rowOfText(value);
  setCurrentIndex(row);
  setEditText(row >= 0 ? itemText(row) : QString());
}

void DataCombo::setText(const QString& text) {
  const QSignalBlocker block(this);
  const int r = rowOfText(text);
  setCurrentIndex(r);
  setEditText(text);
}

void DataCombo::Refresh() {
  if (source_) source_->Refresh();  // refills through its refreshed signal
  else fill();
}

void DataCombo::setLocked(bool locked) {
  locked_ = locked;
  lineEdit()->setReadOnly(locked_ || !typing_);
}

void DataCombo::setTakesTypedText(bool typing) {
  typing_ = typing;
  lineEdit()->setReadOnly(locked_ || !typing_);
}

void DataCombo::showPopup() {
  if (!locked_) QComboBox::showPopup();
}

bool DataCombo::pickByTyping(const QKeyEvent& event) {
  const QString text = event.text();
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  if (typedUntil_.hasExpired()) typed_.clear();
  typedUntil_.setRemainingTime(QApplication::keyboardInputInterval());
  typed_ += text;
  const int row = findText(typed_, Qt::MatchStartsWith);
  if (row >= 0 && row != currentIndex()) {
    setCurrentIndex(row);
    emit activated(row);
    emit textActivated(itemText(row));
  }
  return true;  // a letter no row begins with picks nothing
}

void DataCombo::keyPressEvent(QKeyEvent* event) {
  if (locked_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
    event->ignore();
    return;
  }
  if (!typing_ && pickByTyping(*event)) return;
  QComboBox::keyPressEvent(event);
}

void DataCombo::wheelEvent(QWheelEvent* event) {
  if (locked_) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace platform
