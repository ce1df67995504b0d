#include "platform/DatePicker.h"

#include "platform/Clock.h"
#include "platform/VbError.h"

#include <QCalendarWidget>
#include <QChildEvent>
#include <QEvent>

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

// The drop-down calendar is made when it is first needed, not with every picker: a window of
// several pickers opens without building their calendars. Its pop-up is a child of the picker.
void DatePicker::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QDateEdit::childEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
  // A picker that holds no date opens its calendar on this month, not on the stand-in day.
  if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
      isNull()) {
    const QDate today = platform::Date();
    calendarWidget()->setCurrentPage(today.year(), today.month());
  }
  return QDateEdit::eventFilter(watched, event);
}

// Not the date edit's own, which walks the parts of the date first.
bool DatePicker::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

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
