/*
 * Runs the company setup window: three tabs for the company record, its logo and the settings
 * file's two paths, over record moves and Close. Form_Load opens rsSetup, fills the boxes from its
 * current row and reads both paths. The buttons switch between browsing (SetBrowseButtons, boxes
 * locked), adding (SetEditButtons) and editing (Edit over the adding state, with Save in Edit's
 * place). Update appends a row and Save writes the shown row by the hidden key in Text1; both then
 * show frmCoAddProg, whose follow-up shows this window again. A chosen logo waits in logoPath
 * until SaveLogoToDB stores it.
 */
#include "records/frmCompanySetup.h"

#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/PictureFile.h"
#include "platform/Placement.h"
#include "platform/RecordMoves.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "platform/WindowKinds.h"
#include "records/frmCoAddProg.h"
#include "records/frmCoMsg.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/CompanySetup.h"
#include "store/Keys.h"
#include "store/PictureStore.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QStackedLayout>
#include <QStyle>
#include <QVBoxLayout>

using platform::twips;

forms::frmCompanySetup& frmCompanySetup() {
  return platform::registry().form<forms::frmCompanySetup>();
}

namespace forms {

namespace {
// Section names in the settings file; each section keeps its path under the one key kPath.
const QString kDBPath = QStringLiteral("DBPath");
const QString kSndPath = QStringLiteral("SndPath");
const QString kPath = QStringLiteral("Path");
// The key column SaveLogoToDB names when it stores the logo in the CompanySetup table.
const QString kKey = QStringLiteral("SetupID");
}  // namespace

frmCompanySetup::frmCompanySetup() : Form(QStringLiteral("frmCompanySetup")) {}

// ---- the window ----

QWidget* frmCompanySetup::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("     Setup Configuration"));
  auto* outer = new QVBoxLayout(w);
  SSTab1 = new QTabWidget(w);
  outer->addWidget(SSTab1.get());
  SSTab1->addTab(makeCompanyTab(), QStringLiteral("Company Setup  "));
  SSTab1->addTab(makeLogoTab(), QStringLiteral("Company Logo  "));
  SSTab1->addTab(makeConfigTab(), QStringLiteral("Configuration"));
  outer->addLayout(makeMoves(w));
  // Must follow every make* call above: the handler table reads each button's pointer, so the
  // buttons have to exist first.
  connectButtons();
  // Each page's boxes and buttons (one page shows at a time), the moves, then the tab bar.
  platform::setTabChain({Text2.get(), Text3.get(), Text4.get(), Text5.get(), Text7.get(), cmdAdd.get(),
                         cmdUpdate.get(), cmdCancel.get(), cmdEdit.get(), cmdSave.get(), cmdDelete.get(),
                         cmdRefresh.get(), cmdAddPhoto.get(), cmdClearPhoto.get(), Text9.get(), cmdOpen.get(),
                         Text10.get(), cmdOpen1.get(), cmdBrowse[0], cmdBrowse[1], cmdBrowse[2], cmdBrowse[3],
                         cmdClose.get(), SSTab1->tabBar()});
  // The window opens in the browsing look: boxes locked, logo buttons off, and Save hidden under
  // Edit, whose place it shares.
  lockFields(true);
  setLogoButtons(false);
  cmdSave->setVisible(false);
  // Taken last, with every page in place: a tab widget's size hint covers its largest page.
  w->setFixedSize(w->sizeHint());
  return w;
}

QWidget* frmCompanySetup::makeCompanyTab() {
  auto* company = new QWidget;
  auto* row = new QHBoxLayout(company);
  auto* form = new QFormLayout;
  row->addLayout(form, 1);
  Text2 = new QLineEdit;
  form->addRow(QStringLiteral("CompanyName:"), Text2.get());
  Text3 = new platform::MultiLineBox;
  Text3->setFixedHeight(twips(600));
  form->addRow(QStringLiteral("Street Address:\nCity\\State\\Zip:"), Text3.get());
  Text4 = new QLineEdit;
  form->addRow(QStringLiteral("PhoneNumber:"), Text4.get());
  Text5 = new QLineEdit;
  form->addRow(QStringLiteral("FaxNumber:"), Text5.get());
  Text7 = new platform::MultiLineBox;
  Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text7->setFixedHeight(twips(900));
  form->addRow(QStringLiteral("Invoice Exit Message:"), Text7.get());
  // Never laid out or shown. Text1 carries the SetupID that Save, Delete, the logo store and
  // SetBrowseButtons read; Text6 and Text8 carry their columns into fields().
  for (auto* box : {&Text1, &Text6, &Text8}) {
    *box = new QLineEdit(company);
    (*box)->setVisible(false);
  }

  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  cmdAdd = new QPushButton(QStringLiteral("&Add"), company);
  cmdUpdate = new QPushButton(QStringLiteral("&Update"), company);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), company);
  cmdEdit = new QPushButton(QStringLiteral("&Edit"), company);
  cmdSave = new QPushButton(QStringLiteral("&Save"), company);
  cmdDelete = new QPushButton(QStringLiteral("&Delete"), company);
  cmdRefresh = new QPushButton(QStringLiteral("&Requery"), company);
  // StackAll keeps the layout from hiding either button, so Edit and Save share one slot and only
  // their own setVisible calls decide which one shows.
  auto* editPlace = new QStackedLayout;
  editPlace->setStackingMode(QStackedLayout::StackAll);
  editPlace->addWidget(cmdEdit.get());
  editPlace->addWidget(cmdSave.get());
  for (QPushButton* b : {cmdAdd.get(), cmdUpdate.get(), cmdCancel.get()}) buttons->addWidget(b);
  buttons->addLayout(editPlace);
  buttons->addWidget(cmdDelete.get());
  buttons->addWidget(cmdRefresh.get());
  buttons->addStretch();
  return company;
}

QWidget* frmCompanySetup::makeLogoTab() {
  auto* logo = new QWidget;
  auto* grid = new QGridLayout(logo);
  Label6 = new QLabel(QStringLiteral("(Optional) Insert Company Logo for invoice headers. IMPORTANT! YOU MUST MAKE "
                                     "YOUR LOGO THE SAME SIZE AS BOX BELOW Width = 1545 Height = 1305."));
  Label6->setWordWrap(true);
  imgLogo = new QLabel;
  imgLogo->setFixedSize(twips(945), twips(795));
  imgLogo->setScaledContents(true);
  imgLogo->setFrameShape(QFrame::Box);
  cmdAddPhoto = new QPushButton(QStringLiteral("&Add Logo"));
  cmdClearPhoto = new QPushButton(QStringLiteral("&Clear Logo"));
  Label7 = new QLabel;
  lblStatus = new QLabel;
  auto* photoButtons = new QVBoxLayout;
  photoButtons->addWidget(cmdAddPhoto.get());
  photoButtons->addWidget(cmdClearPhoto.get());
  photoButtons->addStretch();
  grid->addWidget(Label6.get(), 0, 0, 1, 3);
  grid->addWidget(imgLogo.get(), 1, 0);
  grid->addLayout(photoButtons, 1, 1);
  grid->addWidget(Label7.get(), 2, 0, 1, 3);
  grid->addWidget(lblStatus.get(), 3, 0, 1, 3);
  grid->setRowStretch(4, 1);
  grid->setColumnStretch(2, 1);
  return logo;
}

QWidget* frmCompanySetup::makeConfigTab() {
  auto* config = new QWidget;
  auto* configLayout = new QVBoxLayout(config);
  auto* frame = new QGroupBox(QStringLiteral("Configuration"));
  auto* grid = new QGridLayout(frame);
  Text9 = new QLineEdit;
  cmdOpen = new QPushButton(QStringLiteral("..."));
  grid->addWidget(new QLabel(QStringLiteral("Database Path :")), 0, 0);
  grid->addWidget(Text9.get(), 0, 1);
  grid->addWidget(cmdOpen.get(), 0, 2);
  Text10 = new QLineEdit;
  cmdOpen1 = new QPushButton(QStringLiteral("..."));
  grid->addWidget(new QLabel(QStringLiteral("Click Sound Path :")), 1, 0);
  grid->addWidget(Text10.get(), 1, 1);
  grid->addWidget(cmdOpen1.get(), 1, 2);
  configLayout->addWidget(frame);
  configLayout->addStretch();
  return config;
}

QLayout* frmCompanySetup::makeMoves(QWidget* w) {
  auto* row = new QHBoxLayout;
  // Their order gives cmdBrowse's indices 0 to 3 (first, previous, next, last), the index
  // cmdBrowse_Click passes on.
  const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                          QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
  for (std::size_t i = 0; i < cmdBrowse.size(); ++i) {
    auto* b = new QPushButton(w->style()->standardIcon(icons[i]), QString(), w);
    cmdBrowse.set(i, b);
    row->addWidget(b);
  }
  row->addStretch();
  cmdClose = new QPushButton(QStringLiteral("&Close"), w);
  row->addWidget(cmdClose.get());
  return row;
}

void frmCompanySetup::connectButtons() {
  // Clear Logo runs ClearLogo directly, and the two "..." buttons run SaveDBPath and SaveSndPath.
  const std::pair<QPushButton*, void (frmCompanySetup::*)()> handlers[] = {
      {cmdAdd.get(), &frmCompanySetup::cmdAdd_Click},
      {cmdUpdate.get(), &frmCompanySetup::cmdUpdate_Click},
      {cmdCancel.get(), &frmCompanySetup::cmdCancel_Click},
      {cmdEdit.get(), &frmCompanySetup::cmdEdit_Click},
      {cmdSave.get(), &frmCompanySetup::cmdSave_Click},
      {cmdDelete.get(), &frmCompanySetup::cmdDelete_Click},
      {cmdRefresh.get(), &frmCompanySetup::cmdRefresh_Click},
      {cmdClose.get(), &frmCompanySetup::cmdClose_Click},
      {cmdAddPhoto.get(), &frmCompanySetup::cmdAddPhoto_Click},
      {cmdClearPhoto.get(), &frmCompanySetup::ClearLogo},
      {cmdOpen.get(), &frmCompanySetup::SaveDBPath},
      {cmdOpen1.get(), &frmCompanySetup::SaveSndPath}};
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  for (std::size_t i = 0; i < cmdBrowse.size(); ++i)
    connect(cmdBrowse[i], &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(static_cast<int>(i)); });
}

// ---- load and unload ----

void frmCompanySetup::Form_Load() {
  // Both openings write the default database path: the path box is still empty here.
  modMain::OpenDB();
  modMain::openDBOrSay();
  // A failing open is passed over and the load goes on; FillSetupFields returns early on a record
  // set that is not open or has no current row.
  vb::ResumeNext([&] { rsSetup = store::company::open(modMain::MainDB()); });
  vb::ResumeNext([&] { FillSetupFields(); });
  // After the fill: SetBrowseButtons enables Edit and Delete only when Text1 now holds a key, so
  // an empty table leaves both off.
  LockSetupFields();
  SetBrowseButtons();
  ImportDBPath();
  ImportSndPath();
}

void frmCompanySetup::Form_Unload(bool& cancel) {
  (void)cancel;
  // Forgetting the logo keeps it from being stored with the record the next load shows; the record
  // set is dropped so the next Form_Load opens it anew.
  logoPath.clear();
  rsSetup = store::Recordset();
  ::frmTree().focusTree();
}

// Loaded hidden during the frame's load, before the frame has its place: placed each time it
// comes up, centred on the frame.
bool frmCompanySetup::eventFilter(QObject* watched, QEvent* event) {
  // Only a Show the program asks for is handled; a spontaneous one from the window system leaves
  // the window where it is.
  if (watched == windowIfLoaded() && event->type() == QEvent::Show && !event->spontaneous())
    platform::centreOn(windowIfLoaded(), ::MDIForm1().windowIfLoaded());
  return Form::eventFilter(watched, event);
}

// ---- the record boxes ----

// A column without a value shows as an empty box, and the boxes after it are filled too.
void frmCompanySetup::FillSetupFields() {
  // Without an open record set or a current row the boxes keep what they show.
  if (!rsSetup.isOpen() || rsSetup.isBOF() || rsSetup.isEOF()) return;
  const auto text = [&](const char* column) { return rsSetup.Fields(QString::fromLatin1(column)).toDisplayText(); };
  Text1->setText(text("SetupID"));
  Text2->setText(text("CompanyName"));
  Text3->setPlainText(text("Address"));
  Text4->setText(text("PhoneNumber"));
  Text5->setText(text("FaxNumber"));
  Text6->setText(text("SalesTaxRate"));
  Text7->setPlainText(text("DefaultInvoiceDescription"));
  Text8->setText(text("DefaultPaymentTerms"));
  const QImage picture = platform::LoadPicture(text("FileName"));
  imgLogo->setPixmap(QPixmap::fromImage(picture));
}

void frmCompanySetup::lockFields(bool locked) {
  for (QLineEdit* box : {Text2.get(), Text4.get(), Text5.get(), Text8.get()}) box->setReadOnly(locked);
  // Text1 is read-only in every state: it holds the key the record is written by.
  Text1->setReadOnly(true);
  Text3->setReadOnly(locked);
  Text7->setReadOnly(locked);
  Text6->setEnabled(!locked);
}

void frmCompanySetup::LockSetupFields() { lockFields(true); }

void frmCompanySetup::UnlockSetupFields() { lockFields(false); }

void frmCompanySetup::ClearSetupFields() {
  for (QLineEdit* box : {Text1.get(), Text2.get(), Text4.get(), Text5.get()}) box->clear();
  Text3->clear();
  Text7->clear();
  // A new record starts with a tax rate of 0 and terms of Cash, which fields() writes on Update;
  // Text1 is emptied, so no key shows until the new row is read back.
  Text6->setText(QStringLiteral("0"));
  Text8->setText(QStringLiteral("Cash"));
  imgLogo->clear();
}

store::FieldValues frmCompanySetup::fields() const {
  return {{QStringLiteral("CompanyName"), Text2->text()},
          {QStringLiteral("Address"), Text3->toPlainText()},
          {QStringLiteral("PhoneNumber"), Text4->text()},
          {QStringLiteral("FaxNumber"), Text5->text()},
          {QStringLiteral("SalesTaxRate"), Text6->text()},
          {QStringLiteral("DefaultInvoiceDescription"), Text7->toPlainText()},
          {QStringLiteral("DefaultPaymentTerms"), Text8->text()}};
}

// ---- the states ----

void frmCompanySetup::setLogoButtons(bool on) {
  cmdAddPhoto->setEnabled(on);
  cmdClearPhoto->setEnabled(on);
}

void frmCompanySetup::SetBrowseButtons() {
  // A record counts as shown when Text1 holds a key: with Text1 "7" Edit and Delete are on, with
  // Text1 empty both are off.
  const bool shown = !Text1->text().isEmpty();
  for (QPushButton* b : {cmdAdd.get(), cmdRefresh.get(), cmdClose.get()}) b->setEnabled(true);
  cmdUpdate->setEnabled(false);
  cmdCancel->setEnabled(false);
  cmdEdit->setVisible(true);
  cmdEdit->setEnabled(shown);
  cmdSave->setVisible(false);
  cmdDelete->setEnabled(shown);
  setLogoButtons(false);
}

// The adding state; Edit turns it into the editing state.
void frmCompanySetup::SetEditButtons() {
  // Close and the record buttons stay off until Update or Cancel ends the add; the four move
  // buttons are left as they were.
  for (QPushButton* b : {cmdAdd.get(), cmdEdit.get(), cmdDelete.get(), cmdRefresh.get(), cmdClose.get()})
    b->setEnabled(false);
  cmdUpdate->setEnabled(true);
  cmdCancel->setEnabled(true);
  cmdEdit->setVisible(true);
  cmdSave->setVisible(false);
  setLogoButtons(false);
}

// ---- add, update, edit, save ----

void frmCompanySetup::cmdAdd_Click() {
  // Each step runs on its own, so a failure in one does not stop the ones after it.
  vb::ResumeNext([&] { ClearSetupFields(); });
  vb::ResumeNext([&] { UnlockSetupFields(); });
  vb::ResumeNext([&] { SetEditButtons(); });
  vb::ResumeNext([&] { platform::SetFocus(Text2.get()); });
}

// A refusal is shown and the typed record stays, still being added.
void frmCompanySetup::cmdUpdate_Click() {
  try {
    rsSetup.AddNew();
    for (const auto& [column, value] : fields()) rsSetup.setField(column, value);
    rsSetup.Update();
  } catch (const vb::Error& e) {
    // CancelUpdate drops the unfinished row; the boxes stay unlocked with what was typed, so
    // Update can be clicked again.
    vb::ResumeNext([&] { rsSetup.CancelUpdate(); });
    platform::MsgBox(e.Description());
    return;
  }
  vb::ResumeNext([&] { rsSetup.MoveLast(); });
  vb::ResumeNext([&] { FillSetupFields(); });
  LockSetupFields();
  SetBrowseButtons();
  // ClearLogo stores the blank logo under the key now in Text1: the filled new row gets it, while
  // a Text1 left empty from Add gives no key and nothing is stored.
  ClearLogo();
  ::frmCoAddProg().Show();
}

void frmCompanySetup::cmdEdit_Click() {
  // Built on the adding state, then changed: Update off, Save shown and on in Edit's place, and
  // the logo buttons on, which only this state allows.
  SetEditButtons();
  cmdUpdate->setEnabled(false);
  cmdEdit->setVisible(false);
  cmdSave->setVisible(true);
  cmdSave->setEnabled(true);
  setLogoButtons(true);
  UnlockSetupFields();
  vb::ResumeNext([&] { platform::SetFocus(Text2.get()); });
}

// The record shown is written by its key. A refusal says nothing; the window goes on editing.
// A record deleted since it was shown is said so, and the window browses the records stored.
void frmCompanySetup::cmdSave_Click() {
  store::Write written = store::Write::NoSuchRow;
  try {
    // Written by the hidden key in Text1, not by the record set's current row.
    written = store::company::update(modMain::MainDB(), store::keyOrNull(Text1->text()), fields());
  } catch (const vb::Error&) {
    return;
  }
  // Cancel reads the table again from its first row, so the window leaves editing and browses what
  // is still stored.
  if (written == store::Write::NoSuchRow) {
    platform::MsgBox(vb::noLongerExists(QStringLiteral("company record")), platform::vbOKOnly);
    cmdCancel_Click();
    return;
  }
  // SaveLogoToDB has to run before the fill below: MoveLast may land on another row, and the fill
  // would put that row's key in Text1.
  vb::ResumeNext([&] { rsSetup.Requery(); });
  vb::ResumeNext([&] { rsSetup.MoveLast(); });
  SaveLogoToDB();  // for the record edited: Text1 still shows it
  vb::ResumeNext([&] { FillSetupFields(); });
  LockSetupFields();
  SetBrowseButtons();
  ::frmCoAddProg().Show();
}

// ---- cancel, requery, delete, moves, close ----

// What was typed is dropped: with no record left to show, the boxes are emptied.
void frmCompanySetup::cmdCancel_Click() {
  logoPath.clear();
  vb::ResumeNext([&] { rsSetup.Requery(); });
  vb::ResumeNext([&] { rsSetup.MoveFirst(); });
  // With no current row the boxes are emptied, so Text1 has no key and SetBrowseButtons below
  // turns Edit and Delete off.
  vb::ResumeNext([&] {
    if (!rsSetup.isOpen() || rsSetup.isBOF() || rsSetup.isEOF()) ClearSetupFields();
  });
  vb::ResumeNext([&] { FillSetupFields(); });
  vb::ResumeNext([&] { LockSetupFields(); });
  // Edit is then shown and enabled only when a company name shows: a row with a key but an empty
  // CompanyName keeps Delete on and hides Edit.
  vb::ResumeNext([&] {
    SetBrowseButtons();
    const bool named = !Text2->text().isEmpty();
    cmdEdit->setEnabled(named);
    cmdEdit->setVisible(named);
  });
  vb::ResumeNext([&] { platform::SetFocus(Text2.get()); });
}

void frmCompanySetup::cmdRefresh_Click() {
  logoPath.clear();
  // The progress box is shown before the requery; when its count ends it closes itself and shows
  // this window again.
  vb::ResumeNext([] { ::frmCoAddProg().Show(); });
  vb::ResumeNext([&] { rsSetup.Requery(); });
  vb::ResumeNext([&] { rsSetup.MoveFirst(); });
  vb::ResumeNext([&] { FillSetupFields(); });
}

// The box deletes the record named in the question, by its key, after its count.
// While the deletion box counts, the key it will delete stays the one confirmed: no new delete.
void frmCompanySetup::cmdDelete_Click() {
  if (::frmCoMsg().isCounting()) return;
  const int answer = platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + Text2->text(),
                                      platform::vbYesNo + platform::vbQuestion, QStringLiteral("Confirm"));
  // Any answer but Yes leaves the record and the window as they are.
  if (answer != platform::vbYes) return;
  ::frmCoMsg().setupId = store::keyOrNull(Text1->text());
  // The box's follow-up deletes by the copied key and shows this window loaded anew.
  Unload();
  ::frmCoMsg().Show();
}

// The first and last arrows beep every time; previous and next stop at the ends without one.
void frmCompanySetup::cmdBrowse_Click(int index) {
  logoPath.clear();
  // A move that fails is passed over; the boxes are still refilled from wherever the record set
  // stands.
  vb::ResumeNext([&] { platform::moveClamped(rsSetup, index); });
  // The index is compared with RecordMove's values, so cmdBrowse's order must match that
  // enumeration.
  if (index == static_cast<int>(platform::RecordMove::First) || index == static_cast<int>(platform::RecordMove::Last))
    platform::Beep();
  vb::ResumeNext([&] { FillSetupFields(); });
}

void frmCompanySetup::cmdClose_Click() {
  modMain::PlayClickSound();
  rsSetup = store::Recordset();
  Unload();
}

// ---- the logo ----

void frmCompanySetup::cmdAddPhoto_Click() {
  const QString path = platform::choosePictureFile(QStringLiteral("Add Logo"), QString());
  // A cancelled dialog gives an empty path and keeps any logo remembered before.
  if (path.isEmpty()) return;
  // Remembered only; Save stores it with the edited record through SaveLogoToDB.
  logoPath = path;
  vb::ResumeNext([&] { imgLogo->setPixmap(QPixmap::fromImage(platform::LoadPicture(path))); });
  Label7->setText(QStringLiteral("File Path : ") + path);
}

void frmCompanySetup::ClearLogo() {
  // Unlike Add Logo, the blank logo from the program folder is shown and stored with the record at
  // once.
  logoPath = paths::inProgram(paths::BlankLogo);
  vb::ResumeNext([&] { imgLogo->setPixmap(QPixmap::fromImage(platform::LoadPicture(logoPath))); });
  vb::ResumeNext([&] { Label7->setText(QStringLiteral("Logo Cleared")); });
  vb::ResumeNext([&] { SaveLogoToDB(); });
}

// Stores the remembered logo with the record shown, then forgets it. With no record shown, or
// one deleted since, nothing is stored. The record set is read again, so a later fill shows the
// stored path.
void frmCompanySetup::SaveLogoToDB() {
  // Taken and forgotten in one step, so the path is forgotten even when nothing is stored.
  const QString path = std::exchange(logoPath, QString());
  const vb::Value key = store::keyOrNull(Text1->text());
  if (path.isEmpty() || key.isNull()) return;
  vb::ResumeNext([&] {
    // Stored in the Logo column of the CompanySetup row with this SetupID, with progress shown in
    // lblStatus.
    store::savePicture(modMain::MainDB(), {QStringLiteral("CompanySetup"), kKey, QStringLiteral("Logo")}, key, path,
                       platform::statusLabelAndBox(lblStatus.get()));
  });
  vb::ResumeNext([&] {
    // The bookmark is taken before the requery and set again after it, so the record set stays on
    // the row it was on.
    const store::Recordset::Bookmark here = rsSetup.bookmark();
    rsSetup.Requery();
    rsSetup.setBookmark(here);
  });
}

// ---- the settings file's paths ----

void frmCompanySetup::ImportDBPath() {
  const QString ini = modMain::settingsFile();
  if (modMain::FileExists(ini)) Text9->setText(modMain::ReadINI(kDBPath, kPath, ini));
}

void frmCompanySetup::ImportSndPath() {
  const QString ini = modMain::settingsFile();
  // Without a settings file the default sound path is written first, so the read below has a value
  // to find.
  if (!modMain::FileExists(ini))
    modMain::WriteINI(kSndPath, kPath, paths::inProgram(paths::StartSound), ini);
  Text10->setText(modMain::ReadINI(kSndPath, kPath, ini));
}

// A cancelled dialog changes nothing.
void frmCompanySetup::choosePath(const QString& title, QLineEdit* box, const QString& section) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogRequest::Open;
  request.title = title;
  const QString path = platform::seams().fileDialog(request);
  if (path.isEmpty()) return;
  box->setText(path);
  // The path goes to its section at once, with no Save needed.
  modMain::WriteINI(section, kPath, box->text(), modMain::settingsFile());
}

void frmCompanySetup::SaveDBPath() { choosePath(QStringLiteral("Set Database"), Text9.get(), kDBPath); }

void frmCompanySetup::SaveSndPath() { choosePath(QStringLiteral("Set Click Sound"), Text10.get(), kSndPath); }

}  // namespace forms
