#pragma once
// The date picker: a date shown "M/d/yyyy" with a drop-down calendar. It can hold no date
// (Null): the box is then empty and Value reads Null until the user picks or types a date.
// The picker is one Tab stop: Tab moves on to the next control, the arrow keys move between the
// month, the day and the year.
#include "platform/Value.h"

#include <QDate>
#include <QDateEdit>

namespace platform {

class DatePicker : public QDateEdit {
  Q_OBJECT
 public:
  explicit DatePicker(QWidget* parent = nullptr);

  // The date without a time, or Null.
  vb::Value Value() const;
  // A date (its time is dropped) or Null; any other value raises 13 "Type mismatch".
  void setValue(const vb::Value& value);
  bool isNull() const;

 protected:
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The earliest date the picker shows; holding it means "no date".
  static QDate noDate();
};

}  // namespace platform
