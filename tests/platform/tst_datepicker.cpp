// The date picker: its shown form and its Null date.
#include "platform/DatePicker.h"
#include "support/Errors.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QCalendarWidget>
#include <QTest>

using platform::DatePicker;

// Each test builds its own DatePicker, so no state carries over from one case to the next.
class TestDatePicker : public QObject {
  Q_OBJECT

 private slots:
  // Each row pairs a date with the text it must show: month and day take no leading zero, so 4
  // July 2024 shows as 7/4/2024.
  void showsMonthDayYear_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one digit") << QDate(2024, 7, 4) << "7/4/2024";
    QTest::newRow("two digits") << QDate(2023, 12, 31) << "12/31/2023";
  }
  void showsMonthDayYear() {
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    DatePicker p;
    // A 15:05 time rides along on purpose, so the check below proves Value keeps only the day, at
    // midnight UTC.
    p.setValue(vb::Value(QDateTime(date, QTime(15, 5), Qt::UTC)));
    QCOMPARE(p.text(), shown);
    QCOMPARE(p.Value().type(), vb::VType::Date);
    QCOMPARE(p.Value().toDate(), QDateTime(date, QTime(0, 0), Qt::UTC));  // the time is dropped
  }

  void nullShowsNothingUntilADateIsPicked() {
    DatePicker p;
    QVERIFY(p.Value().isNull());
    // A real date is set first, so setting Null must clear a shown date rather than leave an
    // untouched picker blank.
    p.setValue(vb::Value(QDate(2024, 7, 4)));
    p.setValue(vb::Value::Null());
    QVERIFY(p.isNull());
    QVERIFY(p.Value().isNull());
    // Only blanks may remain in the shown text of a Null picker.
    QCOMPARE(p.text().trimmed(), QString());
    // The user picks a day in the drop-down calendar.
    QCalendarWidget* calendar = p.calendarWidget();
    QVERIFY(calendar);
    // Emitting clicked stands for the user's pick; the picker must leave Null and show that day.
    emit calendar->clicked(QDate(2024, 7, 4));
    QCOMPARE(p.Value().toDate().date(), QDate(2024, 7, 4));
    QCOMPARE(p.text(), QStringLiteral("7/4/2024"));
  }

  void refusesWhatIsNoDate() {
    DatePicker p;
    p.setValue(vb::Value(QDate(2024, 7, 4)));
    // "soon" reads as no date, so the setter raises TypeMismatch and the earlier date stays shown.
    QCOMPARE(zbtest::errorNumber([&] { p.setValue(vb::Value(QStringLiteral("soon"))); }), vb::err::TypeMismatch);
    QCOMPARE(p.text(), QStringLiteral("7/4/2024"));
  }
};

// The calendar of a picker without a date opens on the clock's month.
class TestDatePickerCalendar : public zbtest::ProgramTest {
  Q_OBJECT

 private slots:
  void emptyPickerOpensOnThisMonth() {
    fake().setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    DatePicker p;
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(p.width() - 4, p.height() / 2));  // the drop-down arrow
    QVERIFY(p.calendarWidget()->isVisible());
    QCOMPARE(p.calendarWidget()->yearShown(), 2026);
    QCOMPARE(p.calendarWidget()->monthShown(), 12);
    // Opening the calendar on the clock's month gives the picker no date; it stays Null.
    QVERIFY(p.Value().isNull());
  }
};

ZB_TEST_CLASS(TestDatePicker)
ZB_TEST_CLASS(TestDatePickerCalendar)
#include "tst_datepicker.moc"
