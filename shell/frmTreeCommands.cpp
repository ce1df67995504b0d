// The navigation form's commands: its buttons, the frame's menu bar, the tree's context menu and
// the tray menu. Each entry is a row of a table: its control name, caption, sound and action.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "orders/frmViewPayments.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "platform/MsgBox.h"
#include "platform/Seams.h"
#include "platform/Twips.h"
#include "records/frmCompanySetup.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/SearchPath.h"
#include "shell/frmAbout.h"
#include "shell/frmBilling.h"
#include "shell/frmClose.h"
#include "shell/frmMaintain.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "shell/modSysTray.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <functional>

namespace forms {
namespace {

// Click makes run play modMain::PlayClickSound before the action. None plays nothing, for actions
// that make their own sound or want none.
enum class Sound { Click, None };

using Action = void (frmTree::*)();

// One menu item of a table. fillMenu turns a null control into a separator, and a null action
// gives an item whose choice only closes its menu, as the tray's Cancel does.
struct Entry {
  const char* control;  // null: a separator
  const char* caption;
  Sound sound;
  Action action;
};

// The control member pointer lets makeButtons store each button it builds in the form's own field,
// such as Command1, so other code reaches the button through that field.
struct ButtonRow {
  platform::Ctl<QPushButton> frmTree::*control;
  const char* name;
  const char* caption;
  Sound sound;
  Action action;
};

// makeButtons adds the rows in this order, so this order is the buttons' order from top to bottom
// in the column.
const ButtonRow kButtons[] = {
    {&frmTree::Command1, "Command1", "&Open Customers", Sound::Click, &frmTree::showCustomers},
    {&frmTree::Command2, "Command2", "&Open Employees", Sound::Click, &frmTree::showEmployees},
    {&frmTree::Command3, "Command3", "&Open Orders", Sound::Click, &frmTree::showWorkorders},
    {&frmTree::Command4, "Command4", "&Open Products", Sound::Click, &frmTree::showParts},
    {&frmTree::Command5, "Command5", " &Open Payments", Sound::Click, &frmTree::showPayments},
    {&frmTree::Command6, "Command6", "&Add \\ View Products For Order", Sound::Click, &frmTree::showWorkorderParts},
    {&frmTree::Command7, "Command7", "&Add \\ View Labor For Order", Sound::Click, &frmTree::showWorkorderLabor},
    {&frmTree::cmdVendors, "cmdVendors", "&Open Vendors", Sound::Click, &frmTree::showVendors},
    {&frmTree::cmdViewRPT, "cmdViewRPT", "&Print Invoice", Sound::None, &frmTree::showBilling},
    {&frmTree::cmdClear, "cmdClear", "&Clear Views", Sound::None, &frmTree::cmdClear_Click},  // its collapse clicks
    {&frmTree::Command9, "Command9", "&Exit", Sound::Click, &frmTree::exitQuestion},
};

// A null control is what fillMenu tests for, so this row gives a separator whatever its other
// fields hold.
const Entry kSeparator = {nullptr, nullptr, Sound::None, nullptr};

// One menu of the menu bar: its title and its items in display order.
struct MenuRow {
  const char* title;
  std::initializer_list<Entry> items;
};

// Several items share an action with a button: the File menu's Exit and the Exit button both ask
// exitQuestion. The menus appear on the bar in this row order.
const MenuRow kMenuBar[] = {
    {"File",
     {{"mnuCalc", "Calculator", Sound::None, &frmTree::mnuCalc_Click},
      kSeparator,
      {"mnuExit", "Exit", Sound::None, &frmTree::exitQuestion},
      kSeparator,
      {"mnuTray", "Minimize To Tray", Sound::None, &frmTree::minimizeToTray}}},
    {"Setup", {{"mnuCompSetup", "Setup Configuration", Sound::Click, &frmTree::showCompanySetup}}},
    {"Customers", {{"mnuNewCustomer", "Open Customers", Sound::Click, &frmTree::showCustomers}}},
    {"Employees", {{"mnuAddEmp", "Open Employees", Sound::Click, &frmTree::showEmployees}}},
    {"Orders",
     {{"mnuAddNewWO", "Open Orders", Sound::Click, &frmTree::showWorkorders},
      kSeparator,
      {"mnuOpenParts", "Add Item To Order", Sound::Click, &frmTree::showWorkorderParts},
      {"mnuOpenLabor", "Add Labor To Order", Sound::Click, &frmTree::showWorkorderLabor},
      kSeparator,
      {"mnuAddPayment1", "Apply Payment To Order", Sound::Click, &frmTree::showPayments}}},
    {"Products",
     {{"mnuParts", "Open Products", Sound::Click, &frmTree::showParts},
      {"mnuOpenCat", "Product Categories", Sound::Click, &frmTree::showCategories}}},
    {"Payments",
     {{"mnuPaymentAdd", "Open Payments", Sound::Click, &frmTree::showPaymentsFocused},
      {"mnuPaymentMeth", "Payment Methods", Sound::Click, &frmTree::showPaymentMethod},
      {"mnuPaySum", "Payment summary View", Sound::None, &frmTree::showViewPayments}}},
    {"Database Tools",
     {{"mnuDB", "Open Maintaince", Sound::Click, &frmTree::showMaintain},
      kSeparator,
      {"mnuLoadTree", "Refresh Tree", Sound::None, &frmTree::mnuLoadTree_Click}}},
    {"Software Info",
     {{"mnuVeltrup", "Live Update", Sound::None, &frmTree::verifyUpdates},  // its own start sound
      {"mnueBilling", "Online Billing", Sound::None, &frmTree::showBilling},
      {"mnuAbout", "About Zelto Billing", Sound::Click, &frmTree::showAbout}}},
};

// The tree's context menu, which TvwCustomer_RightPress pops up only when the selected node has no
// child nodes.
const std::initializer_list<Entry> kContextMenu = {
    {"mnuaddOrder", "Open Customers Order", Sound::Click, &frmTree::showWorkorders},
    kSeparator,
    {"mnuAddPart", "Add Item To Order", Sound::Click, &frmTree::showWorkorderParts},
    {"mnnuAddLabor", "Add Labor To Order", Sound::Click, &frmTree::showWorkorderLabor},
    kSeparator,
    {"mnuAddPayment", "Apply Payment", Sound::Click, &frmTree::showPayments},
};

// The tray icon's menu. Its Cancel row has no action, so choosing it plays nothing and does
// nothing beyond closing the menu.
const std::initializer_list<Entry> kTrayMenu = {
    {"mnuTrayPopRestore", "Restore Zelto Billing", Sound::None, &frmTree::mnuTrayPopRestore_Click},
    kSeparator,
    {"mnuTrayPopClose", "Exit Zelto Billing", Sound::None, &frmTree::mnuTrayPopClose_Click},
    kSeparator,
    {"mnuTrayPopCancel", "Cancel", Sound::None, nullptr},  // closes the menu only
};

// A right press in a view: handed on, and kept from the view (which would select on it).
class RightPress : public QObject {
 public:
  // Parented to the view, the filter is deleted with it; installing it on construction is all it
  // takes to start catching presses.
  RightPress(QWidget* view, std::function<void(const QPoint&)> onPress)
      : QObject(view), onPress_(std::move(onPress)) {
    view->installEventFilter(this);
  }

 protected:
  // A right-button press or double-click is consumed by returning true, so the view never sees it
  // and never changes its selection. Every other event, and every other button, goes to the base
  // filter, which lets the view handle it.
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton) return QObject::eventFilter(watched, event);
    // Only the press calls back, so a right double-click cannot open the menu a second time. The
    // position is global because QMenu::popup expects screen coordinates.
    if (type == QEvent::MouseButtonPress) onPress_(mouse->globalPosition().toPoint());
    return true;
  }

 private:
  std::function<void(const QPoint&)> onPress_;
};

// The sound comes first, then the action; a null action leaves a sound at most.
void run(frmTree* form, Sound sound, Action action) {
  if (sound == Sound::Click) modMain::PlayClickSound();
  if (action) (form->*action)();
}

// Each item's control name becomes its object name, which is how menuItem finds it later by
// findChild. The lambda captures the Entry by value, so it keeps its own copy of the row.
void fillMenu(frmTree* form, QMenu* menu, std::initializer_list<Entry> items) {
  for (const Entry& e : items) {
    if (!e.control) {
      menu->addSeparator();
      continue;
    }
    QAction* a = menu->addAction(QString::fromUtf8(e.caption));
    a->setObjectName(QString::fromUtf8(e.control));
    QObject::connect(a, &QAction::triggered, form, [form, e] { run(form, e.sound, e.action); });
  }
}

}  // namespace

// The expand picture sits above the tree and the collapse picture below it. The tree alone takes
// the stretch, so it gets all the height left over.
QWidget* frmTree::makeTreeColumn(QWidget* w) {
  auto* column = new QWidget(w);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  QStyle* style = QApplication::style();
  // The pictures play no sound through run, because ExpandAll and CollapseAll each play their own
  // click. Each button is stored in its Ctl field before it is returned to the layout.
  const auto picture = [&](platform::Ctl<QToolButton>& control, const char* name, QStyle::StandardPixmap icon,
                           Action action) {
    auto* b = new QToolButton(column);
    b->setObjectName(QString::fromUtf8(name));
    b->setIcon(style->standardIcon(icon));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    connect(b, &QToolButton::clicked, this, [this, action] { (this->*action)(); });
    control = b;
    return b;
  };
  layout->addWidget(picture(picExpandAll, "picExpandAll", QStyle::SP_ArrowDown, &frmTree::ExpandAll), 0, Qt::AlignLeft);
  layout->addWidget(makeTree(column), 1);
  layout->addWidget(picture(picHide, "picHide", QStyle::SP_ArrowUp, &frmTree::CollapseAll), 0, Qt::AlignLeft);
  // The filter goes on the viewport because an item view receives its mouse presses there. It is
  // created after makeTree has run, on the tree that TvwCustomer holds at that point.
  new RightPress(TvwCustomer->viewport(), [this](const QPoint& at) { TvwCustomer_RightPress(at); });
  return column;
}

// Each button gets a minimum width of 2700 twips, converted by platform::twips. The final stretch
// keeps the buttons packed at the top of the column.
QWidget* frmTree::makeButtons(QWidget* w) {
  auto* column = new QWidget(w);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const ButtonRow& row : kButtons) {
    auto* b = new QPushButton(QString::fromUtf8(row.caption), column);
    b->setObjectName(QString::fromUtf8(row.name));
    b->setMinimumWidth(platform::twips(2700));
    // The row is captured by value, so each click runs its own row's sound and action.
    connect(b, &QPushButton::clicked, this, [this, row] { run(this, row.sound, row.action); });
    this->*row.control = b;
    layout->addWidget(b);
  }
  layout->addStretch(1);
  return column;
}

// Builds one menu per kMenuBar row, in table order, and keeps the bar in mnuBar.
QMenuBar* frmTree::makeMenuBar(QWidget* w) {
  auto* bar = new QMenuBar(w);
  for (const MenuRow& menu : kMenuBar) fillMenu(this, bar->addMenu(QString::fromUtf8(menu.title)), menu.items);
  mnuBar = bar;
  return bar;
}

// Both menus are built hidden, parented to w; they appear only through popup calls elsewhere.
void frmTree::makePopUpMenus(QWidget* w) {
  mnucp = new QMenu(w);
  mnucp->setObjectName(QStringLiteral("mnucp"));
  fillMenu(this, mnucp.get(), kContextMenu);
  mnuTrayPop = new QMenu(w);
  mnuTrayPop->setObjectName(QStringLiteral("mnuTrayPop"));
  fillMenu(this, mnuTrayPop.get(), kTrayMenu);
}

// Searches the menu bar, then the context menu, then the tray menu, and returns the first action
// with that object name. The search is recursive, so items inside the bar's menus are found too.
// It needs makeMenuBar and makePopUpMenus to have run first.
QAction* frmTree::menuItem(const QString& control) {
  for (QWidget* holder : {static_cast<QWidget*>(mnuBar.get()), static_cast<QWidget*>(mnucp.get()),
                          static_cast<QWidget*>(mnuTrayPop.get())})
    if (auto* a = holder->findChild<QAction*>(control)) return a;
  return nullptr;
}

void frmTree::ExpandAll() {
  modMain::PlayClickSound();
  platform::TreeView* tree = TvwCustomer.get();
  // TreeView::Node counts from 1, so with three nodes this visits Node(1), Node(2) and Node(3).
  for (int i = 1; i <= tree->Count(); ++i) tree->Node(i)->setExpanded(true);
}

void frmTree::CollapseAll() {
  modMain::PlayClickSound();
  platform::TreeView* tree = TvwCustomer.get();
  for (int i = 1; i <= tree->Count(); ++i) tree->Node(i)->setExpanded(false);
}

// Clears eight labels. Label1, Label20 (the caption of Label18) and Label25 keep their text.
void frmTree::blankPanelLabels() {
  for (QLabel* label : {lblName.get(), Label2.get(), Label7.get(), Label8.get(), Label10.get(), Label17.get(),
                        Label18.get(), Label24.get()})
    label->setText(QString());
}

// The panel goes blank; txtWorkorderID and CurrentOrderID stay, so the other windows keep
// working on the same order.
void frmTree::cmdClear_Click() {
  // The click sound comes from CollapseAll, which is why this button's row asks for no sound of
  // its own.
  CollapseAll();
  LvwOrders->Clear();
  blankPanelLabels();
  // Hides the progress bar along with the emptied order list and blank labels.
  PB->setVisible(false);
}

// The question text is handed to MDIForm1, which asks it and then closes.
void frmTree::exitQuestion() {
  ::MDIForm1().askBackupThenClose(QStringLiteral("Would you like to backup your data now before closing?"));
}

void frmTree::mnuCalc_Click() {
  static const QStringList calculators = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                          QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"),
                                          QStringLiteral("galculator"),       QStringLiteral("xcalc")};
  // The calculators are tried in list order, and the first one found on the search path is started
  // minimized with focus. If none is found, a message says so.
  if (!shell::startFirstOnPath(calculators, platform::vbMinimizedFocus))
    platform::MsgBox(QStringLiteral("Calculator not found on your system"), platform::vbOKOnly);
}

void frmTree::minimizeToTray() { modSysTray::MinimizeToTray(); }

void frmTree::verifyUpdates() { ::MDIForm1().VerifyUpdates(); }

// Only where no order list hangs below the selected node (an order, a customer without orders,
// or no node at all).
void frmTree::TvwCustomer_RightPress(const QPoint& globalPos) {
  platform::TreeNode* selected = TvwCustomer->SelectedItem();
  // A node with children, such as a customer with orders, gets neither a sound nor the menu.
  if (selected && selected->childCount() > 0) return;
  modMain::PlayClickSound();
  mnucp->popup(globalPos);
}

// The frame is shown, then this form, then the owned windows are raised over them, and only then
// is the tray icon removed.
void frmTree::mnuTrayPopRestore_Click() {
  ::MDIForm1().Show();
  Show();
  ::MDIForm1().raiseOwnedWindows();
  modSysTray::RemoveFromTray();
}

// The orders window, when loaded, reads its customer picker again too: a customer renamed by
// another program shows by its new name there as in the tree.
void frmTree::mnuLoadTree_Click() {
  UpdateTree();
  // A failure while refreshing the orders window is passed over; the tree is already rebuilt by
  // then.
  vb::ResumeNext([] { ::frmWorkorders().refreshLoadedCustomerPicker(); });
}

// No backup question from the tray.
void frmTree::mnuTrayPopClose_Click() {
  // The tray icon goes before the closing window opens.
  modSysTray::RemoveFromTray();
  ::frmClose().Show();
}

void frmTree::showCustomers() { ::frmCustomers().Show(); }
void frmTree::showEmployees() { ::frmEmployees().Show(); }
void frmTree::showWorkorders() { ::frmWorkorders().Show(); }
void frmTree::showParts() { ::frmParts().Show(); }
void frmTree::showCategories() { ::frmCategories().Show(); }
void frmTree::showVendors() { ::frmVendors().Show(); }
void frmTree::showCompanySetup() { ::frmCompanySetup().Show(); }
void frmTree::showMaintain() { ::frmMaintain().Show(); }

void frmTree::showAbout() { ::frmAbout().Show(); }

namespace {
// A window that cannot be shown says why; the program goes on.
void showOrSay(platform::Form& window) {
  // Only a vb::Error is caught; its description goes into the message box, and the caller carries
  // on.
  try {
    window.Show();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}
}  // namespace

void frmTree::showBilling() { showOrSay(::frmBilling()); }

void frmTree::showWorkorderParts() { ::frmWorkorderParts().Show(); }
void frmTree::showWorkorderLabor() { ::frmWorkorderLabor().Show(); }
void frmTree::showPayments() { ::frmPayments().Show(); }
// Shows the same window, through the same call, as showPayments.
void frmTree::showPaymentsFocused() { ::frmPayments().Show(); }
void frmTree::showPaymentMethod() { ::frmPaymentMethod().Show(); }

void frmTree::showViewPayments() { showOrSay(::frmViewPayments()); }

}  // namespace forms
