#include "orders/frmWorkorders.h"

#include "orders/frmPayments.h"
#include "orders/frmProgress.h"
#include "orders/frmWorkorderLabor.h"
#include "orders/frmWorkorderParts.h"
#include "platform/Ansi.h"
#include "platform/Colors.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/Refusal.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/OrderTotals.h"
#include "store/Workorders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStringDecoder>
#include <QVBoxLayout>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::twips;

forms::frmWorkorders& frmWorkorders() { return platform::registry().form<forms::frmWorkorders>(); }

namespace forms {

namespace {
const QString kRate = QStringLiteral("0.0;(0.0)");
const QString kRequired = QStringLiteral("All fields marked with the red asterisk are required");

QLabel* redLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  platform::setTextColor(l, QColor(255, 0, 0));
  return l;
}

platform::MultiLineBox* longText(QWidget* parent) {
  auto* box = new platform::MultiLineBox(parent);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
  box->setPalette(p);
  box->setFixedHeight(twips(900));
  return box;
}

// The largest file an import takes: as much as the box lays out without a wait. Larger files
// are refused before they are read.
constexpr qint64 kImportLimit = 64 * 1024;

enum class FileRead { Read, Unreadable, TooLarge, NotAFile };

// What a name that is no regular file names, for the refusal.
QString kindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return QStringLiteral("a folder");
  if (S_ISFIFO(mode)) return QStringLiteral("a pipe");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
  if (S_ISSOCK(mode)) return QStringLiteral("a socket");
  return QStringLiteral("no file");
}

// The file opened for reading, never waiting: a pipe or a device would hold an ordinary open
// (or the read after it) until something comes from the other end. The name is looked at
// before the open, and what was opened after it, in case the name changed in between.
FileRead openRegularFile(const QString& path, QFile& file, QString& kind) {
  const QByteArray native = QFile::encodeName(path);
  struct stat st {};
  if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
    kind = kindOfFile(st.st_mode);
    return FileRead::NotAFile;
  }
  const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FileRead::Unreadable;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    kind = kindOfFile(st.st_mode);
    ::close(fd);
    return FileRead::NotAFile;
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return FileRead::Unreadable;
  }
  return FileRead::Read;
}

// A file's text as it arrives in a box: UTF-8 when its bytes are valid UTF-8, else Windows-1252;
// every line break as "\n". At most one byte past the limit is read, so a file that grows while
// it is read is refused too.
FileRead readTextFile(const QString& path, QString& text, QString& kind) {
  QFile f;
  if (const FileRead opened = openRegularFile(path, f, kind); opened != FileRead::Read) return opened;
  const QByteArray bytes = f.read(kImportLimit + 1);
  if (f.error() != QFileDevice::NoError) return FileRead::Unreadable;
  if (bytes.size() > kImportLimit) return FileRead::TooLarge;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString decoded = utf8(bytes);
  if (utf8.hasError()) decoded = platform::fromAnsi(bytes);
  decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  decoded.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  text = decoded;
  return FileRead::Read;
}
}  // namespace

frmWorkorders::frmWorkorders() : Form(QStringLiteral("frmWorkorders")) {}

// ---- the window ----

QWidget* frmWorkorders::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    "));
  rsCustName = new platform::DataControl(w);
  rsCustName->setProvider({QStringLiteral("CustomerID"), QStringLiteral("CompanyName")},
                          platform::DataControl::SharedProvider([this] { return customerRows(); }));
  rsEmpName = new platform::DataControl(w);
  rsEmpName->setProvider({QStringLiteral("EmployeeID"), QStringLiteral("FullName")},
                         [] { return store::workorders::employees(modMain::MainDB()).rows; });

  auto* outer = new QVBoxLayout(w);
  outer->addWidget(makeOrderSection(w));
  outer->addWidget(makeEstimateSection(w));
  outer->addWidget(makeButtons(w));

  Text2 = new QLineEdit(w);
  Text3 = new QLineEdit(w);
  Text5 = new QLineEdit(w);
  for (QLineEdit* box : {Text2.get(), Text3.get(), Text5.get()}) box->setVisible(false);
  connectButtons();
  // Each place of the button row holds its browse-state button and its edit-state one.
  platform::setTabChain({dcbCustName.get(), dcbEmpName.get(), DTPicker1.get(), DTPicker2.get(), txtFields[4],
                         txtFields[10], cmbTerms.get(), txtFields[11], Text1.get(), Command1.get(), txtFields8.get(),
                         Command2.get(), Text4.get(), Command3.get(), cmdAdd.get(), cmdSave.get(), cmdDelete.get(),
                         cmdCancel.get(), cmdRefresh.get(), cmdUpdate.get(), cmdEdit.get(), cmdAddPart.get(),
                         cmdAddLabor.get(), cmdClose.get()});
  SetBrowseMode(true);
  w->setFixedSize(w->sizeHint().expandedTo(QSize(twips(9600), 0)));
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmWorkorders::makeOrderSection(QWidget* w) {
  Frame1 = new QGroupBox(QStringLiteral("Order Section"), w);
  auto* grid = new QGridLayout(Frame1.get());
  const auto picker = [&](platform::Ctl<platform::DataCombo>& combo, platform::DataControl* source,
                          const QString& shown, const QString& bound) {
    combo = new platform::DataCombo(Frame1.get());
    combo->setTakesTypedText(false);  // only a listed row can be picked
    // As wide as its column: thousands of names are not measured at every show. It lists no
    // icons, so none takes room.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setIconSize(QSize(0, 0));
    combo->setRowSource(source);
    combo->setListField(shown);
    combo->setBoundColumn(bound);
  };
  picker(dcbCustName, rsCustName.get(), QStringLiteral("CompanyName"), QStringLiteral("CustomerID"));
  picker(dcbEmpName, rsEmpName.get(), QStringLiteral("FullName"), QStringLiteral("EmployeeID"));
  DTPicker1 = new platform::DatePicker(Frame1.get());
  DTPicker2 = new platform::DatePicker(Frame1.get());
  DTPicker3 = new platform::DatePicker(Frame1.get());
  DTPicker3->setVisible(false);
  for (std::size_t i : {4u, 10u, 11u}) txtFields.set(i, new QLineEdit(Frame1.get()));
  cmbTerms = new platform::DataCombo(Frame1.get());
  cmbTerms->addItems({QStringLiteral("User Defined"), QStringLiteral("Upon Reciept"), QStringLiteral("30 Days"),
                      QStringLiteral("60 Days"), QStringLiteral("90 Days")});
  cmbTerms->setCurrentIndex(-1);
  // Shown while the box holds no terms; never stored.
  cmbTerms->lineEdit()->setPlaceholderText(QStringLiteral("Pay Terms"));
  Text1 = longText(Frame1.get());
  Command1 = new QPushButton(QStringLiteral("..."), Frame1.get());

  struct Row {
    const char* label;
    QWidget* field;
    bool required;
    const char* note;
  };
  const Row rows[] = {{"Customer :", dcbCustName.get(), true, nullptr},
                      {"Entered By :", dcbEmpName.get(), true, nullptr},
                      {" DateReceived :", DTPicker1.get(), false, nullptr},
                      {" DateRequired :", DTPicker2.get(), false, nullptr},
                      {"PONumber :", txtFields[4], true, nullptr},
                      {"Tracking # :", txtFields[10], true, nullptr},
                      {"Payment Terms :", cmbTerms.get(), true, "(This Payment Term will apply  to this order only)"},
                      {"SalesTaxRate :", txtFields[11], true, "(This rate will apply to this order only)"}};
  int r = 0;
  for (const Row& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), Frame1.get()), r, 0, Qt::AlignRight);
    if (row.field == txtFields[11]) {
      auto* rate = new QHBoxLayout;
      rate->addWidget(row.field);
      rate->addWidget(new QLabel(QStringLiteral("%"), Frame1.get()));
      grid->addLayout(rate, r, 1);
    } else {
      grid->addWidget(row.field, r, 1);
    }
    if (row.required) grid->addWidget(redLabel(QStringLiteral("*"), Frame1.get()), r, 2);
    if (row.note) grid->addWidget(redLabel(QString::fromUtf8(row.note), Frame1.get()), r, 3);
    ++r;
  }
  grid->addWidget(new QLabel(QStringLiteral("(This section will appear at the bottom of your invoice for "
                                            "warranties, terms, conditions, etc.)"),
                             Frame1.get()),
                  r++, 0, 1, 4);
  grid->addWidget(Text1.get(), r, 0, 1, 4);
  grid->addWidget(Command1.get(), r, 4, Qt::AlignTop);
  grid->setColumnMinimumWidth(1, twips(3600));  // room for a long company name
  grid->setColumnStretch(3, 1);
  return Frame1.get();
}

QWidget* frmWorkorders::makeEstimateSection(QWidget* w) {
  Frame2 = new QGroupBox(QStringLiteral("Estimate Section"), w);
  auto* grid = new QGridLayout(Frame2.get());
  txtFields8 = longText(Frame2.get());
  Text4 = longText(Frame2.get());
  Command2 = new QPushButton(QStringLiteral("..."), Frame2.get());
  Command3 = new QPushButton(QStringLiteral("..."), Frame2.get());
  grid->addWidget(new QLabel(QStringLiteral("(Estimate Header)"), Frame2.get()), 0, 0);
  grid->addWidget(txtFields8.get(), 1, 0);
  grid->addWidget(Command2.get(), 1, 1, Qt::AlignTop);
  grid->addWidget(new QLabel(QStringLiteral("(Estimate Footer)"), Frame2.get()), 2, 0);
  grid->addWidget(Text4.get(), 3, 0);
  grid->addWidget(Command3.get(), 3, 1, Qt::AlignTop);
  for (QPushButton* b : {Command1.get(), Command2.get(), Command3.get()}) {
    b->setToolTip(QStringLiteral("Open Preloaded Text File"));
    b->setFixedWidth(twips(450));
  }
  return Frame2.get();
}

QWidget* frmWorkorders::makeButtons(QWidget* w) {
  auto* bar = new QWidget(w);
  auto* v = new QVBoxLayout(bar);
  v->setContentsMargins(0, 0, 0, 0);
  auto* row = new QGridLayout;
  v->addLayout(row);
  // Each edit-state button takes the place of its browse-state one; a hidden button keeps its
  // place, so the row never moves between the states.
  int place = 0;
  const auto pair = [&](platform::Ctl<QPushButton>& browse, const char* browseText, platform::Ctl<QPushButton>* edit,
                        const char* editText) {
    const auto button = [&](const char* text) {
      auto* b = new QPushButton(QString::fromUtf8(text), bar);
      QSizePolicy keep = b->sizePolicy();
      keep.setRetainSizeWhenHidden(true);
      b->setSizePolicy(keep);
      row->addWidget(b, 0, place);
      return b;
    };
    browse = button(browseText);
    if (edit) *edit = button(editText);
    ++place;
  };
  pair(cmdAdd, "&Add", &cmdSave, "&Save");
  pair(cmdDelete, "&Delete", &cmdCancel, "&Cancel");
  pair(cmdRefresh, "&Requery", &cmdUpdate, "&Update");
  pair(cmdEdit, "&Edit", nullptr, nullptr);
  pair(cmdAddPart, "&Add Part", nullptr, nullptr);
  pair(cmdAddLabor, "&Add Labor", nullptr, nullptr);
  pair(cmdClose, "&Close", nullptr, nullptr);

  auto* status = new QFrame(bar);
  status->setFrameShape(QFrame::Box);
  auto* s = new QHBoxLayout(status);
  auto* caption = new QLabel(QStringLiteral("Status :"), status);
  QFont bold = caption->font();
  bold.setBold(true);
  caption->setFont(bold);
  platform::setTextColor(caption, QColor(0, 0x80, 0));
  lblStat = new QLabel(status);
  lblStat->setFont(bold);
  // On the menu-text colour (dark), so that the yellow of a complete order shows.
  platform::setBackColor(lblStat.get(), QApplication::palette().color(QPalette::WindowText));
  s->addWidget(caption);
  s->addWidget(lblStat.get(), 1);
  v->addWidget(status);
  return bar;
}

void frmWorkorders::connectButtons() {
  const std::pair<QPushButton*, void (frmWorkorders::*)()> handlers[] = {
      {cmdAdd.get(), &frmWorkorders::cmdAdd_Click},         {cmdSave.get(), &frmWorkorders::cmdSave_Click},
      {cmdUpdate.get(), &frmWorkorders::cmdUpdate_Click},   {cmdDelete.get(), &frmWorkorders::cmdDelete_Click},
      {cmdEdit.get(), &frmWorkorders::cmdEdit_Click},       {cmdCancel.get(), &frmWorkorders::cmdCancel_Click},
      {cmdRefresh.get(), &frmWorkorders::cmdRefresh_Click}, {cmdClose.get(), &frmWorkorders::cmdClose_Click},
      {cmdAddPart.get(), &frmWorkorders::cmdAddPart_Click}, {cmdAddLabor.get(), &frmWorkorders::cmdAddLabor_Click},
      {Command1.get(), &frmWorkorders::ImportText},         {Command2.get(), &frmWorkorders::EstimateTop},
      {Command3.get(), &frmWorkorders::EstimateFoot}};
  for (const auto& [button, handler] : handlers)
    connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
}

// ---- load, activation, unload ----

void frmWorkorders::OpenConnection() { modMain::openOwnConnection(connection_); }

void frmWorkorders::CloseConnection() {
  modMain::closeOwnConnection(connection_);
}

// A failing step ends the load there.
void frmWorkorders::Form_Load() {
  orderRead_ = store::ChangeMark();
  try {
    OpenConnection();
    // The order the first activation shows, not every order: the load stays cheap on a large file.
    vb::ResumeNext([&] { openCurrentOrder(); });
    fillCustomerPicker();
    rsEmpName->Refresh();
    LockOrderFields();
  } catch (const vb::Error&) {
  }
}

// Adding or editing, an activation (a message box handing the focus back, a click in the tree and
// back) leaves what is being typed alone.
void frmWorkorders::Form_Activate() {
  if (!browsing_) return;
  try {
    LOrder();
    showStatus();
    setCaption(QStringLiteral("  Orders ") + QStringLiteral("  Viewing Order ") + Text2->text());
  } catch (const vb::Error&) {
  }
}

void frmWorkorders::showStatus() {
  if (!Text5->text().isEmpty()) {
    lblStat->setText(QStringLiteral(" Active Order"));
    platform::setTextColor(lblStat.get(), QColor(0, 255, 0));
  } else {
    lblStat->setText(QStringLiteral(" Pending Order"));
    platform::setTextColor(lblStat.get(), QColor(255, 0, 0));
  }
  if (Text3->text() == QStringLiteral("0")) {
    lblStat->setText(QStringLiteral(" Order Complete"));
    platform::setTextColor(lblStat.get(), QColor(255, 255, 0));
  }
}

void frmWorkorders::Form_Unload(bool& cancel) {
  (void)cancel;
  vb::ResumeNext([] { ::frmTree().UpdateTree(); });
  vb::ResumeNext([&] { CloseConnection(); });
  closeOrder();
  platform::Screen::setMousePointer(platform::vbDefault);
  ::frmTree().focusTree();
}

// ---- the current order ----

// Every field is cleared first, so nothing of an order shown before stays; only the order's
// non-Null columns are filled. The status follows the order shown, read from the file.
void frmWorkorders::LOrder() {
  vb::ResumeNext([&] { ClearOrderFields(); });
  vb::ResumeNext([&] {
    DTPicker1->setValue(vb::Value::Null());
    DTPicker2->setValue(vb::Value::Null());
    DTPicker3->setValue(vb::Value::Null());
  });
  vb::ResumeNext([&] { openCurrentOrder(); });
  vb::ResumeNext([&] { fillFromOrder(); });
  vb::ResumeNext([&] { readOrderStatus(); });
  cmdEdit->setEnabled(!Text2->text().isEmpty());  // Edit acts on the order shown, or not at all
}

// Text5 the order's payments total, Text3 what remains to pay ("0" when nothing does); both
// empty while it has no payments, or no order is shown.
void frmWorkorders::readOrderStatus() {
  Text3->clear();
  Text5->clear();
  if (Text2->text().isEmpty()) return;
  const store::Result r = store::orders::paidAndDue(modMain::MainDB(), store::keyParam(Text2->text().trimmed()));
  if (r.empty()) return;
  Text5->setText(vb::Format(r.value(0, QStringLiteral("Total Payments")), vb::MoneyFormat));
  Text3->setText(vb::currencyToText(r.value(0, QStringLiteral("Amount Due")).toCurrency()));
}

void frmWorkorders::openCurrentOrder() {
  const store::Database& db = modMain::MainDB();
  orderRead_.markRead(db, [&] { rsOrder = store::workorders::open(db, ::frmTree().currentOrderKey()); });
}

void frmWorkorders::closeOrder() {
  orderRead_ = store::ChangeMark();
  rsOrder = store::Recordset();
}

void frmWorkorders::requeryOrderIfChanged() {
  const store::Database& db = modMain::MainDB();
  if (!orderRead_.current(db)) orderRead_.markRead(db, [&] { rsOrder.Requery(); });
}

void frmWorkorders::fillCustomerPicker() { dcbCustName->Refresh(); }

std::shared_ptr<const platform::DataControl::Rows> frmWorkorders::customerRows() {
  const store::Database& db = modMain::MainDB();
  if (!customerRows_ || !customersRead_.current(db))
    customersRead_.markRead(db, "Customers", [&] {
      customerRows_ = std::make_shared<const platform::DataControl::Rows>(store::orders::customers(db).rows);
    });
  return customerRows_;
}

void frmWorkorders::refreshCustomerPickerIfChanged() {
  Load();  // a load fills the picker
  refreshLoadedCustomerPicker();
}

void frmWorkorders::refreshLoadedCustomerPicker() {
  if (isLoaded() && !(customerRows_ && customersRead_.current(modMain::MainDB()))) fillCustomerPicker();
}

void frmWorkorders::fillFromOrder() {
  if (rsOrder.isBOF() && rsOrder.isEOF()) return;  // no such order: the fields stay cleared
  const auto column = [&](const char* name, const std::function<void(const vb::Value&)>& show) {
    vb::ResumeNext([&] {
      const vb::Value v = rsOrder.Fields(QString::fromLatin1(name));
      if (!v.isNull()) show(v);
    });
  };
  column("WorkorderID", [&](const vb::Value& v) { Text2->setText(QStringLiteral(" ") + v.toText()); });
  column("CustomerID", [&](const vb::Value& v) { dcbCustName->setBoundText(v.toText()); });
  column("EmployeeID", [&](const vb::Value& v) { dcbEmpName->setBoundText(v.toText()); });
  column("DateReceived", [&](const vb::Value& v) { DTPicker1->setValue(v); });
  column("DateRequired", [&](const vb::Value& v) { DTPicker2->setValue(v); });
  column("DateFinished", [&](const vb::Value& v) { DTPicker3->setValue(v); });
  column("PurchaseOrderNumber", [&](const vb::Value& v) { txtFields[4]->setText(v.toText()); });
  column("SerialNumber", [&](const vb::Value& v) { txtFields[10]->setText(v.toText()); });
  column("PaymentTerms", [&](const vb::Value& v) { cmbTerms->setText(v.toText()); });
  column("SalesTaxRate", [&](const vb::Value& v) { txtFields[11]->setText(vb::Format(v, kRate)); });
  column("ProblemDescription", [&](const vb::Value& v) { Text1->setPlainText(v.toText()); });
  column("MakeAndModel", [&](const vb::Value& v) { txtFields8->setPlainText(v.toText()); });
  column("EstimateFooter", [&](const vb::Value& v) { Text4->setPlainText(v.toText()); });
}

// ---- states ----

void frmWorkorders::SetBrowseMode(bool browse) {
  browsing_ = browse;
  for (QPushButton* b : {cmdAdd.get(), cmdEdit.get(), cmdDelete.get(), cmdClose.get(), cmdRefresh.get()})
    b->setVisible(browse);
  for (QPushButton* b : {cmdUpdate.get(), cmdSave.get(), cmdCancel.get()}) b->setVisible(!browse);
  cmdAddPart->setEnabled(browse);
  cmdAddLabor->setEnabled(browse);
  for (QPushButton* b : {Command1.get(), Command2.get(), Command3.get()}) b->setEnabled(!browse);
}

namespace {
void lockFields(frmWorkorders& f, bool locked) {
  for (QPlainTextEdit* box : {f.Text1.get(), f.txtFields8.get(), f.Text4.get()}) box->setReadOnly(locked);
  for (platform::DataCombo* combo : {f.cmbTerms.get(), f.dcbCustName.get(), f.dcbEmpName.get()})
    combo->setLocked(locked);
  for (std::size_t i : {4u, 10u, 11u}) f.txtFields[i]->setReadOnly(locked);
  for (platform::DatePicker* p : {f.DTPicker1.get(), f.DTPicker2.get(), f.DTPicker3.get()}) p->setEnabled(!locked);
}
}  // namespace

void frmWorkorders::LockOrderFields() { lockFields(*this, true); }

void frmWorkorders::UnlockOrderFields() { lockFields(*this, false); }

void frmWorkorders::ClearOrderFields() {
  for (QPlainTextEdit* box : {Text1.get(), txtFields8.get(), Text4.get()}) box->setPlainText(QStringLiteral(" "));
  Text2->clear();
  cmbTerms->setText(QString());
  dcbCustName->setText(QString());
  dcbEmpName->setText(QString());
  for (std::size_t i : {4u, 10u, 11u}) txtFields[i]->setText(QString());  // and not typed since
}

// ---- the buttons of the browse state ----

// Adding or editing: the edit-state buttons but the one of the other state, the fields open.
void frmWorkorders::startEditing(const QString& newMode, QPushButton* otherState) {
  mode = newMode;
  SetBrowseMode(false);
  otherState->setVisible(false);
  UnlockOrderFields();
}

void frmWorkorders::cmdEdit_Click() {
  try {
    startEditing(QStringLiteral("EDIT"), cmdSave.get());
    platform::SetFocus(dcbCustName.get());
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmWorkorders::cmdCancel_Click() {
  vb::ResumeNext([&] { SetBrowseMode(true); });
  vb::ResumeNext([&] { LockOrderFields(); });
  vb::ResumeNext([&] { ClearOrderFields(); });
  vb::ResumeNext([&] { rsOrder.CancelUpdate(); });
  LOrder();
}

// The customer picker is read again too: a customer renamed elsewhere shows by its new name.
void frmWorkorders::cmdRefresh_Click() {
  vb::ResumeNext([&] { fillCustomerPicker(); });
  ::frmProgress().Show();
}

void frmWorkorders::cmdClose_Click() {
  modMain::PlayClickSound();
  closeOrder();
  Unload();
}

// The line windows take the order from Text2: without one, nothing opens.
void frmWorkorders::showLines(const QString& refusal, void (frmWorkorders::*show)()) {
  if (Text2->text().isEmpty()) {
    platform::MsgBox(refusal, platform::vbOKOnly);
    return;
  }
  modMain::PlayClickSound();
  (this->*show)();
}

void frmWorkorders::ShowPartsLines() { ::frmWorkorderParts().Show(); }

void frmWorkorders::ShowLaborLines() { ::frmWorkorderLabor().Show(); }

void frmWorkorders::cmdAddPart_Click() {
  showLines(QStringLiteral("No workorder to apply products to"), &frmWorkorders::ShowPartsLines);
}

void frmWorkorders::cmdAddLabor_Click() {
  showLines(QStringLiteral("No workorder to apply labor to"), &frmWorkorders::ShowLaborLines);
}

// ---- add, save, update, delete ----

void frmWorkorders::cmdAdd_Click() {
  try {
    startEditing(QStringLiteral("ADD"), cmdUpdate.get());
    ClearOrderFields();
    platform::SetFocus(dcbCustName.get());
    const QDate today = platform::Date();
    for (platform::DatePicker* p : {DTPicker1.get(), DTPicker2.get(), DTPicker3.get()}) p->setValue(today);
    lblStat->clear();
    const QString number = platform::drawKeyNumber(999999999.0);
    for (std::size_t i : {4u, 10u}) {
      txtFields[i]->setText(number);
      txtFields[i]->setReadOnly(true);
    }
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

bool frmWorkorders::ValidateOrder() {
  return modMain::ValidateRequired(dcbCustName.get(), QStringLiteral("Customer Name")) &&
         modMain::ValidateRequired(dcbEmpName.get(), QStringLiteral("Employee Name")) &&
         modMain::ValidateRequired(txtFields[4], QStringLiteral("PONumber")) &&
         modMain::ValidateRequired(txtFields[10], QStringLiteral("Tracking Number"));
}

// The customer and the employee must still exist, and a rate to be written must read as a number.
bool frmWorkorders::orderFields(bool withRate, store::FieldValues& fields) {
  const vb::Value customer = store::keyParam(dcbCustName->BoundText());
  const vb::Value employee = store::keyParam(dcbEmpName->BoundText());
  const store::Database& db = modMain::MainDB();
  if (!store::workorders::customerExists(db, customer) || !store::workorders::employeeExists(db, employee))
    return false;
  fields = {{QStringLiteral("CustomerID"), customer},
            {QStringLiteral("EmployeeID"), employee},
            {QStringLiteral("DateReceived"), DTPicker1->Value()},
            {QStringLiteral("DateRequired"), DTPicker2->Value()},
            {QStringLiteral("DateFinished"), DTPicker3->Value()},
            {QStringLiteral("PurchaseOrderNumber"), txtFields[4]->text()},
            {QStringLiteral("SerialNumber"), txtFields[10]->text()},
            {QStringLiteral("PaymentTerms"), cmbTerms->Text()},
            {QStringLiteral("ProblemDescription"), Text1->toPlainText()},
            {QStringLiteral("MakeAndModel"), txtFields8->toPlainText()},
            {QStringLiteral("EstimateFooter"), Text4->toPlainText()}};
  if (withRate) {
    const auto rate = vb::parseNumber(txtFields[11]->text());
    if (!rate) return false;
    fields.emplace_back(QStringLiteral("SalesTaxRate"), *rate);
  }
  return true;
}

namespace {
// A rate the order's totals cannot use is refused at its box; a text that is no number is left to
// the rate's own check.
bool taxRateUsable(QLineEdit* rateBox) {
  const auto rate = vb::parseNumber(rateBox->text());
  if (!rate || store::orders::taxRateUsable(*rate)) return true;
  platform::refuse(rateBox, QStringLiteral("SalesTaxRate"), QStringLiteral("is too large."));
  return false;
}
}  // namespace

// Validated, then written; back in the browse state only when the write went through.
bool frmWorkorders::storeOrder(bool withRate, const std::function<void(const store::FieldValues&)>& write) {
  if (!ValidateOrder()) return false;
  if (withRate && !taxRateUsable(txtFields[11])) return false;
  try {
    store::FieldValues fields;
    if (!orderFields(withRate, fields)) vb::raise(vb::err::DataTypeMismatch, kRequired);
    write(fields);
  } catch (const vb::Error&) {
    platform::MsgBox(kRequired, platform::vbOKOnly);
    return false;
  }
  SetBrowseMode(true);
  LockOrderFields();
  return true;
}

void frmWorkorders::cmdSave_Click() {
  const bool saved = storeOrder(true, [&](const store::FieldValues& fields) {
    store::workorders::insert(connection_, fields);
  });
  if (!saved) return;
  // The new order is not the current one: the window shows the current order again, so that
  // Edit never acts on the order loaded before Add.
  LOrder();
  ::frmTree().UpdateTree();
  ::frmTree().FillListView();
  ::frmProgress().Show();
}

// The rate is written only when it was typed: the box shows it with one decimal. Only the order
// shown is written; a loaded row of another order is refused.
void frmWorkorders::cmdUpdate_Click() {
  const bool stored = storeOrder(txtFields[11]->isModified(), [&](const store::FieldValues& fields) {
    const vb::Value key = rsOrder.Fields(QStringLiteral("WorkorderID"));
    if (store::keyParam(Text2->text()) != key ||
        store::workorders::update(modMain::MainDB(), key, fields) != store::Write::Done)
      vb::raise(vb::err::NoCurrentRecord, kRequired);
    rsOrder.Requery();
    rsOrder.MoveLast();
  });
  if (stored) ::frmProgress().Show();
}

void frmWorkorders::cmdDelete_Click() {
  if (Text2->text().isEmpty()) {
    platform::MsgBox(QStringLiteral("There are no orders to remove"), platform::vbOKOnly);
    return;
  }
  const int answer = platform::MsgBox(
      QStringLiteral("If you have assigned products to this order and are voiding it you will need to remove each "
                     "item for this order to replenish the stock before deleting this order, Are you sure you "
                     "want to Remove ? ") +
          QStringLiteral("This Order"),
      platform::vbYesNo, QStringLiteral("Confirm"));
  if (answer != platform::vbYes) return;
  // Only the order's own row goes; nothing is blanked unless it went (one removed elsewhere did not).
  try {
    if (store::workorders::remove(connection_, rsOrder.Fields(QStringLiteral("WorkorderID"))) != store::Write::Done)
      vb::raiseNoLongerExists(QStringLiteral("order"));
  } catch (const vb::Error& e) {
    platform::MsgBox(QStringLiteral("Order not deleted: ") + e.Description(), platform::vbOKOnly);
    return;
  }
  vb::ResumeNext([&] { ClearOrderFields(); });
  vb::ResumeNext([&] { lblStat->clear(); });
  LOrder();
  vb::ResumeNext([&] { SetPaymentsLabels(); });
  vb::ResumeNext([] { ::frmTree().clearCurrentOrder(); });
  vb::ResumeNext([] { ::frmProgress().Show(); });
}

void frmWorkorders::SetPaymentsLabels() { ::frmPayments().showTotals(QString(), QString()); }

// ---- text import ----

// A file that cannot be read whole leaves the box as it was; nothing is reported. A name that is
// no regular file, or a file over the limit, is refused with a message and changes nothing.
void frmWorkorders::importInto(QPlainTextEdit* box) {
  platform::FileDialogRequest request;
  request.kind = platform::FileDialogRequest::Open;
  request.title = QStringLiteral("Import Text File");
  request.filter = QStringLiteral("Text Files (*.txt*)|*.TXT|Rich Text Files (*.rtf*)|*.RTF|Microsoft Word (*.doc*)|*.DOC");
  request.filterIndex = 1;
  const QString path = platform::seams().fileDialog(request);
  if (path.isEmpty()) return;  // cancelled: the box keeps its text
  QString text, kind;
  const FileRead read = readTextFile(path, text, kind);
  if (read == FileRead::NotAFile) {
    platform::MsgBox(QStringLiteral("Only a file can be imported: %1 is %2.").arg(QDir::toNativeSeparators(path), kind),
                     platform::vbOKOnly);
    return;
  }
  if (read == FileRead::TooLarge) {
    platform::MsgBox(QStringLiteral("This file is too large to import: the limit is %1 KB.").arg(kImportLimit / 1024),
                     platform::vbOKOnly);
    return;
  }
  lastImport = path;
  if (read == FileRead::Read) box->setPlainText(text);
}

void frmWorkorders::ImportText() { vb::ResumeNext([&] { importInto(Text1.get()); }); }

void frmWorkorders::EstimateTop() { vb::ResumeNext([&] { importInto(txtFields8.get()); }); }

void frmWorkorders::EstimateFoot() { vb::ResumeNext([&] { importInto(Text4.get()); }); }

}  // namespace forms
