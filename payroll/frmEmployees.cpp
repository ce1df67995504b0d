/*
 * Builds the employees window as four tabs over one shared row of buttons and drives its browse,
 * add and edit states. On load it opens its own database connection, reads the employee recordset
 * on it, fills the employee picker and the list and locks the fields; the first activation loads
 * the deductions. FillEmployeeFields copies the current record into the boxes, and showRate and
 * showSsn reformat the rate and SSN when the user leaves those boxes. LoadEmpList refills the list
 * and keeps the current record. Unloading can be refused while changes are unsaved; otherwise it
 * refreshes the work-orders employee picker and closes the connection.
 */
#include "payroll/frmEmployees.h"

#include "orders/frmWorkorders.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Employees.h"
#include "store/Workorders.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::twips;

forms::frmEmployees& frmEmployees() { return platform::registry().form<forms::frmEmployees>(); }

namespace forms {

frmEmployees::frmEmployees() : Form(QStringLiteral("frmEmployees")) {}
frmEmployees::~frmEmployees() = default;

// ---- the window ----

QWidget* frmEmployees::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Employees"));
  auto* outer = new QVBoxLayout(w);
  SSTab1 = new QTabWidget(w);
  SSTab1->addTab(makeEmployeeTab(), QStringLiteral("Employees"));
  SSTab1->addTab(makeTimeSheetTab(), QStringLiteral("Employee TimeSheet"));
  SSTab1->addTab(makeProfileTab(), QStringLiteral("Employee Profile"));
  SSTab1->addTab(makeListTab(), QStringLiteral("View Employees"));
  outer->addWidget(SSTab1.get(), 1);
  outer->addWidget(makeButtons(w));
  connectButtons();
  chainTabs();
  SetBrowseButtons();
  // The window is at least 9825 x 5985 twips, larger when its layout needs more, and cannot be
  // resized.
  w->setFixedSize(w->sizeHint().expandedTo(QSize(twips(9825), twips(5985))));
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmEmployees::makeEmployeeTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  // The picker's rows are read through this window's own connection_, so they can only be read
  // once Form_Load has opened it. The picker lists FullName and binds EmployeeID.
  employeeRows = new platform::DataControl(tab);
  employeeRows->setProvider({QStringLiteral("EmployeeID"), QStringLiteral("FullName")},
                            [this] { return store::workorders::employees(connection_).rows; });
  dcbEmp = new platform::DataCombo(tab);
  // Typed text is refused, so only a listed employee can be picked.
  dcbEmp->setTakesTypedText(false);
  dcbEmp->setRowSource(employeeRows.get());
  dcbEmp->setListField(QStringLiteral("FullName"));
  dcbEmp->setBoundColumn(QStringLiteral("EmployeeID"));
  dtpHireDate = new platform::DatePicker(tab);
  cmbTitle = new QComboBox(tab);
  // Editable, so a title other than the three listed can be typed.
  cmbTitle->setEditable(true);
  cmbTitle->addItems({QStringLiteral("Mr."), QStringLiteral("Mrs."), QStringLiteral("Miss")});
  Text2 = new QLineEdit(tab);
  Text3 = new platform::MultiLineBox(tab);
  Text3->setFixedHeight(twips(900));
  Text4 = new QLineEdit(tab);
  Text5 = new QLineEdit(tab);
  mskSSN = new QLineEdit(tab);
  mskSSN->setToolTip(QStringLiteral("Enter SSN # (No Dashes)"));
  // The masked boxes show their display format once the user leaves them.
  connect(Text5.get(), &QLineEdit::editingFinished, this, [this] { showRate(Text5->text()); });
  connect(mskSSN.get(), &QLineEdit::editingFinished, this, [this] { showSsn(mskSSN->text()); });
  // Hidden: Text7 holds the shown employee's EmployeeID, which the check window reads as its payee
  // key. Label41 holds the text the red employee banner shows.
  Text7 = new QLineEdit(tab);
  Text7->setVisible(false);
  Label41 = new QLabel(tab);
  Label41->setVisible(false);

  // Label and field for each row. The address box gets two stacked labels instead, because it
  // holds the street and the city, state and zip lines.
  const std::pair<const char*, QWidget*> rows[] = {
      {"Select Employee:", dcbEmp.get()}, {"HireDate:", dtpHireDate.get()}, {"Title:", cmbTitle.get()},
      {"Full Name:", Text2.get()},        {"Street Address:", Text3.get()}, {"HomePhone:", Text4.get()},
      {"SalaryRate:", Text5.get()},       {"SSN Number:", mskSSN.get()}};
  // After the loop r is one past the last row, and the stretch on that empty row keeps the fields
  // at the top.
  int r = 0;
  for (const auto& [label, field] : rows) {
    if (field == Text3.get()) {
      auto* pair = new QVBoxLayout;
      pair->addWidget(new QLabel(QStringLiteral("Street Address:"), tab), 0, Qt::AlignRight);
      pair->addWidget(new QLabel(QStringLiteral("City\\State\\Zip:"), tab), 0, Qt::AlignRight);
      pair->addStretch();
      grid->addLayout(pair, r, 0);
    } else {
      grid->addWidget(new QLabel(QString::fromUtf8(label), tab), r, 0, Qt::AlignRight);
    }
    grid->addWidget(field, r, 1);
    ++r;
  }
  // Columns 1 and 2 share the spare width equally; column 2 stays empty, so the fields take half
  // of it.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(r, 1);
  return tab;
}

QWidget* frmEmployees::makeTimeSheetTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  Label25 = new QLabel(tab);
  // Label25 shows the employee's name, which the check window copies as the payee; Label29 shows
  // the salary rate.
  Label29 = new QLabel(tab);
  grid->addWidget(new QLabel(QStringLiteral("TimeSheet For Employee >"), tab), 0, 0);
  grid->addWidget(Label25.get(), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Employees Salary Rate >"), tab), 1, 0);
  grid->addWidget(Label29.get(), 1, 1);
  Frame2 = new QGroupBox(QStringLiteral("Add Employee Weekly Hours"), tab);
  // Runs only after Frame2 exists.
  makeTimeSheet();
  grid->addWidget(Frame2.get(), 2, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(2, 1);
  return tab;
}

QWidget* frmEmployees::makeProfileTab() {
  auto* tab = new QWidget;
  auto* grid = new QGridLayout(tab);
  auto* photo = new QGroupBox(QStringLiteral("Employee Photo"), tab);
  auto* p = new QVBoxLayout(photo);
  imgPhoto = new QLabel(photo);
  // A square of 2175 twips; the picture is scaled to fill it.
  imgPhoto->setFixedSize(twips(2175), twips(2175));
  imgPhoto->setScaledContents(true);
  imgPhoto->setFrameShape(QFrame::Box);
  p->addWidget(imgPhoto.get(), 0, Qt::AlignHCenter);
  cmdAddPhoto = new QPushButton(QStringLiteral("&Add \\ Change Picture"), photo);
  cmdClearPic = new QPushButton(QStringLiteral("&Clear Picture"), photo);
  p->addWidget(cmdAddPhoto.get());
  p->addWidget(cmdClearPic.get());
  grid->addWidget(photo, 0, 0, 4, 1);

  auto* name = new QHBoxLayout;
  name->addWidget(new QLabel(QStringLiteral("Viewing Employee >"), tab));
  Label10 = new QLabel(tab);
  name->addWidget(Label10.get(), 1);
  grid->addLayout(name, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Employee Notes"), tab), 1, 1);
  Text1 = new platform::MultiLineBox(tab);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->addWidget(Text1.get(), 2, 1);
  lblStatus = new QLabel(tab);
  auto* foot = new QHBoxLayout;
  foot->addWidget(lblStatus.get(), 1);
  // The two note buttons share one place.
  cmdNotes = new QPushButton(QStringLiteral("&Add Employee Note"), tab);
  cmdUpdateNote = new QPushButton(QStringLiteral("&Save Employee Note"), tab);
  // Hidden until a note is being added; it then takes the add button's place.
  cmdUpdateNote->setVisible(false);
  foot->addWidget(cmdNotes.get());
  foot->addWidget(cmdUpdateNote.get());
  grid->addLayout(foot, 3, 1);
  // Hidden; Form_Load puts the default picture's path here.
  Text9 = new QLineEdit(tab);
  Text9->setVisible(false);
  grid->setColumnStretch(1, 1);
  return tab;
}

QWidget* frmEmployees::makeListTab() {
  auto* tab = new QWidget;
  auto* v = new QVBoxLayout(tab);
  auto* search = new QHBoxLayout;
  Label7 = new QLabel(QStringLiteral("Search By Employee Name:"), tab);
  Text8 = new QLineEdit(tab);
  search->addWidget(Label7.get());
  search->addWidget(Text8.get(), 1);
  v->addLayout(search);
  LvwAddEmployees = new platform::ListView(tab);
  v->addWidget(LvwAddEmployees.get(), 1);
  // The search runs only when Enter is pressed.
  connect(Text8.get(), &QLineEdit::returnPressed, this, [this] { FindEmployee(); });
  return tab;
}

QWidget* frmEmployees::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  // Creates each button in the bar and adds it to the row, so the order of the calls below is the
  // left-to-right order.
  const auto button = [&](platform::Ctl<QPushButton>& b, const char* text) {
    b = new QPushButton(QString::fromUtf8(text), bar);
    row->addWidget(b.get());
  };
  button(cmdAdd, "&Add");
  button(cmdCancel, "&Cancel");
  // "&Edit", "&Save" and "&Update" share one place: each state shows one of them.
  button(cmdEdit, "&Edit");
  button(cmdSave, "&Save");
  button(cmdUpdate, "&Update");
  row->addSpacing(twips(240));
  const char* arrows[] = {"| <<", "<", ">", ">> |"};
  // Each arrow passes its own index, 0 to 3, to cmdBrowse_Click. The index is captured by value,
  // so each lambda keeps its own.
  for (std::size_t i = 0; i < cmdBrowse.size(); ++i) {
    auto* b = new QPushButton(QString::fromUtf8(arrows[i]), bar);
    b->setFixedWidth(twips(600));
    cmdBrowse.set(i, b);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdBrowse_Click(static_cast<int>(i)); });
  }
  row->addSpacing(twips(240));
  button(cmdDelete, "&Delete");
  button(cmdRefresh, "&Requery");
  button(cmdClose, "&Close");
  return bar;
}

// Each tab's controls (one tab shows at a time), then the buttons, then the tab bar. On the time
// sheet: the left column (the days, their buttons, the deductions), the pay column on its right,
// then the foot with "&Print Check" and "Net Pay".
void frmEmployees::chainTabs() {
  platform::setTabChain({dcbEmp.get(), dtpHireDate.get(), cmbTitle.get(), Text2.get(), Text3.get(), Text4.get(),
                         Text5.get(), mskSSN.get(),
                         Text6.get(), Text10.get(), Text11.get(), Text12.get(), Text13.get(), Text14.get(),
                         Text15.get(), Text16.get(), cmdEnterHours.get(), cmdAddNewTime.get(), cmdEditHours.get(),
                         cmdUpdateHours.get(), cmdAddOT.get(), cmdAdjustOT.get(), cmdCancelHours.get(), Text23.get(),
                         Text24.get(), Text25.get(), Text26.get(), Text29.get(), Text34.get(), Text30.get(),
                         Text33.get(), Text31.get(), Text27.get(), Text32.get(), cmdAddDed.get(), cmdSaveDed.get(),
                         Text21.get(), Text18.get(), Text22.get(), Text19.get(), Text20.get(), Text17.get(),
                         cmdPrintCheck.get(), Text28.get(),
                         cmdAddPhoto.get(), cmdClearPic.get(), Text1.get(), cmdNotes.get(), cmdUpdateNote.get(),
                         Text8.get(), LvwAddEmployees.get(),
                         cmdAdd.get(), cmdCancel.get(), cmdEdit.get(), cmdSave.get(), cmdUpdate.get(), cmdBrowse[0],
                         cmdBrowse[1], cmdBrowse[2], cmdBrowse[3], cmdDelete.get(), cmdRefresh.get(), cmdClose.get(),
                         SSTab1->tabBar()});
}

void frmEmployees::connectButtons() {
  // Button and handler pairs. Each handler pointer is copied into its lambda as h, so each button
  // calls its own method.
  const std::pair<QPushButton*, void (frmEmployees::*)()> handlers[] = {
      {cmdAdd.get(), &frmEmployees::cmdAdd_Click},           {cmdSave.get(), &frmEmployees::cmdSave_Click},
      {cmdEdit.get(), &frmEmployees::cmdEdit_Click},         {cmdUpdate.get(), &frmEmployees::cmdUpdate_Click},
      {cmdDelete.get(), &frmEmployees::cmdDelete_Click},     {cmdCancel.get(), &frmEmployees::cmdCancel_Click},
      {cmdRefresh.get(), &frmEmployees::cmdRefresh_Click},   {cmdClose.get(), &frmEmployees::cmdClose_Click},
      {cmdAddPhoto.get(), &frmEmployees::cmdAddPhoto_Click}, {cmdClearPic.get(), &frmEmployees::cmdClearPic_Click},
      {cmdNotes.get(), &frmEmployees::cmdNotes_Click},       {cmdUpdateNote.get(), &frmEmployees::cmdUpdateNote_Click}};
  for (const auto& [b, handler] : handlers)
    connect(b, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  connect(dcbEmp.get(), &platform::DataCombo::Change, this, [this] { dcbEmp_Change(); });
}

// ---- load, activation, unload ----

void frmEmployees::OpenConnection() {
  // A failure is shown as a message, not passed on, so Form_Load goes on to its later steps.
  try {
    modMain::openOwnConnection(connection_);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmEmployees::CloseConnection() {
  modMain::closeOwnConnection(connection_);
}

void frmEmployees::Form_Load() {
  OpenConnection();
  // Each step runs in its own ResumeNext call, so a failure in one step does not stop the
  // following steps. The recordset is opened before the list is filled from it.
  vb::ResumeNext([&] { rsEmp = store::employees::open(connection_); });
  vb::ResumeNext([&] { dcbEmp->Refresh(); });
  vb::ResumeNext([&] {
    LockEmployeeFields();
    cmbTitle->setCurrentIndex(0);
    Text9->setText(paths::inProgram(paths::DefaultPicture));
  });
  vb::ResumeNext([&] {
    setUpListView();
    LoadEmpList();
  });
  vb::ResumeNext([&] {
    // The picker is enabled only when the list has a selected item.
    dcbEmp->setEnabled(LvwAddEmployees->SelectedItem() != nullptr);
    showNameLabels();
  });
}

void frmEmployees::Form_Activate() {
  // Runs once per load: later activations do not reload the deductions or disable cmdEnterHours
  // again.
  if (m_blnActivated) return;
  m_blnActivated = true;
  vb::ResumeNext([&] { LoadDeductions(); });
  vb::ResumeNext([&] { cmdEnterHours->setEnabled(false); });
}

void frmEmployees::Form_Unload(bool& cancel) {
  // While changes are unsaved the close can be refused, and then nothing is released.
  if (modMain::refuseUnsavedClose(m_blnUnsaved)) {
    cancel = true;
    return;
  }
  // The work-orders window's employee rows are read again, so names changed here show up there.
  vb::ResumeNext([] { ::frmWorkorders().rsEmpName->Refresh(); });
  vb::ResumeNext([&] { CloseConnection(); });
  // The recordset is released after the connection is closed, and the photo file path is cleared.
  rsEmp = store::Recordset();
  m_strPhotoFile.clear();
  ::frmTree().focusTree();
}

// ---- states ----

void frmEmployees::setState(State state) {
  // Edit, Save and Update share one place, and each state shows exactly one of them: Edit in
  // browse, Save in add, Update in edit. The browse arrows, the picker and the record buttons work
  // only in browse, and the photo buttons only in edit.
  const bool browse = state == State::Browse;
  cmdAdd->setEnabled(browse);
  cmdCancel->setEnabled(!browse);
  cmdEdit->setVisible(browse);
  cmdSave->setVisible(state == State::Add);
  cmdUpdate->setVisible(state == State::Edit);
  for (QPushButton* b : {cmdEdit.get(), cmdDelete.get(), cmdRefresh.get(), cmdClose.get()}) b->setEnabled(browse);
  for (std::size_t i = 0; i < cmdBrowse.size(); ++i) cmdBrowse[i]->setEnabled(browse);
  dcbEmp->setEnabled(browse);
  cmdAddPhoto->setEnabled(state == State::Edit);
  cmdClearPic->setEnabled(state == State::Edit);
  cmdNotes->setVisible(true);
  cmdNotes->setEnabled(!browse);
  // The save-note button is hidden in every state, so a state change always shows the add-note
  // button instead.
  cmdUpdateNote->setVisible(false);
}

void frmEmployees::SetBrowseButtons() { setState(State::Browse); }
void frmEmployees::SetAddButtons() { setState(State::Add); }
void frmEmployees::setEditButtons() { setState(State::Edit); }

void frmEmployees::lockFields(bool locked) {
  for (QLineEdit* box : {Text2.get(), Text4.get()}) box->setReadOnly(locked);
  for (QPlainTextEdit* box : {Text1.get(), Text3.get()}) box->setReadOnly(locked);
  // The hidden key box is read-only whether the fields are locked or not.
  Text7->setReadOnly(true);
  // These fields are disabled rather than made read-only.
  for (QWidget* field : {static_cast<QWidget*>(Text5.get()), static_cast<QWidget*>(cmbTitle.get()),
                         static_cast<QWidget*>(mskSSN.get()), static_cast<QWidget*>(dtpHireDate.get())})
    field->setEnabled(!locked);
  // The locked photo takes no clicks but keeps its colours: a disabled one is drawn grey.
  imgPhoto->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
}

void frmEmployees::LockEmployeeFields() { lockFields(true); }
void frmEmployees::UnlockEmployeeFields() { lockFields(false); }

// ---- the fields ----

namespace {
// A positive amount shows a dollar sign and thousands separators, a negative one shows in
// brackets: 1234.5 becomes "$1,234.50" and -5 becomes "($5.00)".
const QString kBoxMoney = QStringLiteral("$#,##0.00;($#,##0.00)");

// A money text in a format; a text that is no amount stays as it is.
QString money(const QString& text, const QString& fmt) {
  const auto amount = vb::parseCurrency(text);
  return amount ? vb::Format(vb::Value(*amount), fmt) : text;
}
}  // namespace

void frmEmployees::showRate(const QString& text) { Text5->setText(money(text, kBoxMoney)); }

void frmEmployees::showSsn(const QString& text) {
  // Only a text with nine digits is regrouped, 3-2-4: 123456789 becomes 123-45-6789. Any other
  // text is left as it is, so "0" stays "0".
  const QString digits = store::employees::ssnDigits(text);
  mskSSN->setText(digits.size() == 9 ? digits.left(3) + QLatin1Char('-') + digits.mid(3, 2) + QLatin1Char('-') +
                                           digits.mid(5)
                                     : text);
}

void frmEmployees::showNameLabels() {
  Label10->setText(Text2->text());
  Label25->setText(Text2->text());
  // The rate label uses the general money format, not the box's format; a rate that is no amount
  // is copied as it is.
  Label29->setText(money(Text5->text(), vb::MoneyFormat));
}

void frmEmployees::ClearEmployeeFields() {
  // The defaults for a new employee. The rate shows as "$0.00" and the SSN stays "0", because "0"
  // does not have nine digits.
  Text1->setPlainText(QStringLiteral(" "));
  Text2->clear();
  Text3->setPlainText(QStringLiteral("Required"));
  Text4->setText(QStringLiteral("0"));
  showRate(QStringLiteral("0"));
  Text7->clear();
  showSsn(QStringLiteral("0"));
  dtpHireDate->setValue(platform::Date());
  cmbTitle->setCurrentText(QStringLiteral("Mr."));
  imgPhoto->clear();
}

// The key comes first, so a field that cannot be shown never leaves another employee's key; an
// empty column shows as empty.
void frmEmployees::FillEmployeeFields() {
  // Read even when there is no current record.
  m_strIniFile = modMain::settingsFile();
  // With no current record the boxes keep what they held.
  if (rsEmp.isBOF() || rsEmp.isEOF()) return;
  const auto text = [&](const char* column) { return rsEmp.Fields(QString::fromLatin1(column)).toDisplayText(); };
  Text7->setText(text("EmployeeID"));
  Text1->setPlainText(text("Notes"));
  Text2->setText(text("FullName"));
  Text3->setPlainText(text("Address"));
  Text4->setText(text("ContactPhone"));
  showRate(text("BillingRate"));
  showSsn(text("SSNNumber"));
  // The hire date is set from the field value itself, not from its display text.
  dtpHireDate->setValue(rsEmp.Fields(QStringLiteral("HireDate")));
  cmbTitle->setCurrentText(text("Title"));
  Label10->setText(Text2->text());
  // A picture that cannot be read shows none, so another employee's picture never stays.
  imgPhoto->clear();
  showPicture(text("FileName"));
  readDeductionCaptions();
}

// A file that is no picture leaves the shown one.
void frmEmployees::showPicture(const QString& path) {
  imgPhoto->setPixmap(QPixmap::fromImage(platform::LoadPicture(path)));
}

// The values are the boxes' texts as shown, so BillingRate can be a formatted text such as
// "$12.50" and SSNNumber can hold dashes.
store::FieldValues frmEmployees::recordFields() const {
  return {{QStringLiteral("FullName"), Text2->text()},
          {QStringLiteral("Title"), cmbTitle->currentText()},
          {QStringLiteral("Address"), Text3->toPlainText()},
          {QStringLiteral("ContactPhone"), Text4->text()},
          {QStringLiteral("BillingRate"), Text5->text()},
          {QStringLiteral("SSNNumber"), mskSSN->text()},
          {QStringLiteral("HireDate"), dtpHireDate->Value()}};
}

// ---- the list ----

void frmEmployees::setUpListView() {
  platform::ListView* list = LvwAddEmployees.get();
  list->clearColumns();
  // EmpID and W are given zero width.
  const std::pair<const char*, int> columns[] = {{"EmpID", 0},        {"FullName", 1800},     {"W", 0},
                                                 {"Address", 2200},   {"DateHired", 1800},    {"ContactPhone", 1500},
                                                 {"SalaryRate", 1500}};
  for (const auto& [text, width] : columns) list->addColumn(QString::fromUtf8(text), width);
}

// The shown record stays current: the fill reads the rows and comes back to it.
void frmEmployees::LoadEmpList() {
  platform::ListView* list = LvwAddEmployees.get();
  // A bookmark is taken only when the recordset stands on a record, because a record must be
  // current to take one.
  const bool onRow = !rsEmp.isBOF() && !rsEmp.isEOF();
  const store::Recordset::Bookmark shown = onRow ? rsEmp.bookmark() : store::Recordset::Bookmark{};
  {
    const platform::ListUpdate updating(*list);
    list->Clear();
    vb::ResumeNext([&] {
      // The walk starts at the first record only when there are records, and it runs to EOF.
      // Without the step after the block, rsEmp would be left past its last record.
      if (rsEmp.RecordCount() > 0) rsEmp.MoveFirst();
      while (!rsEmp.isEOF()) {
        const auto text = [&](const char* column) { return rsEmp.Fields(QString::fromLatin1(column)).toDisplayText(); };
        platform::ListItem* item = list->Add(text("EmployeeID"));
        item->setSubItems(1, text("FullName"));
        // The third column, W, takes LastName.
        item->setSubItems(2, text("LastName"));
        item->setSubItems(3, text("Address"));
        item->setSubItems(4, text("HireDate"));
        item->setSubItems(5, text("ContactPhone"));
        // The rate is formatted from the field's value with the money format.
        item->setSubItems(6, vb::Format(rsEmp.Fields(QStringLiteral("BillingRate")), vb::MoneyFormat));
        rsEmp.MoveNext();
      }
    });
  }
  // Returns to the record shown before the fill; with none shown, it moves to the first record
  // when there is one.
  if (onRow) vb::ResumeNext([&] { rsEmp.setBookmark(shown); });
  else vb::ResumeNext([&] { if (rsEmp.RecordCount() > 0) rsEmp.MoveFirst(); });
}

void frmEmployees::FindEmployee() {
  vb::ResumeNext([&] {
    // The not-found text is set first, so a search that fails or finds nothing leaves it.
    Label7->setText(QStringLiteral("Searched Employee Not Found"));
    platform::ListView* list = LvwAddEmployees.get();
    if (!list->findAndSelect(Text8->text())) return;
    Label7->setText(QStringLiteral("Searched Employee Found"));
    // Focus moves to the list only when a match was found and selected.
    platform::SetFocus(list);
  });
}

}  // namespace forms
