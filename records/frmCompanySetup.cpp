#include "records/frmCompanySetup.h"

#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Picture.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

using platform::twips;

forms::frmCompanySetup& frmCompanySetup() {
  return platform::registry().form<forms::frmCompanySetup>();
}

namespace forms {

namespace {
const QString kDBPath = QStringLiteral("DBPath");
const QString kSndPath = QStringLiteral("SndPath");
const QString kPath = QStringLiteral("Path");
}  // namespace

frmCompanySetup::frmCompanySetup() : Form(QStringLiteral("frmCompanySetup")) {}

QWidget* frmCompanySetup::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  w->setWindowTitle(QStringLiteral("     Setup Configuration"));
  auto* outer = new QVBoxLayout(w);
  SSTab1 = new QTabWidget(w);
  outer->addWidget(SSTab1.get());

  auto* company = new QWidget;
  auto* form = new QFormLayout(company);
  Text1 = new QLineEdit;
  Text1->setVisible(false);
  Text2 = new QLineEdit;
  form->addRow(QStringLiteral("CompanyName:"), Text2.get());
  Text3 = new QPlainTextEdit;
  Text3->setFixedHeight(twips(600));
  form->addRow(QStringLiteral("Street Address:\nCity\\State\\Zip:"), Text3.get());
  Text4 = new QLineEdit;
  form->addRow(QStringLiteral("PhoneNumber:"), Text4.get());
  Text5 = new QLineEdit;
  form->addRow(QStringLiteral("FaxNumber:"), Text5.get());
  Text7 = new QPlainTextEdit;
  Text7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  form->addRow(QStringLiteral("Invoice Exit Message:"), Text7.get());
  Text6 = new QLineEdit(company);
  Text6->setVisible(false);
  Text8 = new QLineEdit(company);
  Text8->setVisible(false);
  Text1->setParent(company);
  Text1->setVisible(false);
  SSTab1->addTab(company, QStringLiteral("Company Setup  "));

  auto* logo = new QWidget;
  auto* logoLayout = new QVBoxLayout(logo);
  imgLogo = new QLabel;
  imgLogo->setFixedSize(twips(945), twips(795));
  imgLogo->setScaledContents(true);
  logoLayout->addWidget(imgLogo.get());
  SSTab1->addTab(logo, QStringLiteral("Company Logo  "));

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
  SSTab1->addTab(config, QStringLiteral("Configuration"));
  return w;
}

void frmCompanySetup::Form_Load() {
  // Both openings write the default database path: the path box is still empty here.
  modMain::OpenDB();
  if (!modMain::OpenDB()) platform::MsgBox(QStringLiteral("Database could not be openend !"));
  vb::ResumeNext([&] {
    rsSetup = store::Recordset::open(modMain::MainDB(), QStringLiteral("Select * From CompanySetup"));
  });
  vb::ResumeNext([&] { FillSetupFields(); });
  LockSetupFields();
  ImportDBPath();
  ImportSndPath();
}

void frmCompanySetup::Form_Unload(bool& cancel) {
  (void)cancel;
  rsSetup = store::Recordset();
}

// Loaded hidden during the frame's load, before the frame has its place: placed each time it
// comes up, centred on the frame.
bool frmCompanySetup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowIfLoaded() && event->type() == QEvent::Show && !event->spontaneous())
    platform::centreOn(windowIfLoaded(), ::MDIForm1().windowIfLoaded());
  return Form::eventFilter(watched, event);
}

void frmCompanySetup::FillSetupFields() {
  if (!rsSetup.isOpen() || rsSetup.isBOF() || rsSetup.isEOF()) return;
  // A Null stops the copy at its box, as assigning Null to a text does.
  Text1->setText(rsSetup.Fields(QStringLiteral("SetupID")).toText());
  Text2->setText(rsSetup.Fields(QStringLiteral("CompanyName")).toText());
  Text3->setPlainText(rsSetup.Fields(QStringLiteral("Address")).toText());
  Text4->setText(rsSetup.Fields(QStringLiteral("PhoneNumber")).toText());
  Text5->setText(rsSetup.Fields(QStringLiteral("FaxNumber")).toText());
  Text6->setText(rsSetup.Fields(QStringLiteral("SalesTaxRate")).toText());
  Text7->setPlainText(rsSetup.Fields(QStringLiteral("DefaultInvoiceDescription")).toText());
  Text8->setText(rsSetup.Fields(QStringLiteral("DefaultPaymentTerms")).toText());
  const QImage picture = platform::LoadPicture(rsSetup.Fields(QStringLiteral("FileName")).toText());
  imgLogo->setPixmap(QPixmap::fromImage(picture));
}

void frmCompanySetup::LockSetupFields() {
  for (QLineEdit* box : {Text1.get(), Text2.get(), Text4.get(), Text5.get(), Text8.get()})
    box->setReadOnly(true);
  Text3->setReadOnly(true);
  Text7->setReadOnly(true);
  Text6->setEnabled(false);
}

void frmCompanySetup::ImportDBPath() {
  const QString ini = modMain::SettingsFile();
  if (modMain::FileExists(ini)) Text9->setText(modMain::ReadINI(kDBPath, kPath, ini));
}

void frmCompanySetup::ImportSndPath() {
  const QString ini = modMain::SettingsFile();
  if (!modMain::FileExists(ini))
    modMain::WriteINI(kSndPath, kPath, paths::inProgram(paths::StartSound), ini);
  Text10->setText(modMain::ReadINI(kSndPath, kPath, ini));
}

}  // namespace forms
