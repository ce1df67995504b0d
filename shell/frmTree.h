#pragma once
// The navigation form: the tree of customers and their orders, the current order's row and the
// current-order panel. A click on an order makes it the program's current order; the other
// windows reach it through the current-order members below (never a panel label by name) and
// call refreshCurrentOrder after each change.
#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Currency.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/TreeView.h"
#include "store/ChangeMark.h"
#include "store/HeldRead.h"
#include "store/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <optional>
#include <vector>

namespace forms {

class frmTree : public platform::Form {
  Q_OBJECT
 public:
  frmTree();

  platform::Ctl<platform::TreeView> TvwCustomer{this};
  platform::Ctl<platform::ListView> LvwOrders{this};
  platform::Ctl<QLabel> lblName{this};
  platform::Ctl<QLabel> Label1{this};   // thin label, never filled
  platform::Ctl<QLabel> Label2{this};   // order id
  platform::Ctl<QLabel> Label24{this};  // "Order"
  platform::Ctl<QLabel> Label7{this};   // order amount
  platform::Ctl<QLabel> Label8{this};   // total payments
  platform::Ctl<QLabel> Label10{this};  // total due
  platform::Ctl<QLabel> Label17{this};  // tax amount
  platform::Ctl<QLabel> Label18{this};  // amount remaining / change due
  platform::Ctl<QLabel> Label20{this};  // its caption
  platform::Ctl<QLabel> Label25{this};  // search result text, hidden
  platform::Ctl<XP_ProgressBar> PB{this};
  platform::Ctl<QLineEdit> txtWorkorderID{this};  // hidden: the current order's id or "(Null)"
  platform::Ctl<QLineEdit> txtPONumber{this};     // hidden
  platform::Ctl<QLineEdit> Text1{this};           // hidden: tax amount
  platform::Ctl<QLineEdit> Text2{this};           // hidden: total due
  platform::Ctl<QLineEdit> Text4{this};           // hidden: amount due

  // The id of the last order clicked that was found; empty before.
  QString CurrentOrderID;
  store::Recordset rsWorkorders;

  void UpdateTree();
  void FillListView();
  void FillInfo();
  void GetTax();

  // The current order as the other windows reach it.
  // After a change of the order's lines or payments: its row, panel and tax, each on its own.
  void refreshCurrentOrder();
  void clearCurrentOrder();  // the panel's nine labels cleared, "(Null)" in txtWorkorderID
  void focusTree();          // the focus to TvwCustomer when it can take it; a tree not loaded stays so
  vb::Value currentOrderKey();  // the order's key, Null for "(Null)"; other text raises 3075
  QString currentOrderText();   // txtWorkorderID as it reads: the id or "(Null)"
  QString customerShown();      // lblName: the customer name the panel shows
  QString totalDueShown();      // Label10: the total due the panel shows
  QString remainingShown();     // Label18: what remains, as the panel shows it (empty: nothing)
  // The order's tax row (Total, [Grand Total]) as the panel reads it: held, read again only for
  // another order or after a write.
  const store::Result& taxOf(const vb::Value& id);
  // After the payments window: the selected order row's payments total in Label8, or, without
  // payments (or without a row), " (0.00)" and an empty Label18.
  void showPaymentsTotal();

  // The tree's node click (the user's click on a node).
  void TvwCustomer_NodeClick(platform::TreeNode* node);

  // ---- the commands (frmTreeCommands.cpp) ----
  platform::Ctl<QPushButton> Command1{this};  // "&Open Customers"
  platform::Ctl<QPushButton> Command2{this};  // "&Open Employees"
  platform::Ctl<QPushButton> Command3{this};  // "&Open Orders"
  platform::Ctl<QPushButton> Command4{this};  // "&Open Products"
  platform::Ctl<QPushButton> Command5{this};  // " &Open Payments"
  platform::Ctl<QPushButton> Command6{this};  // "&Add \ View Products For Order"
  platform::Ctl<QPushButton> Command7{this};  // "&Add \ View Labor For Order"
  platform::Ctl<QPushButton> cmdVendors{this};
  platform::Ctl<QPushButton> cmdViewRPT{this};
  platform::Ctl<QPushButton> cmdClear{this};
  platform::Ctl<QPushButton> Command9{this};  // "&Exit"
  platform::Ctl<QToolButton> picExpandAll{this};
  platform::Ctl<QToolButton> picHide{this};
  // The frame's menu bar while the form stands in the frame.
  platform::Ctl<QMenuBar> mnuBar{this};
  platform::Ctl<QMenu> mnucp{this};       // the tree's context menu
  platform::Ctl<QMenu> mnuTrayPop{this};  // the tray icon's menu

  // A menu item of the menu bar, the context menu or the tray menu by its control name; null
  // when there is none.
  QAction* menuItem(const QString& control);

  void ExpandAll();
  void CollapseAll();
  void cmdClear_Click();
  // The Exit question of the button and of the menu.
  void exitQuestion();
  void mnuCalc_Click();
  void mnuLoadTree_Click();  // "Refresh Tree"
  void minimizeToTray();
  void verifyUpdates();
  // A right press in the tree at a global position: the context menu, never a selection.
  void TvwCustomer_RightPress(const QPoint& globalPos);
  void mnuTrayPopRestore_Click();
  void mnuTrayPopClose_Click();

  // What the buttons and menu items open.
  void showCustomers();
  void showEmployees();
  void showWorkorders();
  void showParts();
  void showCategories();
  void showVendors();
  void showCompanySetup();
  void showMaintain();
  void showBilling();
  void showAbout();
  void showWorkorderParts();
  void showWorkorderLabor();
  // The payments windows: filled where those windows are built.
  void showPayments();
  void showPaymentsFocused();
  void showPaymentMethod();
  void showViewPayments();
  // The current-order panel's labels blanked (Refresh and Clear Views); the current order stays.
  void blankPanelLabels();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeTree(QWidget* w);
  QWidget* makePanel(QWidget* w);
  QWidget* makeTreeColumn(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  QMenuBar* makeMenuBar(QWidget* w);
  void makePopUpMenus(QWidget* w);
  void makeHiddenBoxes(QWidget* w);
  void setUpListView();
  void FillFields();
  void showOrderRows(const std::vector<std::vector<QString>>& rows, const QIcon& icon);
  void ShowCustomerName();
  void RefreshTree();
  void storeStatus(const vb::Value& id, qint64 status);
  void showStatus(const vb::Value& status);

  // What the last complete rebuild read: its nodes stand as long as the database shows no
  // write since (same tree, same connection, same change mark).
  struct Built {
    QPointer<platform::TreeView> tree;
    quint64 revision = 0;
    store::ChangeMark mark;
    qsizetype customers = 0;
    qsizetype orders = 0;
  };
  Built built_;
  // The current order's reads as last made: read again only for another order or after a write.
  struct OrderRow {
    store::Result rows;
    bool withPayments = false;
  };
  store::HeldRead<OrderRow> rowRead_;
  store::HeldRead<store::Result> taxRead_;
  store::HeldRead<store::Result> dueRead_;
  QIcon orderIcon_, paidIcon_;  // the order row's icon without and with payments
  int customerKeys_ = -1;  // the tree's key families "N1" + CustomerID, "ID" + WorkorderID
  int orderKeys_ = -1;
  bool treeIsCurrent(const store::ChangeMark& now);
};

}  // namespace forms

forms::frmTree& frmTree();
