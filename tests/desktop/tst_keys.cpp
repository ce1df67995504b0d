// Alt+letters on a real desktop, typed through the X server as a user types them: a letter that
// no enabled button takes is typed into no box, in any window; a character typed with AltGr
// still types; a letter two enabled buttons share moves the focus between them, pressing neither.
#include "desktop/Flows.h"

#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorders.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

namespace zbtest::desktop {

// What a user does in one window, and what its box then reads.
struct KeyRow {
  std::optional<Action> open{};  // none: the frame itself
  std::function<QWidget*()> window{};
  QList<Action> keys{};
  std::function<QString()> read{};  // the box typed into
  QString reads{};
  QString layout{};  // the keyboard layout the keys are typed on; empty: the session's own
};

}  // namespace zbtest::desktop

Q_DECLARE_METATYPE(zbtest::desktop::KeyRow)

namespace zbtest::desktop {

class DesktopKeys : public FlowTest {
  Q_OBJECT

  // Opens the window as the user does and waits until it is the active one.
  bool openWindow(const KeyRow& row);
  bool layoutIs(const QString& layout);

 private slots:
  void altLetterTypesNothing_data();
  void altLetterTypesNothing();
  void sharedLetterMovesTheFocus();
};

namespace {

QWidget* paymentsWindow() { return frmPayments().window(); }
QString lineText(QLineEdit* box) { return box->text(); }

// "&Add", then the keys in one of the payment's boxes.
QList<Action> inPayment(QLineEdit* (*box)(), QList<Action> keys) {
  keys.prepend(clickOn([box] { return static_cast<QWidget*>(box()); }));
  keys.prepend(clickOn([] { return static_cast<QWidget*>(frmPayments().cmdAdd.get()); }));
  return keys;
}
QLineEdit* amount() { return frmPayments().Text4.get(); }
QLineEdit* description() { return frmPayments().Text15.get(); }

}  // namespace

bool DesktopKeys::openWindow(const KeyRow& row) {
  if (row.open && !perform(*row.open)) return false;
  QWidget* window = nullptr;
  if (!waitFor([&] { return (window = row.window()) && window->isVisible(); })) {
    expect(false, QStringLiteral("the window did not open"));
    return false;
  }
  const XWindow id = xWindow(window);
  const bool active = waitFor([&] { return id != 0 && x().activeWindow() == id; });
  expect(active, QStringLiteral("the window opened, but the active window is %1").arg(x().windowName(x().activeWindow())));
  return active;
}

bool DesktopKeys::layoutIs(const QString& layout) {
  QString why;
  const bool set = keyboardLayout(layout, why);
  expect(set, why);
  return set;
}

void DesktopKeys::altLetterTypesNothing_data() {
  QTest::addColumn<KeyRow>("row");
  const auto payments = clickOn([] { return frmTree().Command5.get(); });
  QTest::newRow("payments' amount") << KeyRow{
      .open = payments,
      .window = paymentsWindow,
      .keys = inPayment(amount, {typeText("12"), press("alt+p"), typeText("3")}),
      .read = [] { return lineText(amount()); },
      .reads = "123"};
  QTest::newRow("payments' description") << KeyRow{
      .open = payments,
      .window = paymentsWindow,
      .keys = inPayment(description, {typeText("Desc"), press("alt+p"), press("alt+x"), press("alt+q")}),
      .read = [] { return lineText(description()); },
      .reads = "Desc"};
  QTest::newRow("AltGr types, Alt does not") << KeyRow{
      .open = payments,
      .window = paymentsWindow,
      .keys = inPayment(description, {typeText("a"), press("ISO_Level3_Shift+q"), press("alt+q")}),
      .read = [] { return lineText(description()); },
      .reads = "a@",
      .layout = "de"};
  QTest::newRow("payment methods, \"&Add New\" disabled") << KeyRow{
      .open = fromMenu("Payments", "Payment Methods"),
      .window = [] { return frmPaymentMethod().window(); },
      .keys = {clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdAdd.get()); }),
               clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().Text1.get()); }),
               typeText("Visa"), press("alt+a")},
      .read = [] { return lineText(frmPaymentMethod().Text1.get()); },
      .reads = "Visa"};
  QTest::newRow("orders' invoice text") << KeyRow{
      .open = clickOn([] { return frmTree().Command3.get(); }),
      .window = [] { return frmWorkorders().window(); },
      .keys = {clickOn([] { return static_cast<QWidget*>(frmWorkorders().cmdEdit.get()); }),
               clickOn([] { return static_cast<QWidget*>(frmWorkorders().Text1.get()); }),
               press("ctrl+a"), typeText("Warranty"), press("alt+w"), press("alt+q")},
      .read = [] { return frmWorkorders().Text1->toPlainText(); },
      .reads = "Warranty"};
  QTest::newRow("the frame's customer search") << KeyRow{
      .window = [] { return MDIForm1().window(); },
      .keys = {clickOn([] { return static_cast<QWidget*>(MDIForm1().txtSearch.get()); }), typeText("Acme"),
               press("alt+q"), press("alt+z")},
      .read = [] { return lineText(MDIForm1().txtSearch.get()); },
      .reads = "Acme"};
}

void DesktopKeys::altLetterTypesNothing() {
  QFETCH(KeyRow, row);
  if (!openWindow(row)) QFAIL(qPrintable(failures_.join('\n')));
  if (!row.layout.isEmpty() && !layoutIs(row.layout)) QFAIL(qPrintable(failures_.join('\n')));
  for (const Action& a : row.keys)
    if (!perform(a)) break;
  const QString reads = row.read();
  if (!row.layout.isEmpty()) layoutIs(QStringLiteral("us"));  // the session's own again
  expect(reads == row.reads, QStringLiteral("the box reads \"%1\", not \"%2\"").arg(reads, row.reads));
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

// Payments' "&Apply" and "&Add Payment Method" while a payment is added: Alt+A goes to one, then
// to the other, and the payment is still being added; a letter nothing takes types nothing.
void DesktopKeys::sharedLetterMovesTheFocus() {
  auto& f = frmPayments();
  const KeyRow row{.open = clickOn([] { return frmTree().Command5.get(); }), .window = paymentsWindow};
  if (!openWindow(row)) QFAIL(qPrintable(failures_.join('\n')));
  for (const Action& a : inPayment(description, {typeText("Desc"), press("alt+q")}))
    if (!perform(a)) QFAIL(qPrintable(failures_.join('\n')));
  const int payments = f.LvwPaymentList->Count();
  QList<QWidget*> focused;
  for (int i = 0; i < 2; ++i) {
    perform(press(QStringLiteral("alt+a")));
    focused << QApplication::focusWidget();
  }
  const QList<QWidget*> shared{f.cmdSave.get(), f.Command1.get()};
  expect(focused.size() == 2 && focused[0] != focused[1] && shared.contains(focused[0]) && shared.contains(focused[1]),
         QStringLiteral("Alt+A twice gave the focus to %1, then %2").arg(describe(focused.value(0)), describe(focused.value(1))));
  expect(f.cmdSave->isEnabled() && f.cmdCancel->isEnabled(), QStringLiteral("the payment is no longer being added"));
  expect(f.LvwPaymentList->Count() == payments, QStringLiteral("a payment was applied"));
  expect(!frmPaymentMethod().isLoaded(), QStringLiteral("the payment methods window opened"));
  expect(description()->text() == QLatin1String("Desc"),
         QStringLiteral("the description reads \"%1\", not \"Desc\"").arg(description()->text()));
  QVERIFY2(failures_.isEmpty(), qPrintable(QLatin1Char('\n') + failures_.join('\n')));
}

}  // namespace zbtest::desktop

namespace zbtest::desktop { ZB_TEST_CLASS(DesktopKeys) }
#include "tst_keys.moc"
