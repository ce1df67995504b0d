/*
 * Maintains the payment-method table through the window's own connection. Adodc1 supplies the list
 * of names and the count. The recordset rs holds the row shown in the boxes. Add clears the boxes
 * into edit mode, and Update inserts or updates, then reads everything again. Moving away from an
 * edited row writes it first. Load opens the connection and reads; unload drops rs and closes the
 * connection.
 */
#include "orders/frmPaymentMethod.h"

#include "orders/frmPayments.h"
#include "platform/Focus.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/RecordMoves.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::twips;

forms::frmPaymentMethod& frmPaymentMethod() { return platform::registry().form<forms::frmPaymentMethod>(); }

namespace forms {

namespace {
// One set of field names serves both rs and the data control's provider.
const QString kKey = QStringLiteral("PaymentMethodID");
const QString kName = QStringLiteral("PaymentMethod");
const QString kCard = QStringLiteral("CreditCard");
namespace methods = store::payments::methods;
}  // namespace

frmPaymentMethod::frmPaymentMethod() : Form(QStringLiteral("frmPaymentMethod")) {}

// ---- the window ----

QWidget* frmPaymentMethod::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("  Payment Methods"));
  Adodc1 = new platform::DataControl(w);
  // The provider reads through connection_, so each Refresh sees the table as it is now.
  Adodc1->setProvider({kKey, kName, kCard}, [this] { return methods::list(connection_).rows; });
  connect(Adodc1.get(), &platform::DataControl::refreshed, this, [this] {
    DataList1->clear();
    // The name list is rebuilt from the data control's rows after every refresh.
    for (int r = 0; r < Adodc1->RecordCount(); ++r) DataList1->addItem(Adodc1->value(r, kName).toDisplayText());
  });

  auto* outer = new QVBoxLayout(w);
  auto* middle = new QHBoxLayout;
  middle->addWidget(makeFields(w), 1);
  middle->addWidget(makeList(w));
  outer->addLayout(middle);
  outer->addWidget(makeButtons(w));
  outer->addWidget(makeNavigationBar(w));

  // Each button is paired with its handler through a member pointer.
  for (const auto& [button, handler] :
       std::initializer_list<std::pair<QPushButton*, void (frmPaymentMethod::*)()>>{
           {cmdAdd.get(), &frmPaymentMethod::cmdAdd_Click},
           {cmdUpdate.get(), &frmPaymentMethod::cmdUpdate_Click},
           {cmdCancel.get(), &frmPaymentMethod::cmdCancel_Click},
           {cmdRequery.get(), &frmPaymentMethod::cmdRequery_Click},
           {cmdDelete.get(), &frmPaymentMethod::cmdDelete_Click},
           {cmdClose.get(), &frmPaymentMethod::cmdClose_Click}})
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  // The move index runs from 0 for "| <<" to 3 for ">> |" and is handed to Adodc1_Move.
  for (int i = 0; i < 4; ++i)
    connect(moveButtons[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Adodc1_Move(i); });

  platform::setTabChain({Text1.get(), chkCreditCard.get(), txtPaymentMethodID.get(), DataList1.get(), cmdRequery.get(),
                         cmdDelete.get(), cmdCancel.get(), cmdUpdate.get(), cmdAdd.get(), cmdClose.get(),
                         moveButtons[0], moveButtons[1], moveButtons[2], moveButtons[3]});
  // The window opens in browse state: nothing to update or cancel yet.
  cmdCancel->setEnabled(false);
  cmdUpdate->setEnabled(false);
  // The size is fixed to the layout's hint, so the window cannot be resized.
  w->setFixedSize(w->sizeHint());
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmPaymentMethod::makeFields(QWidget* w) {
  auto* box = new QWidget(w);
  auto* grid = new QGridLayout(box);
  lblFieldLabel.set(1, new QLabel(QStringLiteral("PaymentMethod:"), box));
  Text1 = new QLineEdit(box);
  chkCreditCard = new QCheckBox(QStringLiteral("Check For Credit Card"), box);
  // Right-to-left puts the box to the right of its caption.
  chkCreditCard->setLayoutDirection(Qt::RightToLeft);  // the box on the right
  chkCreditCard->setStyleSheet(QStringLiteral("color: red"));
  txtPaymentMethodID = new QLineEdit(box);
  // The key box is disabled because keys are never typed.
  txtPaymentMethodID->setEnabled(false);
  grid->addWidget(lblFieldLabel[1], 0, 0, Qt::AlignRight);
  grid->addWidget(Text1.get(), 0, 1);
  grid->addWidget(chkCreditCard.get(), 1, 1, Qt::AlignLeft);
  grid->addWidget(txtPaymentMethodID.get(), 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return box;
}

QWidget* frmPaymentMethod::makeList(QWidget* w) {
  auto* box = new QWidget(w);
  auto* column = new QVBoxLayout(box);
  Label1 = new QLabel(QStringLiteral("Current Pay Methods"), box);
  DataList1 = new QListWidget(box);
  DataList1->setFixedSize(twips(2400), twips(1800));
  Label2 = new QLabel(box);
  column->addWidget(Label1.get());
  column->addWidget(DataList1.get());
  column->addWidget(Label2.get());
  return box;
}

QWidget* frmPaymentMethod::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  cmdRequery = new QPushButton(QStringLiteral("&Requery"), bar);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), bar);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), bar);
  cmdUpdate = new QPushButton(QStringLiteral("&Update"), bar);
  cmdAdd = new QPushButton(QStringLiteral("&Add New"), bar);
  cmdAdd->setToolTip(QStringLiteral("If the New Payment Method is a credit card be sure to validate the credit card "
                                    "box by unchecking and rechecking after clicking me"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), bar);
  for (QPushButton* b : {cmdRequery.get(), cmdDelete.get(), cmdCancel.get(), cmdUpdate.get(), cmdAdd.get(),
                         cmdClose.get()})
    row->addWidget(b);
  return bar;
}

QWidget* frmPaymentMethod::makeNavigationBar(QWidget* w) {
  navigationBar = new QWidget(w);
  auto* row = new QHBoxLayout(navigationBar.get());
  row->setContentsMargins(0, 0, 0, 0);
  const char* arrows[] = {"| <<", "<", ">", ">> |"};
  for (std::size_t i = 0; i < 4; ++i) {
    moveButtons.set(i, new QPushButton(QString::fromLatin1(arrows[i]), navigationBar.get()));
    // The caption label goes in before the third button, between "<" and ">".
    if (i == 2) row->addWidget(new QLabel(QStringLiteral("Payment Method Navigation"), navigationBar.get()), 1,
                               Qt::AlignCenter);
    row->addWidget(moveButtons[i]);
  }
  return navigationBar.get();
}

// ---- load and unload ----

void frmPaymentMethod::Form_Load() {
  // Any error here is dropped. If the connection fails, nothing is read and the boxes stay empty.
  try {
    modMain::openOwnConnection(connection_);
    requery();
    showCount();
  } catch (const vb::Error&) {
  }
}

// Whatever was being typed is dropped.
void frmPaymentMethod::Form_Unload(bool& cancel) {
  (void)cancel;
  // rs is released before its connection closes.
  rs = store::Recordset();
  vb::ResumeNext([&] { modMain::closeOwnConnection(connection_); });
  adding_ = false;
  platform::Screen::setMousePointer(platform::vbDefault);
}

// ---- states and boxes ----

void frmPaymentMethod::enableBrowsing(bool on) {
  // Browsing and editing are mutually exclusive: navigation, Add, Delete, Requery and Close
  // against Update and Cancel.
  navigationBar->setEnabled(on);
  for (QPushButton* b : {cmdAdd.get(), cmdDelete.get(), cmdRequery.get(), cmdClose.get()}) b->setEnabled(on);
  cmdUpdate->setEnabled(!on);
  cmdCancel->setEnabled(!on);
}

void frmPaymentMethod::SetEditMode() { enableBrowsing(false); }

void frmPaymentMethod::SetBrowseMode() {
  // adding_ is set only by Add and cleared here, so Update after an ordinary edit updates the
  // current row.
  adding_ = false;
  enableBrowsing(true);
}

void frmPaymentMethod::requery() {
  rs = methods::open(connection_);
  Adodc1->Refresh();
  // With an empty set the clamped move leaves no current row, and showRow empties the boxes.
  platform::moveFirstClamped(rs);
  showRow();
}

void frmPaymentMethod::requeryAt(qint64 key) {
  requery();
  while (!rs.isEOF() && rs.Fields(kKey).toLong() < key) rs.MoveNext();
  if (rs.isEOF()) platform::moveLastClamped(rs);
  showRow();
}

void frmPaymentMethod::showCount() {
  // The count comes from the data control, not from rs.
  Label2->setText(QString::number(Adodc1->RecordCount()) + QStringLiteral(" Existing Categories"));
}

// No current row (an empty set) shows empty boxes.
void frmPaymentMethod::showRow() {
  const bool onRow = rs.isOpen() && !rs.isBOF() && !rs.isEOF();
  Text1->setText(onRow ? rs.Fields(kName).toDisplayText() : QString());
  // A Null CreditCard field shows unchecked.
  chkCreditCard->setChecked(onRow && !rs.Fields(kCard).isNull() && rs.Fields(kCard).toBool());
  txtPaymentMethodID->setText(onRow ? rs.Fields(kKey).toDisplayText() : QString());
}

methods::Method frmPaymentMethod::typed() const {
  return {Text1->text(), chkCreditCard->isChecked()};
}

bool frmPaymentMethod::rowChanged() const {
  // With no current row nothing counts as changed, so a move just moves.
  if (!rs.isOpen() || rs.isBOF() || rs.isEOF()) return false;
  const bool card = !rs.Fields(kCard).isNull() && rs.Fields(kCard).toBool();
  return Text1->text() != rs.Fields(kName).toDisplayText() || chkCreditCard->isChecked() != card;
}

bool frmPaymentMethod::writeTyped(const vb::Value& id) {
  // An empty name is refused before any write, and the edit stays.
  if (!modMain::ValidateRequired(Text1.get(), kName)) return false;
  // A Null id means an insert.
  const methods::Outcome outcome = id.isNull() ? methods::insert(connection_, typed())
                                               : methods::update(connection_, id, typed());
  switch (outcome) {
    case methods::Outcome::Done: return true;
    case methods::Outcome::Duplicate:
      platform::MsgBox(QStringLiteral("This payment method already exists"), platform::vbExclamation);
      return false;
    // Gone: another connection deleted the method since it was read, so there is no row left to
    // keep the edit for; the re-read that follows drops it from the window.
    case methods::Outcome::NoSuchMethod: return true;
    // In use: payments referring to a method only refuse its removal; an insert or an update never
    // answers it, since the payments keep the method's key whatever its name.
    case methods::Outcome::InUse: return true;
  }
  return true;
}

// ---- the buttons ----

void frmPaymentMethod::cmdAdd_Click() {
  adding_ = true;
  Text1->clear();
  chkCreditCard->setChecked(false);
  txtPaymentMethodID->clear();
  SetEditMode();
  vb::ResumeNext([&] { platform::SetFocus(Text1.get()); });
}

// A refused name keeps the edit state and what was typed.
void frmPaymentMethod::cmdUpdate_Click() {
  try {
    // A new method passes Null to be inserted; otherwise the current row's key is updated.
    if (!writeTyped(adding_ ? vb::Value::Null() : rs.Fields(kKey))) return;
    // Reading again before switching to browse shows the stored row and the new count.
    requery();
    SetBrowseMode();
    showCount();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbExclamation);
  }
}

void frmPaymentMethod::cmdCancel_Click() {
  try {
    // Cancel puts the current row back into the boxes, dropping the typed text.
    SetBrowseMode();
    showRow();
  } catch (const vb::Error&) {
  }
}

void frmPaymentMethod::cmdRequery_Click() {
  try {
    requery();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbExclamation);
  }
}

// The row after the deleted one becomes current, else the last; whatever the answer the tree
// gets the focus.
void frmPaymentMethod::cmdDelete_Click() {
  try {
    const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + Text1->text(),
                                        platform::vbYesNo, QStringLiteral("Confirm"));
    // No answers, or having no current row, leave everything as it is; only the focus moves.
    if (answer == platform::vbYes && rs.isOpen() && !rs.isBOF() && !rs.isEOF()) {
      const qint64 deleted = rs.Fields(kKey).toLong();
      // Any outcome other than InUse reads again and lands near the deleted key.
      if (methods::remove(connection_, deleted) == methods::Outcome::InUse) {
        platform::MsgBox(QStringLiteral("This payment method is used by payments and cannot be deleted"),
                         platform::vbExclamation);
      } else {
        requeryAt(deleted);
        showCount();
      }
    }
  } catch (const vb::Error&) {
  }
  ::frmTree().focusTree();
}

// The payments window's method list follows (loading that window hidden when it is not open).
void frmPaymentMethod::cmdClose_Click() {
  modMain::PlayClickSound();
  // The payments window's data control is refreshed before this window unloads.
  vb::ResumeNext([] { ::frmPayments().Adodc1->Refresh(); });
  Unload();
}

void frmPaymentMethod::Adodc1_Move(int move) {
  try {
    // Edited boxes are written before leaving the row. A refused write stays on the row, and a
    // written one is found again after the re-read by its key.
    if (rowChanged()) {
      if (!writeTyped(rs.Fields(kKey))) return;
      requeryAt(rs.Fields(kKey).toLong());
    }
    // The move is clamped, so it stays on the first or last row instead of running off either end.
    platform::moveClamped(rs, move);
    showRow();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbExclamation);
  }
}

}  // namespace forms
