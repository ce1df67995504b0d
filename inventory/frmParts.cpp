/*
 * Runs the products window: a list of all parts, the boxes for the selected part, a bar-label
 * picture frame and a stock value, over its own connection opened at load. Selecting a row copies
 * it into the boxes through showItem, which also reads the stock value and the picture from the
 * main database. Add and Edit switch to the editing state through mode_ and unsaved_. Save
 * validates, writes through insertPart or updatePart, unloads the window and hands over to the
 * progress box, which shows it again. The label buttons act only while a part is edited, and the
 * hidden Label8 carries the text the banner windows read.
 */
#include "inventory/frmParts.h"

#include "inventory/frmCategories.h"
#include "inventory/frmMsg.h"
#include "inventory/frmPartErr.h"
#include "inventory/frmPartProg.h"
#include "inventory/frmPrint.h"
#include "labels/window/frmBar.h"
#include "platform/Registry.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Fonts.h"
#include "platform/Format.h"
#include "platform/Money.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/PictureFile.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Categories.h"
#include "store/Keys.h"
#include "store/Parts.h"
#include "store/PictureStore.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

using platform::twips;

// Every caller reaches the products window through the registry; Form_Unload discards it there
// when the window closes.
forms::frmParts& frmParts() { return platform::registry().form<forms::frmParts>(); }

namespace forms {

namespace {
// The two values of mode_: kAdd makes Save insert and always write the count, kEdit makes it
// update.
const QString kAdd = QStringLiteral("ADD");
const QString kEdit = QStringLiteral("EDIT");
const QString kFileName = QStringLiteral("FileName");  // the picture path's column
// An empty text value, put in place of each Null cell by FillPartList.
const vb::Value kNoText{QString()};

// A count the stock column takes: a whole number from 0 up.
bool isStockCount(const QString& text) {
  // parseNumber gives no value for text that is not a number. Example: "12" passes; "-1" fails the
  // sign test and "2.5" fails because floor(2.5) is 2.
  const auto n = vb::parseNumber(text);
  return n && *n >= 0 && std::floor(*n) == *n;
}

}  // namespace

frmParts::frmParts() : Form(QStringLiteral("frmParts")) {}

QWidget* frmParts::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Products"));
  // Set before the list is made, since the list's width is taken from this width.
  w->setFixedSize(twips(10200), twips(9000));
  auto* outer = new QVBoxLayout(w);

  auto* top = new QHBoxLayout;
  lblStatus = new QLabel(w);
  top->addWidget(lblStatus.get(), 1);
  Label9 = new QLabel(QStringLiteral("Search by SKU:"), w);
  top->addWidget(Label9.get());
  txtFind = new QLineEdit(w);
  txtFind->setFixedWidth(twips(2400));
  top->addWidget(txtFind.get());
  outer->addLayout(top);

  lvwParts = new platform::ListView(w);
  // Its column widths are shares of its width when they are made, before the window is laid out.
  const QMargins margins = outer->contentsMargins();
  lvwParts->setFixedSize(w->width() - margins.left() - margins.right(), twips(2900));
  outer->addWidget(lvwParts.get());

  auto* middle = new QHBoxLayout;
  middle->addWidget(makeRecordFrame(w), 1);
  middle->addWidget(makeLabelFrame(w));
  outer->addLayout(middle);
  outer->addWidget(makeButtons(w));

  // Text1 holds the shown part's key, Text9 the picture path to be stored, and Label8 the text the
  // banner windows read; none of them is shown.
  Text1 = new QLineEdit(w);
  Text9 = new QLineEdit(w);
  Label8 = new QLabel(w);
  Text1->setReadOnly(true);
  for (QWidget* hidden : {static_cast<QWidget*>(Text1.get()), static_cast<QWidget*>(Text9.get()),
                          static_cast<QWidget*>(Label8.get())})
    hidden->setVisible(false);

  // Tab order runs search, list, the record boxes in screen order, the label buttons, then the
  // bottom bar.
  platform::setTabChain({txtFind.get(), lvwParts.get(), DataCombo1.get(), Text6.get(), Text2.get(), Text3.get(),
                         Text4.get(), Text5.get(), Text8.get(), cmdNewLabel.get(), cmdPrint.get(),
                         cmdAddLabel.get(), cmdSaveBar.get(), cmdClearBar.get(), cmdCats.get(), cmdAdd.get(),
                         cmdUpdate.get(), cmdDelete.get(), cmdSave.get(), cmdCancel.get(), cmdClose.get()});
  // A click on a row copies it into the boxes; Return in the search box runs the SKU search.
  connect(lvwParts.get(), &platform::ListView::ItemClick, this, [this](platform::ListItem* it) { lvwParts_ItemClick(it); });
  connect(txtFind.get(), &QLineEdit::returnPressed, this, [this] { FindPart(); });
  // Centred over the window that is active when this one is built.
  platform::centreOn(w, QApplication::activeWindow());
  return w;
}

QWidget* frmParts::makeRecordFrame(QWidget* w) {
  auto* frame = new QGroupBox(w);
  auto* grid = new QGridLayout(frame);
  // Adodc1 is the category picker's row source; OpenConnection gives it its rows.
  Adodc1 = new platform::DataControl(w);
  const auto row = [&](int r, platform::Ctl<QLabel>& label, const QString& caption, QWidget* box) {
    label = new QLabel(caption, frame);
    grid->addWidget(label.get(), r, 0);
    grid->addWidget(box, r, 1);
  };
  DataCombo1 = new platform::DataCombo(frame);
  // The picker shows CategoryName, and its BoundText is the row's CategoryID, which is the value
  // stored with the part.
  DataCombo1->setListField(QStringLiteral("CategoryName"));
  DataCombo1->setBoundColumn(QStringLiteral("CategoryID"));
  DataCombo1->setRowSource(Adodc1.get());
  row(0, Label1, QStringLiteral("Product Category"), DataCombo1.get());
  Text6 = new QLineEdit(frame);
  row(1, Label2, QStringLiteral("SKU :"), Text6.get());
  Text2 = new QLineEdit(frame);
  row(2, Label11, QStringLiteral("Product Name"), Text2.get());
  Text3 = new QLineEdit(frame);
  row(3, Label3, QStringLiteral("Product Description"), Text3.get());
  Text4 = new QLineEdit(frame);
  row(4, Label4, QStringLiteral(" Unit Price"), Text4.get());
  Text5 = new QLineEdit(frame);
  // Locked until Edit or Add unlocks it; Save and Cancel lock it again.
  Text5->setReadOnly(true);
  Text5->setToolTip(QStringLiteral("This field is locked while addind a new part you can update it only in edit mode"));
  row(5, Label5, QStringLiteral("Stock Amount"), Text5.get());
  Text8 = new QLineEdit(frame);
  // Text8 shows the stock value computed by GetTotal and is never typed into.
  Text8->setReadOnly(true);
  Text8->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
  QPalette green = Text8->palette();
  green.setColor(QPalette::Base, QColor(0, 0x80, 0));
  green.setColor(QPalette::Text, Qt::white);
  Text8->setPalette(green);
  row(6, Label7, QStringLiteral("Total Products Stock"), Text8.get());
  // Their GotFocus selects the whole text.
  for (QLineEdit* box : {Text2.get(), Text3.get(), Text4.get(), Text5.get()}) box->installEventFilter(this);
  return frame;
}

QWidget* frmParts::makeLabelFrame(QWidget* w) {
  Frame1 = new QGroupBox(QStringLiteral("Bar Label"), w);
  auto* v = new QVBoxLayout(Frame1.get());
  imgPhoto = new platform::LabelBox(Frame1.get());
  imgPhoto->setFixedSize(twips(4575), twips(1335));
  v->addWidget(imgPhoto.get());
  auto* grid = new QGridLayout;
  // Ties each button to a member function through a pointer, so one lambda serves all five.
  const auto button = [&](platform::Ctl<QPushButton>& b, const QString& caption, int r, int c, void (frmParts::*click)()) {
    b = new QPushButton(caption, Frame1.get());
    grid->addWidget(b.get(), r, c);
    connect(b.get(), &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  };
  button(cmdNewLabel, QStringLiteral("&Create Bar Code"), 0, 0, &frmParts::cmdNewLabel_Click);
  button(cmdPrint, QStringLiteral("&Print Bar Code"), 0, 1, &frmParts::cmdPrint_Click);
  button(cmdAddLabel, QStringLiteral("&Add Bar Code"), 1, 0, &frmParts::cmdAddLabel_Click);
  button(cmdSaveBar, QStringLiteral("&Save Bar Code"), 1, 1, &frmParts::cmdSaveBar_Click);
  button(cmdClearBar, QStringLiteral("&Clear Bar Code"), 2, 0, &frmParts::cmdClearBar_Click);
  v->addLayout(grid);
  v->addStretch();
  // The label buttons start disabled; only Edit enables them.
  setLabelButtons(false);
  return Frame1.get();
}

QWidget* frmParts::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* h = new QHBoxLayout(bar);
  h->setContentsMargins(0, 0, 0, 0);
  const auto button = [&](platform::Ctl<QPushButton>& b, const QString& caption, void (frmParts::*click)()) {
    b = new QPushButton(caption, bar);
    h->addWidget(b.get());
    connect(b.get(), &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  };
  button(cmdCats, QStringLiteral("&Open Categories"), &frmParts::cmdCats_Click);
  h->addStretch();
  button(cmdAdd, QStringLiteral("&Add"), &frmParts::cmdAdd_Click);
  button(cmdUpdate, QStringLiteral("&Edit"), &frmParts::cmdUpdate_Click);
  button(cmdDelete, QStringLiteral("&Delete"), &frmParts::cmdDelete_Click);
  button(cmdSave, QStringLiteral("&Save"), &frmParts::cmdSave_Click);
  button(cmdCancel, QStringLiteral("&Cancel"), &frmParts::cmdCancel_Click);
  button(cmdClose, QStringLiteral("&Close"), &frmParts::cmdClose_Click);
  return bar;
}

// ---- load, activation, unload ----

void frmParts::Form_Load() {
  // A vb::Error from any step skips the steps after it and is shown in a box; the window still
  // opens, possibly with an empty list.
  try {
    OpenConnection();
    SetUpPartColumns();
    LoadPartListView();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmParts::OpenConnection() {
  // The part list, inserts, updates and deletes go through connection_; totals, pictures and stock
  // reads go through modMain::MainDB().
  modMain::openOwnConnection(connection_);
  // The picker's rows are read once, at load.
  Adodc1->setProvider({QStringLiteral("CategoryID"), QStringLiteral("CategoryName")}, [db = connection_] {
    return store::categories::picks(db).rows;
  });
  // A failed refresh is ignored so that loading goes on.
  vb::ResumeNext([&] { Adodc1->Refresh(); });
}

void frmParts::CloseConnection() {
  modMain::closeOwnConnection(connection_);
}

void frmParts::Form_Activate() {
  // Only the first activation sets the browsing state; a later one, such as returning from the
  // categories window during an edit, leaves the state as it is.
  if (activated_) return;
  activated_ = true;
  window()->update();
  SetBrowseMode(true);
}

void frmParts::Form_Unload(bool& cancel) {
  // While an add or edit is unsaved, refuseUnsavedClose may keep the window open, and then nothing
  // below runs.
  if (modMain::refuseUnsavedClose(unsaved_)) {
    cancel = true;
    return;
  }
  CloseConnection();
  // Discarded only after its connection is closed; focus then goes back to the tree.
  platform::registry().discard<forms::frmParts>();
  ::frmTree().focusTree();
}

bool frmParts::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      // After the focus event has placed the cursor, as a box's own GotFocus comes after it.
      QMetaObject::invokeMethod(box, [box] { modMain::SelectAllText(box); }, Qt::QueuedConnection);
  // The event is passed on, not consumed, so the box still takes the focus normally.
  return Form::eventFilter(watched, event);
}

// ---- the list ----

void frmParts::SetUpPartColumns() {
  platform::ListView* list = lvwParts.get();
  // Column 0 is the part key, and sub-items 1 to 7 follow in this order. PID, CID and Cat ID get a
  // zero share and so stay hidden; the shares of the shown columns add up to 0.99 of the width.
  list->clearColumns();
  list->addColumnShare(QStringLiteral("PID"), 0);
  list->addColumnShare(QStringLiteral("CID"), 0);
  list->addColumnShare(QStringLiteral("SKU"), 0.15);
  list->addColumnShare(QStringLiteral("Item Name"), 0.28);
  list->addColumnShare(QStringLiteral("Item Description"), 0.31);
  list->addColumnShare(QStringLiteral("Unit Price"), 0.15);
  list->addColumnShare(QStringLiteral("Stock"), 0.1);
  list->addColumnShare(QStringLiteral("Cat ID"), 0);
}

void frmParts::LoadPartListView() {
  FillPartList();
  vb::ResumeNext([&] {
    // FillPartList has already selected the first row; a failure while showing it is ignored.
    if (lvwParts->Count() > 0) showItem(lvwParts->SelectedItem());
  });
}

void frmParts::FillPartList() {
  platform::ListView* list = lvwParts.get();
  {
    const platform::ListUpdate updating(*list);  // one reset of the view for the emptying and the new rows
    list->Clear();
    // read is false when the query or a row callback raised.
    const bool read = vb::ResumeNext([&] {
      store::parts::forEachListed(connection_, [list](store::parts::ListedPart& r) {
        // A Null shows as an empty cell; the rest are handed over, not copied.
        const auto cell = [](vb::Value& v) -> vb::Value { return v.isNull() ? kNoText : std::move(v); };
        // The key becomes the item's text; the category goes to sub-item 7, which showItem later
        // hands to the picker.
        platform::ListItem* it = list->Add(cell(r.id));
        it->setSubItems(7, cell(r.category));
        it->setSubItems(2, cell(r.code));
        it->setSubItems(3, cell(r.name));
        it->setSubItems(4, cell(r.description));
        // The price is handed on as it is and formatted as money by the list.
        it->setSubItems(5, std::move(r.price), vb::MoneyFormat);
        it->setSubItems(6, cell(r.stock));
      });
    });
    if (!read) list->Clear();  // a read that fails part-way shows no rows, as one that fails at once
  }
  // Items are numbered from 1, so this selects the first row.
  if (list->Count() > 0) list->setSelectedItem(list->Item(1));
}

void frmParts::lvwParts_ItemClick(platform::ListItem* item) { showItem(item); }

// Copies the row into the boxes, then its stock value and picture. Another part shown drops
// the picture chosen for the one before.
void frmParts::showItem(platform::ListItem* item) {
  if (!item) return;
  labelPath_.clear();
  {
    // Filling is held only around the seven box writes. Each write is guarded on its own, so one
    // bad cell leaves the other boxes filled.
    const modMain::Filling filling;
    vb::ResumeNext([&] { Text1->setText(item->Text()); });
    vb::ResumeNext([&] { DataCombo1->setBoundText(item->SubItems(7)); });
    vb::ResumeNext([&] { Text2->setText(item->SubItems(3)); });
    vb::ResumeNext([&] { Text3->setText(item->SubItems(4)); });
    vb::ResumeNext([&] { Text4->setText(item->SubItems(5)); });
    vb::ResumeNext([&] { Text5->setText(item->SubItems(6)); });
    vb::ResumeNext([&] { Text6->setText(item->SubItems(2)); });
  }
  // The total and the picture are read from the database for the selected row, not from the cells.
  vb::ResumeNext([&] { GetTotal(); });
  vb::ResumeNext([&] { ShowPartPicture(); });
}

// Text1 is filled by showItem, so this is the key of the part in the boxes, converted by keyParam
// for a query.
vb::Value frmParts::shownPartId() const { return store::keyParam(Text1->text()); }

// A part without a picture, or whose picture cannot be shown, shows none: another part's label
// must not pass for its own.
void frmParts::ShowPartPicture() {
  // Cleared first, so a lookup that fails below leaves the box empty.
  imgPhoto->setImage(QImage());
  platform::ListItem& row = lvwParts->selectedOrRaise();
  // Looks up the picture path of the selected row on the main database; an empty path loads
  // nothing.
  const QString file = store::parts::fileName(modMain::MainDB(), store::keyParam(row.Text())).toDisplayText();
  if (!file.isEmpty()) imgPhoto->setImage(platform::LoadPicture(file));
}

void frmParts::GetTotal() {
  // Opening the main database may fail; the read below is still tried.
  vb::ResumeNext([] { modMain::OpenDB(); });
  vb::ResumeNext([&] {
    platform::ListItem& row = lvwParts->selectedOrRaise();
    const store::Result r = store::parts::priceAndStock(modMain::MainDB(), store::keyParam(row.Text()));
    // No row for the key raises, which the surrounding ResumeNext swallows, so Text8 keeps its
    // previous text.
    if (r.empty()) vb::raiseNoCurrentRecord();
    const vb::Value price = r.value(0, QStringLiteral("UnitPrice"));
    const vb::Value stock = r.value(0, QStringLiteral("UnitsStock"));
    if (price.isNull() || stock.isNull()) {
      // A single space stands for an unknown value.
      Text8->setText(QStringLiteral(" "));
      return;
    }
    // A value past the money range shows no figure rather than a wrapped one.
    const std::optional<vb::Currency> value = vb::timesCount(price.toCurrency(), stock.toLong());
    // Example: a price of 2.50 and a stock of 4 give 10 in money format after a leading space; an
    // overflow leaves only the space.
    Text8->setText(QStringLiteral(" ") + (value ? vb::Format(vb::Value(*value), vb::MoneyFormat) : QString()));
  });
}

// ---- states ----

void frmParts::SetBrowseMode(bool browsing) {
  // Browsing enables the list, the search and the record buttons and disables the boxes; editing
  // does the reverse and also enables Save and Cancel.
  for (QWidget* c : {static_cast<QWidget*>(lvwParts.get()), static_cast<QWidget*>(cmdAdd.get()),
                     static_cast<QWidget*>(cmdUpdate.get()), static_cast<QWidget*>(cmdDelete.get()),
                     static_cast<QWidget*>(cmdClose.get()), static_cast<QWidget*>(cmdCats.get()),
                     static_cast<QWidget*>(txtFind.get())})
    c->setEnabled(browsing);
  cmdSave->setEnabled(!browsing);
  cmdCancel->setEnabled(!browsing);
  for (QWidget* c : {static_cast<QWidget*>(DataCombo1.get()), static_cast<QWidget*>(Text2.get()),
                     static_cast<QWidget*>(Text3.get()), static_cast<QWidget*>(Text4.get()),
                     static_cast<QWidget*>(Text5.get()), static_cast<QWidget*>(Text6.get())})
    c->setEnabled(!browsing);
}

// The label state: as editing, but the label is kept with "&Save Bar Code" or dropped with Cancel.
void frmParts::SetLabelEditMode(bool browsing) {
  SetBrowseMode(browsing);
  cmdSave->setEnabled(false);
}

void frmParts::setLabelButtons(bool enabled) {
  for (QPushButton* b : {cmdAddLabel.get(), cmdSaveBar.get(), cmdClearBar.get()}) b->setEnabled(enabled);
}

void frmParts::ClearPartFields() {
  // The category picker and Text1 are left as they were; the count starts at 0.
  const modMain::Filling filling;
  Text2->clear();
  Text3->clear();
  Text4->clear();
  Text5->setText(QStringLiteral("0"));
  Text6->clear();
}

// ---- add, edit, save, cancel, delete ----

void frmParts::cmdAdd_Click() {
  mode_ = kAdd;
  unsaved_ = true;
  labelPath_.clear();
  // A new part has no stored count to compare against.
  stockRead_.reset();
  ClearPartFields();
  SetBrowseMode(false);
  setLabelButtons(false);
  imgPhoto->setImage(QImage());
  Text8->clear();
  // The count is typed for a new part, even though the box was locked while browsing.
  Text5->setReadOnly(false);
  Text6->setReadOnly(false);
  // The SKU box is unlocked only long enough to take the focus, then filled with a drawn number
  // and locked again, so the SKU is never typed when adding.
  vb::ResumeNext([&] { platform::SetFocus(Text6.get()); });
  // The default picture path is what insertPart stores as the new part's FileName.
  Text9->setText(paths::inProgram(paths::DefaultPicture));
  Text6->setText(platform::drawKeyNumber(999999999.0));
  Text6->setReadOnly(true);
}

void frmParts::cmdUpdate_Click() {
  // With nothing selected, the window stays in browsing and says so.
  if (!lvwParts->SelectedItem()) {
    platform::MsgBox(QStringLiteral("No Product selected to update."), platform::vbExclamation,
                     QStringLiteral("Update"));
    return;
  }
  mode_ = kEdit;
  unsaved_ = true;
  // The count as stored now: a count changed since the list was read is not written back.
  stockRead_.reset();
  // The stock is read again on the main database. An empty value means there is no row; then the
  // box keeps the list's count and stockRead_ stays unset.
  vb::ResumeNext([&] {
    const vb::Value stored = store::parts::stock(modMain::MainDB(), shownPartId());
    if (stored.isEmpty()) return;
    stockRead_ = stored;
    const modMain::Filling filling;
    Text5->setText(stored.toDisplayText());
  });
  // Recorded after the reread, so stockWritten compares the box against what was shown. Example:
  // shown 5 and left at 5 writes no count; changed to 7 writes 7 over a stored 5.
  stockShown_ = Text5->text();
  SetBrowseMode(false);
  setLabelButtons(true);
  Text5->setReadOnly(false);
  vb::ResumeNext([&] { platform::SetFocus(Text2.get()); });
}

void frmParts::cmdSave_Click() {
  // Required fields come first, then the price and count, then the write; the first failure stops
  // the save and keeps the editing state.
  if (!ValidatePartFields()) return;
  const bool saved = validateAmounts() && (mode_ == kAdd ? insertPart() : updatePart());
  if (!saved) return;
  SetBrowseMode(true);
  cmdAddLabel->setEnabled(false);
  // Cleared before Unload, so refuseUnsavedClose lets the window close.
  unsaved_ = false;
  labelPath_.clear();
  // The window closes, and the progress box, once its bar finishes, shows it again and refreshes
  // the total.
  Unload();
  ::frmPartProg().Show();
}

bool frmParts::ValidatePartFields() {
  // Stops at the first empty field; the category is not checked here.
  return modMain::ValidateRequired(Text2.get(), QStringLiteral("Part Name")) &&
         modMain::ValidateRequired(Text3.get(), QStringLiteral("Part Description")) &&
         modMain::ValidateRequired(Text4.get(), QStringLiteral("Unit Price")) &&
         modMain::ValidateRequired(Text6.get(), QStringLiteral("Part Code"));
}

bool frmParts::validateAmounts() {
  // The price must parse as money, and the count is checked only when it will be written; for
  // example, an unchanged empty count on an edit passes.
  if (vb::parseCurrency(Text4->text()) && (!stockWritten() || isStockCount(Text5->text()))) return true;
  saveRefused();
  return false;
}

// An edit leaves the count alone unless the box was changed (a count stored as Null shows empty).
bool frmParts::stockWritten() const { return mode_ == kAdd || Text5->text() != stockShown_; }

void frmParts::saveRefused() {
  // Label8 is set before the banner opens because the banner reads its text from it. The same text
  // is given whatever caused the refusal.
  Label8->setText(mode_ == kAdd ? QStringLiteral("Product Not Added...SKU Number Assigned")
                                : QStringLiteral("Product Not Updated...SKU Number Assigned"));
  vb::ResumeNext([&] { platform::SetFocus(Text6.get()); });
  ::frmPartErr().Show();
}

bool frmParts::insertPart() {
  try {
    // Any vb::Error from the insert turns into the refused banner.
    store::parts::insert(connection_, {{QStringLiteral("CategoryID"), DataCombo1->BoundText()},
                              {QStringLiteral("PartName"), Text2->text()},
                              {QStringLiteral("PartDescription"), Text3->text()},
                              {QStringLiteral("UnitPrice"), Text4->text()},
                              {QStringLiteral("UnitsStock"), Text5->text()},
                              {QStringLiteral("PartCode"), Text6->text()},
                              {kFileName, Text9->text()}});
    return true;
  } catch (const vb::Error&) {
    saveRefused();
    return false;
  }
}

bool frmParts::updatePart() {
  store::FieldValues fields{{QStringLiteral("CategoryID"), DataCombo1->BoundText()},
                            {QStringLiteral("PartName"), Text2->text()},
                            {QStringLiteral("PartDescription"), Text3->text()},
                            {QStringLiteral("UnitPrice"), Text4->text()},
                            {QStringLiteral("PartCode"), Text6->text()}};
  // The count is written only when the box was changed, and only over the count it showed.
  std::optional<vb::Value> stockWas;
  // Example: the box changed from 5 to 7 sends UnitsStock 7 with stockWas 5; a count that could
  // not be read goes as Null.
  if (stockWritten()) {
    fields.emplace_back(QStringLiteral("UnitsStock"), Text5->text());
    stockWas = stockRead_.value_or(vb::Value::Null());
  }
  // Stays NoSuchPart if the update raises, so an error is refused like a missing part.
  store::parts::Update result = store::parts::Update::NoSuchPart;
  try {
    result = store::parts::update(connection_, shownPartId().toLong(), fields, stockWas);
  } catch (const vb::Error&) {
  }
  // The window stays in editing so the user can cancel; no banner is shown for this case.
  if (result == store::parts::Update::StockChanged) {
    platform::MsgBox(QStringLiteral("The stock of this part changed since it was shown; cancel and edit it again"),
                     platform::vbExclamation, QStringLiteral("Update"));
    return false;
  }
  if (result != store::parts::Update::Done) {
    saveRefused();
    return false;
  }
  // The list row is updated in place; a failure there still lets the picture be saved and the
  // total be read.
  vb::ResumeNext([&] { FillPartListItem(); });
  SavePartImageToDB();
  GetTotal();
  // The count is locked again once the edit is stored.
  Text5->setReadOnly(true);
  return true;
}

void frmParts::FillPartListItem() {
  // Sub-item numbers follow SetUpPartColumns; sub-item 1 takes Text1, the part key.
  platform::ListItem& row = lvwParts->selectedOrRaise();
  row.setSubItems(1, Text1->text());
  row.setSubItems(2, Text6->text());
  row.setSubItems(3, Text2->text());
  row.setSubItems(4, Text3->text());
  row.setSubItems(5, Text4->text());
  row.setSubItems(6, Text5->text());
  row.setSubItems(7, DataCombo1->BoundText());
}

// The chosen picture goes with the part shown; a part deleted since is refused, not made again.
void frmParts::SavePartImageToDB() {
  // Nothing is stored unless a picture was chosen during this edit or set by Clear Bar Code.
  if (labelPath_.isEmpty()) return;
  vb::ResumeNext([&] {
    // The file is stored into Parts.PartImage for the shown part's key, reporting progress through
    // the status label.
    store::savePicture(modMain::MainDB(), {QStringLiteral("Parts"), QStringLiteral("PartID"), QStringLiteral("PartImage")},
                       shownPartId(), labelPath_, platform::statusLabelAndBox(lblStatus.get()));
  });
}

// A picture chosen and dropped goes from the box too, even where the stored one cannot be shown.
void frmParts::cmdCancel_Click() {
  // Clearing unsaved_ ends the edit, which also makes the label buttons do nothing.
  unsaved_ = false;
  SetBrowseMode(true);
  if (!labelPath_.isEmpty()) imgPhoto->setImage(QImage());
  // Reloading the boxes from the selected row drops the typed changes.
  vb::ResumeNext([&] { showItem(lvwParts->SelectedItem()); });
  labelPath_.clear();
  setLabelButtons(false);
  Text5->setReadOnly(true);
}

void frmParts::cmdDelete_Click() {
  platform::ListItem* row = lvwParts->SelectedItem();
  if (!row) {
    platform::MsgBox(QStringLiteral("No Product selected to delete."), platform::vbExclamation,
                     QStringLiteral("Delete"));
    return;
  }
  if (platform::MsgBox(QStringLiteral("Are you sure that you want to delete Product ") + Text2->text() +
                           QStringLiteral("?"),
                       platform::vbYesNo | platform::vbQuestion, QStringLiteral("Confirm Delete")) != platform::vbYes)
    return;
  try {
    // Removed by the selected row's key, which matches Text1 only while that row is the one shown.
    store::parts::remove(connection_, store::keyParam(row->Text()));
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return;
  }
  platform::ListView* list = lvwParts.get();
  list->Remove(row->Index());  // selects the row after it, or the new last row
  // With no rows left, the boxes are emptied instead; the progress box then refreshes the total.
  if (list->Count() > 0) showItem(list->SelectedItem());
  else ClearPartFields();
  ::frmPartProg().Show();
}

void frmParts::cmdClose_Click() {
  modMain::PlayClickSound();
  Unload();
}

void frmParts::cmdCats_Click() {
  modMain::PlayClickSound();
  ::frmCategories().Show();
}

// ---- search ----

// The part found is shown too, so that Delete and the label buttons act on the part in the boxes.
void frmParts::FindPart() {
  vb::ResumeNext([&] {
    // The not-found text is set first, so it stays if the search fails or raises.
    Label8->setText(QStringLiteral("Searched Part Not Found"));
    platform::ListItem* hit = lvwParts->findAndSelect(txtFind->text());
    if (!hit) return;
    Label8->setText(QStringLiteral("Searched Part Found"));
    showItem(hit);
    // Focus moves to the list, where the found row is selected.
    vb::ResumeNext([&] { platform::SetFocus(lvwParts.get()); });
  });
  // The banner shows either result, read from Label8.
  vb::ResumeNext([] { ::frmMsg().Show(); });
}

// ---- the "Bar Label" frame ----

void frmParts::cmdNewLabel_Click() {
  modMain::PlayClickSound();
  ::frmBar().Show();
}

// The label buttons act only while a part is edited (the editing and the label state).
bool frmParts::editingPart() const { return unsaved_ && mode_ == kEdit; }

void frmParts::cmdAddLabel_Click() {
  // Outside an edit the click does nothing.
  if (!editingPart()) return;
  const QString file = platform::choosePictureFile(QStringLiteral("Add Bar label"));
  if (file.isEmpty()) return;
  // Kept until Save stores it through SavePartImageToDB, or until Cancel drops it.
  labelPath_ = file;
  vb::ResumeNext([&] { imgPhoto->setImage(platform::LoadPicture(file)); });
  Text9->setText(file);
  // Save is disabled, leaving Save Bar Code and Cancel.
  SetLabelEditMode(false);
}

void frmParts::cmdSaveBar_Click() {
  if (!editingPart()) return;
  // Text9 takes the chosen path, or becomes empty when none was chosen.
  Text9->setText(labelPath_);
  SetBrowseMode(true);
  try {
    const vb::Value id = shownPartId();
    const vb::Value stored = store::parts::fileName(modMain::MainDB(), id);
    // A missing stored row for the key raises and is shown in a box.
    if (stored.isEmpty()) vb::raiseNoCurrentRecord();
    // No picture chosen: the stored path stays as it is.
    if (Text9->text().isEmpty()) Text9->setText(stored.toDisplayText());
    else if (store::parts::update(modMain::MainDB(), id.toLong(), {{kFileName, Text9->text()}}) != store::parts::Update::Done)
      vb::raiseNoCurrentRecord();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
  // The edit ends here whether or not the write succeeded, so the label buttons stop acting.
  setLabelButtons(false);
  unsaved_ = false;
}

void frmParts::cmdClearBar_Click() {
  if (!editingPart()) return;
  // The default picture replaces the part's FileName at once on the main database.
  const QString picture = paths::inProgram(paths::DefaultPicture);
  Text9->setText(picture);
  vb::Value id;
  try {
    id = shownPartId();
    if (store::parts::update(modMain::MainDB(), id.toLong(), {{kFileName, picture}}) != store::parts::Update::Done)
      vb::raiseNoCurrentRecord();
  } catch (const vb::Error& e) {
    // A part deleted meanwhile is said so, as saving its picture does, and is not made again.
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    SetLabelEditMode(false);
    return;
  }
  // The default picture also becomes labelPath_, so SavePartImageToDB stores it as the part's
  // image.
  labelPath_ = picture;
  SavePartImageToDB();
  vb::ResumeNext([&] {
    // The shown picture is reloaded from the path now stored.
    imgPhoto->setImage(platform::LoadPicture(store::parts::fileName(modMain::MainDB(), id).toText()));
  });
  // Save stays disabled after this, as it does after Add Bar Code.
  SetLabelEditMode(false);
}

// A part without a picture has nothing to print.
void frmParts::cmdPrint_Click() {
  modMain::PlayClickSound();
  // A null image means no picture was loaded for the shown part, or it was cleared.
  if (imgPhoto->image().isNull()) {
    platform::MsgBox(QStringLiteral("This product has no bar code label: nothing was printed."),
                     platform::vbExclamation, QStringLiteral("Printing"));
    return;
  }
  ::frmPrint().Show();
}

}  // namespace forms
