#include "platform/DataCombo.h"

#include "platform/DataControl.h"
#include "platform/Parse.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace platform {
namespace {

bool sameBound(const QString& a, const QString& b) {
  if (a.compare(b, Qt::CaseInsensitive) == 0) return true;
  // A key read back from a list or a box as text ("3" or " 3") still names the row.
  const auto x = vb::parseNumber(a), y = vb::parseNumber(b);
  return x && y && *x == *y;
}

}  // namespace

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {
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

void DataCombo::fill() {
  const int picked = currentIndex();
  const QString text = currentText();
  const QString bound = picked >= 0 ? itemData(picked).toString() : QString();
  const bool hadRow = picked >= 0 && itemText(picked) == text;

  const QSignalBlocker block(this);
  clear();
  if (!source_) {
    setEditText(text);
    return;
  }
  const QString shown = listField_.isEmpty() ? source_->columns().value(0) : listField_;
  const QString key = boundColumn_.isEmpty() ? shown : boundColumn_;
  for (int r = 0; r < source_->RecordCount(); ++r)
    addItem(source_->value(r, shown).toDisplayText(), source_->value(r, key).toDisplayText());

  // The row shown before stays shown when it is still there; a typed text stays as typed.
  int again = -1;
  if (hadRow)
    for (int i = 0; i < count() && again < 0; ++i)
      if (itemData(i).toString() == bound) again = i;
  setCurrentIndex(again);
  if (again < 0) setEditText(text);
}

int DataCombo::rowOfText(const QString& text) const {
  if (text.isEmpty()) return -1;
  return findText(text, Qt::MatchFixedString);
}

QString DataCombo::BoundText() const {
  const int picked = currentIndex();
  const QString text = currentText();
  if (picked >= 0 && itemText(picked) == text) return itemData(picked).toString();
  const int r = rowOfText(text);
  return r >= 0 ? itemData(r).toString() : text;
}

void DataCombo::setBoundText(const QString& value) {
  const QSignalBlocker block(this);
  for (int i = 0; i < count(); ++i) {
    if (sameBound(itemData(i).toString(), value)) {
      setCurrentIndex(i);
      setEditText(itemText(i));
      return;
    }
  }
  setCurrentIndex(-1);
  setEditText(QString());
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

void DataCombo::keyPressEvent(QKeyEvent* event) {
  if (locked_ && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
    event->ignore();
    return;
  }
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
