/*
 * Adds, shows, edits and deletes the payments of the order that the navigation tree has current.
 * Loading follows that order: it opens `rs` on the order's payments and fills the boxes from the
 * first one, locked, in the browse state. "&Add" and "&Edit" unlock the boxes and switch to the
 * edit state. "&Apply" inserts and "&Update" rewrites the payment whose key is in the hidden
 * Text9. Each write is checked by `checkedPayment`, given its status step beforehand, and passed
 * through `PaymentList::writePayments`; afterwards the window reads `rs` again, refreshes the
 * tree's totals and reloads the list. `cardNumber_` holds the full card number while Text3 shows
 * it masked.
 */
#include "orders/frmPayments.h"

#include "orders/frmPaymentMethod.h"
#include "orders/frmViewPayments.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/RecordMoves.h"
#include "platform/Seams.h"
#include "platform/TabChain.h"
#include "platform/WindowKinds.h"
#include "records/frmCompanySetup.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/OrderTotals.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <limits>
#include <tuple>

// Reaches this window through the platform registry's `form<>` lookup, so other windows call
// `::frmPayments()` rather than holding a pointer.
forms::frmPayments& frmPayments() { return platform::registry().form<forms::frmPayments>(); }

namespace forms {

namespace {
namespace payments = store::payments;
// The payment key column: `requeryAt` finds rows by it and `currentKey` reads it.
const QString kKey = QStringLiteral("PaymentID");
// Two sections: positive amounts as dollars with separators and cents, negative ones in
// parentheses instead of a minus sign.
const QString kAmountFormat = QStringLiteral("$#,##0.00;($#,##0.00)");
const QString kTotalCaption = QStringLiteral(" Total Amount > ");
const QString kRemainingCaption = QStringLiteral(" Remaining > ");
// Also the message for a store answer of `NoSuchMethod`, so a vanished method reads like an
// unpicked one.
const QString kMissing = QStringLiteral("You must enter the type of payment and the amount");
const QString kAmountNotANumber = QStringLiteral("PaymentAmount must be a number above 0");
const QString kDateNotADate = QStringLiteral("PaymentDate must be a date");
const QString kTimeNotATime = QStringLiteral("PaymentTime must be a time");
const QString kPaymentsTooLarge = QStringLiteral("Too much paid: the order's payments would be too large");

// Fixed at the size of the widest of the texts the label is to show: a new text then asks no
// layout of its page, so the tab widget is not laid out and repainted whole at each (the writes'
// figures of bench_payments, bound 2).
void fixForTexts(QLabel* label, std::initializer_list<QString> texts) {
  // Polishing first makes `sizeHint` measure with the style's font rather than a default one.
  label->ensurePolished();
  // The label's current text is put back after the measuring loop.
  const QString shown = label->text();
  QSize size;
  for (const QString& text : texts) {
    label->setText(text);
    // `expandedTo` keeps the larger width and the larger height seen so far, so the result fits
    // every text.
    size = size.expandedTo(label->sizeHint());
  }
  label->setText(shown);
  label->setFixedSize(size);
}

// The widest figures a total label of the navigation form shows: the largest amount and the
// smallest, after its blank.
QString widest(bool below) {
  // True gives the most negative tick count used and false the largest; formatted, these are the
  // longest amounts the label is sized against.
  const qint64 ticks = below ? std::numeric_limits<qint64>::min() + 1 : std::numeric_limits<qint64>::max();
  return QStringLiteral(" ") + vb::Format(vb::Value(vb::Currency::fromTicks(ticks)), vb::MoneyFormat);
}

// Four digits or fewer show whole; else only the last four.
QString masked(const QString& number) {
  // Each character but the last four becomes '*': "123456" shows as "**3456", and "1234" stays
  // "1234".
  if (number.size() <= 4) return number;
  return QString(number.size() - 4, QLatin1Char('*')) + number.right(4);
}
}  // namespace

// The name given to `Form` is this window's object name.
frmPayments::frmPayments() : Form(QStringLiteral("frmPayments")) {}

// ---- the window ----

QWidget* frmPayments::createWindow() {
  // A fixed-size window: `createWindow` sets its size once from its contents below.
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Payments"));
  // Adodc1 is the payment methods source for the combo. Its provider reads the method list from
  // the main database each time it is refreshed, as `followCurrentOrder` does.
  Adodc1 = new platform::DataControl(w);
  Adodc1->setProvider({QStringLiteral("PaymentMethodID"), QStringLiteral("PaymentMethod"), QStringLiteral("CreditCard")},
                      [] { return payments::methods::list(modMain::MainDB()).rows; });
  auto* outer = new QVBoxLayout(w);
  SSTab1 = new QTabWidget(w);
  SSTab1->addTab(makeFields(SSTab1.get()), QStringLiteral("Payments   "));
  SSTab1->addTab(makeList(SSTab1.get()), QStringLiteral("View Payments"));
  outer->addWidget(SSTab1.get());
  outer->addWidget(makeButtons(w));
  // Hidden: it holds the shown payment's key, and its text decides whether "&Edit" is enabled.
  Text9 = new QLineEdit(w);
  Text9->setVisible(false);
  // Must run after all the controls exist, since it connects their signals.
  connectControls();
  // One page's boxes at a time, then the buttons by their rows, then the tab bar.
  platform::setTabChain({dcbPaymentMeth.get(), Text13.get(), Text5.get(), Text8.get(), Text4.get(), Text6.get(),
                         Text2.get(), Text1.get(), Text3.get(), Text7.get(), Text15.get(), LvwPaymentList.get(),
                         Text10.get(), Text11.get(), cmdClear.get(), cmdAdd.get(), cmdSave.get(), cmdCancel.get(),
                         cmdDelete.get(), cmdRequery.get(), cmdEdit.get(), cmdUpdate.get(), Command1.get(),
                         cmdBrowse[0], cmdBrowse[1], cmdBrowse[2], cmdBrowse[3], cmdPaySum.get(), cmdClose.get(),
                         SSTab1->tabBar()});
  w->adjustSize();
  // Fixing the size at the hint taken after `adjustSize` keeps the window from being resized.
  w->setFixedSize(w->sizeHint());
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmPayments::makeFields(QWidget* w) {
  auto* page = new QWidget(w);
  auto* grid = new QGridLayout(page);
  Label7 = new QLabel(kTotalCaption, page);
  Label10 = new QLabel(kRemainingCaption, page);
  Label4 = new QLabel(page);
  Label4->setStyleSheet(QStringLiteral("color: white; background: red; font-weight: bold"));
  dcbPaymentMeth = new platform::DataCombo(page);
  // The combo lists the `PaymentMethod` names of Adodc1's rows, and its bound value is the row's
  // `PaymentMethodID`, which `typed` stores.
  dcbPaymentMeth->setRowSource(Adodc1.get());
  dcbPaymentMeth->setListField(QStringLiteral("PaymentMethod"));
  dcbPaymentMeth->setBoundColumn(QStringLiteral("PaymentMethodID"));
  // Only a listed method can be picked; typed text that names none is not taken.
  dcbPaymentMeth->setTakesTypedText(false);
  for (auto* box : {&Text13, &Text5, &Text8, &Text6, &Text2, &Text1, &Text3, &Text7, &Text15, &Text4})
    *box = new QLineEdit(page);
  // The customer name comes from the tree or the stored payment, never from typing.
  Text13->setReadOnly(true);
  // Each total label is fixed to fit its caption followed by either extreme amount.
  for (const auto& [label, caption] : {std::pair{Label7.get(), kTotalCaption}, {Label10.get(), kRemainingCaption}})
    fixForTexts(label, {caption + widest(false), caption + widest(true)});
  // The totals, fixed wide, in a row of their own: the boxes' labels keep their narrow column.
  auto* top = new QHBoxLayout;
  top->addWidget(Label7.get());
  top->addWidget(Label10.get());
  top->addStretch(1);
  top->addWidget(new QLabel(QStringLiteral("Order >"), page));
  top->addWidget(Label4.get());
  grid->addLayout(top, 0, 0, 1, 4);
  const std::pair<const char*, QWidget*> rows[] = {
      {"PaymentMethod:", dcbPaymentMeth.get()}, {"Customer Name:", Text13.get()},
      {"PaymentDate:", Text5.get()},            {"Recorded Time:", Text8.get()},
      {"PaymentAmount:", Text4.get()},          {"Check #", Text6.get()},
      {"CardholdersName:", Text2.get()},        {"CreditCardExpDate:", Text1.get()},
      {"CreditCardNumber:", Text3.get()},       {"CreditCard-Auth #", Text7.get()},
      {"Pay Description :", Text15.get()}};
  // Grid row 0 holds the totals row, so the labelled boxes start at row 1.
  int r = 1;
  for (const auto& [label, field] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), page), r, 0, Qt::AlignRight);
    grid->addWidget(field, r, 1, 1, 3);
    ++r;
  }
  return page;
}

QWidget* frmPayments::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* grid = new QGridLayout(bar);
  Command1 = new QPushButton(QStringLiteral("&Add Payment Method"), bar);
  cmdPaySum = new QPushButton(QStringLiteral("View Payment Summary"), bar);
  cmdAdd = new QPushButton(QStringLiteral("&Add"), bar);
  cmdSave = new QPushButton(QStringLiteral("&Apply"), bar);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), bar);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), bar);
  cmdRequery = new QPushButton(QStringLiteral("&Requery"), bar);
  cmdEdit = new QPushButton(QStringLiteral("&Edit"), bar);
  cmdUpdate = new QPushButton(QStringLiteral("&Update"), bar);  // stands where Edit does
  cmdClose = new QPushButton(QStringLiteral("&Close"), bar);
  // The next free column of the top row; after the five buttons, the Edit/Update place and
  // Command1, it is 7.
  int c = 0;
  for (QPushButton* b : {cmdAdd.get(), cmdSave.get(), cmdCancel.get(), cmdDelete.get(), cmdRequery.get()})
    grid->addWidget(b, 0, c++);
  // One place for the two, whichever shows, fixed as wide as its column: their swap lays out that
  // place alone, not the bar and the window (the "&Update" figures of bench_payments, bound 2).
  auto* place = new QWidget(bar);
  auto* both = new QGridLayout(place);
  both->setContentsMargins(0, 0, 0, 0);
  QSize size;
  // Sized also to "View Payment Summary", which sits below this place in the same column.
  for (QPushButton* b : {cmdEdit.get(), cmdUpdate.get(), cmdPaySum.get()}) size = size.expandedTo(b->sizeHint());
  for (QPushButton* b : {cmdEdit.get(), cmdUpdate.get()}) {
    // Kept sizes let the hidden one of the pair still hold the cell, so a swap does not shrink it.
    QSizePolicy kept = b->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    b->setSizePolicy(kept);
    // Both go in the same cell, one over the other; `SetBrowseButtons` and `cmdEdit_Click` choose
    // which one is visible.
    both->addWidget(b, 0, 0);
  }
  place->setFixedSize(size);
  grid->addWidget(place, 0, c++);
  grid->addWidget(Command1.get(), 0, c++);
  const char* arrows[] = {"| <<", "<", ">", ">> |"};
  for (std::size_t i = 0; i < 4; ++i) {
    cmdBrowse.set(i, new QPushButton(QString::fromLatin1(arrows[i]), bar));
    grid->addWidget(cmdBrowse[i], 1, static_cast<int>(i));
  }
  // With c = 7, Summary goes in column 5 under the Edit/Update place and Close in column 6 under
  // Command1.
  grid->addWidget(cmdPaySum.get(), 1, c - 2);
  grid->addWidget(cmdClose.get(), 1, c - 1);
  return bar;
}

void frmPayments::connectControls() {
  // Each entry pairs a button with a member-function pointer; the lambda copies the pointer and
  // calls it on this window.
  for (const auto& [button, handler] : std::initializer_list<std::pair<QPushButton*, void (frmPayments::*)()>>{
           {cmdAdd.get(), &frmPayments::cmdAdd_Click},       {cmdSave.get(), &frmPayments::cmdSave_Click},
           {cmdEdit.get(), &frmPayments::cmdEdit_Click},     {cmdUpdate.get(), &frmPayments::cmdUpdate_Click},
           {cmdCancel.get(), &frmPayments::cmdCancel_Click}, {cmdDelete.get(), &frmPayments::cmdDelete_Click},
           {cmdRequery.get(), &frmPayments::cmdRequery_Click}, {Command1.get(), &frmPayments::Command1_Click},
           {cmdPaySum.get(), &frmPayments::cmdPaySum_Click},
           {cmdClose.get(), &frmPayments::cmdClose_Click}})
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  // Filling or clearing the key box re-decides whether "&Edit" is enabled.
  connect(Text9.get(), &QLineEdit::textChanged, this, [this] { enableEditWhileShown(); });
  // The index passed on is the arrow's position: 0 first, 1 previous, 2 next, 3 last.
  for (int i = 0; i < 4; ++i)
    connect(cmdBrowse[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(i); });
}

// ---- load and unload ----

// The shown payment's own customer name replaces the panel's.
void frmPayments::Form_Load() {
  // A failure reading the tree's customer name does not stop the load.
  vb::ResumeNext([&] { Text13->setText(::frmTree().customerShown().trimmed()); });
  vb::ResumeNext([&] { followCurrentOrder(); });
  // After following the order: the list is set up and filled, the boxes locked and the browse
  // buttons shown.
  setUpListView();
  LoadPaymentList();
  LockPaymentFields();
  SetBrowseButtons();
  // Update stays hidden until "&Edit", with Edit showing in its place.
  cmdUpdate->setVisible(false);
}

// "&Edit" edits the payment the boxes show, never one they do not: with its key box empty it is
// disabled. A payment stored without an amount is edited too, so that one can be typed.
void frmPayments::enableEditWhileShown() { cmdEdit->setEnabled(!editing_ && !Text9->text().isEmpty()); }

void frmPayments::Form_Unload(bool& cancel) {
  (void)cancel;
  // Drops the payments read held by this window.
  rs = store::Recordset();
  // The tree refills its list and payments total so that it shows what was written here.
  vb::ResumeNext([] { ::frmTree().FillListView(); });
  vb::ResumeNext([] { ::frmTree().showPaymentsTotal(); });
  ::frmTree().focusTree();
}

void frmPayments::followCurrentOrder() {
  // The order key is taken from the tree; every payment written from here carries it.
  order_ = ::frmTree().currentOrderKey();
  ShowOrderID();
  // Reads the method list again so the combo shows methods added since.
  vb::ResumeNext([&] { Adodc1->Refresh(); });
  rs = payments::open(modMain::MainDB(), order_);
  ShowTotals();
  // A clamped move, so an order without payments leaves `rs` with no current row and the boxes
  // unchanged.
  platform::moveFirstClamped(rs);
  FillPaymentFields();
}

// ---- boxes and states ----

void frmPayments::ShowOrderID() { Label4->setText(QStringLiteral("  ") + ::frmTree().currentOrderText()); }

// Both figures come from the tree's own reads; a failing one leaves that label as it was.
void frmPayments::ShowTotals() {
  vb::ResumeNext([&] { Label7->setText(kTotalCaption + ::frmTree().totalDueShown()); });
  vb::ResumeNext([&] { Label10->setText(kRemainingCaption + ::frmTree().remainingShown()); });
}

void frmPayments::showTotals(const QString& totalDue, const QString& remaining) {
  Label7->setText(kTotalCaption + totalDue);
  Label10->setText(kRemainingCaption + remaining);
}

// No current payment keeps what the boxes show.
void frmPayments::FillPaymentFields() {
  // Returns at once unless `rs` is open and on a row.
  if (!rs.isOpen() || rs.isBOF() || rs.isEOF()) return;
  const auto text = [&](const char* column) { return rs.Fields(QString::fromLatin1(column)).toDisplayText(); };
  Text9->setText(text("PaymentID"));
  // Picks the combo row whose `PaymentMethodID` matches the stored one.
  dcbPaymentMeth->setBoundText(text("PaymentMethodID"));
  Text13->setText(text("CustomerName"));
  const vb::Value time = rs.Fields(QStringLiteral("PaymentTime"));
  // A Null time, date or amount shows as an empty box rather than a formatted zero.
  Text8->setText(time.isNull() ? QString() : vb::Format(time, QStringLiteral("h:mm:ss AM/PM")));
  const vb::Value date = rs.Fields(QStringLiteral("PaymentDate"));
  Text5->setText(date.isNull() ? QString() : vb::Format(date, QStringLiteral("Short Date")));
  const vb::Value amount = rs.Fields(QStringLiteral("PaymentAmount"));
  Text4->setText(amount.isNull() ? QString() : vb::Format(amount, kAmountFormat));
  Text6->setText(text("CheckNumber"));
  // The full number is kept here, and only the masked form reaches Text3.
  cardNumber_ = text("CreditCardNumber");
  Text3->setText(masked(cardNumber_));
  Text2->setText(text("CardholdersName"));
  Text1->setText(text("CreditCardExpDate"));
  Text7->setText(text("CreditCardAuthorizationNumber"));
  Text15->setText(text("Item"));
}

// Text13 is left as it is, so the customer name survives a clear.
void frmPayments::ClearPaymentFields() {
  Text9->clear();
  dcbPaymentMeth->setText(QString());
  for (QLineEdit* box : {Text8.get(), Text5.get(), Text4.get(), Text6.get(), Text3.get(), Text2.get(), Text1.get(),
                         Text7.get(), Text15.get()})
    box->clear();
  cardNumber_.clear();
}

void frmPayments::lockFields(bool locked) {
  // Most boxes become read-only when locked, while the amount and time boxes are disabled
  // outright.
  dcbPaymentMeth->setLocked(locked);
  for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text5.get(), Text6.get(), Text7.get(), Text15.get()})
    box->setReadOnly(locked);
  Text4->setEnabled(!locked);
  Text8->setEnabled(!locked);
}

void frmPayments::LockPaymentFields() { lockFields(true); }

void frmPayments::UnlockPaymentFields() { lockFields(false); }

// "&Apply" only adds: it is enabled by "&Add" alone.
void frmPayments::SetBrowseButtons() {
  // Must be cleared before `enableEditWhileShown`, which reads it.
  editing_ = false;
  for (QPushButton* b : {cmdAdd.get(), cmdRequery.get(), cmdDelete.get(), cmdClear.get()}) b->setEnabled(true);
  enableEditWhileShown();
  for (std::size_t i = 0; i < 4; ++i) cmdBrowse[i]->setEnabled(true);
  // Apply and Cancel serve only an edit in progress.
  cmdSave->setEnabled(false);
  cmdCancel->setEnabled(false);
  cmdEdit->setVisible(true);
  cmdUpdate->setVisible(false);
}

// "Clear" removes as "&Delete" does, so it waits with it for the edit to end.
void frmPayments::SetEditButtons() {
  // Set before anything else, so a key-box change during the edit keeps "&Edit" disabled.
  editing_ = true;
  for (QPushButton* b : {cmdAdd.get(), cmdRequery.get(), cmdDelete.get(), cmdEdit.get(), cmdClear.get()})
    b->setEnabled(false);
  for (std::size_t i = 0; i < 4; ++i) cmdBrowse[i]->setEnabled(false);
  cmdSave->setEnabled(true);
  cmdCancel->setEnabled(true);
}

// With a method picked and an amount typed, the first box from the top that does not read as its
// kind has its own message, and the focus goes back into it with its text selected for retyping.
bool frmPayments::ValidatePayment() {
  // When every box reads, there is nothing to report.
  if (typed()) return true;
  // Per-box messages only when a method is picked and an amount is typed; otherwise the general
  // "missing" message is shown.
  if (dcbPaymentMeth->row() >= 0 && !Text4->text().isEmpty()) {
    // The order of the array is the order of the checks: date, then time, then amount. For
    // example, a readable date and time with the amount "0" gets the amount message.
    const std::tuple<QLineEdit*, bool, const QString&> boxes[] = {
        {Text5.get(), vb::parseDate(Text5->text()).has_value(), kDateNotADate},
        {Text8.get(), vb::parseDate(Text8->text()).has_value(), kTimeNotATime},
        {Text4.get(), amountTyped().has_value(), kAmountNotANumber}};
    for (const auto& [box, reads, refusal] : boxes) {
      if (reads) continue;
      platform::MsgBox(refusal, platform::vbOKOnly);
      vb::ResumeNext([&] { platform::SetFocus(box); });  // not while the window is hidden
      box->selectAll();
      return false;
    }
  }
  // Also reached when all three boxes read but `typed` still found no method.
  platform::MsgBox(kMissing, platform::vbOKOnly);
  return false;
}

std::optional<vb::Currency> frmPayments::amountTyped() {
  const auto amount = vb::parseCurrency(Text4->text());
  // A positive amount is required: "0" or "-5" gives no amount.
  if (!amount || amount->ticks <= 0) return std::nullopt;
  return amount;
}

// A picked method that has gone from the list since is the write's refusal, in the same words.
std::optional<payments::Payment> frmPayments::typed() {
  const auto amount = amountTyped();
  const auto date = vb::parseDate(Text5->text());
  const auto time = vb::parseDate(Text8->text());
  // With no combo row picked, the method is Null and no payment is built.
  const vb::Value method = dcbPaymentMeth->row() >= 0 ? vb::Value(dcbPaymentMeth->BoundText()) : vb::Value::Null();
  if (!amount || !date || !time || method.isNull()) return std::nullopt;
  payments::Payment p;
  p.order = order_;
  p.methodId = method.toLong();
  p.customerName = Text13->text();
  p.time = *time;
  // Only the date part of the parsed date is stored; the time comes from its own box.
  p.date = date->date();
  p.amount = *amount;
  p.checkNumber = Text6->text();
  // An untouched Text3 writes the stored full number rather than the masked text it shows.
  p.cardNumber = Text3->isModified() ? Text3->text() : cardNumber_;
  p.cardholdersName = Text2->text();
  p.cardExpDate = Text1->text();
  p.authorization = Text7->text();
  p.item = Text15->text();
  return p;
}

std::optional<payments::Payment> frmPayments::checkedPayment() {
  try {
    // Without an order key from the tree nothing can be written.
    if (order_.isNull()) {
      platform::MsgBox(QStringLiteral("No Workorder ID Provided"), platform::vbOKOnly);
      return std::nullopt;
    }
    // An order with no lines takes no payment.
    if (!payments::hasLines(modMain::MainDB(), order_)) {
      platform::MsgBox(QStringLiteral("This customer has no amount to apply payment to"), platform::vbOKOnly);
      return std::nullopt;
    }
    if (auto payment = typed()) return payment;
    // Only its message is wanted here; the failure is already known.
    ValidatePayment();  // says what is missing
    return std::nullopt;
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return std::nullopt;
  }
}

// ---- the status steps ----

// Worked out before the write, which stores it with the payment: a payment changes neither the
// order's progress number nor its total, so the navigation form's held read of the total serves.
// A read that fails steps nothing.
std::optional<payments::StatusStep> frmPayments::statusAfter(orders::PaymentChange change) {
  std::optional<payments::StatusStep> next;
  vb::ResumeNext([&] {
    // An order without a status row gets no step.
    const store::Result row = store::orders::status(modMain::MainDB(), order_);
    if (row.empty()) return;
    const vb::Value stored = row.value(0, QStringLiteral("Status"));
    // A Null or empty status counts as 0.
    const int status = stored.isNull() || stored.isEmpty() ? 0 : static_cast<int>(stored.toLong());
    const store::Result& tax = ::frmTree().taxOf(order_);
    // Without a tax row the total counts as zero.
    const vb::Currency total =
        tax.empty() ? vb::Currency() : tax.value(0, QStringLiteral("Grand Total")).toCurrency();
    // An amount box that does not parse counts as zero.
    const vb::Currency amount = vb::parseCurrency(Text4->text()).value_or(vb::Currency());
    // `paymentStatus` decides from the change, the status, the amount and the total; no answer
    // means no step is written.
    if (const auto stepped = orders::paymentStatus(change, status, amount, total))
      next = payments::StatusStep{order_, *stepped};
  });
  return next;
}

// Each of these three passes its kind of change to `statusAfter`.
std::optional<payments::StatusStep> frmPayments::SetStatusOnApply() { return statusAfter(orders::PaymentChange::Apply); }

std::optional<payments::StatusStep> frmPayments::SetStatusOnUpdate() { return statusAfter(orders::PaymentChange::Update); }

std::optional<payments::StatusStep> frmPayments::SetStatusOnDelete() { return statusAfter(orders::PaymentChange::Delete); }

// The tree refreshes its order first, so `ShowTotals` then reads the new figures.
void frmPayments::refreshPanel() {
  ::frmTree().refreshCurrentOrder();
  ShowTotals();
}

void frmPayments::requeryAt(const vb::Value& key) {
  // After the requery the first row is current, or none when there are no rows.
  rs.Requery();
  platform::moveFirstClamped(rs);
  if (!key.isNull()) {
    // A key no longer present, such as one just deleted, falls back to the first row.
    rs.FindFirst(kKey, key);
    if (rs.NoMatch()) platform::moveFirstClamped(rs);
  }
}

vb::Value frmPayments::currentKey() {
  // Null when no row is current, so `requeryAt` then stays on the first row.
  if (!rs.isOpen() || rs.isBOF() || rs.isEOF()) return vb::Value::Null();
  return rs.Fields(kKey);
}

void frmPayments::showStoreOutcome(payments::Outcome outcome) {
  switch (outcome) {
    // `Done` shows nothing; each refusal shows its own message.
    case payments::Outcome::Done: return;
    case payments::Outcome::NoSuchMethod: platform::MsgBox(kMissing, platform::vbOKOnly); return;
    case payments::Outcome::PaymentsTooLarge: platform::MsgBox(kPaymentsTooLarge, platform::vbOKOnly); return;
    case payments::Outcome::NoSuchPayment:
      platform::MsgBox(QStringLiteral("No record selected to delete"), platform::vbOKOnly);
      return;
  }
}

// ---- the buttons ----

void frmPayments::cmdAdd_Click() {
  try {
    // If the tree has moved to another order since the last follow, the window follows it first,
    // so the new payment goes to that order.
    if (!(::frmTree().currentOrderKey() == order_)) followCurrentOrder();
    ClearPaymentFields();
    UnlockPaymentFields();
    SetEditButtons();
    Text13->setText(::frmTree().customerShown().trimmed());
    // Date and time are preset to the platform clock's now, formatted as the boxes show them.
    const QDateTime now = platform::seams().now();
    Text5->setText(vb::Format(now, QStringLiteral("Short Date")));
    Text8->setText(vb::Format(now, QStringLiteral("h:mm:ss AM/PM")));
    // The first box that is not preset; the focus would go on to "&Close" from the disabled "&Add".
    platform::SetFocus(dcbPaymentMeth.get());
  } catch (const vb::Error&) {
  }
}

// A store failure shows its description and keeps the edit state; nothing is stepped.
void frmPayments::cmdSave_Click() {
  // `checkedPayment` has already shown why when it gives nothing.
  const auto payment = checkedPayment();
  if (!payment) return;
  // The step is worked out before the insert, which stores it with the payment.
  const auto step = SetStatusOnApply();
  try {
    const payments::Outcome outcome = orders::PaymentList::writePayments(
        [&] { return payments::insert(modMain::MainDB(), *payment, step); });
    // A refusal shows its message and keeps the edit state, so the entry can be corrected.
    if (outcome != payments::Outcome::Done) return showStoreOutcome(outcome);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  // Stands on the last row after reading again; a failure in this reread still lets the window
  // leave the edit state.
  vb::ResumeNext([&] {
    rs.Requery();
    platform::moveLastClamped(rs);
    FillPaymentFields();
  });
  refreshPanel();
  SetBrowseButtons();
  LockPaymentFields();
  LoadPaymentList();
}

void frmPayments::cmdEdit_Click() {
  // Without a current payment there is nothing to edit.
  if (!rs.isOpen() || rs.isBOF() || rs.isEOF()) return;
  UnlockPaymentFields();
  SetEditButtons();
  // The full number replaces the mask for editing. Clearing the modified flag lets an untouched
  // number keep the stored one in `typed`.
  Text3->setText(cardNumber_);
  Text3->setModified(false);
  cmdEdit->setVisible(false);
  cmdUpdate->setVisible(true);
  cmdUpdate->setEnabled(true);
  // `SetEditButtons` enabled Apply, but an edit is written by Update alone.
  cmdSave->setEnabled(false);
}

void frmPayments::cmdUpdate_Click() {
  const auto payment = checkedPayment();
  if (!payment) return;
  // The key of the shown payment, taken from the hidden box.
  const vb::Value key = store::keyOrNull(Text9->text());
  const auto step = SetStatusOnUpdate();
  try {
    const payments::Outcome outcome = orders::PaymentList::writePayments(
        [&] { return payments::update(modMain::MainDB(), key, *payment, Text3->isModified(), step); }, {key});
    if (outcome != payments::Outcome::Done) return showStoreOutcome(outcome);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  vb::ResumeNext([&] {
    // Stays on the edited payment rather than the first one.
    requeryAt(key);
    FillPaymentFields();
  });
  refreshPanel();
  SetBrowseButtons();
  LockPaymentFields();
  LoadPaymentList();
}

void frmPayments::cmdCancel_Click() {
  try {
    // Clearing empties Text9, so "&Edit" stays disabled until a payment is shown again.
    ClearPaymentFields();
    LockPaymentFields();
    SetBrowseButtons();
  } catch (const vb::Error&) {
  }
}

// The panel is refreshed also when the step down is refused.
void frmPayments::cmdDelete_Click() {
  try {
    // Both an amount and a key must show for there to be a payment to remove.
    if (Text4->text().isEmpty() || Text9->text().isEmpty()) {
      platform::MsgBox(QStringLiteral("No record selected to delete"), platform::vbOKOnly);
      return;
    }
    // Any answer but Yes leaves the payment as it is.
    if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? This Payment"), platform::vbYesNo,
                         QStringLiteral("Confirm")) != platform::vbYes)
      return;
    removePayments({store::keyOrNull(Text9->text())});
  } catch (const vb::Error&) {
  }
}

// A removal the database refuses says why and leaves the window as it was.
void frmPayments::removePayments(const std::vector<vb::Value>& ids) {
  // The step down is worked out before the payments are removed.
  const auto step = SetStatusOnDelete();
  try {
    orders::PaymentList::writePayments([&] { return payments::remove(modMain::MainDB(), ids, step); }, ids);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  // After the removal the boxes show the first remaining payment, or stay empty if none is left.
  ClearPaymentFields();
  requeryAt(vb::Value::Null());
  FillPaymentFields();
  LockPaymentFields();
  LoadPaymentList();
  refreshPanel();
}

// The boxes keep what they show (emptied by "&Cancel", they stay empty).
void frmPayments::cmdRequery_Click() {
  try {
    // Reads the payments again and stays on the current payment if it still exists.
    requeryAt(currentKey());
    ::frmTree().FillListView();
    LoadPaymentList();
  } catch (const vb::Error&) {
  }
}

// Passing either end beeps and stays.
void frmPayments::cmdBrowse_Click(int index) {
  // A closed or empty read has no rows to move over.
  const bool empty = !rs.isOpen() || rs.RecordCount() <= 0;
  // On an empty read only previous and next beep; first and last stay silent.
  bool passed = empty && (index == 1 || index == 2);
  if (!empty) {
    vb::ResumeNext([&] {
      if (index == 1) {
        rs.MovePrevious();
        // Stepping back from the first row reaches BOF, so the read returns to the first row and
        // the click beeps.
        if (rs.isBOF()) passed = true, rs.MoveFirst();
      } else if (index == 2) {
        rs.MoveNext();
        if (rs.isEOF()) passed = true, rs.MoveLast();
      } else {
        // First and last use the clamped moves.
        platform::moveClamped(rs, index);
      }
    });
    vb::ResumeNext([&] { FillPaymentFields(); });
  }
  if (passed) platform::Beep();
}

void frmPayments::Command1_Click() {
  // The start sound plays without waiting before the methods window opens.
  modMain::PlayWave(paths::inProgram(paths::StartSound), 0, modMain::SND_ASYNC_FILENAME);
  ::frmPaymentMethod().Show();
}

// A summary that cannot be shown offers the company setup.
void frmPayments::cmdPaySum_Click() {
  try {
    // A `vb::Error` from opening the summary window leads to the offer below.
    modMain::PlayWave(paths::inProgram(paths::StartSound), 0, modMain::SND_ASYNC_FILENAME);
    ::frmViewPayments().Show();
  } catch (const vb::Error&) {
    if (platform::MsgBox(QStringLiteral("The Summary Cannot Be Viewed At This Time, Please make sure you have setup up "
                                        "your company, Would You like to do this now?"),
                         platform::vbYesNo, QStringLiteral("Yes")) == platform::vbYes)
      ::frmCompanySetup().Show();
  }
}

void frmPayments::cmdClose_Click() {
  // Plays the click sound, then closes the window, which runs `Form_Unload`.
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
