/*
 * The payments summary window is a fixed-size window holding one list view and a Close button,
 * filled through an orders::PaymentList when it loads. On unload an unsorted list widget is
 * detached and kept, and the next createWindow puts it back in the new window. setUpListView then
 * skips the columns the kept list already has. The PaymentList is made once per form object and is
 * reused for every fill. A failed fill unloads the window and passes the error on.
 */
#include "orders/frmViewPayments.h"

#include "orders/PaymentList.h"
#include "platform/Format.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::twips;

forms::frmViewPayments& frmViewPayments() { return platform::registry().form<forms::frmViewPayments>(); }

namespace forms {

namespace {
constexpr platform::ListColumn kColumns[] = {
    {"ID", 0, "WorkorderID"},
    {"CustomerName", 2500, "CompanyName"},
    {"Date", 2000, "PaymentDate"},
    {"Payment Method", 2000, "PaymentMethod"},
    {"Paid Amount", 2000, "PaymentAmount", vb::MoneyFormat},
    {"Paid Product", 2000, "Item"},
};
}  // namespace

frmViewPayments::frmViewPayments() : Form(QStringLiteral("frmViewPayments")) {}

QWidget* frmViewPayments::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("Payment Summary View"));
  auto* outer = new QVBoxLayout(w);
  // listReused_ is set here, before Form_Load runs, because setUpListView reads it to skip setting
  // up the columns a kept list already has.
  listReused_ = keptList_ != nullptr;
  if (listReused_) {
    keptList_->setParent(w);
    keptList_->setVisible(true);
    // release hands the widget from keptList_ to the new window, its parent, so keptList_ is empty
    // again until the next unsorted unload.
    LvwPaymentDtl = keptList_.release();
  } else {
    LvwPaymentDtl = new platform::ListView(w);
  }
  LvwPaymentDtl->setMinimumSize(twips(10800), twips(5400));
  outer->addWidget(LvwPaymentDtl.get(), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdClose = new QPushButton(QStringLiteral("&Close"), w);
  cmdClose->setMinimumWidth(twips(1440));
  buttons->addWidget(cmdClose.get());
  outer->addLayout(buttons);
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  w->adjustSize();
  w->setFixedSize(w->sizeHint());
  platform::centreOn(w, nullptr);
  return w;
}

void frmViewPayments::Form_Load() {
  modMain::OpenDB();
  modMain::openDBOrSay();
  try {
    setUpListView();
    LoadPayList();
  } catch (const vb::Error&) {
    Unload();  // so that the next showing reads again
    throw;
  }
}

void frmViewPayments::setUpListView() {
  if (!listReused_) platform::setUpColumns(*LvwPaymentDtl, kColumns);
}

void frmViewPayments::LoadPayList() {
  if (!listed_) listed_ = std::make_unique<orders::PaymentList>(kColumns);
  listed_->show(*LvwPaymentDtl);
}

void frmViewPayments::cmdClose_Click() {
  modMain::PlayClickSound();
  Unload();
}

// A sorted list is not what a fresh fill shows: it goes with the window.
void frmViewPayments::Form_Unload(bool& cancel) {
  (void)cancel;
  // Only an unsorted list is kept; a sorted one is destroyed with the window, so the next opening
  // makes a new list with fresh columns. The kept widget is detached from the window so it
  // outlives it, owned by keptList_.
  if (LvwPaymentDtl.exists() && !LvwPaymentDtl->Sorted()) {
    keptList_.reset(LvwPaymentDtl.get());
    keptList_->setParent(nullptr);
  }
  ::frmTree().focusTree();
}

}  // namespace forms
