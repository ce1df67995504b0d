// The program's windows on a real desktop (Xvfb and openbox), driven as a user drives them: each
// window opened from the frame, a box it shows answered by a key, the keyboard back where it was,
// a click in the tree, and the window manager's view of the window (stacking, allowed actions).
#include "desktop/Flows.h"

#include "inventory/frmParts.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "records/frmCustomers.h"
#include "shell/frmTree.h"

#include <QTest>

namespace zbtest::desktop {

class DesktopWindows : public FlowTest {
  Q_OBJECT

 private slots:
  void windowOverFrame_data();
  void windowOverFrame();
  // After a timed box the window that showed it has the keyboard again.
  void timedBoxGivesWindowBack_data();
  void timedBoxGivesWindowBack();
};

namespace {

// The question and its refusal, in the parts and labour windows' words.
const QString kNotDeleted = QStringLiteral("No Record Deleted");

Flow orders() {
  const auto po = [] { return frmWorkorders().txtFields[4]; };
  return {.open = clickOn([] { return frmTree().Command3.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorders(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn(po)},
                     .trigger = press("alt+d"),
                     .prompts = {"If you have assigned products to this order and are voiding it you will need to "
                                 "remove each item for this order to replenish the stock before deleting this order, "
                                 "Are you sure you want to Remove ? This Order"},
                     .answers = {"n"}},
                    {.name = "blank PONumber",
                     .before = {press("alt+e"), clickOn(po), press("ctrl+a"), press("BackSpace")},
                     .trigger = press("alt+u"),
                     .prompts = {"PONumber must not be blank."},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow partsLines() {
  const auto list = [] { return static_cast<QWidget*>(frmWorkorderParts().LvwParts.get()); };
  const auto quantity = [] { return static_cast<QWidget*>(frmWorkorderParts().Text11.get()); };
  return {.open = clickOn([] { return frmTree().Command6.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorderParts(); },
          .boxes = {{.name = "Remove question",
                     .before = {clickRow(list)},
                     .trigger = press("alt+r"),
                     .prompts = {"Are you sure you want to Remove ? Valve", kNotDeleted},
                     .answers = {"n", "Return"}},
                    {.name = "empty quantity",
                     .before = {press("alt+e"), clickOn(quantity), press("ctrl+a"), press("BackSpace")},
                     .trigger = press("alt+u"),
                     .prompts = {"Incorrect Value, Or There is not enough stock for your entered quantity"},
                     .answers = {"Return"}}},
          .fixed = false};
}

Flow labour() {
  const auto hours = [] { return static_cast<QWidget*>(frmWorkorderLabor().BillableHours.get()); };
  const auto list = [] { return static_cast<QWidget*>(frmWorkorderLabor().LvwLabor.get()); };
  return {.open = clickOn([] { return frmTree().Command7.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorderLabor(); },
          .boxes = {{.name = "no employee",
                     .before = {clickOn(hours)},
                     .trigger = press("alt+a"),
                     .prompts = {"You must choose an employee"},
                     .answers = {"Return"}},
                    {.name = "Remove question",
                     .before = {clickRow(list), clickOn(hours)},
                     .trigger = press("alt+r"),
                     .prompts = {"Are you sure you want to Remove Ann Archer from labor ?", kNotDeleted},
                     .answers = {"n", "Return"}}},
          .fixed = false};
}

Flow payments() {
  const auto amount = [] { return static_cast<QWidget*>(frmPayments().Text4.get()); };
  return {.open = clickOn([] { return frmTree().Command5.get(); }),
          .form = [] () -> platform::Form& { return frmPayments(); },
          .boxes = {{.name = "Delete question",
                     .before = {},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure you want to Remove ? This Payment"},
                     .answers = {"n"}},
                    {.name = "no method",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPayments().cmdAdd.get()); }),
                                clickOn(amount), typeText("12")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPayments().cmdSave.get()); }),
                     .prompts = {"You must enter the type of payment and the amount"},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow paymentMethods() {
  const auto name = [] { return static_cast<QWidget*>(frmPaymentMethod().Text1.get()); };
  return {.open = fromMenu("Payments", "Payment Methods"),
          .form = [] () -> platform::Form& { return frmPaymentMethod(); },
          .boxes = {{.name = "duplicate name",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdAdd.get()); }),
                                clickOn(name), typeText("Cash")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdUpdate.get()); }),
                     .prompts = {"This payment method already exists"},
                     .answers = {"Return"}},
                    {.name = "Remove question",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdCancel.get()); }),
                                clickOn(name)},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmPaymentMethod().cmdDelete.get()); }),
                     .prompts = {"Are you sure you want to Remove ? Cash"},
                     .answers = {"n"},
                     // whatever the answer, the tree gets the focus
                     .focusAfter = [] { return static_cast<QWidget*>(frmTree().TvwCustomer.get()); }}},
          .fixed = true};
}

Flow customers() {
  return {.open = clickOn([] { return frmTree().Command1.get(); }),
          .form = [] () -> platform::Form& { return frmCustomers(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().txtFind.get()); })},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure that you want to delete Customer > Acme Repairs ?"},
                     .answers = {"n"}},
                    {.name = "blank company",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdAdd.get()); })},
                     .trigger = press("alt+s"),
                     .prompts = {"Company Name must not be blank."},
                     .answers = {"Return"}}},
          .fixed = true};
}

Flow products() {
  const auto partName = [] { return static_cast<QWidget*>(frmParts().Text2.get()); };
  return {.open = clickOn([] { return frmTree().Command4.get(); }),
          .form = [] () -> platform::Form& { return frmParts(); },
          .boxes = {{.name = "Delete question",
                     .before = {clickOn(partName)},
                     .trigger = press("alt+d"),
                     .prompts = {"Are you sure that you want to delete Product Valve?"},
                     .answers = {"n"}},
                    {.name = "blank part name",
                     .before = {press("alt+e"), clickOn(partName), press("ctrl+a"), press("BackSpace")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmParts().cmdSave.get()); }),
                     .prompts = {"Part Name must not be blank."},
                     .answers = {"Return"},
                     .focusAfter = partName}},
          .fixed = true};
}

Flow employees() {
  const auto name = [] { return static_cast<QWidget*>(frmEmployees().Text2.get()); };
  return {.open = clickOn([] { return frmTree().Command2.get(); }),
          .form = [] () -> platform::Form& { return frmEmployees(); },
          .boxes = {{.name = "nothing picked to edit",
                     .before = {clickOn(name)},
                     .trigger = press("alt+e"),
                     .prompts = {"Select an employee from the dropdown box to edit"},
                     .answers = {"Return"}},
                    {.name = "nothing to delete",
                     .before = {clickOn(name)},
                     .trigger = press("alt+d"),
                     .prompts = {"No employee selected to delete"},
                     .answers = {"Return"}}},
          .fixed = true};
}

// The customers window's Save counts its "Please Wait..Updating Records...." box.
Flow customerSaved() {
  return {.open = clickOn([] { return frmTree().Command1.get(); }),
          .form = [] () -> platform::Form& { return frmCustomers(); },
          .boxes = {{.name = "Save",
                     .before = {clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdAdd.get()); }),
                                typeText("zed")},
                     .trigger = clickOn([] { return static_cast<QWidget*>(frmCustomers().cmdSave.get()); }),
                     .focusInWindow = true,
                     .afterwards = [] {
                       return frmCustomers().lvwCustomer->Count() == 2 ? QString()
                                                                       : QStringLiteral("the customer was not saved");
                     }}},
          .fixed = true};
}

// The orders window's Delete, answered Yes, shows the current order again.
Flow orderDeleted() {
  return {.open = clickOn([] { return frmTree().Command3.get(); }),
          .form = [] () -> platform::Form& { return frmWorkorders(); },
          .boxes = {{.name = "Delete",
                     .before = {clickOn([] { return frmWorkorders().txtFields[4]; })},
                     .trigger = press("alt+d"),
                     .prompts = {"If you have assigned products to this order and are voiding it you will need to "
                                 "remove each item for this order to replenish the stock before deleting this order, "
                                 "Are you sure you want to Remove ? This Order"},
                     .answers = {"y"},
                     .focusInWindow = true,
                     .afterwards = [] {
                       const QString caption = frmWorkorders().window()->windowTitle();
                       return caption.endsWith(QStringLiteral(" 1"))
                                  ? QStringLiteral("the caption still names the deleted order: \"%1\"").arg(caption)
                                  : QString();
                     }}},
          .fixed = true};
}

}  // namespace

void DesktopWindows::timedBoxGivesWindowBack_data() {
  QTest::addColumn<Flow>("flow");
  QTest::newRow("customers Save") << customerSaved();
  QTest::newRow("orders Delete") << orderDeleted();
}

void DesktopWindows::timedBoxGivesWindowBack() {
  QFETCH(Flow, flow);
  runFlow(flow);
}

void DesktopWindows::windowOverFrame_data() {
  QTest::addColumn<Flow>("flow");
  QTest::newRow("orders") << orders();
  QTest::newRow("parts lines") << partsLines();
  QTest::newRow("labour") << labour();
  QTest::newRow("payments") << payments();
  QTest::newRow("payment methods") << paymentMethods();
  QTest::newRow("customers") << customers();
  QTest::newRow("products") << products();
  QTest::newRow("employees") << employees();
}

void DesktopWindows::windowOverFrame() {
  QFETCH(Flow, flow);
  runFlow(flow);
}

}  // namespace zbtest::desktop

namespace zbtest::desktop { ZB_TEST_CLASS(DesktopWindows) }
#include "tst_windows.moc"
