// The payments window's "View Payments" tab: every payment of every order, its total, the search
// by a column's text, the sort by a header click and "Clear".
#include "orders/PaymentList.h"
#include "orders/frmPayments.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/RecordMoves.h"
#include "platform/Twips.h"

#include <QGridLayout>
#include <QVBoxLayout>

using platform::twips;

namespace forms {

namespace {
constexpr platform::ListColumn kColumns[] = {
    {"WOID", 0, "WorkorderID"},
    {"CustomerName", 2100, "CompanyName"},
    {"Date", 1200, "PaymentDate"},
    {"Payment Method", 1800, "PaymentMethod"},
    {"Paid Amount", 1800, "PaymentAmount", vb::MoneyFormat},
    {"Description", 2000, "Item"},
};
}  // namespace

QWidget* frmPayments::makeList(QWidget* w) {
  auto* page = new QWidget(w);
  auto* outer = new QVBoxLayout(page);
  LvwPaymentList = new platform::ListView(page);
  LvwPaymentList->setMinimumSize(twips(9300), twips(3600));
  outer->addWidget(LvwPaymentList.get(), 1);
  auto* grid = new QGridLayout;
  Label8 = new QLabel(QStringLiteral("Search Customers Full Name :"), page);
  Label8->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text10 = new QLineEdit(page);
  Text11 = new QLineEdit(page);
  Text11->setReadOnly(true);
  cmdClear = new QPushButton(QStringLiteral("Clear"), page);
  grid->addWidget(Label8.get(), 0, 0);
  grid->addWidget(Text10.get(), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total Payments:"), page), 1, 0, Qt::AlignRight);
  grid->addWidget(Text11.get(), 1, 1);
  grid->addWidget(cmdClear.get(), 1, 2);
  grid->setColumnStretch(1, 1);
  outer->addLayout(grid);
  connect(Text10.get(), &QLineEdit::returnPressed, this, [this] { FindCustomerPayment(); });
  connect(cmdClear.get(), &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(SSTab1.get(), &QTabWidget::currentChanged, this, [this] { fillListIfStale(); });
  return page;
}

void frmPayments::setUpListView() { platform::setUpColumns(*LvwPaymentList, kColumns); }

// The list is brought up to date only for a tab that shows it: a payment's write does not wait
// for it. What the tab holds when shown is what a fill after the change gives.
void frmPayments::LoadPaymentList() {
  listStale_ = true;
  fillListIfStale();
}

bool frmPayments::listShown() const { return SSTab1->currentWidget() == LvwPaymentList->parentWidget(); }

void frmPayments::fillListIfStale() {
  if (listStale_ && listShown()) fillPaymentList();
}

// The showing reopens the database, as every fill of a payments list does. A list that cannot be
// read stays empty with a total of $0.00; else the total follows what is listed.
void frmPayments::fillPaymentList() {
  listStale_ = false;
  std::optional<vb::Currency> total = vb::Currency();
  if (!listed_) listed_ = std::make_unique<orders::PaymentList>(kColumns);
  vb::ResumeNext([&] { total = listed_->show(*LvwPaymentList); });
  vb::ResumeNext([&] { Text11->setText(total ? vb::Format(vb::Value(*total), vb::MoneyFormat) : QString()); });
}

void frmPayments::FindCustomerPayment() {
  fillListIfStale();
  platform::ListItem* found = nullptr;
  vb::ResumeNext([&] { found = LvwPaymentList->findAndSelect(Text10->text()); });
  vb::ResumeNext([&] { Label8->setText(QStringLiteral("Customer Payment Not Found")); });
  if (!found) return;
  vb::ResumeNext([&] { Label8->setText(QStringLiteral("Customer Payment Found")); });
  vb::ResumeNext([&] { platform::SetFocus(LvwPaymentList.get()); });
}

// Only the payments of the window's own order go; the list is read again whatever the answer.
void frmPayments::cmdClear_Click() {
  try {
    if (Text4->text().isEmpty()) {
      platform::MsgBox(QStringLiteral("No record selected to delete"), platform::vbOKOnly);
    } else if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? All Payments"), platform::vbYesNo,
                                QStringLiteral("Confirm")) == platform::vbYes) {
      std::vector<vb::Value> ids;
      if (platform::moveFirstClamped(rs))
        for (; !rs.isEOF(); rs.MoveNext()) ids.push_back(rs.Fields(QStringLiteral("PaymentID")));
      removePayments(ids);
      return;
    }
  } catch (const vb::Error&) {
  }
  LoadPaymentList();
}

}  // namespace forms
