#include "platform/DatePicker.h"

#include "platform/VbError.h"

#include <QLocale>

namespace platform {

namespace {
const QString kShown = QStringLiteral("M/d/yyyy");
}

QDate DatePicker::noDate() { return QDate(1600, 12, 31); }

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
  setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  setDisplayFormat(kShown);
  setCalendarPopup(true);
  // One day before the first date the picker offers stands for no date: shown as nothing.
  setMinimumDate(noDate());
  setSpecialValueText(QStringLiteral(" "));
  setDate(noDate());
}

bool DatePicker::isNull() const { return date() == noDate(); }

vb::Value DatePicker::Value() const {
  if (isNull()) return vb::Value::Null();
  return vb::Value(date());
}

void DatePicker::setValue(const vb::Value& value) {
  if (value.isNull()) {
    setDate(noDate());
    return;
  }
  if (value.type() != vb::VType::Date) vb::raise(vb::err::TypeMismatch, QStringLiteral("Type mismatch"));
  const QDate d = value.toDate().date();
  setDate(d > noDate() ? d : noDate().addDays(1));
}

}  // namespace platform
