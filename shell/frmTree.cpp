#include "shell/frmTree.h"

#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Focus.h"
#include "platform/Fonts.h"
#include "platform/Format.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Twips.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/OrderTotals.h"

#include <QApplication>
#include <QMainWindow>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using platform::twips;

forms::frmTree& frmTree() { return platform::registry().form<forms::frmTree>(); }

namespace forms {

namespace {
const QString kNone = QStringLiteral(" (0.00)");
const QString kCustomerKey = QStringLiteral("N1");
const QString kOrderKey = QStringLiteral("ID");
constexpr int kRowGap = 6;  // pixels between the panel's rows

QString money(const vb::Value& v) { return vb::Format(v, vb::MoneyFormat); }

// The frame's status-bar panel 2 or 3: "Currently > 12 Customers".
void showCount(int panel, qsizetype count, const char* what) {
  vb::ResumeNext([&] {
    ::MDIForm1().sbStatus->setPanelText(panel, QStringLiteral("Currently > %1 %2").arg(count).arg(QLatin1String(what)));
  });
}

QLabel* heading(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  return l;
}
}  // namespace

frmTree::frmTree() : Form(QStringLiteral("frmTree")) {}

QWidget* frmTree::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Window);
  w->setWindowTitle(QStringLiteral("frmTree"));
  auto* outer = new QHBoxLayout(w);
  outer->addWidget(makeTreeColumn(w));

  auto* right = new QVBoxLayout;
  outer->addLayout(right, 1);
  PB = new XP_ProgressBar(w);
  PB->setFixedSize(twips(1500), twips(250));
  // Hidden (Clear Views, an order without a row) it keeps its place: the row and panel stay put.
  QSizePolicy keepPlace = PB->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  PB->setSizePolicy(keepPlace);
  right->addWidget(PB.get(), 0, Qt::AlignRight);
  LvwOrders = new platform::ListView(w);
  LvwOrders->setFixedHeight(twips(900));
  orderIcon_ = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  paidIcon_ = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
  right->addWidget(LvwOrders.get());
  right->addWidget(makePanel(w), 1);

  outer->addWidget(makeButtons(w));

  makeHiddenBoxes(w);
  makePopUpMenus(w);
  // The menu bar is the frame's; loaded again while the frame stands (after a restore or a
  // repair) the form goes back inside it.
  QMenuBar* bar = makeMenuBar(w);
  auto* frame = ::MDIForm1().isLoaded() ? qobject_cast<QMainWindow*>(::MDIForm1().windowIfLoaded()) : nullptr;
  if (frame) {
    frame->setCentralWidget(w);
    frame->setMenuBar(bar);
  } else {
    outer->setMenuBar(bar);
  }
  return w;
}

QWidget* frmTree::makeTree(QWidget* w) {
  TvwCustomer = new platform::TreeView(w);
  QStyle* style = QApplication::style();
  TvwCustomer->setImageList({style->standardIcon(QStyle::SP_DirIcon), style->standardIcon(QStyle::SP_FileIcon),
                             style->standardIcon(QStyle::SP_DialogApplyButton)});
  TvwCustomer->setMinimumWidth(twips(3500));
  customerKeys_ = TvwCustomer->addKeyFamily(kCustomerKey);
  orderKeys_ = TvwCustomer->addKeyFamily(kOrderKey, QStringLiteral("Order "));
  connect(TvwCustomer.get(), &platform::TreeView::NodeClick, this,
          [this](platform::TreeNode* node) { TvwCustomer_NodeClick(node); });
  return TvwCustomer.get();
}

// Seven rows of a heading and its value, top-aligned: each row as high as its largest font
// plus a small gap, whatever the frame's size; the free height stays below them.
QWidget* frmTree::makePanel(QWidget* w) {
  auto* panel = new QWidget(w);
  platform::setBackColor(panel, QColor(0xC0, 0xFF, 0xC0));
  auto* grid = new QGridLayout(panel);
  grid->setVerticalSpacing(kRowGap);

  const QString tahoma = QStringLiteral("Tahoma");
  const QFont amount = platform::font(tahoma, 15.75);
  struct Row {
    const char* heading;
    platform::Ctl<QLabel>* value;
    QFont font;
    platform::Ctl<QLabel>* caption = nullptr;  // a heading the fill rewrites
    int column = 1;                            // 2 leaves room for a label before the value
  };
  const Row rows[] = {{"  Customer Name", &lblName, platform::font(QStringLiteral("MS Sans Serif"), 13.5, true)},
                      {"Order ID", &Label2, platform::font(tahoma, 14.25, true), nullptr, 2},
                      {"Order Amount", &Label7, amount},
                      {"Tax Amount", &Label17, amount},
                      {"Total Due", &Label10, platform::font(tahoma, 20.25, true)},
                      {"Total Payments", &Label8, amount},
                      {"Amount Remaining", &Label18, platform::font(tahoma, 24, true), &Label20}};
  int r = 0;
  for (const Row& row : rows) {
    QLabel* caption = heading(QString::fromUtf8(row.heading), panel);
    if (row.caption) *row.caption = caption;
    grid->addWidget(caption, r, 0);
    *row.value = new QLabel(panel);
    QLabel* value = row.value->get();
    value->setFont(row.font);
    value->setFixedHeight(QFontMetrics(row.font).height());  // an empty label keeps its row
    grid->addWidget(value, r, row.column, 1, 3 - row.column);
    ++r;
  }
  // "Order" centred before the order id.
  Label24 = new QLabel(panel);
  Label24->setAlignment(Qt::AlignCenter);
  grid->addWidget(Label24.get(), 1, 1);
  grid->setColumnStretch(2, 1);
  Label1 = new QLabel(panel);
  Label1->setFixedHeight(2);
  grid->addWidget(Label1.get(), r, 0, 1, 3);
  grid->setRowStretch(r + 1, 1);
  return panel;
}

void frmTree::makeHiddenBoxes(QWidget* w) {
  Label25 = new QLabel(w);
  Label25->setVisible(false);
  txtWorkorderID = new QLineEdit(QStringLiteral("(Null)"), w);
  txtPONumber = new QLineEdit(w);
  Text1 = new QLineEdit(w);
  Text2 = new QLineEdit(w);
  Text4 = new QLineEdit(w);
  for (QLineEdit* box : {txtWorkorderID.get(), txtPONumber.get(), Text1.get(), Text2.get(), Text4.get()})
    box->setVisible(false);
}

void frmTree::Form_Load() {
  try {
    platform::Screen::setMousePointer(platform::vbHourglass);
    window()->setGeometry(0, 0, twips(12000), twips(9000));
    modMain::openDBOrSay();
    setUpListView();
    platform::Screen::setMousePointer(platform::vbDefault);
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
  }
}

void frmTree::setUpListView() {
  LvwOrders->clearColumns();
  const std::pair<const char*, int> columns[] = {
      {"", 300},           {"CID", 0},          {"Received", 1500},     {"Required", 1500},
      {"TaxRate %", 1400}, {"PartsTotal", 1400}, {"LaborTotal", 1400},  {"Order Amount", 1600},
      {"Payments", 1300},  {"Sub Total", 0},     {"Status", 1300}};
  for (const auto& [text, width] : columns) LvwOrders->addColumn(QString::fromUtf8(text), width);
}

void frmTree::Form_Activate() {
  try {
    rsWorkorders = store::Recordset::openTable(modMain::MainDB(), QStringLiteral("Workorders"));
  } catch (const vb::Error&) {
    return;  // the tree is then not rebuilt
  }
  RefreshTree();
}

void frmTree::Form_Unload(bool& cancel) {
  (void)cancel;
  rsWorkorders = store::Recordset();
  if (mnuBar.exists()) mnuBar->deleteLater();  // the frame's menu bar goes with the form
}

void frmTree::refreshCurrentOrder() {
  vb::ResumeNext([&] { FillListView(); });
  vb::ResumeNext([&] { FillInfo(); });
  vb::ResumeNext([&] { GetTax(); });
}

QString frmTree::currentOrderText() { return txtWorkorderID->text(); }


QString frmTree::customerShown() { return lblName->text(); }

void frmTree::RefreshTree() {
  platform::Screen::setMousePointer(platform::vbHourglass);
  UpdateTree();
  platform::DoEvents();
  platform::Screen::setMousePointer(platform::vbDefault);
}

// A rebuild when anything may have changed; else the same nodes with the same counts. Either
// way the user keeps their place: the expanded nodes, the selected one and the scroll place,
// where they still exist (a new node comes collapsed).
void frmTree::UpdateTree() {
  store::ChangeMark mark;  // taken before the reads: a write during them shows at the next call
  vb::ResumeNext([&] { mark = store::ChangeMark::of(modMain::MainDB()); });
  if (treeIsCurrent(mark)) {
    showCount(2, built_.customers, "Customers");
    showCount(3, built_.orders, "Workorders");
    platform::DoEvents();
    return;
  }
  const qsizetype lastNodes = built_.customers + built_.orders;  // about as many as the last rebuild
  built_ = Built();

  platform::TreeView::Place place;
  vb::ResumeNext([&] { place = TvwCustomer->place(); });
  vb::ResumeNext([&] { TvwCustomer->Clear(); });
  vb::ResumeNext([&] {
    TvwCustomer->reserve(static_cast<int>(lastNodes));
    TvwCustomer->BeginUpdate();
  });
  // Keyed "N1" + CustomerID and "ID" + WorkorderID, each order under its customer's node; the
  // rows are read forward and added as they come, none of them held.
  qsizetype customerCount = 0, orderCount = 0;
  const bool haveCustomers = vb::ResumeNext([&] {
    store::orders::forEachCustomer(modMain::MainDB(), [&](const store::ForwardRow& row) {
      ++customerCount;
      vb::ResumeNext([&] {
        TvwCustomer->addNumbered(customerKeys_, row.value(0).toLong(), row.value(1).toText(), nullptr, 1);
      });
    });
  });
  const bool haveOrders = vb::ResumeNext([&] {
    store::orders::forEachWorkorder(modMain::MainDB(), [&](const store::ForwardRow& row) {
      ++orderCount;
      // An order whose customer has no node is left out.
      vb::ResumeNext([&] {
        if (platform::TreeNode* customer = TvwCustomer->numberedNode(customerKeys_, row.value(1).toLong()))
          TvwCustomer->addNumbered(orderKeys_, row.value(0).toLong(), customer, 2, 3);
      });
    });
  });
  vb::ResumeNext([&] { TvwCustomer->EndUpdate(); });
  vb::ResumeNext([&] { TvwCustomer->restore(place); });
  if (haveCustomers) showCount(2, customerCount, "Customers");
  if (haveOrders) showCount(3, orderCount, "Workorders");
  if (haveCustomers && haveOrders)
    vb::ResumeNext([&] { built_ = {TvwCustomer.get(), TvwCustomer->revision(), mark, customerCount, orderCount}; });
  platform::DoEvents();
}

bool frmTree::treeIsCurrent(const store::ChangeMark& now) {
  return built_.tree && isLoaded() && built_.tree == TvwCustomer.get() &&
         built_.revision == TvwCustomer->revision() && built_.mark.sameAs(now);
}

void frmTree::TvwCustomer_NodeClick(platform::TreeNode* node) {
  modMain::PlayClickSound();
  if (!node || node->Key().startsWith(kCustomerKey)) return;  // a customer selects no order
  const QString id = node->Key().mid(2);
  try {
    rsWorkorders.setIndex(QStringLiteral("PrimaryKey"));
    rsWorkorders.Seek(QStringLiteral("="), store::keyParam(id));
    // An order deleted since the tree was built: the current order stays as it was.
    if (rsWorkorders.NoMatch()) return;
  } catch (const vb::Error&) {
    return;  // the order table cannot be searched
  }
  // The one key of the current order: both are set only for an order that exists.
  CurrentOrderID = id;
  FillFields();
  FillListView();
  FillInfo();
  ShowCustomerName();
  GetTax();
}

void frmTree::FillFields() {
  vb::ResumeNext([&] {
    const vb::Value v = rsWorkorders.Fields(QStringLiteral("WorkorderID"));
    if (!v.isNull() && !v.isEmpty()) txtWorkorderID->setText(v.toText());
  });
  platform::DoEvents();
}

void frmTree::ShowCustomerName() {
  vb::ResumeNext([&] {
    platform::TreeNode* node = TvwCustomer->SelectedItem();
    if (!node || !node->Parent()) vb::raiseObjectRequired();
    lblName->setText(QStringLiteral("  ") + node->Parent()->Text());
  });
}

namespace {
// The order row's cells as the fill writes them, column by column: a cell that cannot be written
// (a Null date) raises, and the cells before it stay.
void orderRowCells(const store::Result& r, std::size_t i, bool withPayments, std::vector<QString>& cells) {
  const auto cell = [&](const char* column) { return r.value(i, QString::fromLatin1(column)); };
  const auto put = [&](const vb::Value& v) { cells.push_back(v.toText()); };
  put(cell("WorkorderID"));
  put(cell("CustomerID"));
  put(cell("DateReceived"));
  put(cell("DateRequired"));
  put(vb::Format(cell("SalesTaxRate"), QStringLiteral("0.0;(0.0)")));
  put(money(cell("Parts Total")));
  put(money(cell("Labor Total")));
  if (withPayments) {
    put(money(cell("Total")));
    put(money(cell("Total Payments")));
    put(money(cell("AmountDue")));
  } else {
    put(money(cell("AmountDue")));
  }
}
}  // namespace

void frmTree::FillListView() {
  std::vector<std::vector<QString>> rows;
  bool withPayments = false;
  bool read = false;  // every row read and written
  try {
    const vb::Value id = store::keyParam(txtWorkorderID->text());
    if (!id.isNull()) {  // else no current order
      const store::Database& db = modMain::MainDB();
      const OrderRow& row = rowRead_.get(db, id, [&] {
        OrderRow o;
        o.rows = store::orders::rowWithPayments(db, id);
        o.withPayments = !o.rows.empty();
        if (!o.withPayments) o.rows = store::orders::rowWithoutPayments(db, id);
        return o;
      });
      const store::Result& r = row.rows;
      withPayments = row.withPayments;
      for (std::size_t i = 0; i < r.size(); ++i) {
        rows.emplace_back();
        orderRowCells(r, i, withPayments, rows.back());
      }
      read = true;
    }
  } catch (const vb::Error&) {
    // what was written until then stays; a row whose order id cannot be written is not added
    if (!rows.empty() && rows.back().empty()) rows.pop_back();
  }
  try {
    showOrderRows(rows, withPayments ? paidIcon_ : orderIcon_);
    if (read) platform::DoEvents();
  } catch (const vb::Error&) {
  }
}

// What a fill from empty shows: the rows, the first selected. The order's one row shown again
// is rewritten in place where a cell or the icon differs, so a refresh that finds nothing new
// costs no relayout.
void frmTree::showOrderRows(const std::vector<std::vector<QString>>& rows, const QIcon& icon) {
  platform::ListView* list = LvwOrders.get();
  if (rows.size() == 1 && list->Count() == 1) {
    platform::ListItem* item = list->Item(1);
    const std::vector<QString>& cells = rows.front();
    for (int c = 0; c < list->ColumnCount(); ++c) {
      const QString text = c < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(c)] : QString();
      if (item->text(c) == text) continue;
      if (c == 0) item->setText(text);
      else item->setSubItems(c, text);
    }
    if (item->SmallIcon().cacheKey() != icon.cacheKey()) item->setSmallIcon(icon);
    list->setSelectedItem(item);
    return;
  }
  // The view hears of the new rows once, with their cells, not of each cell as it is written.
  const platform::ListUpdate update(*list);
  list->Clear();
  for (const std::vector<QString>& cells : rows) {
    platform::ListItem* item = list->Add(cells.front(), icon);
    for (std::size_t c = 1; c < cells.size(); ++c) item->setSubItems(static_cast<int>(c), cells[c]);
  }
}

void frmTree::GetTax() {
  vb::Value id;
  const bool haveId = vb::ResumeNext([&] { id = store::keyParam(txtWorkorderID->text()); });
  if (haveId && id.isNull()) return;  // no current order
  const bool ran = haveId && vb::ResumeNext([&] {
    const store::Result& r = taxOf(id);
    if (r.empty()) return;
    Text1->setText(money(r.value(0, QStringLiteral("Total"))));
    Label17->setText(QStringLiteral(" ") + Text1->text());
    Text2->setText(money(r.value(0, QStringLiteral("Grand Total"))));
    Label10->setText(QStringLiteral(" ") + Text2->text());
  });
  if (!ran) {
    vb::ResumeNext([&] { Label17->setText(QStringLiteral(" ") + Text1->text()); });
    vb::ResumeNext([&] { Label10->setText(QStringLiteral(" ") + Text2->text()); });
  }
  if (haveId)
    vb::ResumeNext([&] {
      const store::Database& db = modMain::MainDB();
      const store::Result r = dueRead_.get(db, id, [&] { return store::orders::amountDue(db, id); });
      if (!r.empty()) Text4->setText(money(r.value(0, QStringLiteral("Amount Due"))));
    });
  vb::ResumeNext([&] { Label18->setText(QStringLiteral(" ") + Text4->text()); });
}

const store::Result& frmTree::taxOf(const vb::Value& id) {
  const store::Database& db = modMain::MainDB();
  return taxRead_.get(db, id, [&] { return store::orders::tax(db, id); });
}

void frmTree::storeStatus(const vb::Value& id, qint64 status) {
  vb::ResumeNext([&] {
    if (store::orders::update(modMain::MainDB(), id, status) == store::Write::Done) showStatus(vb::Value(status));
  });
}

void frmTree::showStatus(const vb::Value& status) {
  // An empty status, or one outside the bar's range, leaves the bar as it was.
  if (status.isNull() || status.isEmpty()) return;
  vb::ResumeNext([&] {
    const qint64 v = status.toLong();
    if (v >= 0 && v <= 100) PB->setValue(static_cast<int>(v));
  });
}

// The reads of the order row and of the database, and the status writes, may fail one by one:
// each keeps its own guard. Writes to the form's own labels and boxes cannot; each group of
// them has one.
void frmTree::FillInfo() {
  vb::Value id;
  try {
    id = store::keyParam(txtWorkorderID->text());
  } catch (const vb::Error&) {
    return;  // the status query could not run; nothing is stored
  }
  if (id.isNull()) return;  // no current order: nothing is refilled or stored

  vb::Value stored;
  vb::ResumeNext([&] {
    const store::Result st = store::orders::status(modMain::MainDB(), id);
    if (!st.empty()) stored = st.value(0, QStringLiteral("Status"));
  });
  GetTax();
  vb::ResumeNext([&] {
    Label2->setText(CurrentOrderID);
    Label24->setText(QStringLiteral("Order"));
  });

  // A sub-item of the order row that is empty, or no row at all.
  auto missing = [&](int i) {
    return vb::ResumeNextCondition([&] {
      platform::ListItem* it = LvwOrders->SelectedItem();
      return !it || it->SubItems(i).isEmpty();
    });
  };
  auto cell = [&](int i) { return LvwOrders->selectedOrRaise().SubItems(i); };

  vb::ResumeNext([&] { Label7->setText(missing(7) ? kNone : QStringLiteral(" ") + cell(7)); });
  vb::ResumeNext([&] { Label8->setText(missing(8) ? kNone : QStringLiteral(" ") + cell(8)); });

  // The order's own payments decide, not the row: an order without labour lines has no row.
  const bool noPayments =
      vb::ResumeNextCondition([&] { return !store::orders::hasPayments(modMain::MainDB(), id); });
  if (noPayments) {
    vb::ResumeNext([&] {
      Text1->setText(QString());
      Label17->setText(QStringLiteral(" "));
      Text2->setText(QString());
      Text4->setText(QString());
      Label18->setText(QStringLiteral(" "));
      PB->setVisible(true);
    });
    storeStatus(id, 10);
  } else {
    vb::ResumeNext([&] { PB->setVisible(true); });
    showStatus(stored);
  }

  if (missing(7)) vb::ResumeNext([&] { Label10->setText(kNone); });

  // A money text sorts before "(0.00)" when it is not negative; so does an empty one.
  bool remaining = true;
  vb::ResumeNext([&] { remaining = QString::compare(Text4->text(), QStringLiteral("(0.00)"), Qt::CaseSensitive) < 0; });
  if (remaining) {
    vb::ResumeNext([&] {
      platform::setTextColor(Label18.get(), Qt::black);
      Label20->setText(QStringLiteral("Amount Remaining"));
    });
  } else {
    vb::ResumeNext([&] {
      Label20->setText(QStringLiteral("Change Due"));
      platform::setTextColor(Label18.get(), QColor(0xFF, 0, 0));
      PB->setValue(100);
    });
    storeStatus(id, 100);
  }

  if (missing(1)) vb::ResumeNext([&] { PB->setVisible(false); });

  bool paidUp = false;
  vb::ResumeNext([&] { paidUp = Text4->text() == QStringLiteral("$0.00"); });
  if (paidUp) {
    vb::ResumeNext([&] {
      PB->setVisible(true);
      PB->setValue(100);
    });
    storeStatus(id, 100);
  }
}

// ---- the current order ----

void frmTree::clearCurrentOrder() {
  blankPanelLabels();
  Label1->clear();
  txtWorkorderID->setText(QStringLiteral("(Null)"));
}

// Closing windows give the focus back here; a tree not loaded is not loaded for it.
void frmTree::focusTree() {
  if (!isLoaded()) return;
  vb::ResumeNext([&] { platform::SetFocus(TvwCustomer.get()); });
}

QString frmTree::totalDueShown() { return Label10->text(); }

QString frmTree::remainingShown() { return Label18->text(); }

void frmTree::showPaymentsTotal() {
  const QString paid = vb::ResumeNextCondition([&] { return LvwOrders->SelectedItem() != nullptr; })
                           ? LvwOrders->SelectedItem()->SubItems(8)
                           : QString();
  if (paid.isEmpty()) {
    vb::ResumeNext([&] { Label18->setText(QString()); });
    vb::ResumeNext([&] { Label8->setText(kNone); });
  } else {
    vb::ResumeNext([&] { Label8->setText(QStringLiteral(" ") + paid); });
  }
}

vb::Value frmTree::currentOrderKey() { return store::keyParam(txtWorkorderID->text()); }

}  // namespace forms
