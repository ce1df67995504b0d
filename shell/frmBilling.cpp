/*
 * Builds the billing window: a toolbar of standard-icon buttons, an editable address box, a page
 * browser that opens the invoice page from the program folder, and a Close button. The browser
 * opens no links itself, so clicked links and typed addresses both go to followLink. Each change
 * of source retitles the window from the page.
 */
#include "shell/frmBilling.h"

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "shell/frmHelp.h"

#include <QAction>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

forms::frmBilling& frmBilling() { return platform::registry().form<forms::frmBilling>(); }

namespace forms {
namespace {
// The caption at creation only; showLocation replaces it with each named page.
const QString kCaption = QStringLiteral(" Online Billing");

// A typed address: a web address as it is, anything else a local file.
QUrl addressOf(const QString& text) { return QUrl::fromUserInput(text.trimmed(), QString(), QUrl::AssumeLocalFile); }
}  // namespace

frmBilling::frmBilling() : Form(QStringLiteral("frmBilling")) {}

QWidget* frmBilling::createWindow() {
  // With CustomizeWindowHint only the listed buttons appear: maximise and close, but no minimise.
  auto* w = new QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  w->setWindowTitle(kCaption);
  auto* layout = new QVBoxLayout(w);
  layout->addWidget(makeToolBar(w));
  layout->addWidget(makeAddressStrip(w));
  brwWebBrowser = new QTextBrowser(w);
  QTextBrowser* browser = brwWebBrowser.get();
  browser->setOpenLinks(false);
  connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& link) { followLink(browser, link); });
  // Fires for the page set in Form_Load as well as later ones, so the caption is set from the
  // start.
  connect(browser, &QTextBrowser::sourceChanged, this, [this] { showLocation(); });
  layout->addWidget(browser, 1);
  auto* frame = new QHBoxLayout;
  frame->addStretch(1);
  Close = new QPushButton(QStringLiteral("&Close"), w);
  connect(Close.get(), &QPushButton::clicked, this, [this] { Unload(); });
  frame->addWidget(Close.get());
  layout->addLayout(frame);
  return w;
}

QToolBar* frmBilling::makeToolBar(QWidget* w) {
  tbToolBar = new QToolBar(w);
  QStyle* style = w->style();
  // Each key is the action's text, object name and tooltip. The handler reads the object name
  // back, so a key must match its test in tbToolBar_ButtonClick exactly.
  const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
      {"Back", QStyle::SP_ArrowBack},        {"Forward", QStyle::SP_ArrowForward},
      {"Stop", QStyle::SP_BrowserStop},      {"Refresh", QStyle::SP_BrowserReload},
      {"Home", QStyle::SP_DirHomeIcon},      {"Search", QStyle::SP_FileDialogContentsView}};
  for (const auto& [key, icon] : buttons) {
    QAction* a = tbToolBar->addAction(style->standardIcon(icon), QString::fromUtf8(key));
    a->setObjectName(QString::fromUtf8(key));
    a->setToolTip(QString::fromUtf8(key));
    a->setEnabled(QLatin1String(key) != QLatin1String("Search"));  // a page browser has no search page
    connect(a, &QAction::triggered, this, [this, a] { tbToolBar_ButtonClick(a->objectName()); });
  }
  return tbToolBar.get();
}

QWidget* frmBilling::makeAddressStrip(QWidget* w) {
  picAddress = new QWidget(w);
  auto* row = new QHBoxLayout(picAddress.get());
  row->setContentsMargins(0, 0, 0, 0);
  lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress.get());
  cboAddress = new QComboBox(picAddress.get());
  cboAddress->setEditable(true);
  // An activated typed address goes to the top of the list; a text already listed is not added
  // twice.
  cboAddress->setInsertPolicy(QComboBox::InsertAtTop);
  lblAddress->setBuddy(cboAddress.get());
  row->addWidget(lblAddress.get());
  row->addWidget(cboAddress.get(), 1);
  // textActivated fires on Enter in the edit and on picking a listed entry.
  connect(cboAddress.get(), &QComboBox::textActivated, this, [this] { cboAddress_Click(); });
  return picAddress.get();
}

void frmBilling::Form_Load() {
  window()->showMaximized();
  brwWebBrowser->setSource(QUrl::fromLocalFile(paths::inProgram(paths::Invoice)));
}

QString frmBilling::locationName() {
  QTextBrowser* browser = brwWebBrowser.get();
  const QString title = browser->documentTitle();
  // A page without a title shows its file name, for example 'bill.html' for a source ending in
  // /docs/bill.html.
  return title.isEmpty() ? browser->source().fileName() : title;
}

// A page that could not be shown has no name: the caption stays.
void frmBilling::showLocation() {
  const QString name = locationName();
  if (!name.isEmpty()) setCaption(name);
}

void frmBilling::tbToolBar_ButtonClick(const QString& key) {
  QTextBrowser* browser = brwWebBrowser.get();
  // Stop only refreshes the caption; 'Search' and any unknown key match no branch and do nothing.
  if (key == QLatin1String("Back")) browser->backward();
  else if (key == QLatin1String("Forward")) browser->forward();
  else if (key == QLatin1String("Refresh")) browser->reload();
  else if (key == QLatin1String("Home")) browser->home();
  else if (key == QLatin1String("Stop")) showLocation();
}

void frmBilling::cboAddress_Click() {
  const QString text = cboAddress->currentText();
  if (text.trimmed().isEmpty()) return;
  followLink(brwWebBrowser.get(), addressOf(text));
}

}  // namespace forms
