/*
 * Shows the product categories in a fixed-size window with two tabs: one page edits a single row
 * through the record set `rs`, the other lists every category with a search box. The three boxes
 * mirror `rs`'s current row through showCurrent, and the hidden id box `txtFields0` being empty is
 * how the form knows no row is shown. Buttons move between the Browsing, Adding and Editing states
 * through setState. Writes go through writeBoxes, then reRead requeries and refills the list.
 * Form_Load must run after createWindow, because every step uses the controls it builds.
 */
#include "inventory/frmCategories.h"

#include "inventory/frmParts.h"
#include "platform/Registry.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/RecordMoves.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Categories.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using platform::twips;

// Gives the frmCategories form kept by the platform registry, so other forms reach it through this
// function.
forms::frmCategories& frmCategories() { return platform::registry().form<forms::frmCategories>(); }

namespace forms {

frmCategories::frmCategories() : Form(QStringLiteral("frmCategories")) {}

// The tabs must be built before setTabChain, because the chain reads the control pointers that
// makeRecordTab and makeListTab assign.
QWidget* frmCategories::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("     Product Categories"));
  w->setFixedSize(twips(7200), twips(5400));
  auto* outer = new QVBoxLayout(w);
  SSTab1 = new QTabWidget(w);
  SSTab1->addTab(makeRecordTab(), QStringLiteral("Part Categories"));
  SSTab1->addTab(makeListTab(), QStringLiteral("View Categories"));
  outer->addWidget(SSTab1.get(), 1);

  auto* arrows = new QHBoxLayout;
  const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                          QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
  // `i` is captured by value so each arrow passes its own index, 0 to 3, to cmdBrowse_Click, which
  // beeps for the outer two.
  for (int i = 0; i < 4; ++i) {
    auto* b = new QPushButton(w);
    b->setIcon(QApplication::style()->standardIcon(icons[i]));
    cmdBrowse.set(static_cast<std::size_t>(i), b);
    arrows->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(i); });
  }
  arrows->addStretch();
  cmdClose = new QPushButton(QStringLiteral("&Close"), w);
  arrows->addWidget(cmdClose.get());
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  outer->addLayout(arrows);
  // Each page's controls (one page shows at a time), the moves, then the tab bar.
  platform::setTabChain({txtFields1.get(), txtFields2.get(), cmdAdd.get(), cmdUpdate.get(), cmdEdit.get(),
                         cmdSave.get(), cmdDelete.get(), cmdCancel.get(), cmdRefresh.get(), LvwCat.get(), Text1.get(),
                         cmdBrowse[0], cmdBrowse[1], cmdBrowse[2], cmdBrowse[3], cmdClose.get(), SSTab1->tabBar()});
  platform::centreOn(w, QApplication::activeWindow());
  return w;
}

// The hidden `txtFields0` holds the category id; enableForShown and cmdDelete_Click treat its
// empty text as no row shown.
QWidget* frmCategories::makeRecordTab() {
  auto* tab = new QWidget;
  auto* v = new QVBoxLayout(tab);
  auto* form = new QFormLayout;
  txtFields0 = new QLineEdit(tab);
  txtFields0->setVisible(false);
  txtFields1 = new QLineEdit(tab);
  form->addRow(QStringLiteral("Category Name:"), txtFields1.get());
  txtFields2 = new platform::MultiLineBox(tab);
  txtFields2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtFields2->setFixedHeight(twips(1500));
  auto* required = new QLabel(QStringLiteral("(Not Required)"), tab);
  QPalette red = required->palette();
  red.setColor(QPalette::WindowText, QColor(255, 0, 0));
  required->setPalette(red);
  auto* caption = new QWidget(tab);
  auto* captionLines = new QVBoxLayout(caption);
  captionLines->setContentsMargins(0, 0, 0, 0);
  captionLines->addWidget(new QLabel(QStringLiteral("Decsription:"), caption));
  captionLines->addWidget(required);
  captionLines->addStretch();
  form->addRow(caption, txtFields2.get());
  v->addLayout(form);

  auto* buttons = new QGridLayout;
  // Each button gets a member-function pointer for its click. Save shares Edit's grid cell, and
  // setState keeps only one of the two visible.
  const auto button = [&](platform::Ctl<QPushButton>& b, const QString& text, int r, int c, void (frmCategories::*click)()) {
    b = new QPushButton(text, tab);
    buttons->addWidget(b.get(), r, c);
    connect(b.get(), &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  };
  button(cmdAdd, QStringLiteral("&Add"), 0, 0, &frmCategories::cmdAdd_Click);
  button(cmdUpdate, QStringLiteral("&Update"), 0, 1, &frmCategories::cmdUpdate_Click);
  button(cmdEdit, QStringLiteral("&Edit"), 0, 2, &frmCategories::cmdEdit_Click);
  button(cmdSave, QStringLiteral("&Save"), 0, 2, &frmCategories::cmdSave_Click);  // in Edit's place
  button(cmdDelete, QStringLiteral("&Delete"), 1, 0, &frmCategories::cmdDelete_Click);
  button(cmdCancel, QStringLiteral("&Cancel"), 1, 1, &frmCategories::cmdCancel_Click);
  button(cmdRefresh, QStringLiteral("&Requery"), 1, 2, &frmCategories::cmdRefresh_Click);
  v->addLayout(buttons);
  v->addStretch();

  // Starts with the boxes locked and Update, Cancel and Delete off. Form_Load's enableForShown
  // later turns Edit and Delete on when a row is shown.
  cmdUpdate->setEnabled(false);
  cmdCancel->setEnabled(false);
  cmdDelete->setEnabled(false);
  cmdSave->setVisible(false);
  lockBoxes(true);
  return tab;
}

QWidget* frmCategories::makeListTab() {
  auto* tab = new QWidget;
  auto* v = new QVBoxLayout(tab);
  LvwCat = new platform::ListView(tab);
  v->addWidget(LvwCat.get(), 1);
  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel(QStringLiteral("Search:"), tab));
  Text1 = new QLineEdit(tab);
  search->addWidget(Text1.get(), 1);
  Label4 = new QLabel(tab);
  search->addWidget(Label4.get(), 1);
  v->addLayout(search);
  // Return reaches Text1_KeyPress as key code 13, the only key it acts on.
  connect(Text1.get(), &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });
  return tab;
}

// ---- load and unload ----

void frmCategories::Form_Load() {
  modMain::OpenDB();
  modMain::openDBOrSay();
  // Opening the record set runs under ResumeNext, so a failure does not stop the load. Each later
  // step still runs, and enableForShown then disables Edit and Delete if no id was shown.
  vb::ResumeNext([&] { rs = store::categories::open(modMain::MainDB()); });
  showCurrent();
  lockBoxes(true);
  setUpListView();
  LoadCatList();
  enableForShown();
}

void frmCategories::Form_Unload(bool& cancel) {
  (void)cancel;
  rs = store::Recordset();
  ::frmTree().focusTree();
}

// ---- the list ----

void frmCategories::setUpListView() {
  LvwCat->clearColumns();
  // The id column has width 0. Its text is the item's own, while names and descriptions go into
  // sub-items 1 and 2, as LoadCatList fills them.
  LvwCat->addColumn(QStringLiteral("CategoryID"), 0);
  LvwCat->addColumn(QStringLiteral("Categories"), 2400);
  LvwCat->addColumn(QStringLiteral("Decsription"), 3800);
}

// From a read of its own, so that the record set's current row stays where it is.
void frmCategories::LoadCatList() {
  platform::ListView* list = LvwCat.get();
  // The list is cleared under the update guard before the read, so when ResumeNext reports false
  // the list is left empty.
  const platform::ListUpdate updating(*list);
  list->Clear();
  store::Result rows;
  if (!vb::ResumeNext([&] { rows = store::categories::list(modMain::MainDB()); })) return;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto cell = [&](const char* column) { return rows.value(i, QString::fromLatin1(column)).toDisplayText(); };
    platform::ListItem* it = list->Add(cell("CategoryID"));
    it->setSubItems(1, cell("CategoryName"));
    it->setSubItems(2, cell("CategoryDecsription"));
  }
}

void frmCategories::Text1_KeyPress(int keyAscii) {
  if (keyAscii != 13) return;
  // "Not Found" is written first, so it stays whenever findAndSelect fails or finds nothing. Focus
  // moves to the list only on a match.
  vb::ResumeNext([&] {
    Label4->setText(QStringLiteral("Searched Record Not Found"));
    if (!LvwCat->findAndSelect(Text1->text())) return;
    Label4->setText(QStringLiteral("Searched Record Found"));
    vb::ResumeNext([&] { platform::SetFocus(LvwCat.get()); });
  });
}

// ---- the boxes ----

void frmCategories::showCurrent() {
  // All three fields are read before any box is set. If a read fails, for example with no current
  // row, every box keeps its earlier text.
  vb::ResumeNext([&] {
    const QString id = rs.Fields(QStringLiteral("CategoryID")).toText();
    const QString name = rs.Fields(QStringLiteral("CategoryName")).toDisplayText();
    const QString description = rs.Fields(QStringLiteral("CategoryDecsription")).toDisplayText();
    txtFields0->setText(id);
    txtFields1->setText(name);
    txtFields2->setPlainText(description);
  });
}

void frmCategories::clearBoxes() {
  txtFields0->clear();
  txtFields1->clear();
  txtFields2->clear();
}

void frmCategories::lockBoxes(bool locked) {
  // The id box stays read-only whatever `locked` is, since ids are not typed.
  txtFields0->setReadOnly(true);
  txtFields1->setReadOnly(locked);
  txtFields2->setReadOnly(locked);
}

void frmCategories::enableForShown() {
  // For example, after a delete clears the boxes the id text is empty, so Edit and Delete go off.
  const bool shown = !txtFields0->text().isEmpty();
  cmdEdit->setEnabled(shown);
  cmdDelete->setEnabled(shown);
}

void frmCategories::setState(State state) {
  // In Browsing, Add, Edit, Delete, Requery, Close and the arrows are on. Update is on only in
  // Adding. Cancel is on in Adding and Editing. Save is visible only in Editing, in Edit's place.
  const bool browsing = state == State::Browsing;
  cmdAdd->setEnabled(browsing);
  cmdUpdate->setEnabled(state == State::Adding);
  cmdCancel->setEnabled(!browsing);
  cmdEdit->setVisible(state != State::Editing);
  cmdEdit->setEnabled(browsing);
  cmdSave->setVisible(state == State::Editing);
  for (QPushButton* b : {cmdDelete.get(), cmdRefresh.get(), cmdClose.get()}) b->setEnabled(browsing);
  for (std::size_t i = 0; i < cmdBrowse.size(); ++i) cmdBrowse[i]->setEnabled(browsing);
}

void frmCategories::reRead() {
  // The bookmark is taken before Requery, which repositions the set. Restoring it under ResumeNext
  // leaves Requery's row if the bookmark no longer applies.
  const store::Recordset::Bookmark current = rs.bookmark();
  rs.Requery();
  vb::ResumeNext([&] { rs.setBookmark(current); });
  LoadCatList();
}

void frmCategories::writeBoxes() {
  try {
    // The boxes' texts as they stand; an empty name or description is stored empty.
    rs.setField(QStringLiteral("CategoryName"), txtFields1->text());
    rs.setField(QStringLiteral("CategoryDecsription"), txtFields2->toPlainText());
    rs.Update();
  } catch (const vb::Error&) {
    // The error is rethrown after cancelling, so the caller's catch shows its description and
    // skips the state change.
    rs.CancelUpdate();  // a refused row is not kept half written
    throw;
  }
}

// ---- the buttons ----

void frmCategories::cmdAdd_Click() {
  setState(State::Adding);
  lockBoxes(false);
  clearBoxes();
  vb::ResumeNext([&] { platform::SetFocus(txtFields1.get()); });
}

// Browsing only once the row is stored: a refused addition stays typed, to be tried again or cancelled.
void frmCategories::cmdUpdate_Click() {
  try {
    // AddNew is called only here, not in cmdAdd_Click, so Cancel during Adding has no pending row
    // to undo. Moving to LastModified before showCurrent shows the new row with its assigned id.
    rs.AddNew();
    writeBoxes();
    setState(State::Browsing);
    lockBoxes(true);
    rs.setBookmark(rs.LastModified());
    showCurrent();
    reRead();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmCategories::cmdEdit_Click() {
  vb::ResumeNext([&] {
    // The state change and unlocking share one ResumeNext. Focus is tried separately so its
    // failure cannot undo them.
    setState(State::Editing);
    lockBoxes(false);
  });
  vb::ResumeNext([&] { platform::SetFocus(txtFields1.get()); });
}

void frmCategories::cmdSave_Click() {
  try {
    // reRead runs before showCurrent, so the boxes show the stored values at the restored
    // bookmark.
    rs.Edit();
    writeBoxes();
    setState(State::Browsing);
    lockBoxes(true);
    reRead();
    showCurrent();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmCategories::cmdCancel_Click() {
  // showCurrent puts back the current row's texts, discarding whatever was typed.
  setState(State::Browsing);
  showCurrent();
  lockBoxes(true);
  enableForShown();
}

void frmCategories::cmdRefresh_Click() {
  try {
    // Unlike reRead, no bookmark is restored, so the boxes show whichever row Requery leaves
    // current.
    rs.Requery();
    showCurrent();
    LoadCatList();
    setState(State::Browsing);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmCategories::cmdDelete_Click() {
  if (txtFields0->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("No records to remove"), platform::vbOKOnly);
    return;
  }
  if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + txtFields1->text(), platform::vbYesNo,
                       QStringLiteral("Confirm")) != platform::vbYes)
    return;
  try {
    // The boxes are cleared before Delete, so they stay empty even when the delete fails.
    clearBoxes();
    rs.Delete();
    // No category is shown now: Edit waits for one, and the arrows go on from the first.
    rs.Requery();
    cmdEdit->setEnabled(false);
    LoadCatList();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmCategories::cmdBrowse_Click(int index) {
  // The beep for indexes 0 and 3 sounds whether or not the move succeeded.
  vb::ResumeNext([&] { platform::moveClamped(rs, index); });
  if (index == 0 || index == 3) platform::Beep();
  showCurrent();
  enableForShown();  // a category shown again after a delete can be edited
}

void frmCategories::cmdClose_Click() {
  modMain::PlayClickSound();
  // Reading the products window's visibility loads it hidden when it is not open.
  if (::frmParts().Visible()) {
    Unload();
    ::frmParts().Show();
  }
  // When the products window is not visible, this is the only unload. After the first branch,
  // isLoaded keeps it from unloading twice.
  if (isLoaded()) Unload();
}

}  // namespace forms
