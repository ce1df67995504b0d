#include "inventory/frmViewStock.h"

#include "inventory/frmRecieveStock.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/StockReceipts.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

using platform::twips;

forms::frmViewStock& frmViewStock() { return platform::registry().form<forms::frmViewStock>(); }

namespace forms {

namespace {

// The list's columns after the hidden receipt key: header, width in twips, StockTrack column.
struct Column {
  const char* header;
  int width;
  const char* field;
};
constexpr Column kColumns[] = {
    {"PartID", 0, "PartID"},         {"Vendor", 1200, "Vendor"},
    {"Vendor Acct #", 1200, "VendorAcctNum"}, {"PartCode", 1400, "PartCode"},
    {"PartName", 2200, "PartName"},  {"Description", 2200, "PartDescription"},
    {"Received #", 1200, "ReceivedAmount"},   {"Stock Date", 1200, "StockDate"}};

constexpr int kHeaderPadding = 16;  // pixels around a header's text

}  // namespace

frmViewStock::frmViewStock() : Form(QStringLiteral("frmViewStock")) {}

QWidget* frmViewStock::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Viewing Stock"));
  w->setFixedSize(twips(12000), twips(5400));
  auto* outer = new QVBoxLayout(w);
  lvwStock = new platform::ListView(w);
  outer->addWidget(lvwStock.get(), 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdLoadStock = new QPushButton(QStringLiteral("&Load Entry"), w);
  cmdClose = new QPushButton(QStringLiteral("&Close"), w);
  for (QPushButton* b : {cmdLoadStock.get(), cmdClose.get()}) {
    b->setMinimumWidth(twips(1440));
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);

  connect(cmdLoadStock.get(), &QPushButton::clicked, this, [this] { cmdLoadStock_Click(); });
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  connect(lvwStock.get(), &platform::ListView::DblClick, this, [this] { cmdLoadStock_Click(); });
  platform::centreOn(w, nullptr);
  return w;
}

// A database that cannot be read leaves the list empty, after the opening's own messages.
void frmViewStock::Form_Load() {
  modMain::OpenDB();
  modMain::openDBOrSay();
  setUpListView();
  vb::ResumeNext([&] { LoadStockList(); });
}

// A visible column is at least as wide as its header in the font this machine has for it.
void frmViewStock::setUpListView() {
  platform::ListView* list = lvwStock.get();
  list->clearColumns();
  list->addColumn(QStringLiteral("ID"), 0);
  const QFontMetrics metrics = list->header()->fontMetrics();
  for (const Column& c : kColumns) {
    const QString header = QString::fromUtf8(c.header);
    const int needed = platform::toTwips(metrics.horizontalAdvance(header) + kHeaderPadding);
    list->addColumn(header, c.width == 0 ? 0 : std::max(c.width, needed));
  }
}

void frmViewStock::LoadStockList() {
  platform::ListView* list = lvwStock.get();
  const platform::ListUpdate updating(*list);
  list->Clear();
  const store::Result rows = store::receipts::list(modMain::MainDB());
  for (std::size_t r = 0; r < rows.size(); ++r) {
    platform::ListItem* item = list->Add(rows.value(r, QStringLiteral("ID")).toDisplayText());
    for (int i = 0; i < static_cast<int>(std::size(kColumns)); ++i)
      item->setSubItems(i + 1, rows.value(r, QString::fromUtf8(kColumns[i].field)).toDisplayText());
  }
}

// Each copy is passed over when it fails; the list closes either way once a receipt was there.
void frmViewStock::cmdLoadStock_Click() {
  platform::ListItem* item = lvwStock->SelectedItem();
  if (!item || item->SubItems(1).isEmpty()) {
    platform::MsgBox(QStringLiteral("No stocked parts to load"), platform::vbOKOnly);
    return;
  }
  auto& r = ::frmRecieveStock();
  // After the vendor: account, code, name, description, amount and date, by sub-item.
  const std::pair<platform::Ctl<QLineEdit>*, int> boxes[] = {{&r.Text9, 3}, {&r.Text2, 4}, {&r.Text3, 5},
                                                             {&r.Text4, 6}, {&r.Text5, 7}, {&r.Text6, 8}};
  vb::ResumeNext([&] { r.Text1->setText(item->SubItems(1)); });
  vb::ResumeNext([&] { r.dcbVendor->setText(item->SubItems(2)); });
  for (const auto& [box, column] : boxes) vb::ResumeNext([&] { (*box)->setText(item->SubItems(column)); });
  vb::ResumeNext([&] { r.Text10->setText(item->Text()); });
  vb::ResumeNext([&] { r.holdReceipt(); });
  Unload();
}

void frmViewStock::cmdClose_Click() {
  modMain::PlayClickSound();
  Unload();
}

// The receiving window comes to the front when it is showing; else the tree takes the focus.
void frmViewStock::Form_Unload(bool& cancel) {
  (void)cancel;
  vb::ResumeNext([] {
    auto& receiving = ::frmRecieveStock();
    if (receiving.Visible()) receiving.Show();
    else ::frmTree().focusTree();
  });
}

}  // namespace forms
