#include "orders/frmAddPart.h"

#include "orders/LineWindows.h"
#include "orders/frmWorkorderParts.h"
#include "platform/Format.h"
#include "platform/Parse.h"
#include "shell/modMain.h"
#include "store/OrderLines.h"


forms::frmAddPart& frmAddPart() { return platform::registry().form<forms::frmAddPart>(); }

namespace forms {

namespace {
constexpr platform::ListColumn kColumns[] = {
    {"ID", 0, "PartID"},
    {"PartName", 2200, "PartName"},
    {"Description", 2800, "PartDescription"},
    {"Unit Price", 1400, "UnitPrice", vb::MoneyFormat},
    {"Units Stock", 1400, "UnitsStock"},
};
constexpr int kName = platform::columnOf(kColumns, "PartName");
constexpr int kDescription = platform::columnOf(kColumns, "PartDescription");
constexpr int kPrice = platform::columnOf(kColumns, "UnitPrice");
constexpr int kStock = platform::columnOf(kColumns, "UnitsStock");
}  // namespace

frmAddPart::frmAddPart() : Form(QStringLiteral("frmAddPart")) {}

QWidget* frmAddPart::createWindow() {
  QWidget* w = orders::makePickerWindow(QStringLiteral("    Viewing Products"), QStringLiteral("&Add Part"),
                                        QSize(8200, 4000), {Label1, Text1, Label2, LvwAddPart, AddPart, Close});
  connect(Text1.get(), &QLineEdit::returnPressed, this, [this] { FindPart(); });
  connect(LvwAddPart.get(), &platform::ListView::DblClick, this, [this] { AddPart_Click(); });
  connect(AddPart.get(), &QPushButton::clicked, this, [this] { AddPart_Click(); });
  connect(Close.get(), &QPushButton::clicked, this, [this] { Close_Click(); });
  return w;
}

void frmAddPart::Form_Load() { setUpListView(); }

void frmAddPart::Form_Activate() { LoadPartList(); }

void frmAddPart::setUpListView() { platform::setUpColumns(*LvwAddPart, kColumns); }

// Rebuilt at every activation: current prices and counts, no selection kept.
void frmAddPart::LoadPartList() {
  platform::ListView* list = LvwAddPart.get();
  const platform::ListUpdate updating(*list);
  list->Clear();
  // Read forward, each row added as it comes; a price becomes its text when first shown.
  const QStringList sources = platform::sources(kColumns);
  const bool read = vb::ResumeNext([&] {
    store::orderlines::parts::forEachPick(modMain::MainDB(), sources, [list](const store::ForwardRow& r) {
      platform::addRow(*list, kColumns, [&r](std::size_t i) { return r.value(i); });
    });
  });
  if (!read) list->Clear();  // a read that fails part-way shows no rows, as one that fails at once
}

// The count shown decides only whether the part may be picked; the parts-line window reads the
// stored count afresh.
void frmAddPart::AddPart_Click() {
  platform::ListItem* row = LvwAddPart->SelectedItem();
  const auto stock = row ? vb::parseNumber(row->SubItems(kStock)) : std::nullopt;
  if (!stock || *stock == 0) {
    orders::say(QStringLiteral("Part is not available, has no stock"));
    return;
  }
  vb::ResumeNext([&] {
    ::frmWorkorderParts().partPicked({.id = row->Text(),
                                      .name = row->SubItems(kName),
                                      .description = row->SubItems(kDescription),
                                      .price = row->SubItems(kPrice)});
  });
  Unload();
}

void frmAddPart::Close_Click() {
  modMain::PlayClickSound();
  Unload();
}

void frmAddPart::FindPart() { orders::findInPicker(*LvwAddPart, *Label2, Text1->text()); }

}  // namespace forms
