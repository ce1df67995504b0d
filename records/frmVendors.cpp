/*
 * Runs the vendor accounts window: a combo lists the vendors through a DataControl reading
 * modMain::MainDB(). Picking one copies that vendor's row from the recordset rs into the boxes and
 * its key into the hidden Text1. Add unlocks empty boxes and Save inserts on the window's own
 * connection. Edit swaps Save for Update, which writes on MainDB keyed by Text1, and Delete
 * removes on the own connection. After a write, rs and the combo are read again and the stored
 * vendor is shown, locked, in the browse state.
 */
#include "records/frmVendors.h"

#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/Vendors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using platform::twips;

forms::frmVendors& frmVendors() { return platform::registry().form<forms::frmVendors>(); }

namespace forms {

namespace {
// The key column: the row source's first field, the combo's bound column and every FindFirst on rs
// use this name.
const QString kKey = QStringLiteral("VenderID");


// The address and notes boxes are multi-line and 900 twips tall.
platform::MultiLineBox* multiLine(QWidget* parent) {
  auto* box = new platform::MultiLineBox(parent);
  box->setFixedHeight(twips(900));
  return box;
}
}  // namespace

frmVendors::frmVendors() : Form(QStringLiteral("frmVendors")) {}

// ---- the window ----

QWidget* frmVendors::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Vendor Accounts"));
  // Made before makeFields, which sets it as the combo's row source; the provider reads the
  // vendors from MainDB.
  vendorRows = new platform::DataControl(w);
  vendorRows->setProvider({kKey, QStringLiteral("SupplierName"), QStringLiteral("AccountNum")},
                          [] { return store::vendors::picks(modMain::MainDB()).rows; });
  auto* outer = new QVBoxLayout(w);
  outer->addWidget(makeFields(w));
  outer->addWidget(makeButtons(w));
  // Never shown or typed in: it holds the shown vendor's key, which Update and Delete read.
  Text1 = new QLineEdit(w);
  Text1->setReadOnly(true);
  Text1->setVisible(false);

  for (const auto& [button, handler] :
       std::initializer_list<std::pair<QPushButton*, void (frmVendors::*)()>>{
           {cmdAdd.get(), &frmVendors::cmdAdd_Click},       {cmdEdit.get(), &frmVendors::cmdEdit_Click},
           {cmdDelete.get(), &frmVendors::cmdDelete_Click}, {cmdSave.get(), &frmVendors::cmdSave_Click},
           {cmdUpdate.get(), &frmVendors::cmdUpdate_Click}, {cmdCancel.get(), &frmVendors::cmdCancel_Click},
           {cmdClose.get(), &frmVendors::cmdClose_Click}})
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  connect(dcbVendor.get(), &platform::DataCombo::Change, this, [this] { dcbVendor_Change(); });
  platform::setTabChain({dcbVendor.get(), dtpAddDate.get(), Text3.get(), Text2.get(), Text4.get(), Text5.get(),
                         Text6.get(), Text7.get(), cmdAdd.get(), cmdEdit.get(), cmdDelete.get(), cmdSave.get(),
                         cmdUpdate.get(), cmdCancel.get(), cmdClose.get()});

  // As designed: browsing, nothing to save or cancel yet.
  cmdSave->setEnabled(false);
  cmdUpdate->setVisible(false);
  cmdCancel->setEnabled(false);
  lockFields(true);
  // At least 6600 twips wide, and wider only if the layout needs it.
  w->setFixedSize(w->sizeHint().expandedTo(QSize(twips(6600), 0)));
  platform::centreOn(w, nullptr);
  return w;
}

QWidget* frmVendors::makeFields(QWidget* w) {
  Frame1 = new QGroupBox(QStringLiteral("Supplier Accounts"), w);
  auto* grid = new QGridLayout(Frame1.get());
  dcbVendor = new platform::DataCombo(Frame1.get());
  dcbVendor->setRowSource(vendorRows.get());
  dcbVendor->setListField(QStringLiteral("SupplierName"));
  dcbVendor->setBoundColumn(kKey);
  dtpAddDate = new platform::DatePicker(Frame1.get());
  Text2 = new QLineEdit(Frame1.get());
  Text3 = new QLineEdit(Frame1.get());
  Text4 = multiLine(Frame1.get());
  Text5 = new QLineEdit(Frame1.get());
  Text6 = new QLineEdit(Frame1.get());
  Text7 = multiLine(Frame1.get());

  const std::pair<const char*, QWidget*> rows[] = {
      {"Select Vendor :", dcbVendor.get()}, {"Date Added :", dtpAddDate.get()},
      {"Supplier Name :", Text3.get()},     {"Account # :", Text2.get()},
      {"Street Address :", Text4.get()},    {"Phone Number :", Text5.get()},
      {"Fax Number :", Text6.get()},        {"Special Notes :", Text7.get()}};
  int r = 0;
  for (const auto& [label, field] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), Frame1.get()), r, 0, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(field, r, 1);
    // The tall address box leaves room for two labels in its row: Street Address at the top of the
    // cell, the city line label at the bottom.
    if (field == Text4.get()) {
      grid->addWidget(new QLabel(QStringLiteral("City, State, ZipCode :"), Frame1.get()), r, 0,
                      Qt::AlignRight | Qt::AlignBottom);
    }
    ++r;
  }
  grid->setColumnStretch(1, 1);
  return Frame1.get();
}

QWidget* frmVendors::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  cmdAdd = new QPushButton(QStringLiteral("&Add"), bar);
  cmdEdit = new QPushButton(QStringLiteral("&Edit"), bar);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), bar);
  cmdSave = new QPushButton(QStringLiteral("&Save"), bar);
  cmdUpdate = new QPushButton(QStringLiteral("&Update"), bar);  // stands where Save does
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), bar);
  cmdClose = new QPushButton(QStringLiteral("&Close"), bar);
  // Save and Update share one spot with no gap; Edit shows Update and hides Save, and browsing
  // hides Update, so they take turns there.
  auto* savePlace = new QHBoxLayout;
  savePlace->setSpacing(0);
  savePlace->addWidget(cmdSave.get());
  savePlace->addWidget(cmdUpdate.get());
  row->addWidget(cmdAdd.get());
  row->addWidget(cmdEdit.get());
  row->addWidget(cmdDelete.get());
  row->addLayout(savePlace);
  row->addWidget(cmdCancel.get());
  row->addWidget(cmdClose.get());
  return bar;
}

// ---- load and unload ----

void frmVendors::OpenConnection() { modMain::openOwnConnection(connection_); }

void frmVendors::CloseConnection() {
  modMain::closeOwnConnection(connection_);
}

void frmVendors::Form_Load() {
  // One try covers the whole load, so a failing step quietly skips the rest, leaving rs unopened
  // or the combo unfilled.
  try {
    OpenConnection();
    rs = store::vendors::open(modMain::MainDB());
    vendorRows->Refresh();
    LockVendorFields();
  } catch (const vb::Error&) {
  }
}

// Whatever was being typed is dropped.
void frmVendors::Form_Unload(bool& cancel) {
  (void)cancel;
  vb::ResumeNext([&] { CloseConnection(); });
  rs = store::Recordset();
  ::frmTree().focusTree();
}

// ---- states and boxes ----

void frmVendors::SetEditButtons() {
  // Save's enabled state is left to the caller: Add enables it, while Edit hides it and shows
  // Update.
  cmdAdd->setEnabled(false);
  cmdCancel->setEnabled(true);
  cmdEdit->setVisible(false);
  cmdSave->setVisible(true);
  enableBrowsing(false);
}

// Every way back to browsing leaves Save disabled and Update hidden.
void frmVendors::SetBrowseButtons() {
  cmdAdd->setEnabled(true);
  cmdCancel->setEnabled(false);
  cmdEdit->setVisible(true);
  cmdEdit->setEnabled(true);
  cmdSave->setVisible(true);
  cmdSave->setEnabled(false);
  cmdUpdate->setVisible(false);
  enableBrowsing(true);
}

void frmVendors::enableBrowsing(bool on) {
  cmdDelete->setEnabled(on);
  cmdClose->setEnabled(on);
  dcbVendor->setEnabled(on);
}

// Text boxes turn read-only rather than disabled, and the date picker is disabled instead. Text1
// is not among them and stays read-only.
void frmVendors::lockFields(bool locked) {
  for (QLineEdit* box : {Text2.get(), Text3.get(), Text5.get(), Text6.get()}) box->setReadOnly(locked);
  Text4->setReadOnly(locked);
  Text7->setReadOnly(locked);
  dtpAddDate->setEnabled(!locked);
}

void frmVendors::LockVendorFields() { lockFields(true); }

void frmVendors::UnlockVendorFields() { lockFields(false); }

// A column without a value shows as an empty box (no date in the picker).
void frmVendors::FillVendorFields() {
  // Reads rs's current record; Text1 gets the key that Update and Delete use.
  const auto text = [&](const char* column) { return rs.Fields(QString::fromLatin1(column)).toDisplayText(); };
  Text1->setText(text("VenderID"));
  Text2->setText(text("AccountNum"));
  Text3->setText(text("SupplierName"));
  Text4->setPlainText(text("Address"));
  Text5->setText(text("Phone"));
  Text6->setText(text("Fax"));
  Text7->setPlainText(text("Notes"));
  dtpAddDate->setValue(rs.Fields(QStringLiteral("AddDate")));
}

// Clears Text1 too, so afterwards Update and Delete find no key; the date and the combo text are
// left alone.
void frmVendors::emptyBoxes() {
  for (QLineEdit* box : {Text1.get(), Text2.get(), Text3.get(), Text5.get(), Text6.get()}) box->clear();
  Text4->clear();
  Text7->clear();
}

void frmVendors::ClearVendorFields() {
  emptyBoxes();
  dtpAddDate->setValue(platform::Date());
  dcbVendor->setText(QString());
}

// A step that throws ends it quietly, and the later steps are skipped.
void frmVendors::browseStored(const vb::Value& key) {
  try {
    SetBrowseButtons();
    LockVendorFields();
    showVendor(key);
  } catch (const vb::Error&) {
  }
}

void frmVendors::showVendor(const vb::Value& key) {
  // Read again first, so a row just inserted or updated is in rs and in the combo before it is
  // sought and named.
  rs.Requery();
  vendorRows->Refresh();
  rs.FindFirst(kKey, key);
  FillVendorFields();
  dcbVendor->setBoundText(key.toText());
}

// ---- the pick ----

// A text that names no vendor shows none.
void frmVendors::dcbVendor_Change() {
  try {
    if (rs.RecordCount() > 0) rs.MoveFirst();
    const vb::Value key = store::keyOrNull(dcbVendor->BoundText());
    if (!key.isNull()) rs.FindFirst(kKey, key);
    // A bound text that is no key gives null. A null key, or one with no row, empties the boxes,
    // Text1 included, and the date, so Update and Delete then have nothing to act on.
    if (key.isNull() || rs.NoMatch()) {
      emptyBoxes();
      dtpAddDate->setValue(vb::Value::Null());
      return;
    }
    FillVendorFields();
  } catch (const vb::Error&) {
  }
}

// ---- add and save ----

void frmVendors::cmdAdd_Click() {
  try {
    // Save is enabled after SetEditButtons, which leaves it as it was; the boxes are unlocked and
    // cleared, and the account number box gets the focus.
    SetEditButtons();
    cmdSave->setEnabled(true);
    UnlockVendorFields();
    ClearVendorFields();
    platform::SetFocus(Text2.get());
  } catch (const vb::Error&) {
  }
}

bool frmVendors::ValidateVendor() {
  // Checked in this order; fax and notes may stay empty. A box of spaces only passes, since only
  // empty text is refused.
  const std::pair<QWidget*, const char*> required[] = {{Text3.get(), "Supplier Name must not be blank"},
                                                       {Text2.get(), "Account Number must not be blank"},
                                                       {Text4.get(), "Address must not be blank"},
                                                       {Text5.get(), "Phone Number must not be blank"}};
  for (const auto& [box, message] : required) {
    const auto* line = qobject_cast<QLineEdit*>(box);
    // The multi-line address box is no QLineEdit and is read as a QPlainTextEdit.
    const bool empty = line ? line->text().isEmpty() : static_cast<QPlainTextEdit*>(box)->toPlainText().isEmpty();
    if (!empty) continue;
    platform::MsgBox(QString::fromUtf8(message));
    // The first empty box gets the message and the focus; the rest are not checked.
    vb::ResumeNext([&] { platform::SetFocus(box); });
    return false;
  }
  return true;
}

namespace {
store::FieldValues vendorFields(const frmVendors& f) {
  // Insert and update send the same seven columns; the key in Text1 is not among them.
  return {{QStringLiteral("AddDate"), f.dtpAddDate->Value()},
          {QStringLiteral("AccountNum"), f.Text2->text()},
          {QStringLiteral("SupplierName"), f.Text3->text()},
          {QStringLiteral("Address"), f.Text4->toPlainText()},
          {QStringLiteral("Phone"), f.Text5->text()},
          {QStringLiteral("Fax"), f.Text6->text()},
          {QStringLiteral("Notes"), f.Text7->toPlainText()}};
}
}  // namespace

// A refused write says why and keeps the window adding with what was typed.
void frmVendors::cmdSave_Click() {
  if (!ValidateVendor()) return;
  qint64 key = 0;
  try {
    // The insert runs on the own connection and returns the new key, which browseStored then finds
    // in rs on MainDB.
    key = store::vendors::insert(connection_, vendorFields(*this));
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  browseStored(key);
}

// ---- edit and update ----

void frmVendors::cmdEdit_Click() {
  try {
    // SetEditButtons shows Save, which is hidden right after so only Update stands in the shared
    // spot; the focus goes to the date.
    SetEditButtons();
    UnlockVendorFields();
    cmdSave->setVisible(false);
    cmdUpdate->setVisible(true);
    cmdUpdate->setEnabled(true);
    vb::ResumeNext([&] { platform::SetFocus(dtpAddDate.get()); });
  } catch (const vb::Error&) {
  }
}

// No vendor on screen: nothing is written and the window stays in the edit state. A refused write
// says why and stays there too. A vendor removed meanwhile is said so; the window then browses
// the vendors as they are, with none shown.
void frmVendors::cmdUpdate_Click() {
  // Text1 is empty after Add, a Clear or an unmatched pick.
  const vb::Value key = store::keyOrNull(Text1->text());
  if (key.isNull()) return;
  try {
    // The update runs on MainDB; any result other than Done is taken to mean the vendor is gone.
    if (store::vendors::update(modMain::MainDB(), key, vendorFields(*this)) != store::Write::Done) {
      platform::MsgBox(vb::noLongerExists(QStringLiteral("vendor")), platform::vbOKOnly);
      browseWithoutVendor();
      return;
    }
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  browseStored(key);
}

void frmVendors::browseWithoutVendor() {
  // Each step runs even if another fails; rs and the combo are read again so the vanished vendor
  // leaves both.
  vb::ResumeNext([&] { SetBrowseButtons(); });
  vb::ResumeNext([&] { LockVendorFields(); });
  vb::ResumeNext([&] { ClearVendorFields(); });
  vb::ResumeNext([&] { rs.Requery(); });
  vb::ResumeNext([&] { vendorRows->Refresh(); });
}

// ---- delete, cancel, close ----

void frmVendors::cmdDelete_Click() {
  // Whether a vendor is shown is judged by the account number box, but the key comes from Text1.
  if (Text2->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("No vendor selected to delete"));
    return;
  }
  const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + Text3->text(),
                                      platform::vbYesNo, QStringLiteral("Confirm"));
  if (answer != platform::vbYes) return;
  try {
    const vb::Value key = store::keyOrNull(Text1->text());
    if (key.isNull()) return;
    // After the remove, the boxes, the date and the combo text are emptied, and rs and the combo
    // are read again.
    store::vendors::remove(connection_, key);
    ClearVendorFields();
    rs.Requery();
    vendorRows->Refresh();
  } catch (const vb::Error&) {
  }
}

// With no vendor to show (an empty table), what was typed is dropped all the same.
void frmVendors::cmdCancel_Click() {
  vb::ResumeNext([&] { SetBrowseButtons(); });
  // With no current record the boxes are cleared; FillVendorFields runs either way, and with a
  // record it restores the stored values over what was typed.
  vb::ResumeNext([&] {
    if (!rs.isOpen() || rs.isBOF() || rs.isEOF()) ClearVendorFields();
  });
  vb::ResumeNext([&] { FillVendorFields(); });
  vb::ResumeNext([&] { LockVendorFields(); });
}

void frmVendors::cmdClose_Click() {
  modMain::PlayClickSound();
  rs = store::Recordset();
  Unload();
}

}  // namespace forms
