#include "orders/frmAddPart.h"

#include "orders/LineWindows.h"
#include "orders/frmWorkorderParts.h"
#include "platform/Colors.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "shell/modMain.h"
#include "store/OrderLines.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using platform::twips;

forms::frmAddPart& frmAddPart() { return platform::registry().form<forms::frmAddPart>(); }

namespace forms {

namespace {
const QString kMoney = QStringLiteral("$#,##0.00;(#,##0.00)");
constexpr int kName = 1, kDescription = 2, kPrice = 3, kStock = 4;  // sub-items
}  // namespace

frmAddPart::frmAddPart() : Form(QStringLiteral("frmAddPart")) {}

QWidget* frmAddPart::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  w->setWindowTitle(QStringLiteral("    Viewing Products"));
  auto* outer = new QVBoxLayout(w);
  auto* search = new QHBoxLayout;
  Label1 = new QLabel(QStringLiteral("Search:"), w);
  Text1 = new QLineEdit(w);
  Label2 = new QLabel(w);
  Label2->setAutoFillBackground(true);
  Label2->setMinimumWidth(twips(2400));
  search->addWidget(Label1.get());
  search->addWidget(Text1.get(), 1);
  search->addWidget(Label2.get());
  outer->addLayout(search);
  LvwAddPart = new platform::ListView(w);
  LvwAddPart->setMinimumSize(twips(8200), twips(4000));
  outer->addWidget(LvwAddPart.get());
  auto* buttons = new QHBoxLayout;
  AddPart = new QPushButton(QStringLiteral("&Add Part"), w);
  Close = new QPushButton(QStringLiteral("&Close"), w);
  buttons->addStretch(1);
  buttons->addWidget(AddPart.get());
  buttons->addWidget(Close.get());
  outer->addLayout(buttons);

  connect(Text1.get(), &QLineEdit::returnPressed, this, [this] { FindPart(); });
  connect(LvwAddPart.get(), &platform::ListView::DblClick, this, [this] { AddPart_Click(); });
  connect(AddPart.get(), &QPushButton::clicked, this, [this] { AddPart_Click(); });
  connect(Close.get(), &QPushButton::clicked, this, [this] { Close_Click(); });
  w->adjustSize();
  platform::centreOn(w, nullptr);
  return w;
}

void frmAddPart::Form_Load() { setUpListView(); }

void frmAddPart::Form_Activate() { LoadPartList(); }

void frmAddPart::setUpListView() {
  LvwAddPart->clearColumns();
  const std::pair<const char*, int> columns[] = {
      {"ID", 0}, {"PartName", 2200}, {"Description", 2800}, {"Unit Price", 1400}, {"Units Stock", 1400}};
  for (const auto& [text, width] : columns) LvwAddPart->addColumn(QString::fromUtf8(text), width);
}

// Rebuilt at every activation: current prices and counts, no selection kept.
void frmAddPart::LoadPartList() {
  platform::ListView* list = LvwAddPart.get();
  list->BeginUpdate();
  list->Clear();
  store::Result rows;
  vb::ResumeNext([&] { rows = store::orderlines::parts::picks(modMain::MainDB()); });
  const int id = rows.columnIndex(QStringLiteral("PartID"));
  const int name = rows.columnIndex(QStringLiteral("PartName"));
  const int description = rows.columnIndex(QStringLiteral("PartDescription"));
  const int price = rows.columnIndex(QStringLiteral("UnitPrice"));
  const int stock = rows.columnIndex(QStringLiteral("UnitsStock"));
  for (const auto& r : rows.rows) {
    const auto cell = [&](int c) { return orders::cellText(r[static_cast<std::size_t>(c)]); };
    platform::ListItem* it = list->Add(cell(id));
    it->setSubItems(kName, cell(name));
    it->setSubItems(kDescription, cell(description));
    it->setSubItems(kPrice, vb::Format(r[static_cast<std::size_t>(price)], kMoney));
    it->setSubItems(kStock, cell(stock));
  }
  list->EndUpdate();
}

// The count shown decides only whether the part may be picked; the parts-line window reads the
// stored count afresh.
void frmAddPart::AddPart_Click() {
  platform::ListItem* row = LvwAddPart->SelectedItem();
  const auto stock = row ? vb::parseNumber(row->SubItems(kStock)) : std::nullopt;
  if (!stock || *stock == 0) {
    platform::MsgBox(QStringLiteral("Part is not available, has no stock"), platform::vbOKOnly);
    return;
  }
  auto& parts = ::frmWorkorderParts();
  vb::ResumeNext([&] {
    parts.Text2->setText(row->SubItems(kName));
    parts.Text3->setText(row->SubItems(kDescription));
    parts.Text12->setText(row->SubItems(kPrice));
    parts.Text10->setText(row->Text());
  });
  vb::ResumeNext([&] { parts.partPicked(); });
  vb::ResumeNext([&] { parts.CStock(); });
  Unload();
}

void frmAddPart::Close_Click() {
  modMain::PlayClickSound();
  Unload();
}

void frmAddPart::FindPart() {
  vb::ResumeNext([&] {
    platform::setBackColor(Label2.get(), QColor(0xFF, 0, 0));
    platform::setTextColor(Label2.get(), Qt::white);
    Label2->setText(QStringLiteral("Searched Record Not Found"));
    if (!LvwAddPart->findAndSelect(Text1->text())) return;
    Label2->setText(QStringLiteral("Searched Record Found"));
    vb::ResumeNext([&] { platform::SetFocus(LvwAddPart.get()); });
  });
}

}  // namespace forms
