/*
 * An order's labour lines, each an employee's hours at a billing rate, are listed, added, updated
 * by hours and removed here. Every write goes through store::orderlines::labor and is followed by
 * a re-read of the list, the total and the navigation form's current order. A clicked line loads
 * into the boxes by its key, kept in the hidden WorkorderLaborID box. While that key is set, Enter
 * in the hours box and the shared button place update the line instead of adding one; clearing the
 * fields switches back. Employees are chosen in frmAddLabor, opened by "&Load Employees" or a
 * double click on the hours box.
 */
#include "orders/frmWorkorderLabor.h"

#include "orders/LineWindows.h"
#include "orders/frmAddLabor.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/Money.h"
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
#include "store/OrderLines.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

using platform::twips;
using store::orderlines::labor::Outcome;

forms::frmWorkorderLabor& frmWorkorderLabor() { return platform::registry().form<forms::frmWorkorderLabor>(); }

namespace forms {

using orders::lockedBox;
using orders::say;

namespace {
const QString kLineGone = vb::noLongerExists(QStringLiteral("labor line"));
const QString kHoursAbove0 = QStringLiteral("Hours must be a number above 0");

// Why a labour line's write stored nothing; empty when it was stored.
QString refusal(Outcome outcome) {
  switch (outcome) {
    case Outcome::Done: return {};
    case Outcome::NoSuchLine: return kLineGone;
    case Outcome::NoSuchEmployee: return vb::noLongerExists(QStringLiteral("employee"));
    case Outcome::LineTooLarge: return QStringLiteral("Too many hours: the line's amount would be too large");
    case Outcome::OrderTooLarge: return QStringLiteral("Too many hours: the order's amount would be too large");
  }
  return {};
}

// The three key columns have width 0, so they are hidden. The item's Text is the first column,
// WorkorderLaborID, and is the key that LvwLabor_Click and RemoveLabor_Click pass to the store.
constexpr platform::ListColumn kColumns[] = {
    {"WOLID", 0, "WorkorderLaborID"},
    {"WOID", 0, "WorkorderID"},
    {"EmpID", 0, "EmployeeID"},
    {"Employee Name", 2200, "FullName"},
    {"Hours", 1600, "BillableHours"},
    {"SalaryRate", 1600, "BillingRate", vb::MoneyFormat},
    {"Total", 1400, "Total", vb::MoneyFormat},
};
// Worked out at compile time from the column list: the name column gives the remove confirmation
// its employee name, and the total column is what Text4 sums.
constexpr int kNameColumn = platform::columnOf(kColumns, "FullName");
constexpr int kTotalColumn = platform::columnOf(kColumns, "Total");

}  // namespace

frmWorkorderLabor::frmWorkorderLabor() : Form(QStringLiteral("frmWorkorderLabor")) {}

QWidget* frmWorkorderLabor::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  auto* outer = new QVBoxLayout(w);
  auto* header = new QHBoxLayout;
  Label9 = new QLabel(QStringLiteral("Viewing Order >"), w);
  Label7 = new QLabel(w);
  Label7->setAutoFillBackground(true);
  // Label7 shows the order label in white on red; LoadOrderLabor reads the order's key from its
  // text.
  platform::setBackColor(Label7.get(), QColor(0xFF, 0, 0));
  platform::setTextColor(Label7.get(), Qt::white);
  Label7->setMinimumWidth(twips(1200));
  Label1 = new QLabel(w);
  Label1->setAutoFillBackground(true);
  platform::setBackColor(Label1.get(), QColor(0xFF, 0xFF, 0xC0));
  header->addWidget(Label9.get());
  header->addWidget(Label7.get());
  header->addSpacing(twips(240));
  header->addWidget(Label1.get(), 1);
  outer->addLayout(header);
  outer->addWidget(makeFields(w));
  LvwLabor = new platform::ListView(w);
  LvwLabor->setMinimumSize(twips(7000), twips(2400));
  outer->addWidget(LvwLabor.get());
  outer->addWidget(makeButtons(w));
  // The hidden boxes hold the keys the writes use: WorkorderID is the order added to,
  // WorkorderLaborID is the loaded line (empty while adding), and EmployeeID is the chosen
  // employee.
  for (auto* box : {&WorkorderID, &WorkorderLaborID, &EmployeeID}) {
    *box = new QLineEdit(w);
    (*box)->setVisible(false);
  }
  connectControls();
  // The line's column of boxes, then the comments and the total on its right.
  platform::setTabChain({Text2.get(), BillableHours.get(), BillingRate.get(), Text7.get(), Comment.get(), Text4.get(),
                         LvwLabor.get(), ShowEmployees.get(), RemoveLabor.get(), AddLabor.get(), cmdUpdate.get(),
                         Close.get()});
  w->adjustSize();
  platform::centreOnOwner(w);
  return w;
}

QWidget* frmWorkorderLabor::makeFields(QWidget* w) {
  auto* panel = new QWidget(w);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  Text2 = lockedBox(panel);
  // The hours box starts at "0". Each edit recomputes the line amount, Enter writes the line, and
  // a double click opens the employee list.
  BillableHours = new QLineEdit(QStringLiteral("0"), panel);
  BillableHours->setToolTip(QStringLiteral("You can load the employee list by double clicking this box"));
  BillingRate = lockedBox(panel);
  Text7 = lockedBox(panel);
  Comment = new platform::MultiLineBox(panel);
  Comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Comment->setFixedHeight(twips(900));
  // Rows 0 to 3 of columns 0 and 1 pair a caption with its box. The comment box spans rows 0 to 2
  // of column 3, which leaves row 3 free for the total.
  const std::pair<const char*, QWidget*> rows[] = {{"Employee:", Text2.get()},
                                                  {"Hours:", BillableHours.get()},
                                                  {"Salary Rate:", BillingRate.get()},
                                                  {"Adding >", Text7.get()}};
  int r = 0;
  for (const auto& [label, box] : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(label), panel), r, 0);
    grid->addWidget(box, r++, 1);
  }
  grid->setColumnMinimumWidth(1, twips(3000));
  grid->addWidget(new QLabel(QStringLiteral("Comments:"), panel), 0, 2, Qt::AlignTop);
  grid->addWidget(Comment.get(), 0, 3, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total Labor"), panel), 3, 2);
  Text4 = lockedBox(panel);
  Text4->setFont(platform::font(QStringLiteral("Tahoma"), 12, true));
  QPalette green = Text4->palette();
  green.setColor(QPalette::Base, QColor(0, 0x80, 0));
  green.setColor(QPalette::Text, Qt::white);
  Text4->setPalette(green);
  grid->addWidget(Text4.get(), 3, 3);
  grid->setColumnStretch(3, 1);
  return panel;
}

// " &Add Labor To Order" and "&Update Hours" share a place.
QWidget* frmWorkorderLabor::makeButtons(QWidget* w) {
  auto* strip = new QWidget(w);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  ShowEmployees = new QPushButton(QStringLiteral("&Load Employees"), strip);
  RemoveLabor = new QPushButton(QStringLiteral("&Remove Labor"), strip);
  AddLabor = new QPushButton(QStringLiteral(" &Add Labor To Order"), strip);
  cmdUpdate = new QPushButton(QStringLiteral("&Update Hours"), strip);
  Close = new QPushButton(QStringLiteral("&Close"), strip);
  auto* place = new QWidget(strip);
  auto* stack = new QStackedLayout(place);
  // With StackAll the layout does not hide the widget that is not current, so the buttons' own
  // visibility, set by showUpdate, decides which one shows in the shared place.
  stack->setStackingMode(QStackedLayout::StackAll);
  stack->addWidget(AddLabor.get());
  stack->addWidget(cmdUpdate.get());
  row->addWidget(ShowEmployees.get());
  row->addWidget(RemoveLabor.get());
  row->addWidget(place);
  row->addWidget(Close.get());
  // The window starts in the adding state, with the add button showing.
  cmdUpdate->setVisible(false);
  return strip;
}

void frmWorkorderLabor::connectControls() {
  connect(LvwLabor.get(), &platform::ListView::ItemClick, this, [this] { LvwLabor_Click(); });
  connect(BillableHours.get(), &QLineEdit::textChanged, this, [this] { showLineAmount(); });
  connect(BillableHours.get(), &QLineEdit::returnPressed, this, [this] { hoursEntered(); });
  // The filter turns a double click on the hours box into "&Load Employees"; see eventFilter.
  BillableHours->installEventFilter(this);
  const std::pair<platform::Ctl<QPushButton>*, void (frmWorkorderLabor::*)()> handlers[] = {
      {&ShowEmployees, &frmWorkorderLabor::ShowEmployees_Click}, {&RemoveLabor, &frmWorkorderLabor::RemoveLabor_Click},
      {&AddLabor, &frmWorkorderLabor::AddLabor_Click},           {&cmdUpdate, &frmWorkorderLabor::cmdUpdate_Click},
      {&Close, &frmWorkorderLabor::Close_Click}};
  // Each lambda copies its own member pointer, so every button calls the handler paired with it.
  for (const auto& [button, handler] : handlers)
    connect(button->get(), &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
}

bool frmWorkorderLabor::eventFilter(QObject* watched, QEvent* event) {
  // Returning true consumes the double click, so the box does not handle it as well. The box's
  // existence is checked before its pointer is compared.
  if (event->type() == QEvent::MouseButtonDblClick && BillableHours.exists() && watched == BillableHours.get()) {
    ShowEmployees_Click();
    return true;
  }
  return Form::eventFilter(watched, event);
}

void frmWorkorderLabor::setUpLaborListView() { platform::setUpColumns(*LvwLabor, kColumns); }

void frmWorkorderLabor::Form_Load() {
  // The order label is shown first, since LoadOrderLabor reads the order from Label7. The columns
  // are set up before any rows are added.
  ShowOrderID();
  setUpLaborListView();
  ClearLaborFields();
  LoadOrderLabor();
  ShowLaborTotal();
}

void frmWorkorderLabor::Form_Activate() {
  showCurrentOrder();
  // showCurrentOrder can close the window while its fill runs the message loop, so focus is set
  // only if the window is still loaded.
  if (isLoaded()) vb::ResumeNext([&] { platform::SetFocus(BillableHours.get()); });
}

void frmWorkorderLabor::Form_Unload(bool& cancel) {
  (void)cancel;
  orders::lineWindowClosed();
}

// ---- the order, the list, the totals ----

// The caption and the customer label name the order the window adds to, as its label does.
void frmWorkorderLabor::ShowOrderID() {
  orders::showLineOrder({*this, *WorkorderID, *Label7, *Label1, QStringLiteral(" Labor For Order "),
                         QStringLiteral(" Labor For Order > ")});
}

// The order the window adds to, its lines and total. What is being entered stays, and a clicked
// line stays loaded, selected while it is one of the lines.
void frmWorkorderLabor::showCurrentOrder() {
  ShowOrderID();
  LoadOrderLabor();
  if (!isLoaded()) return;  // closed while the fill let the message loop run: not loaded again
  ShowLaborTotal();
  if (!WorkorderLaborID->text().isEmpty()) orders::selectRow(*LvwLabor, WorkorderLaborID->text());
}

void frmWorkorderLabor::LoadOrderLabor() {
  {
    // The inner scope ends the list update before DoEvents lets the message loop run.
    const platform::ListUpdate updating(*LvwLabor);
    LvwLabor->Clear();
    store::Result rows;
    // A label that reads as no key lists nothing, and the list stays empty.
    const vb::Value order = store::keyOrNull(Label7->text());
    if (!order.isNull()) {
      try {
        rows = store::orderlines::labor::list(modMain::MainDB(), order);
      } catch (const vb::Error& e) {
        say(e.Description());  // a line the list cannot show: the list stays empty
      }
    }
    orders::addRows(*LvwLabor, kColumns, rows);
  }
  // Other events, including a close of this window, can run here. This is why callers check
  // isLoaded or closedAfterChange afterwards.
  platform::DoEvents();
}

void frmWorkorderLabor::ShowLaborTotal() { Text4->setText(orders::totalText(*LvwLabor, kTotalColumn)); }

void frmWorkorderLabor::ShowLaborTotalOnRemove() {
  Text4->setText(orders::totalOnRemoveText(*LvwLabor, kTotalColumn));
}

void frmWorkorderLabor::ClearLaborFields() {
  for (QLineEdit* box : {BillableHours.get(), BillingRate.get(), EmployeeID.get(), WorkorderLaborID.get(),
                         Text2.get(), Text7.get()})
    box->clear();
  // The comment box is reset to a single space rather than emptied.
  Comment->setPlainText(QStringLiteral(" "));
  // WorkorderID follows the navigation form's current order. The loop above does not clear this
  // box, so an error here leaves its earlier text.
  vb::ResumeNext([&] { WorkorderID->setText(::frmTree().currentOrderText()); });
  setLineLoaded(false);
  showUpdate(false);  // no line is loaded to update
}

// Hours to the hundredth times the rate, rounded to the cent; no figure for an amount that
// leaves the money range.
void frmWorkorderLabor::showLineAmount() {
  // For example, hours "2.5" at a rate of "$40.00" give 100. Hours that are not a number, or a
  // rate box that is empty, leave Text7 as it was.
  const auto hours = vb::parseNumber(BillableHours->text());
  const auto rate = vb::parseCurrency(BillingRate->text());
  if (!hours || !rate) return;  // the amount keeps its text
  // The box is cleared before the product is set, so an amount outside the money range leaves it
  // empty rather than showing the old figure.
  Text7->clear();
  vb::ResumeNext([&] { Text7->setText(vb::Value(vb::hoursTimesRate(*hours, *rate)).toText()); });
}

// While a line is loaded, adding is disabled; AddLabor_Click refuses a loaded line as well.
void frmWorkorderLabor::setLineLoaded(bool loaded) { AddLabor->setEnabled(!loaded); }

// "&Update Hours" takes the add button's place while it shows.
void frmWorkorderLabor::showUpdate(bool shown) {
  cmdUpdate->setVisible(shown);
  AddLabor->setVisible(!shown);
}

void frmWorkorderLabor::employeePicked() { setLineLoaded(false); }

void frmWorkorderLabor::hoursEntered() {
  // Enter in the hours box adds a line when none is loaded, else updates the loaded one.
  if (WorkorderLaborID->text().isEmpty()) AddLabor_Click();
  else cmdUpdate_Click();
}

// Above 0 once rounded to the hundredth they are stored as (hours too large to round are the
// store's refusal).
std::optional<double> frmWorkorderLabor::hoursAbove0() {
  const auto hours = vb::parseNumber(BillableHours->text());
  // value_or(1) lets through hours too large to round, so the store refuses them. Hours of 0.004
  // round to 0 hundredths and are refused here.
  if (hours && *hours > 0 && vb::hundredthsOfHours(*hours).value_or(1) > 0) return hours;
  say(kHoursAbove0);
  return std::nullopt;
}

// ---- the commands ----

void frmWorkorderLabor::AddLabor_Click() {
  ShowOrderID();
  if (orders::noOrder(WorkorderID->text())) return say(QStringLiteral("You must select an order for the customer"));
  if (!WorkorderLaborID->text().isEmpty()) return;  // a clicked line is updated, never copied
  if (EmployeeID->text().trimmed().isEmpty()) return say(QStringLiteral("You must choose an employee"));
  const auto hours = hoursAbove0();
  if (!hours) return;
  // The line takes the order's key, the employee's key (zero when the box reads no key), the
  // comment as typed, the hours, and the rate (0 when the rate box does not read as money).
  const store::orderlines::labor::Line line{store::keyOrNull(WorkorderID->text()),
                                            store::keyOrZero(EmployeeID->text()),
                                            Comment->toPlainText(), *hours,
                                            vb::parseCurrency(BillingRate->text()).value_or(vb::Currency())};
  Outcome outcome = Outcome::Done;
  try {
    outcome = store::orderlines::labor::insert(modMain::MainDB(), line);
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  if (outcome != Outcome::Done) return say(refusal(outcome));
  LoadOrderLabor();
  // The re-read runs the message loop; if the window was closed meanwhile, none of its controls
  // are touched.
  if (orders::closedAfterChange(*this)) return;
  ShowLaborTotal();
  // Clearing returns the window to the adding state, with WorkorderID set back to the navigation
  // form's current order.
  ClearLaborFields();
  ::frmTree().refreshCurrentOrder();
}

void frmWorkorderLabor::LvwLabor_Click() {
  // A click on an empty list only clears the boxes.
  if (LvwLabor->Count() == 0) {
    ClearLaborFields();
    return;
  }
  ShowOrderID();
  store::Result line;
  // The line is read by the selected row's key. A failed read, or no row for that key, leaves the
  // boxes as they were.
  if (!vb::ResumeNext([&] {
        line = store::orderlines::labor::line(modMain::MainDB(), store::keyParam(LvwLabor->selectedOrRaise().Text()));
      }) ||
      line.empty())
    return;
  const auto cell = [&](const char* column) { return line.value(0, QString::fromLatin1(column)); };
  WorkorderLaborID->setText(orders::cellText(cell("WorkorderLaborID")));
  WorkorderID->setText(orders::cellText(cell("WorkorderID")));
  EmployeeID->setText(orders::cellText(cell("EmployeeID")));
  Text2->setText(orders::cellText(cell("FullName")));
  Comment->setPlainText(orders::cellText(cell("Comment")));
  // The rate and the total are shown in money format, the form showLineAmount reads the rate back
  // from.
  BillingRate->setText(vb::Format(cell("BillingRate"), vb::MoneyFormat));
  BillableHours->setText(orders::cellText(cell("BillableHours")));
  Text7->setText(vb::Format(cell("Total"), vb::MoneyFormat));
  showUpdate(true);  // only once a line is loaded: else the add button stays
  setLineLoaded(true);
}

// Only the hours change: the update is keyed by the loaded line's WorkorderLaborID.
void frmWorkorderLabor::cmdUpdate_Click() {
  const auto hours = hoursAbove0();
  if (!hours) return;
  Outcome outcome = Outcome::NoSuchLine;
  try {
    outcome = store::orderlines::labor::update(modMain::MainDB(), store::keyParam(WorkorderLaborID->text()), *hours);
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  // A too-large refusal leaves the list and the boxes as they are, so the hours can be corrected.
  // Any other refusal, such as a line that is gone, is reported and the list is still read again.
  if (outcome == Outcome::LineTooLarge || outcome == Outcome::OrderTooLarge) return say(refusal(outcome));
  if (outcome != Outcome::Done) say(refusal(outcome));
  LoadOrderLabor();
  if (orders::closedAfterChange(*this)) return;
  orders::selectRow(*LvwLabor, WorkorderLaborID->text());  // the line the boxes hold
  ::frmTree().refreshCurrentOrder();
  ShowLaborTotal();
  // The add button shows again, but the boxes still hold the line, so Enter in the hours box keeps
  // updating it while WorkorderLaborID is set.
  showUpdate(false);
}

void frmWorkorderLabor::RemoveLabor_Click() {
  if (LvwLabor->Count() == 0) return say(QStringLiteral("There's no Labor to remove"));
  platform::ListItem* row = LvwLabor->SelectedItem();
  // With no selected row nothing happens and no message is shown.
  if (!row) return;
  if (platform::MsgBox(QStringLiteral("Are you sure you want to Remove ") + row->SubItems(kNameColumn) +
                           QStringLiteral(" from labor ?"),
                       platform::vbYesNo, QStringLiteral("Confirm")) != platform::vbYes)
    return say(QStringLiteral("No Record Deleted"));
  Outcome outcome = Outcome::NoSuchLine;
  try {
    outcome = store::orderlines::labor::remove(modMain::MainDB(), store::keyParam(row->Text()));
  } catch (const vb::Error& e) {
    return say(e.Description());
  }
  if (outcome != Outcome::Done) say(refusal(outcome));
  LvwLabor->Remove(row->Index());  // gone either way
  ShowLaborTotalOnRemove();
  ClearLaborFields();
  ::frmTree().refreshCurrentOrder();
}

void frmWorkorderLabor::ShowEmployees_Click() {
  // The boxes are cleared first, so the employee chosen next starts a new line rather than
  // changing a loaded one.
  ClearLaborFields();
  ShowOrderID();
  ::frmAddLabor().Show();
  showUpdate(false);
}

void frmWorkorderLabor::Close_Click() {
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
