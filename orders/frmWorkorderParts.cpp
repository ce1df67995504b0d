/*
 * The parts lines of one order, shown in a list above a column of boxes for one line and a row of
 * buttons. The window has three modes, told apart by which buttons are visible: browsing (Close
 * and Edit shown), a part picked from the picker (Cancel shown instead of Close), and a quantity
 * edit (Update shown instead of Edit). The hidden boxes Text4 to Text10 carry the picked part, the
 * loaded line and the stock counts from one handler to the next. Each stored change is followed by
 * a refill of the list, a fresh total and a refresh of the tree.
 */
#include "orders/frmWorkorderParts.h"

#include "orders/LineWindows.h"
#include "orders/frmAddPart.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/TabChain.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "platform/WindowKinds.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Keys.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using platform::twips;
using store::orderlines::Outcome;
using store::orderlines::StockResult;

// Returns the instance of this window that the platform registry holds.
forms::frmWorkorderParts& frmWorkorderParts() { return platform::registry().form<forms::frmWorkorderParts>(); }

namespace forms {

using orders::lockedBox;
using orders::say;

namespace {
// The format used when a stored quantity or a count difference is written into the hidden boxes.
const QString kCount = QStringLiteral("0;0");
const QString kNoOrder = QStringLiteral("You must select an order first");
const QString kEmpty = QStringLiteral("Quantity cannot be left empty");
const QString kAbove0 = QStringLiteral("Please enter a value above 0 for quantity");
const QString kWhole = QStringLiteral("Quantity must be a whole number above 0");
const QString kListed = QStringLiteral("This part already exist for this order, you can update the quantity");
const QString kGreater = QStringLiteral("The value you entered for quanity is greater than the stock amount");
const QString kIncorrect = QStringLiteral("Incorrect Value, Or There is not enough stock for your entered quantity");
const QString kPartGone = vb::noLongerExists(QStringLiteral("part"));
const QString kLineGone = vb::noLongerExists(QStringLiteral("part line"));
const QString kOrderTooLarge = QStringLiteral("Too many parts: the order's amount would be too large");
// The three key columns have width 0, so they stay out of sight. The row's own text is the first
// column, WorkorderPartID, and LvwParts_Click reads it as the line's key.
constexpr platform::ListColumn kColumns[] = {
    {"WPID", 0, "WorkorderPartID"},
    {"WOID", 0, "WorkorderID"},
    {"PID", 0, "PartID"},
    {"Item Name", 2200, "PartName"},
    {"Description", 2600, "PartDescription"},
    {"Quantity", 1200, "Quantity"},
    {"UnitPrice", 1400, "UnitPrice", vb::MoneyFormat},
    {"Total", 1300, "Total", vb::MoneyFormat},
};
// Found by header name when the code is compiled, so renaming the "Total" column in kColumns must
// be matched here.
constexpr int kTotalColumn = platform::columnOf(kColumns, "Total");

QString countText(qint64 n) { return vb::Value(n).toText(); }

// A box's number, or 0 when it holds none.
double numberIn(const QLineEdit* box) { return vb::parseNumber(box->text()).value_or(0); }

}  // namespace

frmWorkorderParts::frmWorkorderParts() : Form(QStringLiteral("frmWorkorderParts")) {}

QWidget* frmWorkorderParts::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  auto* outer = new QVBoxLayout(w);
  outer->addWidget(makeHeader(w));
  LvwParts = new platform::ListView(w);
  LvwParts->setMinimumSize(twips(9000), twips(2600));
  outer->addWidget(LvwParts.get());
  outer->addWidget(makeFields(w));
  outer->addWidget(makeButtons(w));
  // The hidden boxes must exist before any handler runs, because the handlers write to them.
  makeHiddenBoxes(w);
  // Runs after makeFields and makeButtons because it takes the addresses of the boxes and buttons
  // they create.
  connectControls();
  // The line's column of boxes, then the total on its right.
  platform::setTabChain({LvwParts.get(), Text2.get(), Text3.get(), Text12.get(), Text11.get(), txtTotal.get(),
                         Text1.get(), cmdShowParts.get(), cmdDelete.get(), cmdAddPart.get(), cmdEditStock.get(),
                         cmdUpdate.get(), cmdClose.get(), cmdCancel.get()});
  // The size is settled first so that the centring uses the final size.
  w->adjustSize();
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmWorkorderParts::makeHeader(QWidget* w) {
  auto* strip = new QWidget(w);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  Label2 = new QLabel(QStringLiteral("Viewing Order > "), strip);
  Label8 = new QLabel(strip);
  // Without auto-fill the label would not paint the background colour set next.
  Label8->setAutoFillBackground(true);
  platform::setBackColor(Label8.get(), QColor(0xFF, 0, 0));
  platform::setTextColor(Label8.get(), Qt::white);
  Label8->setMinimumWidth(twips(1200));
  Label4 = new QLabel(strip);
  Label4->setAutoFillBackground(true);
  platform::setBackColor(Label4.get(), QColor(0xFF, 0xFF, 0xC0));
  Label1 = new QLabel(strip);
  row->addWidget(Label2.get());
  row->addWidget(Label8.get());
  row->addSpacing(twips(240));
  // Stretch factor 1 lets the customer label take the width left over in the strip.
  row->addWidget(Label4.get(), 1);
  row->addWidget(Label1.get());
  return strip;
}

// The line's boxes on the left, the total under the list on the right.
QWidget* frmWorkorderParts::makeFields(QWidget* w) {
  auto* panel = new QWidget(w);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  Text2 = lockedBox(panel);
  Text3 = lockedBox(panel);
  Text12 = lockedBox(panel);
  Text11 = lockedBox(panel);
  Text11->setToolTip(QStringLiteral("You can load the part list by double clicking this box"));
  txtTotal = lockedBox(panel);
  const std::pair<const char*, QLineEdit*> rows[] = {{"PartName:", Text2.get()},
                                                    {"Description:", Text3.get()},
                                                    {"UnitPrice:", Text12.get()},
                                                    {"Quantity:", Text11.get()},
                                                    {"Amount To Order >", txtTotal.get()}};
  int r = 0;
  for (const auto& [label, box] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), panel), r, 0);
    // The label goes in column 0 and its box in column 1 of the same row, then the row index moves
    // down.
    grid->addWidget(box, r++, 1);
  }
  grid->setColumnMinimumWidth(1, twips(4200));
  // The stretching empty column 2 pushes the Total label and box to the right edge.
  grid->setColumnStretch(2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total:"), panel), 0, 3, Qt::AlignRight);
  Text1 = lockedBox(panel);
  Text1->setAlignment(Qt::AlignRight);
  Text1->setFixedWidth(twips(1800));
  grid->addWidget(Text1.get(), 0, 4);
  return panel;
}

// "&Edit Quantity" and "&Update Quantity" share a place, as do "&Close" and "&Cancel".
QWidget* frmWorkorderParts::makeButtons(QWidget* w) {
  auto* strip = new QWidget(w);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  cmdShowParts = new QPushButton(QStringLiteral("&Load Part List"), strip);
  cmdDelete = new QPushButton(QStringLiteral(" &Remove Part From Order"), strip);
  cmdAddPart = new QPushButton(QStringLiteral(" &Add Part To Order"), strip);
  cmdEditStock = new QPushButton(QStringLiteral("&Edit Quantity"), strip);
  cmdUpdate = new QPushButton(QStringLiteral("&Update Quantity"), strip);
  cmdClose = new QPushButton(QStringLiteral("&Close"), strip);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), strip);
  // StackAll puts both buttons in one place. The code then keeps exactly one of each pair visible
  // with setVisible, so that button is the one seen and clicked.
  const auto shared = [&](QPushButton* a, QPushButton* b) {
    auto* place = new QWidget(strip);
    auto* stack = new QStackedLayout(place);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(a);
    stack->addWidget(b);
    return place;
  };
  row->addWidget(cmdShowParts.get());
  row->addWidget(cmdDelete.get());
  row->addWidget(cmdAddPart.get());
  row->addWidget(shared(cmdEditStock.get(), cmdUpdate.get()));
  row->addWidget(shared(cmdClose.get(), cmdCancel.get()));
  return strip;
}

void frmWorkorderParts::makeHiddenBoxes(QWidget* w) {
  // Seven invisible boxes hold state between calls; their meanings are given in the header.
  for (auto* box : {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10}) {
    *box = new QLineEdit(w);
    (*box)->setVisible(false);
  }
}

void frmWorkorderParts::connectControls() {
  connect(LvwParts.get(), &platform::ListView::ItemClick, this, [this] { LvwParts_Click(); });
  connect(Text11.get(), &QLineEdit::textChanged, this, [this] { showLineAmount(); });
  // Enter in the quantity box runs the add command.
  connect(Text11.get(), &QLineEdit::returnPressed, this, [this] { cmdAddPart_Click(); });
  Text11->installEventFilter(this);
  // Maps each button to its handler. Each lambda captures its member pointer by value, so the loop
  // variable does not have to outlive the loop.
  const std::pair<platform::Ctl<QPushButton>*, void (frmWorkorderParts::*)()> handlers[] = {
      {&cmdShowParts, &frmWorkorderParts::cmdShowParts_Click}, {&cmdDelete, &frmWorkorderParts::cmdDelete_Click},
      {&cmdAddPart, &frmWorkorderParts::cmdAddPart_Click},     {&cmdEditStock, &frmWorkorderParts::cmdEditStock_Click},
      {&cmdUpdate, &frmWorkorderParts::cmdUpdate_Click},       {&cmdCancel, &frmWorkorderParts::cmdCancel_Click},
      {&cmdClose, &frmWorkorderParts::cmdClose_Click}};
  for (const auto& [button, handler] : handlers)
    connect(button->get(), &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
}

// A double-click on the quantity box opens the part picker, except while a quantity is edited.
bool frmWorkorderParts::eventFilter(QObject* watched, QEvent* event) {
  // exists() is checked before get() is used. A hidden Update button means no quantity edit is
  // under way. Returning true consumes the double-click.
  if (event->type() == QEvent::MouseButtonDblClick && Text11.exists() && watched == Text11.get() &&
      cmdUpdate->isHidden()) {
    cmdShowParts_Click();
    return true;
  }
  return Form::eventFilter(watched, event);
}

void frmWorkorderParts::SetUpPartList() { platform::setUpColumns(*LvwParts, kColumns); }

void frmWorkorderParts::Form_Load() {
  // The columns are set before any rows arrive. ShowOrderID fills Label8, which LoadOrderParts
  // reads as the order key, so it must run before the load.
  SetUpPartList();
  ClearPartFields();
  ShowOrderID();
  LoadOrderParts();
  ShowPartsTotal();
  browse();
  // Edit stays disabled until a stored line is clicked.
  cmdEditStock->setEnabled(false);
}

void frmWorkorderParts::Form_Activate() {
  showCurrentOrder();
  // showCurrentOrder lets the message loop run and the window can be closed meanwhile, so focus is
  // set only if it is still loaded.
  if (isLoaded()) vb::ResumeNext([&] { platform::SetFocus(Text11.get()); });
}

void frmWorkorderParts::Form_Unload(bool& cancel) {
  (void)cancel;
  orders::lineWindowClosed();
}

// ---- the order, the list, the totals ----

// The caption and the customer label name the order the window adds to, as its label does.
void frmWorkorderParts::ShowOrderID() {
  orders::showLineOrder({*this, *Text8, *Label8, *Label4, QStringLiteral(" Products For Order "),
                         QStringLiteral(" Customer > ")});
}

// The order the window adds to, its lines and total. A pick or a quantity edit under way keeps
// its boxes; a line loaded into the boxes stays loaded, and selected, while it is one of them.
void frmWorkorderParts::showCurrentOrder() {
  ShowOrderID();
  LoadOrderParts();
  // For example, if the window was closed while LoadOrderParts ran DoEvents, nothing further here
  // touches its controls.
  if (!isLoaded()) return;  // closed while the fill let the message loop run: not loaded again
  ShowPartsTotal();
  const bool editing = !cmdUpdate->isHidden();
  // A visible Cancel means a picked part is being entered. Both that case and an edit keep their
  // boxes; an edit also reselects its line, Text9.
  if (!cmdCancel->isHidden() || editing) {
    if (editing) orders::selectRow(*LvwParts, Text9->text());
    return;
  }
  // The boxes are kept when nothing is loaded (Text11 or Text6 empty) or when the loaded line is
  // still in the refilled list and could be selected. Otherwise the line has gone, so its boxes
  // are cleared and Edit is disabled.
  if (Text11->text().isEmpty() || Text6->text().isEmpty() || orders::selectRow(*LvwParts, Text9->text())) return;
  ClearPartFields();
  cmdEditStock->setEnabled(false);
}

void frmWorkorderParts::LoadOrderParts() {
  {
    // Scoped so the list's update guard ends before DoEvents runs.
    const platform::ListUpdate updating(*LvwParts);
    LvwParts->Clear();
    store::Result rows;
    // A label that holds no key gives null: no query runs and the list stays empty.
    const vb::Value order = store::keyOrNull(Label8->text());
    // A failed query leaves rows empty, so the list is simply shown empty.
    if (!order.isNull()) vb::ResumeNext([&] { rows = store::orderlines::parts::list(modMain::MainDB(), order); });
    orders::addRows(*LvwParts, kColumns, rows);
  }
  platform::DoEvents();
}

void frmWorkorderParts::ShowPartsTotal() { Text1->setText(orders::totalText(*LvwParts, kTotalColumn)); }

void frmWorkorderParts::ShowPartsTotalOnRemove() {
  // The variant used after a single row has been taken out of the list with Remove rather than by
  // a refill.
  Text1->setText(orders::totalOnRemoveText(*LvwParts, kTotalColumn));
}

void frmWorkorderParts::ClearPartFields() {
  // Only the visible line boxes are cleared; the hidden boxes keep their values.
  for (QLineEdit* box : {Text11.get(), Text12.get(), Text3.get(), Text2.get(), txtTotal.get()}) box->clear();
}

void frmWorkorderParts::showLineAmount() {
  const auto quantity = vb::parseNumber(Text11->text());
  const auto price = vb::parseCurrency(Text12->text());
  // For example, quantity "3" and price "2.50" give 7.50 in money format. Text that parses as
  // neither leaves the last amount in place.
  if (!quantity || !price) return;  // the amount keeps its text
  txtTotal->setText(vb::Format(vb::Value(*quantity * price->toDouble()), vb::MoneyFormat));
}

// Browsing: "&Edit Quantity" shown, enabled only by a click on a stored line.
void frmWorkorderParts::browse() {
  for (QPushButton* b : {cmdShowParts.get(), cmdDelete.get(), cmdAddPart.get()}) b->setEnabled(true);
  cmdClose->setVisible(true);
  cmdCancel->setVisible(false);
  cmdUpdate->setVisible(false);
  cmdEditStock->setVisible(true);
  // Browsing leaves the Edit button's enabled state to the caller; most callers disable it next.
  Text11->setReadOnly(true);
}

void frmWorkorderParts::partPicked(const PickedPart& part) {
  Text2->setText(part.name);
  Text3->setText(part.description);
  Text12->setText(part.price);
  // Text10 now names the part that partKey, CStock and AdjustStock use.
  Text10->setText(part.id);
  Text11->clear();
  Text11->setReadOnly(false);
  txtTotal->clear();
  vb::ResumeNext([&] { platform::SetFocus(Text11.get()); });
  // Delete and Edit act on a stored line, and the boxes now hold an unstored one.
  cmdDelete->setEnabled(false);
  cmdEditStock->setEnabled(false);
  cmdClose->setVisible(false);
  // A visible Cancel is what showCurrentOrder reads as a pick under way.
  cmdCancel->setVisible(true);
  // Reads the picked part's count into Text4 last, after Text10 has been set.
  vb::ResumeNext([&] { CStock(); });
}

// Asked of the file for the order the line would go to, whatever the list shows.
bool frmWorkorderParts::partOnOrder() {
  return vb::ResumeNextCondition([&] {
    // Uses the order in Text8 and the part in Text10, so the check holds even if the list is
    // stale.
    return store::orderlines::parts::hasPart(modMain::MainDB(), store::keyOrNull(Text8->text()), partKey());
  });
}

// Null when Text10 holds no key, for example before any part has been picked.
vb::Value frmWorkorderParts::partKey() { return store::keyOrNull(Text10->text()); }

// ---- the stock procedures ----

void frmWorkorderParts::CStock() {
  const vb::Value units = store::orderlines::parts::unitsStock(modMain::MainDB(), partKey());
  // A null count leaves Text4 with its previous text.
  if (!units.isNull()) Text4->setText(countText(units.toLong()));
}

void frmWorkorderParts::SPStock() {
  const vb::Value units = store::orderlines::parts::unitsStock(modMain::MainDB(), partKey());
  if (units.isNull()) return;
  const qint64 count = units.toLong();
  Text4->setText(countText(count));
  // For example, a count of 10 and a quantity of 3 put "7" in Text6. A non-empty Text6 marks a
  // loaded line.
  Text6->setText(vb::Format(vb::Value(static_cast<double>(count) - numberIn(Text11.get())), kCount));
  // The line's stored quantity is read by the key in Text9, which LvwParts_Click has set.
  const vb::Value stored = store::orderlines::parts::quantity(modMain::MainDB(), store::keyParam(Text9->text()));
  if (stored.isNull()) return;
  Text5->setText(vb::Format(stored, kCount));
  // For example, 10 in stock plus 3 stored on the line gives 13 available to this line, because
  // its own units would go back.
  Text7->setText(countText(count + stored.toLong()));
}

void frmWorkorderParts::ReStock() {
  const vb::Value units = store::orderlines::parts::unitsStock(modMain::MainDB(), partKey());
  if (units.isNull()) return;
  // Recomputes the available count from the current count and Text5's stored quantity: 8 in stock
  // plus 3 stored gives 11.
  Text7->setText(countText(units.toLong() + static_cast<qint64>(numberIn(Text5.get()))));
}

StockResult frmWorkorderParts::AdjustStock(qint64 quantity) {
  // The line takes the order in Text8, the part key, and the price in Text12 (a default Currency
  // when the price does not parse). The caller checks that the part key is non-null first.
  const store::orderlines::parts::Line line{store::keyOrNull(Text8->text()), partKey().toLong(), quantity,
                                            vb::parseCurrency(Text12->text()).value_or(vb::Currency())};
  const StockResult result = store::orderlines::parts::insert(modMain::MainDB(), line);
  Text5->setText(countText(result.unitsStock));
  return result;
}

StockResult frmWorkorderParts::UpdateStock(qint64 quantity) {
  const StockResult result =
      store::orderlines::parts::update(modMain::MainDB(), store::keyParam(Text9->text()), quantity);
  Text6->setText(countText(result.unitsStock));
  return result;
}

StockResult frmWorkorderParts::RMVPart() {
  const StockResult result = store::orderlines::parts::remove(modMain::MainDB(), store::keyParam(Text9->text()));
  Text5->setText(countText(result.unitsStock));
  return result;
}

bool frmWorkorderParts::stored(const StockResult& result, const QString& belowZero) {
  // Done reports success. Every other outcome shows its message and returns false; the caller
  // chooses the below-zero text.
  switch (result.outcome) {
    case Outcome::Done: return true;
    case Outcome::NoSuchPart: say(kPartGone); break;
    case Outcome::NoSuchLine: say(kLineGone); break;
    case Outcome::BelowZero: say(belowZero); break;
    case Outcome::OrderTooLarge: say(kOrderTooLarge); break;
  }
  return false;
}

// ---- the commands ----

void frmWorkorderParts::LvwParts_Click() {
  // With no rows there is nothing to load, so only the boxes are cleared.
  if (LvwParts->Count() == 0) {
    ClearPartFields();
    return;
  }
  cmdEditStock->setEnabled(true);
  store::Result line;
  // The line is read by the selected row's hidden key. A failed read, or no row, returns before
  // any box changes.
  if (!vb::ResumeNext([&] {
        line = store::orderlines::parts::line(modMain::MainDB(), store::keyParam(LvwParts->selectedOrRaise().Text()));
      }) ||
      line.empty())
    return;
  const auto cell = [&](const char* column) { return line.value(0, QString::fromLatin1(column)); };
  Text9->setText(orders::cellText(cell("WorkorderPartID")));
  Text8->setText(orders::cellText(cell("WorkorderID")));
  Text10->setText(orders::cellText(cell("PartID")));
  Text2->setText(orders::cellText(cell("PartName")));
  Text3->setText(orders::cellText(cell("PartDescription")));
  Text11->setText(orders::cellText(cell("Quantity")));
  // The price and total are shown in money format, the same as the list columns.
  Text12->setText(vb::Format(cell("UnitPrice"), vb::MoneyFormat));
  txtTotal->setText(vb::Format(cell("Total"), vb::MoneyFormat));
  // Runs last because it reads Text9, Text10 and Text11, which were just filled.
  vb::ResumeNext([&] { SPStock(); });
}

void frmWorkorderParts::cmdShowParts_Click() {
  ClearPartFields();
  // Leaves any edit, so the picker's pick does not meet an Update button.
  cmdUpdate->setVisible(false);
  ::frmAddPart().Show();
}

void frmWorkorderParts::cmdAddPart_Click() {
  // The order id is refreshed first, so the add and the on-order check use the window's current
  // order.
  ShowOrderID();
  if (orders::noOrder(Text8->text())) return say(kNoOrder);
  if (Text11->text().isEmpty()) return say(kEmpty);
  const auto typed = vb::parseNumber(Text11->text());
  // Validation order: empty gives kEmpty; "0" or "-2" gives kAbove0; "2.5" parses above 0 but is
  // not whole, so it gives kWhole.
  if (!typed || *typed <= 0) return say(kAbove0);
  const auto quantity = orders::wholeNumber(Text11->text());
  if (!quantity) return say(kWhole);
  if (partOnOrder()) return say(kListed);
  vb::ResumeNext([&] { CStock(); });  // the count of this moment
  const auto stock = vb::parseNumber(Text4->text());
  // The count is re-read just before the comparison. Asking for 5 when the count reads 4 gives
  // kGreater, and so does a count that does not parse.
  if (!stock || static_cast<double>(*quantity) > *stock) return say(kGreater);
  if (partKey().isNull()) return say(kPartGone);
  StockResult result;
  try {
    result = AdjustStock(*quantity);
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  // On a below-zero refusal, Text4 shows the count the store reported, so the next try compares
  // against it.
  if (result.outcome == Outcome::BelowZero) Text4->setText(countText(result.unitsStock));
  if (!stored(result, kGreater)) return;
  LoadOrderParts();
  // The refill ran DoEvents, so the window may already be closed; nothing below runs then.
  if (orders::closedAfterChange(*this)) return;
  ShowPartsTotal();
  ClearPartFields();
  ::frmTree().refreshCurrentOrder();
  browse();
  cmdEditStock->setEnabled(false);
}

// Nothing is stored until the update: the count available is read afresh.
void frmWorkorderParts::cmdEditStock_Click() {
  // The available count, Text7, is rebuilt from a fresh read of the stock.
  cmdEditStock->setVisible(false);
  cmdUpdate->setVisible(true);
  for (QPushButton* b : {cmdDelete.get(), cmdAddPart.get(), cmdShowParts.get()}) b->setEnabled(false);
  cmdClose->setVisible(false);
  Text11->setReadOnly(false);
  vb::ResumeNext([&] { platform::SetFocus(Text11.get()); });
  vb::ResumeNext([&] { ReStock(); });
}

void frmWorkorderParts::cmdUpdate_Click() {
  vb::ResumeNext([&] { ReStock(); });  // the count of this moment
  const auto quantity = orders::wholeNumber(Text11->text());
  const auto available = vb::parseNumber(Text7->text());
  // With 3 stored and 8 in stock, 11 is available: 12 gives kIncorrect. A quantity of 0 passes
  // this check and is caught on the next line.
  if (!quantity || !available || static_cast<double>(*quantity) > *available) return say(kIncorrect);
  if (*quantity <= 0) return say(kAbove0);
  StockResult result;
  try {
    result = UpdateStock(*quantity);
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  if (result.outcome == Outcome::BelowZero)
    Text7->setText(countText(result.unitsStock + static_cast<qint64>(numberIn(Text5.get()))));
  if (!stored(result, kIncorrect)) return;
  // The new stored quantity becomes the base that a later ReStock adds to.
  Text5->setText(countText(*quantity));
  LoadOrderParts();
  if (orders::closedAfterChange(*this)) return;
  orders::selectRow(*LvwParts, Text9->text());  // the line the boxes hold
  ShowPartsTotal();
  ::frmTree().refreshCurrentOrder();
  browse();
  cmdEditStock->setEnabled(false);
}

// The line loaded into the boxes (Text9) is the one removed, and its own quantity goes back.
void frmWorkorderParts::cmdDelete_Click() {
  // Removing needs rows, then a loaded line (both Text11 and Text6 filled), then confirmation.
  if (LvwParts->Count() == 0) return say(QStringLiteral("There's no parts to remove"));
  if (Text11->text().isEmpty() || Text6->text().isEmpty())
    return say(QStringLiteral("You must select a part to delete"));
  if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove ? ") + Text2->text(), platform::vbYesNo,
                       QStringLiteral("Confirm")) != platform::vbYes)
    return say(QStringLiteral("No Record Deleted"));
  StockResult result;
  try {
    result = RMVPart();
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  // A line already gone from the store triggers a full refill. Any other outcome removes only the
  // row whose key matches Text9, with no refill.
  if (result.outcome == Outcome::NoSuchLine) {
    say(kLineGone);
    LoadOrderParts();
  } else {
    if (platform::ListItem* row = orders::rowWithKey(*LvwParts, Text9->text())) LvwParts->Remove(row->Index());
  }
  if (orders::closedAfterChange(*this)) return;
  ShowPartsTotalOnRemove();
  ::frmTree().refreshCurrentOrder();
  ClearPartFields();
  cmdUpdate->setVisible(false);
  cmdEditStock->setVisible(true);
  cmdEditStock->setEnabled(false);
}

void frmWorkorderParts::cmdCancel_Click() {
  browse();
  cmdEditStock->setEnabled(false);
  ClearPartFields();
}

// A parts-only order gets the one labour line that gives it its navigation row.
void frmWorkorderParts::cmdClose_Click() {
  modMain::PlayClickSound();
  const vb::Value order = store::keyOrNull(Label8->text());
  // Without an order the message is shown, but the window still closes.
  if (order.isNull()) {
    say(QStringLiteral("You must select an order for the customer"));
  } else {
    bool added = false;
    // Whether a line was added decides whether the tree needs refreshing.
    vb::ResumeNext([&] { added = store::orderlines::labor::insertNavigationLine(modMain::MainDB(), order); });
    if (added) ::frmTree().refreshCurrentOrder();
  }
  Unload();
}

}  // namespace forms
