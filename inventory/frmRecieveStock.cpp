/*
 * Records stock received from a vendor against a part, and reverses a stored receipt. At load the
 * window opens its own connection and fills two data controls, vendors and parts, from
 * modMain::MainDB(). Picking from either combo copies the named row's values into read-only boxes
 * and hidden fields. Adding checks the vendor and the amount, then stores a receipt on the
 * window's own connection. Deleting reverses the receipt whose key frmViewStock put into Text10
 * before calling holdReceipt. stored() turns each store outcome into a message; on success the
 * window unloads and frmStockMsg shows, and that box reopens this window.
 */
#include "inventory/frmRecieveStock.h"

#include "inventory/frmStockMsg.h"
#include "inventory/frmViewStock.h"
#include "platform/Clock.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/Parts.h"
#include "store/Vendors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <limits>
#include <optional>

using platform::twips;

forms::frmRecieveStock& frmRecieveStock() { return platform::registry().form<forms::frmRecieveStock>(); }

namespace forms {

namespace {

const QString kNoVendor = QStringLiteral("You must select a vendor first");
const QString kNullAmount = QStringLiteral("Received stock cannot contain a null value");
const QString kNotWhole = QStringLiteral("Received stock must be a whole number above 0");
// %1 is filled in stored() with the part's stored count that the store call returned.
const QString kCannotAdd = QStringLiteral("This stock cannot be added: the part has only %1 in stock");
const QString kCannotRemove = QStringLiteral("This stock entry cannot be removed: the part has only %1 in stock");
const QString kCount = QStringLiteral("0;0");

// Units received: digits only, above 0, no more than a count can hold.
std::optional<qint64> wholeAbove0(const QString& text) {
  // The anchored pattern rejects empty text, signs, spaces and decimal points before any
  // conversion: "-5", " 5" and "5.0" all fail here, while "007" passes and becomes 7.
  static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 n = text.toLongLong(&ok);
  // A digit string can still be too big for a count: "3000000000" parses as a qint64 but is above
  // 2147483647 and is refused. A string too long even for qint64 fails the ok check. "00" parses
  // to 0 and is refused by n <= 0.
  if (!ok || n <= 0 || n > std::numeric_limits<qint32>::max()) return std::nullopt;
  return n;
}

// The rows of a store read for a data control, each column taken by its name.
platform::DataControl::Rows rowsOf(const store::Result& result, const QStringList& columns) {
  platform::DataControl::Rows rows;
  rows.reserve(result.size());
  // Each row's values follow the order of `columns`, so the control's value(row, name) lines up
  // with the column list given in setProvider.
  for (std::size_t i = 0; i < result.size(); ++i) {
    platform::DataControl::Row row;
    for (const QString& c : columns) row.push_back(result.value(i, c));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The row the picker's text names: its bound key's row, when that row shows the text (a typed
// key or a text that names no row finds none), or -1.
int namedRow(const platform::DataCombo& combo, const platform::DataControl& source) {
  // A row matches only when its bound column equals the trimmed BoundText and its list field
  // equals the typed text, ignoring case for the text only. The first such row wins, found by a
  // linear scan over RecordCount.
  const QString key = combo.BoundText().trimmed();
  for (int r = 0; r < source.RecordCount(); ++r)
    if (source.value(r, combo.BoundColumn()).toDisplayText() == key &&
        source.value(r, combo.ListField()).toDisplayText().compare(combo.Text(), Qt::CaseInsensitive) == 0)
      return r;
  return -1;
}

// The Base role colours an edit box's text area, so this tints the box rather than its label.
void setBase(QWidget* box, const QColor& color) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, color);
  box->setPalette(p);
}

}  // namespace

frmRecieveStock::frmRecieveStock() : Form(QStringLiteral("frmRecieveStock")) {}

QWidget* frmRecieveStock::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    Vendor Stock Receiving Window"));
  auto* outer = new QVBoxLayout(w);
  // With SetFixedSize the window takes the layout's size hint, so the adjustSize below fixes it to
  // its contents.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->setContentsMargins(0, 0, 0, twips(120));

  // The 36 trailing spaces lengthen the banner's text, which widens the label's size hint and so
  // the window.
  Label2 = new QLabel(QStringLiteral("   Stocked Received That is available to add to part index") +
                          QString(36, QLatin1Char(' ')),
                      w);
  Label2->setAutoFillBackground(true);
  QPalette strip = Label2->palette();
  strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
  strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
  Label2->setPalette(strip);
  Label2->setMinimumHeight(twips(360));
  outer->addWidget(Label2.get());

  auto* body = new QVBoxLayout;
  body->setContentsMargins(twips(120), 0, twips(120), 0);
  body->addWidget(makeFields(w));
  body->addWidget(makeButtons(w));
  outer->addLayout(body);

  // These boxes never enter a layout. They carry the part key, the account number, the receipt key
  // and the new count between handlers and frmViewStock.
  for (auto* hidden : {&Text1, &Text9, &Text10, &Text8}) {
    *hidden = new QLineEdit(w);
    (*hidden)->setVisible(false);
  }

  // Each Refresh runs the provider again, reading on MainDB rather than on connection_. rowsOf
  // receives the column list from the control itself, so the two cannot drift apart.
  rs = new platform::DataControl(w);
  rs->setProvider({QStringLiteral("VenderID"), QStringLiteral("SupplierName"), QStringLiteral("AccountNum")},
                  [this] { return rowsOf(store::vendors::picks(modMain::MainDB()), rs->columns()); });
  rsPart = new platform::DataControl(w);
  rsPart->setProvider({QStringLiteral("PartID"), QStringLiteral("PartName"), QStringLiteral("PartCode"),
                       QStringLiteral("PartDescription"), QStringLiteral("UnitsStock")},
                      [this] { return rowsOf(store::receipts::partPicks(modMain::MainDB()), rsPart->columns()); });
  // The pickers show names (ListField) but are keyed by ID (BoundColumn); namedRow depends on both
  // being set.
  dcbVendor->setRowSource(rs.get());
  dcbVendor->setListField(QStringLiteral("SupplierName"));
  dcbVendor->setBoundColumn(QStringLiteral("VenderID"));
  dcbPart->setRowSource(rsPart.get());
  dcbPart->setListField(QStringLiteral("PartName"));
  dcbPart->setBoundColumn(QStringLiteral("PartID"));

  connect(dcbVendor.get(), &platform::DataCombo::Change, this, [this] { dcbVendor_Change(); });
  connect(dcbPart.get(), &platform::DataCombo::Change, this, [this] { dcbPart_Change(); });
  connect(cmdAddStock.get(), &QPushButton::clicked, this, [this] { cmdAddStock_Click(); });
  connect(cmdDelete.get(), &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdView.get(), &QPushButton::clicked, this, [this] { cmdView_Click(); });
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  // The hidden boxes are left out, so Tab moves only through visible fields and buttons.
  platform::setTabChain({dcbVendor.get(), dcbPart.get(), Text2.get(), Text3.get(), Text4.get(), Text6.get(), Text7.get(),
                         Text5.get(), cmdDelete.get(), cmdView.get(), cmdAddStock.get(), cmdClose.get()});

  // The size is fixed before centring, so the centring uses the final size.
  w->adjustSize();
  platform::centreOn(w, nullptr);
  return w;
}

// The frame of labelled boxes: the pickers, the part's copied values, the date, the count and
// the amount.
QWidget* frmRecieveStock::makeFields(QWidget* parent) {
  Frame1 = new QGroupBox(QStringLiteral("Received Stock"), parent);
  auto* grid = new QGridLayout(Frame1.get());
  grid->setColumnMinimumWidth(1, twips(3600));
  int row = 0;
  // row is captured by reference, so each add() call places its label and field on the next grid
  // row.
  const auto add = [&](const char* label, QWidget* field) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), Frame1.get()), row, 0);
    grid->addWidget(field, row++, 1);
  };
  dcbVendor = new platform::DataCombo(Frame1.get());
  add("Supplier Name :", dcbVendor.get());
  dcbPart = new platform::DataCombo(Frame1.get());
  add("Select Part :", dcbPart.get());

  // The read-only boxes take the tooltip background, while the amount box, the only one meant for
  // typing, is light green.
  const QColor toolTip = Frame1->palette().color(QPalette::ToolTipBase);
  const auto locked = [&](platform::Ctl<QLineEdit>& box, const char* label) {
    box = new QLineEdit(Frame1.get());
    box->setReadOnly(true);
    setBase(box.get(), toolTip);
    add(label, box.get());
  };
  locked(Text2, "SKU Number:");
  locked(Text3, "Part Name :");
  locked(Text4, "Part Description :");
  locked(Text6, "Date Added :");
  locked(Text7, "Current Stock :");
  Text5 = new QLineEdit(Frame1.get());
  setBase(Text5.get(), QColor(0xC0, 0xFF, 0xC0));
  add("Stock Received :", Text5.get());
  return Frame1.get();
}

QWidget* frmRecieveStock::makeButtons(QWidget* parent) {
  auto* strip = new QWidget(parent);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  cmdDelete = new QPushButton(QStringLiteral("&Delete Entry"), strip);
  cmdView = new QPushButton(QStringLiteral("&View Stock Entries"), strip);
  cmdAddStock = new QPushButton(QStringLiteral("&Add Stock"), strip);
  cmdClose = new QPushButton(QStringLiteral("&Close"), strip);
  for (QPushButton* b : {cmdDelete.get(), cmdView.get(), cmdAddStock.get(), cmdClose.get()}) row->addWidget(b);
  // Delete waits for holdReceipt and Add for a named part in dcbPart_Change.
  cmdDelete->setEnabled(false);
  cmdAddStock->setEnabled(false);
  return strip;
}

// A connection or picker that cannot be read leaves the pickers empty; the window opens anyway.
void frmRecieveStock::Form_Load() {
  // A failed connection is reported but the load continues. Each Refresh below is wrapped so that
  // a read failure leaves its picker empty instead of stopping the load.
  try {
    OpenConnection();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
  vb::ResumeNext([&] { rs->Refresh(); });
  // Today's date becomes the receipt's date added; a receipt loaded from the list overwrites it.
  Text6->setText(vb::Value(platform::Date()).toText());
  vb::ResumeNext([&] { rsPart->Refresh(); });
}

void frmRecieveStock::Form_Unload(bool& cancel) {
  (void)cancel;
  // cancel is never set, so unload always goes ahead and the own connection is closed.
  CloseConnection();
}

void frmRecieveStock::OpenConnection() { modMain::openOwnConnection(connection_); }

void frmRecieveStock::CloseConnection() { modMain::closeOwnConnection(connection_); }

void frmRecieveStock::holdReceipt() {
  // Only Delete is offered. The amount box turns read-only and the part picker is locked, while
  // the vendor picker stays editable.
  cmdDelete->setEnabled(true);
  cmdAddStock->setEnabled(false);
  Text5->setReadOnly(true);
  dcbPart->setLocked(true);
}

// A text that names no vendor leaves no account behind.
void frmRecieveStock::dcbVendor_Change() {
  vb::ResumeNext([&] {
    const int r = namedRow(*dcbVendor, *rs);
    // An unmatched vendor text clears the account, so a stale account cannot go into a receipt.
    Text9->setText(r >= 0 ? rs->value(r, QStringLiteral("AccountNum")).toDisplayText() : QString());
  });
}

// A text that names no part empties the part's boxes and offers no receipt.
void frmRecieveStock::dcbPart_Change() {
  vb::ResumeNext([&] {
    const int r = namedRow(*dcbPart, *rsPart);
    const auto field = [&](const char* column) {
      // With r at -1 every field is empty, so all four boxes clear together.
      return r >= 0 ? rsPart->value(r, QString::fromUtf8(column)).toDisplayText() : QString();
    };
    // Text1 must be set before showStoredCount, which reads the part key from it.
    Text1->setText(field("PartID"));
    Text2->setText(field("PartCode"));
    Text3->setText(field("PartName"));
    Text4->setText(field("PartDescription"));
    showStoredCount();
    // Add is enabled only while the picker's text names a part row.
    cmdAddStock->setEnabled(r >= 0);
  });
}

// The count as the file holds it now, not as the picker read it: stock moves while the window is
// open (order lines, another program). Empty for no part, or one without a count.
void frmRecieveStock::showStoredCount() {
  // Cleared first, so a failed read leaves the box empty rather than showing the previous part's
  // count.
  Text7->clear();
  if (Text1->text().isEmpty()) return;
  vb::ResumeNext([&] {
    Text7->setText(store::parts::stock(modMain::MainDB(), store::keyParam(Text1->text())).toDisplayText());
  });
}

void frmRecieveStock::refuseAmount(const QString& prompt) {
  platform::MsgBox(prompt, platform::vbOKOnly);
  // Focus goes back to the amount box for a retry; a focus failure is ignored.
  vb::ResumeNext([&] { platform::SetFocus(Text5.get()); });
}

// A refusal shows the part's count as it stands (so does a failure, below).
bool frmRecieveStock::stored(const store::receipts::StockResult& result, const QString& belowZero) {
  using store::receipts::Outcome;
  // Every outcome other than Done refreshes the displayed count before its message, so the user
  // sees the current stock next to the refusal.
  if (result.outcome != Outcome::Done) showStoredCount();
  switch (result.outcome) {
    case Outcome::Done:
      // Text8 keeps the new count as the store reported it, formatted with kCount.
      Text8->setText(vb::Format(vb::Value(result.unitsStock), kCount));
      return true;
    case Outcome::NoSuchPart: platform::MsgBox(vb::noLongerExists(QStringLiteral("part")), platform::vbOKOnly); break;
    case Outcome::NoSuchReceipt:
      platform::MsgBox(vb::noLongerExists(QStringLiteral("stock entry")), platform::vbOKOnly);
      break;
    // For example, kCannotAdd with unitsStock 3 reads "This stock cannot be added: the part has
    // only 3 in stock".
    case Outcome::BelowZero: platform::MsgBox(belowZero.arg(result.unitsStock), platform::vbOKOnly); break;
    case Outcome::OutOfRange:
      platform::MsgBox(QStringLiteral("This stock entry cannot be removed: its stored amount is out of range"),
                       platform::vbOKOnly);
      break;
  }
  return false;
}

void frmRecieveStock::closeAndCount() {
  // The window is unloaded before the box shows. When the box reopens it, the window loads afresh
  // with new picker rows and today's date.
  Unload();
  ::frmStockMsg().Show();
}

void frmRecieveStock::cmdAddStock_Click() {
  // The checks run in order: vendor, then empty or "0" (kNullAmount), then the digit test
  // (kNotWhole). So "0" gets the null message while "00" and "-5" get the whole-number one.
  if (namedRow(*dcbVendor, *rs) < 0) {
    platform::MsgBox(kNoVendor, platform::vbOKOnly);
    return;
  }
  const QString typed = Text5->text();
  if (typed.isEmpty() || typed == QLatin1String("0")) return refuseAmount(kNullAmount);
  const std::optional<qint64> amount = wholeAbove0(typed);
  if (!amount) return refuseAmount(kNotWhole);
  try {
    modMain::OpenDB();
    // The receipt copies the boxes as they stand: part key, SKU, name, description, date, amount,
    // the vendor's shown name and its account number.
    const store::receipts::Receipt receipt{store::keyParam(Text1->text()), Text2->text(), Text3->text(),
                                           Text4->text(), Text6->text(), *amount, dcbVendor->Text(),
                                           Text9->text()};
    if (stored(store::receipts::insert(connection_, receipt), kCannotAdd)) closeAndCount();
  } catch (const vb::Error& e) {
    // A thrown error refreshes the count like a refusal does, then shows the error's description.
    showStoredCount();
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

// The reversal takes the part and the amount from the stored receipt, whatever the boxes show.
void frmRecieveStock::cmdDelete_Click() {
  // Any answer other than Yes leaves everything unchanged.
  if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove This Stock Entry"), platform::vbYesNo,
                       QStringLiteral("Confirm")) != platform::vbYes)
    return;
  try {
    modMain::OpenDB();
    // The receipt key comes from Text10, which frmViewStock fills before holdReceipt enables this
    // button.
    const vb::Value receipt = store::keyParam(Text10->text());
    if (stored(store::receipts::remove(connection_, receipt), kCannotRemove)) closeAndCount();
  } catch (const vb::Error& e) {
    showStoredCount();
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmRecieveStock::cmdView_Click() { ::frmViewStock().Show(); }

void frmRecieveStock::cmdClose_Click() {
  // The click sound plays before the unload, which closes the own connection in Form_Unload.
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
