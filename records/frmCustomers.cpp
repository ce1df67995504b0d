/*
 * Runs the customers window: a list of every customer above a record frame and a row of commands.
 * Form_Load opens the window's own connection, lays out the columns and fills the list from
 * modMain::MainDB(). It marks that read so refreshCustomerList, called at each frmCustProg step,
 * reloads only when something changed. A row click copies its columns into the record boxes; Add
 * and Edit unlock them, and a Save or Delete that goes through shows frmCustProg. The hidden
 * Label9 and Label10 carry the texts that frmCusErr and frmCusMsg display.
 */
#include "records/frmCustomers.h"

#include "orders/frmWorkorders.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "records/frmCusErr.h"
#include "records/frmCusMsg.h"
#include "records/frmCustProg.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Customers.h"
#include "store/Keys.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using platform::twips;

// Unlike isOpen, going through the registry's form() may make the instance.
forms::frmCustomers& frmCustomers() { return platform::registry().form<forms::frmCustomers>(); }

namespace forms {

namespace {
// The display format handed to setSubItems with a non-empty phone; an empty phone goes in as plain
// empty text.
const QString kPhone = QStringLiteral("###-###-####;(###-###-####)");
// cmdSave_Click compares mode only with kAdd, so kEdit or the empty string takes the update path.
const QString kAdd = QStringLiteral("ADD");
const QString kEdit = QStringLiteral("EDIT");
constexpr int kListWidth = 12000;  // twips; the column shares are taken of it

QLineEdit* box(QWidget* parent, int maxLength = 0) {
  auto* b = new QLineEdit(parent);
  if (maxLength > 0) b->setMaxLength(maxLength);
  return b;
}
}  // namespace

frmCustomers::frmCustomers() : Form(QStringLiteral("frmCustomers")) {}

bool frmCustomers::isOpen() {
  platform::Registry& reg = platform::registry();
  return reg.hasInstance<frmCustomers>() && reg.form<frmCustomers>().isLoaded();
}

// ---- the window ----

QWidget* frmCustomers::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Customers"));
  custs_ = QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon);
  auto* outer = new QVBoxLayout(w);
  lvwCustomer = new platform::ListView(w);
  lvwCustomer->setFixedSize(twips(kListWidth), twips(3600));
  outer->addWidget(lvwCustomer.get());
  // The frame and the buttons as wide as the list, so the window is no wider.
  for (QWidget* part : {makeRecordFrame(w), makeButtons(w)}) {
    part->setFixedWidth(twips(kListWidth));
    outer->addWidget(part);
  }
  // Never shown: they only hold the save-failure and search-result texts for the banners to read.
  Label9 = new QLabel(w);
  Label10 = new QLabel(w);
  Label9->setVisible(false);
  Label10->setVisible(false);
  // Runs after both makers, so every button and box it connects already exists.
  connectControls();
  // The list, the visible record boxes, the search box, then the buttons; the hidden name boxes
  // are left out.
  platform::setTabChain({lvwCustomer.get(), txtCompanyName.get(), Text1.get(), txtAddr.get(), txtCity.get(),
                         txtState.get(), txtZip.get(), txtPhone.get(), txtFind.get(), cmdAdd.get(), cmdUpdate.get(),
                         cmdDelete.get(), cmdSave.get(), cmdCancel.get(), cmdClose.get()});
  w->setFixedSize(w->sizeHint());
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmCustomers::makeRecordFrame(QWidget* w) {
  Frame1 = new QGroupBox(QStringLiteral("Current Record"), w);
  auto* grid = new QGridLayout(Frame1.get());
  QWidget* f = Frame1.get();
  txtCompanyName = box(f);
  Text1 = box(f);
  txtAddr = box(f);
  txtCity = box(f);
  txtState = box(f, 2);
  txtZip = box(f, 5);
  txtPhone = box(f);
  txtFirst = box(f);
  txtLast = box(f);
  // Not placed in the grid, yet still in recordBoxes: enabled with the others, filled from columns
  // 8 and 9, and saved.
  txtFirst->setVisible(false);
  txtLast->setVisible(false);
  struct Place {
    const char* label;
    QLineEdit* field;
    int row, column, span;
  };
  // Each label stands above its box.
  const Place places[] = {{"Full Customers Name", txtCompanyName.get(), 0, 0, 3},
                          {"Account Number (Assign Account Number)", Text1.get(), 0, 3, 2},
                          {"Street Address", txtAddr.get(), 2, 0, 3},
                          {"City", txtCity.get(), 2, 3, 2},
                          {"State", txtState.get(), 4, 0, 1},
                          {"Zip Code", txtZip.get(), 4, 1, 1},
                          {"Phone Number (No Dashes)", txtPhone.get(), 4, 3, 2}};
  // Each box goes in the row under its label, in the same column and span. For example, the State
  // label is at row 4, column 0 and its box at row 5, column 0.
  for (const Place& p : places) {
    grid->addWidget(new QLabel(QString::fromUtf8(p.label), f), p.row, p.column, 1, p.span);
    grid->addWidget(p.field, p.row + 1, p.column, 1, p.span);
  }
  txtState->setFixedWidth(twips(600));
  txtZip->setFixedWidth(twips(1000));
  // Only columns 2 and 4 stretch, the ends of the wide spans, so State and Zip keep their fixed
  // widths.
  grid->setColumnStretch(2, 1);
  grid->setColumnStretch(4, 1);
  // Every record box, including the phone and the hidden ones, reports to eventFilter; the phone
  // is skipped only there.
  for (QLineEdit* b : recordBoxes()) b->installEventFilter(this);
  return f;
}

QWidget* frmCustomers::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // The search box under its label.
  auto* find = new QVBoxLayout;
  find->addWidget(new QLabel(QStringLiteral("Search Customers Account  # :"), bar));
  txtFind = new QLineEdit(bar);
  txtFind->setFixedWidth(twips(2400));
  find->addWidget(txtFind.get());
  row->addLayout(find);
  row->addStretch(1);
  const std::pair<platform::Ctl<QPushButton>*, const char*> buttons[] = {
      {&cmdAdd, "&Add"},   {&cmdUpdate, "&Edit"},   {&cmdDelete, "&Delete"},
      {&cmdSave, "&Save"}, {&cmdCancel, "&Cancel"}, {&cmdClose, "&Close"}};
  for (const auto& [button, text] : buttons) {
    *button = new QPushButton(QString::fromUtf8(text), bar);
    row->addWidget(button->get(), 0, Qt::AlignBottom);
  }
  return bar;
}

void frmCustomers::connectControls() {
  const std::pair<QPushButton*, void (frmCustomers::*)()> handlers[] = {
      {cmdAdd.get(), &frmCustomers::cmdAdd_Click},       {cmdUpdate.get(), &frmCustomers::cmdUpdate_Click},
      {cmdDelete.get(), &frmCustomers::cmdDelete_Click}, {cmdSave.get(), &frmCustomers::cmdSave_Click},
      {cmdCancel.get(), &frmCustomers::cmdCancel_Click}, {cmdClose.get(), &frmCustomers::cmdClose_Click}};
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  connect(lvwCustomer.get(), &platform::ListView::ItemClick, this,
          [this](platform::ListItem* item) { lvwCustomer_ItemClick(item); });
  // A new sort changes the list itself, so its mark is dropped and the next refreshCustomerList
  // reads it again.
  connect(lvwCustomer.get(), &platform::ListView::ColumnClick, this, [this](int) { listMark_ = store::ChangeMark(); });
  connect(txtFind.get(), &QLineEdit::returnPressed, this, [this] { FindCustomerAccount(); });
  connect(txtState.get(), &QLineEdit::textChanged, this,
          [this] { modMain::AutoTab(txtState.get(), txtZip.get()); });
  connect(txtZip.get(), &QLineEdit::textChanged, this, [this] { modMain::AutoTab(txtZip.get(), txtPhone.get()); });
}

QList<QLineEdit*> frmCustomers::recordBoxes() {
  return {txtCompanyName.get(), Text1.get(), txtAddr.get(), txtCity.get(), txtState.get(),
          txtZip.get(),         txtPhone.get(), txtFirst.get(), txtLast.get()};
}

// Every record box but the phone selects its whole text when it gets the focus.
bool frmCustomers::eventFilter(QObject* watched, QEvent* event) {
  // Only while loaded; the base filter always runs afterwards, so the focus event is never
  // swallowed here.
  if (event->type() == QEvent::FocusIn && isLoaded()) {
    if (auto* b = qobject_cast<QLineEdit*>(watched); b && b != txtPhone.get() && recordBoxes().contains(b))
      modMain::SelectAllText(b);
  }
  return Form::eventFilter(watched, event);
}

// ---- load, activation, unload ----

void frmCustomers::OpenConnection() { modMain::openOwnConnection(connection_); }

void frmCustomers::CloseConnection() {
  modMain::closeOwnConnection(connection_);
}

void frmCustomers::SetUpCustomerColumns() {
  lvwCustomer->clearColumns();
  const std::pair<const char*, double> columns[] = {
      {"Account #", 0.15}, {"Customer Name", 0.21}, {"Address", 0.2}, {"City", 0.15}, {"St", 0.06}, {"Zip", 0.1},
      {"Phone #", 0.12},   {"ACCT", 0},             {"FN", 0},        {"LN", 0},      {"ID", 0}};
  for (const auto& [text, share] : columns) lvwCustomer->addColumnShare(QString::fromUtf8(text), share);
}

// Each step runs even if the one before failed; the list reads MainDB, not the own connection. The
// columns come first because the fill writes sub-items 1 to 10.
void frmCustomers::Form_Load() {
  vb::ResumeNext([&] { OpenConnection(); });
  vb::ResumeNext([&] { SetUpCustomerColumns(); });
  vb::ResumeNext([&] { LoadCustomerListView(); });
}

void frmCustomers::Form_Activate() {
  // Only the first activation sets the browse state; unloading discards the instance, so a
  // reopened window starts afresh.
  if (activated_) return;
  SetBrowseMode(true);
  activated_ = true;
  // Opened again while the progress box counts: its commands wait for the count's end too.
  if (platform::registry().hasInstance<frmCustProg>() && ::frmCustProg().isCounting()) setCommandsEnabled(false);
}

void frmCustomers::Form_Unload(bool& cancel) {
  // While an Add or Edit is unsaved, modMain decides whether to refuse the close; if it refuses,
  // nothing below runs.
  if (modMain::refuseUnsavedClose(unsaved)) {
    cancel = true;
    return;
  }
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  vb::ResumeNext([&] { CloseConnection(); });
  // Once the instance is discarded, isOpen is false, so the progress box and the search banner
  // stop reading this window.
  platform::registry().discard<forms::frmCustomers>();
  ::frmTree().focusTree();
}

// ---- the list ----

void frmCustomers::LoadCustomerListView() {
  platform::ListView* list = lvwCustomer.get();
  {
    const platform::ListUpdate updating(*list);  // the view hears of the emptying and the new rows once
    list->Clear();
    // Each text is handed over, not copied.
    const auto fill = [&](store::customers::ListedRow& r) {
      // Column 0 holds the account number, 7 a second copy, and 10 the store's id, which Save's
      // edit path and Delete read back as the key.
      platform::ListItem* item = list->Add(r.account, custs_);
      item->setSubItems(1, std::move(r.company));
      item->setSubItems(2, std::move(r.address));
      item->setSubItems(3, std::move(r.city));
      item->setSubItems(4, std::move(r.state));
      item->setSubItems(5, std::move(r.postalCode));
      // Formatted when first shown: a list of thousands formats only the rows drawn.
      if (r.phone.isEmpty())
        item->setSubItems(6, QString());
      else
        item->setSubItems(6, std::move(r.phone), kPhone);
      // Moved only here, after Add has read it for column 0; moving it earlier would hand Add a
      // moved-from string.
      item->setSubItems(7, std::move(r.account));
      item->setSubItems(8, std::move(r.firstName));
      item->setSubItems(9, std::move(r.lastName));
      item->setSubItems(10, std::move(r.id));
    };
    const store::Database& db = modMain::MainDB();
    // The mark is taken around the read, so refreshCustomerList can later tell whether the
    // database changed since this fill.
    listMark_.markRead(db, [&] { store::customers::forEachListed(db, fill); });
  }
  showFirstRow();
}

void frmCustomers::refreshCustomerList() {
  // A mark dropped by a sort, save or delete, or a database changed since the fill: read the whole
  // list again.
  if (!listMark_.current(modMain::MainDB())) {
    LoadCustomerListView();
    return;
  }
  // Items count from 1; a current list is only scrolled back to row 1 and reselected.
  if (lvwCustomer->Count() >= 1) lvwCustomer->Item(1)->EnsureVisible();  // a fill shows the top
  showFirstRow();
}

void frmCustomers::showFirstRow() {
  platform::ListView* list = lvwCustomer.get();
  if (list->Count() < 1) return;
  platform::ListItem* first = list->Item(1);
  list->setSelectedItem(first);
  lvwCustomer_ItemClick(first);
}

void frmCustomers::lvwCustomer_ItemClick(platform::ListItem* item) {
  const modMain::Filling filling;
  if (item) {
    // Column 7, the account number's copy, and column 10, the id, are not shown; each copy runs
    // even if another fails.
    const std::pair<QLineEdit*, int> copies[] = {{Text1.get(), 0},   {txtCompanyName.get(), 1}, {txtAddr.get(), 2},
                                                 {txtCity.get(), 3}, {txtState.get(), 4},       {txtZip.get(), 5},
                                                 {txtPhone.get(), 6}, {txtFirst.get(), 8},      {txtLast.get(), 9}};
    for (const auto& [target, column] : copies) vb::ResumeNext([&] { target->setText(item->text(column)); });
  }
}

// The phone as typed; the account number's hidden copy waits for the next rebuild.
void frmCustomers::FillCustomerItem(platform::ListItem& item) {
  // Column 0 and the id in column 10 are left alone; Save's add path sets the id after this.
  item.setSubItems(1, txtCompanyName->text());
  item.setSubItems(2, txtAddr->text());
  item.setSubItems(3, txtCity->text());
  item.setSubItems(4, txtState->text());
  item.setSubItems(5, txtZip->text());
  item.setSubItems(6, txtPhone->text());
  item.setSubItems(8, txtFirst->text());
  item.setSubItems(9, txtLast->text());
}

// ---- states ----

void frmCustomers::SetBrowseMode(bool browse) {
  // Browsing enables the list, Add, Edit, Delete, Close and the search box, and disables the
  // record boxes, Save and Cancel; editing flips each of them.
  for (QWidget* c : std::initializer_list<QWidget*>{lvwCustomer.get(), cmdAdd.get(), cmdUpdate.get(), cmdDelete.get(),
                                                    cmdClose.get(), txtFind.get()})
    c->setEnabled(browse);
  for (QLineEdit* b : recordBoxes()) b->setEnabled(!browse);
  cmdSave->setEnabled(!browse);
  cmdCancel->setEnabled(!browse);
}

// Turning on always lands in the full browse state. Turning off touches only the list and four
// commands, leaving the search box, Save, Cancel and the record boxes as they were.
void frmCustomers::setCommandsEnabled(bool enabled) {
  if (enabled) {
    SetBrowseMode(true);
    return;
  }
  for (QWidget* c : std::initializer_list<QWidget*>{lvwCustomer.get(), cmdAdd.get(), cmdUpdate.get(), cmdDelete.get(),
                                                    cmdClose.get()})
    c->setEnabled(false);
}

void frmCustomers::ClearCustomerFields() {
  const modMain::Filling filling;
  // The hidden name boxes get a single space instead of nothing; they cannot be typed in, and
  // ValidateCustomer requires both.
  txtFirst->setText(QStringLiteral(" "));
  txtLast->setText(QStringLiteral(" "));
  for (QLineEdit* b : {txtCompanyName.get(), Text1.get(), txtAddr.get(), txtCity.get(), txtState.get(), txtZip.get(),
                       txtPhone.get()})
    b->clear();
}

// ---- the commands ----

void frmCustomers::cmdAdd_Click() {
  mode = kAdd;
  unsaved = true;
  ClearCustomerFields();
  SetBrowseMode(false);
  vb::ResumeNext([&] { platform::SetFocus(txtCompanyName.get()); });
  // Written after ClearCustomerFields so the clearing does not wipe it, and read-only so the drawn
  // number cannot be typed over.
  Text1->setText(platform::drawKeyNumber(9999999.0));
  Text1->setReadOnly(true);
}

void frmCustomers::cmdUpdate_Click() {
  // Without a selected row nothing changes: the mode and unsaved flag stay as they were, and the
  // window keeps browsing.
  if (!lvwCustomer->SelectedItem()) {
    platform::MsgBox(QStringLiteral("No Customer selected to update."), platform::vbExclamation,
                     QStringLiteral("Update"));
    return;
  }
  mode = kEdit;
  unsaved = true;
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  SetBrowseMode(false);
  vb::ResumeNext([&] { platform::SetFocus(txtCompanyName.get()); });
}

bool frmCustomers::ValidateCustomer() {
  // The && stops at the first failure, so a save gets at most one complaint: account, company, the
  // two hidden names, then the zip.
  return modMain::ValidateRequired(Text1.get(), QStringLiteral("Account Number")) &&
         modMain::ValidateRequired(txtCompanyName.get(), QStringLiteral("Company Name")) &&
         modMain::ValidateRequired(txtFirst.get(), QStringLiteral("First Name")) &&
         modMain::ValidateRequired(txtLast.get(), QStringLiteral("Last Name")) &&
         modMain::ValidateZip(txtZip.get(), nullptr);
}

// Each box exactly as it reads.
store::FieldValues frmCustomers::customerFields() {
  return {{QStringLiteral("ContactFirstName"), txtFirst->text()}, {QStringLiteral("ContactLastName"), txtLast->text()},
          {QStringLiteral("BillingAddress"), txtAddr->text()},    {QStringLiteral("City"), txtCity->text()},
          {QStringLiteral("StateOrProvince"), txtState->text()},  {QStringLiteral("PostalCode"), txtZip->text()},
          {QStringLiteral("PhoneNumber"), txtPhone->text()},      {QStringLiteral("CompanyName"), txtCompanyName->text()},
          {QStringLiteral("AccountNum"), Text1->text()}};
}

// A refused write keeps the edit state, the unsaved flag and the mode: the user corrects the
// record and saves again, or cancels.
void frmCustomers::cmdSave_Click() {
  if (!ValidateCustomer()) return;
  platform::ListItem* added = nullptr;
  listMark_ = store::ChangeMark();  // the list shows the save's row, stored or refused
  try {
    if (mode == kAdd) {
      // The insert runs on the window's own connection and returns the new key; only after it
      // succeeds is a list row added.
      const qint64 key = store::customers::insert(connection_, customerFields());
      added = lvwCustomer->Add(Text1->text(), custs_);
      FillCustomerItem(*added);
      added->setSubItems(10, key);
      added->EnsureVisible();
      lvwCustomer->setSelectedItem(added);
    } else {
      platform::ListItem& item = lvwCustomer->selectedOrRaise();
      const vb::Value key = store::keyOrZero(item.SubItems(10));
      FillCustomerItem(item);
      // Any result other than Done is raised, so a missed row lands in the same catch as a thrown
      // error.
      if (store::customers::update(modMain::MainDB(), key, customerFields()) != store::Write::Done)
        vb::raiseNoCurrentRecord();
    }
  } catch (const vb::Error&) {
    // Label9 is set before frmCusErr shows it; a row the add path already listed is taken out
    // again.
    if (mode == kAdd) {
      Label9->setText(QStringLiteral("Account Not Added...Account Number Assigned"));
      if (added) vb::ResumeNext([&] { lvwCustomer->Remove(added->Index()); });
    } else {
      Label9->setText(QStringLiteral("Account Not Updated...Account Number Assigned"));
    }
    vb::ResumeNext([&] { platform::SetFocus(Text1.get()); });
    ::frmCusErr().Show();
    return;
  }
  // Only a write that went through returns to browsing and shows frmCustProg, which holds the
  // commands while it refreshes.
  SetBrowseMode(true);
  unsaved = false;
  ::frmCustProg().Show();
}

void frmCustomers::cmdCancel_Click() {
  // The list is read again, dropping any row shown but not stored, and row 1 is selected; mode
  // stays as it was.
  vb::ResumeNext([&] { LoadCustomerListView(); });
  unsaved = false;
  SetBrowseMode(true);
  // Copies the row now selected into the boxes; with an empty list there is none and the boxes
  // stay as they were.
  lvwCustomer_ItemClick(lvwCustomer->SelectedItem());
}

// Only the customer's own row goes; nothing else changes unless it went.
void frmCustomers::cmdDelete_Click() {
  platform::ListItem* item = lvwCustomer->SelectedItem();
  if (!item) {
    platform::MsgBox(QStringLiteral("No Customer selected to delete."), platform::vbExclamation,
                     QStringLiteral("Delete"));
    return;
  }
  const QString name = item->SubItems(1);
  const vb::Value key = store::keyOrZero(item->SubItems(10));
  const int answer =
      platform::MsgBox(QStringLiteral("Are you sure that you want to delete Customer > ") + name + QStringLiteral(" ?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("Confirm Delete"));
  if (answer != platform::vbYes) return;
  try {
    // A result other than Done is raised, so the catch reports it just as it reports thrown
    // errors.
    if (store::customers::remove(connection_, key) != store::Write::Done) vb::raiseNoCurrentRecord();
  } catch (const vb::Error& e) {
    platform::MsgBox(QStringLiteral("Customer Not Deleted: ") + e.Description(), platform::vbExclamation);
    return;
  }
  // Removing the selected row selects the one that takes its place, or the new last row.
  listMark_ = store::ChangeMark();
  lvwCustomer->Remove(item->Index());
  // Once the last row is gone there is nothing to show, so the boxes are emptied instead.
  if (lvwCustomer->Count() == 0) ClearCustomerFields();
  else lvwCustomer_ItemClick(lvwCustomer->SelectedItem());
  vb::ResumeNext([] { ::frmTree().clearCurrentOrder(); });
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  ::frmCustProg().Show();
}

// A failing step ends the click, the window still open.
void frmCustomers::cmdClose_Click() {
  try {
    modMain::PlayClickSound();
    ::frmWorkorders().rsCustName->Refresh();
    ::frmTree().UpdateTree();
    Unload();
  } catch (const vb::Error&) {
  }
}

// The search shows the record it finds, so Edit, Save and Delete act on the customer shown.
void frmCustomers::FindCustomerAccount() {
  platform::ListItem* found = nullptr;
  vb::ResumeNext([&] { found = lvwCustomer->findAndSelect(txtFind->text()); });
  // Not Found is written first and overwritten only on a hit, so a miss needs no branch of its
  // own.
  vb::ResumeNext([&] { Label10->setText(QStringLiteral("Searched Customer Not Found")); });
  if (found) {
    vb::ResumeNext([&] { Label10->setText(QStringLiteral("Searched Customer Found")); });
    vb::ResumeNext([&] { platform::SetFocus(lvwCustomer.get()); });
    lvwCustomer_ItemClick(found);
  }
  vb::ResumeNext([] { ::frmCusMsg().Show(); });
}

}  // namespace forms
