/*
 * Builds one table that pairs each window's name with a function returning that window, for tests
 * that run the same check on every window. The vector is built on the first call of windows(), and
 * every later call gets the same vector, so an index taken from it, as the caption tests store in
 * their data rows, points at the same window for the whole run. Each entry holds a lambda rather
 * than the form, so a form's accessor runs only when a test calls form(); building the list
 * creates no window. The completeness test sorts this list and compares it with the accessors
 * found in the sources, so the order of entries here does not matter to it, but each name must be
 * spelled exactly as its accessor.
 */
#include "shell/AllWindows.h"

#include "inventory/frmCategories.h"
#include "inventory/frmMsg.h"
#include "inventory/frmPartErr.h"
#include "inventory/frmPartProg.h"
#include "inventory/frmParts.h"
#include "inventory/frmPrint.h"
#include "inventory/frmRecieveStock.h"
#include "inventory/frmStockMsg.h"
#include "inventory/frmViewStock.h"
#include "labels/window/frmBar.h"
#include "orders/frmAddLabor.h"
#include "orders/frmAddPart.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmProgress.h"
#include "orders/frmViewPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmCheck.h"
#include "payroll/frmEmpErr.h"
#include "payroll/frmEmpProg.h"
#include "payroll/frmEmployees.h"
#include "records/frmCoAddProg.h"
#include "records/frmCoMsg.h"
#include "records/frmCompanySetup.h"
#include "records/frmCusErr.h"
#include "records/frmCusMsg.h"
#include "records/frmCustProg.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/frmAbout.h"
#include "shell/frmBilling.h"
#include "shell/frmCheckUpdates.h"
#include "shell/frmClose.h"
#include "shell/frmDB.h"
#include "shell/frmDB2.h"
#include "shell/frmDB3.h"
#include "shell/frmHelp.h"
#include "shell/frmMaintain.h"
#include "shell/frmSplash.h"
#include "shell/frmSrchMsg.h"
#include "shell/frmTree.h"

namespace zbtest {

// The list is a function-local static, so its construction is thread-safe and runs once; the
// returned reference stays valid until the program ends.
const std::vector<Window>& windows() {
  // Each lambda states its return type as platform::Form& because a lambda without it would return
  // the form by value, copying and slicing it, and the std::function<platform::Form&()> in Window
  // would not accept that. Adding a window means one more line here plus its header above.
  static const std::vector<Window> list = {
      {"MDIForm1", []() -> platform::Form& { return MDIForm1(); }},
      {"frmAbout", []() -> platform::Form& { return frmAbout(); }},
      {"frmAddLabor", []() -> platform::Form& { return frmAddLabor(); }},
      {"frmAddPart", []() -> platform::Form& { return frmAddPart(); }},
      {"frmBar", []() -> platform::Form& { return frmBar(); }},
      {"frmBilling", []() -> platform::Form& { return frmBilling(); }},
      {"frmCategories", []() -> platform::Form& { return frmCategories(); }},
      {"frmCheck", []() -> platform::Form& { return frmCheck(); }},
      {"frmCheckUpdates", []() -> platform::Form& { return frmCheckUpdates(); }},
      {"frmClose", []() -> platform::Form& { return frmClose(); }},
      {"frmCoAddProg", []() -> platform::Form& { return frmCoAddProg(); }},
      {"frmCoMsg", []() -> platform::Form& { return frmCoMsg(); }},
      {"frmCompanySetup", []() -> platform::Form& { return frmCompanySetup(); }},
      {"frmCusErr", []() -> platform::Form& { return frmCusErr(); }},
      {"frmCusMsg", []() -> platform::Form& { return frmCusMsg(); }},
      {"frmCustProg", []() -> platform::Form& { return frmCustProg(); }},
      {"frmCustomers", []() -> platform::Form& { return frmCustomers(); }},
      {"frmDB", []() -> platform::Form& { return frmDB(); }},
      {"frmDB2", []() -> platform::Form& { return frmDB2(); }},
      {"frmDB3", []() -> platform::Form& { return frmDB3(); }},
      {"frmEmpErr", []() -> platform::Form& { return frmEmpErr(); }},
      {"frmEmpProg", []() -> platform::Form& { return frmEmpProg(); }},
      {"frmEmployees", []() -> platform::Form& { return frmEmployees(); }},
      {"frmHelp", []() -> platform::Form& { return frmHelp(); }},
      {"frmMaintain", []() -> platform::Form& { return frmMaintain(); }},
      {"frmMsg", []() -> platform::Form& { return frmMsg(); }},
      {"frmPartErr", []() -> platform::Form& { return frmPartErr(); }},
      {"frmPartProg", []() -> platform::Form& { return frmPartProg(); }},
      {"frmParts", []() -> platform::Form& { return frmParts(); }},
      {"frmPaymentMethod", []() -> platform::Form& { return frmPaymentMethod(); }},
      {"frmPayments", []() -> platform::Form& { return frmPayments(); }},
      {"frmPrint", []() -> platform::Form& { return frmPrint(); }},
      {"frmProgress", []() -> platform::Form& { return frmProgress(); }},
      {"frmRecieveStock", []() -> platform::Form& { return frmRecieveStock(); }},
      {"frmSplash", []() -> platform::Form& { return frmSplash(); }},
      {"frmSrchMsg", []() -> platform::Form& { return frmSrchMsg(); }},
      {"frmStockMsg", []() -> platform::Form& { return frmStockMsg(); }},
      {"frmTree", []() -> platform::Form& { return frmTree(); }},
      {"frmVendors", []() -> platform::Form& { return frmVendors(); }},
      {"frmViewPayments", []() -> platform::Form& { return frmViewPayments(); }},
      {"frmViewStock", []() -> platform::Form& { return frmViewStock(); }},
      {"frmWorkorderLabor", []() -> platform::Form& { return frmWorkorderLabor(); }},
      {"frmWorkorderParts", []() -> platform::Form& { return frmWorkorderParts(); }},
      {"frmWorkorders", []() -> platform::Form& { return frmWorkorders(); }},
  };
  // Later calls skip the initializer and return the vector built by the first call.
  return list;
}

}  // namespace zbtest
