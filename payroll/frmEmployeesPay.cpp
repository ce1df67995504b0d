// The employees window's pay side: the week's time sheet with the regular week's check and the
// overtime adjustment, the deductions with their two named columns and the net pay, and the
// button that opens the paycheck. Everything works on the employee whose key Text7 holds, on
// modMain::MainDB() (the time sheet reopens it first, as its loads and saves always have).
#include "payroll/frmCheck.h"
#include "payroll/frmEmployees.h"
#include "platform/Refusal.h"
#include "platform/Focus.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Paths.h"
#include "shell/modMain.h"
#include "store/Keys.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace forms {

using store::payroll::Outcome;

namespace {

const QString kSection = QStringLiteral("Employees");
const QString kCustomKey = QStringLiteral("CustomDED");    // the caption in Text33, of childsupport
const QString kCustomKey1 = QStringLiteral("CustomDED1");  // the caption in Text34, of garn

const std::array<const char*, 7> kDayCaptions = {"Monday", "Tuesday",  "Wednesday", "  Thursday",
                                                 "Friday", "Saturday", "Sunday"};

const QColor kLightYellow(255, 255, 192);
const QColor kLightGreen(192, 255, 192);

void paint(QLineEdit* box, const QColor& back, const QColor& fore = Qt::black, bool bold = false,
           double points = 0) {
  QPalette p = box->palette();
  p.setColor(QPalette::Base, back);
  p.setColor(QPalette::Text, fore);
  box->setPalette(p);
  QFont f = box->font();
  f.setBold(bold);
  if (points > 0) f.setPointSizeF(points);
  box->setFont(f);
}

// A box with its caption above it.
QVBoxLayout* captioned(QWidget* caption, QWidget* box) {
  auto* pair = new QVBoxLayout;
  pair->setSpacing(1);
  pair->addWidget(caption);
  pair->addWidget(box);
  return pair;
}

// Null is never shown: the box keeps what it held.
void showPlain(QLineEdit* box, const vb::Value& v) {
  if (!v.isNull()) box->setText(v.toText());
}
void showMoney(QLineEdit* box, const vb::Value& v) {
  if (!v.isNull()) box->setText(vb::Format(v, vb::MoneyFormat));
}
// A pay the views cannot work out (Null) empties its box: what it held was another employee's.
void showPay(QLineEdit* box, const vb::Value& v) {
  if (v.isNull()) box->clear();
  else box->setText(vb::Format(v, vb::MoneyFormat));
}

using platform::refuse;

void refuseNotNumber(QLineEdit* box, const QString& caption) {
  refuse(box, caption, QStringLiteral("must be a number."));
}

QString fromZeroTo(double high) { return QStringLiteral("must be from 0 to %1.").arg(vb::numberToText(high)); }

// Hours from 0 to `high`.
std::optional<double> hoursIn(QLineEdit* box, const QString& caption, double high) {
  const auto hours = vb::parseNumber(box->text());
  if (!hours) {
    refuseNotNumber(box, caption);
  } else if (*hours < 0 || *hours > high) {
    refuse(box, caption, fromZeroTo(high));
    return std::nullopt;
  }
  return hours;
}

// A deduction: an amount of 0 or more in the money range.
std::optional<vb::Currency> deductionIn(QLineEdit* box, const QString& caption) {
  const auto amount = vb::parseCurrency(box->text());
  if (!amount) {
    if (vb::parseNumber(box->text())) refuse(box, caption, QStringLiteral("is too large."));
    else refuseNotNumber(box, caption);
  } else if (*amount < vb::Currency()) {
    refuse(box, caption, QStringLiteral("must not be negative."));
    return std::nullopt;
  }
  return amount;
}

// A user-named caption that is empty reads as the box's design text.
QString customCaption(const QLineEdit* box, const char* designText) {
  return box->text().trimmed().isEmpty() ? QString::fromLatin1(designText) : box->text();
}

vb::Value employeeKey(const QLineEdit* keyBox) { return store::keyOrNull(keyBox->text()); }

}  // namespace

// ---- building ----

void frmEmployees::makeTimeSheet() {
  QWidget* f = Frame2.get();
  auto* grid = new QGridLayout(f);
  auto* left = new QVBoxLayout;
  left->addLayout(makeDays());
  left->addLayout(makeTimeButtons());
  Label30 = new QLabel(QStringLiteral("If this employee was newly added you must add a new timesheet for this employee "
                                      "by clicking Add New Time Sheet Button"),
                       f);
  Label30->setWordWrap(true);
  left->addWidget(Label30.get());
  left->addWidget(makeDeductions());
  left->addStretch();
  auto* line = new QFrame(f);
  line->setFixedWidth(3);
  line->setStyleSheet(QStringLiteral("QFrame { border: none; border-left: 1px dotted #808080; }"));
  grid->addLayout(left, 0, 0);
  grid->addWidget(line, 0, 1);
  grid->addLayout(makePay(), 0, 2);
  // The foot of the right-hand column: "Net Pay", and "&Print Check" to its left.
  cmdPrintCheck = new QPushButton(QStringLiteral("&Print Check"), f);
  cmdPrintCheck->setEnabled(false);
  auto* net = new QLabel(QStringLiteral("Net Pay"), f);
  Text28 = new QLineEdit(QStringLiteral("0.00"), f);
  paint(Text28.get(), Qt::black, QColor(0, 255, 0), true, 14);
  grid->addWidget(cmdPrintCheck.get(), 1, 0, Qt::AlignRight | Qt::AlignBottom);
  grid->addLayout(captioned(net, Text28.get()), 1, 2);
  grid->setColumnStretch(0, 1);
  connectPayControls();
}

QLayout* frmEmployees::makeDays() {
  QWidget* f = Frame2.get();
  auto* row = new QHBoxLayout;
  platform::Ctl<QLineEdit>* boxes[] = {&Text6, &Text10, &Text11, &Text12, &Text13, &Text14, &Text15};
  for (std::size_t i = 0; i < kDayCaptions.size(); ++i) {
    *boxes[i] = new QLineEdit(QStringLiteral("0"), f);
    QLineEdit* box = boxes[i]->get();
    box->setReadOnly(true);
    paint(box, kLightYellow);
    row->addLayout(captioned(new QLabel(QString::fromLatin1(kDayCaptions[i]), f), box));
  }
  Text16 = new QLineEdit(QStringLiteral("0"), f);
  Text16->setReadOnly(true);
  paint(Text16.get(), kLightGreen, Qt::black, true);
  row->addLayout(captioned(new QLabel(QStringLiteral("Total Hours"), f), Text16.get()));
  return row;
}

QLayout* frmEmployees::makeTimeButtons() {
  QWidget* f = Frame2.get();
  auto* row = new QHBoxLayout;
  // Two buttons of one place replace each other: the first is shown at load, disabled.
  const auto place = [&](platform::Ctl<QPushButton>& first, const char* firstText, platform::Ctl<QPushButton>* second,
                         const char* secondText) {
    first = new QPushButton(QString::fromLatin1(firstText), f);
    first->setEnabled(false);
    row->addWidget(first.get());
    if (!second) return;
    *second = new QPushButton(QString::fromLatin1(secondText), f);
    (*second)->setVisible(false);
    row->addWidget(second->get());
  };
  place(cmdEnterHours, "&Add New Time Sheet", &cmdAddNewTime, "Enter New Time Sheet");
  place(cmdEditHours, "&Change Hours", &cmdUpdateHours, "&Update Hours");
  place(cmdAddOT, "&Adjust Hours", &cmdAdjustOT, "&Update Hours");
  place(cmdCancelHours, "&Cancel Entries", nullptr, nullptr);
  row->addStretch();
  return row;
}

QGroupBox* frmEmployees::makeDeductions() {
  Frame3 = new QGroupBox(QStringLiteral("Payroll Deductions"), Frame2.get());
  QWidget* f = Frame3.get();
  auto* grid = new QGridLayout(f);
  const auto amount = [&](platform::Ctl<QLineEdit>& box) {
    box = new QLineEdit(QStringLiteral("0.00"), f);
    box->setReadOnly(true);
    paint(box.get(), kLightYellow);
    return box.get();
  };
  const auto label = [&](const char* text) { return new QLabel(QString::fromLatin1(text), f); };
  // The user-named captions look like labels; typing in them renames the column.
  const auto caption = [&](platform::Ctl<QLineEdit>& box, const char* designText) {
    box = new QLineEdit(QString::fromLatin1(designText), f);
    box->setFrame(false);
    QPalette p = box->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    box->setPalette(p);
    return box.get();
  };
  grid->addLayout(captioned(label("State Tax"), amount(Text23)), 0, 0);
  grid->addLayout(captioned(label("Federal Tax"), amount(Text24)), 0, 1);
  grid->addLayout(captioned(label("SSI"), amount(Text25)), 0, 2);
  grid->addLayout(captioned(label("FICA"), amount(Text26)), 0, 3);
  grid->addLayout(captioned(label("Advance"), amount(Text29)), 1, 0);
  grid->addLayout(captioned(caption(Text34, "Custom"), amount(Text30)), 1, 1);
  grid->addLayout(captioned(caption(Text33, "Custom1"), amount(Text31)), 1, 2);
  Text27 = new QLineEdit(QStringLiteral("0.00"), f);
  Text27->setReadOnly(true);
  paint(Text27.get(), kLightGreen, Qt::black, true);
  grid->addLayout(captioned(label("Total Ded"), Text27.get()), 1, 3);
  Text32 = new QLineEdit(QStringLiteral("0"), f);
  Text32->setReadOnly(true);
  paint(Text32.get(), kLightGreen, Qt::black, true);
  auto* exemptions = new QHBoxLayout;
  exemptions->addWidget(label("Exemptions:"));
  exemptions->addWidget(Text32.get());
  grid->addLayout(exemptions, 2, 0, 1, 2);
  // "&Save Changes" takes the place of "&Edit Deductions" while deductions are edited.
  cmdAddDed = new QPushButton(QStringLiteral("&Edit Deductions"), f);
  cmdAddDed->setEnabled(false);
  cmdSaveDed = new QPushButton(QStringLiteral("&Save Changes"), f);
  cmdSaveDed->setVisible(false);
  grid->addWidget(cmdAddDed.get(), 2, 2, 1, 2);
  grid->addWidget(cmdSaveDed.get(), 2, 2, 1, 2);
  return Frame3.get();
}

QLayout* frmEmployees::makePay() {
  QWidget* f = Frame2.get();
  auto* column = new QVBoxLayout;
  const auto box = [&](platform::Ctl<QLineEdit>& b, const QString& caption, const char* text) {
    b = new QLineEdit(QString::fromLatin1(text), f);
    column->addLayout(captioned(new QLabel(caption, f), b.get()));
  };
  box(Text21, QStringLiteral("Regular Hours"), "0");
  box(Text18, QStringLiteral("Overtime Hours"), "0");
  box(Text22, QStringLiteral("Regular Pay / %1hrs").arg(kRegularWeekHours), "0.00");
  box(Text19, QStringLiteral("Over Time Pay"), "0");
  // The two gross-pay boxes share one place: one of them is shown.
  Text20 = new QLineEdit(QStringLiteral("0.00"), f);
  paint(Text20.get(), kLightGreen, Qt::black, true);
  Text17 = new QLineEdit(QStringLiteral("0.00"), f);
  paint(Text17.get(), QColor(0, 160, 0), Qt::white, true, 12);
  auto* gross = captioned(new QLabel(QStringLiteral("Gross Pay"), f), Text20.get());
  gross->addWidget(Text17.get());
  column->addLayout(gross);
  column->addStretch();
  chooseGrossBox(false);  // "Overtime Hours" holds "0" at load
  return column;
}

void frmEmployees::connectPayControls() {
  const std::pair<QPushButton*, void (frmEmployees::*)()> handlers[] = {
      {cmdEnterHours.get(), &frmEmployees::cmdEnterHours_Click},
      {cmdAddNewTime.get(), &frmEmployees::cmdAddNewTime_Click},
      {cmdEditHours.get(), &frmEmployees::cmdEditHours_Click},
      {cmdUpdateHours.get(), &frmEmployees::cmdUpdateHours_Click},
      {cmdAddOT.get(), &frmEmployees::cmdAddOT_Click},
      {cmdAdjustOT.get(), &frmEmployees::cmdAdjustOT_Click},
      {cmdCancelHours.get(), &frmEmployees::cmdCancelHours_Click},
      {cmdAddDed.get(), &frmEmployees::cmdAddDed_Click},
      {cmdSaveDed.get(), &frmEmployees::cmdSaveDed_Click},
      {cmdPrintCheck.get(), &frmEmployees::cmdPrintCheck_Click}};
  for (const auto& [b, handler] : handlers)
    connect(b, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
  // Every change of a caption is written, an emptied one as an empty value. A settings value
  // holds no blanks at its ends (a read drops them, a rewrite in place keeps the old line's), so
  // "Child " typed on the way to "Child Supp" is written as "Child".
  const std::pair<QLineEdit*, QString> captions[] = {{Text33.get(), kCustomKey}, {Text34.get(), kCustomKey1}};
  for (const auto& [box, key] : captions)
    connect(box, &QLineEdit::textChanged, this, [this, k = key](const QString& text) {
      m_strIniFile = modMain::settingsFile();
      modMain::WriteINI(kSection, k, text.trimmed(), m_strIniFile);
    });
}

std::array<QLineEdit*, 7> frmEmployees::dayBoxes() const {
  return {Text6.get(), Text10.get(), Text11.get(), Text12.get(), Text13.get(), Text14.get(), Text15.get()};
}

// In Tax's order: statetax, fedtax, socialsec, fica, advance, garn, childsupport.
std::array<QLineEdit*, 7> frmEmployees::amountBoxes() const {
  return {Text23.get(), Text24.get(), Text25.get(), Text26.get(), Text29.get(), Text30.get(), Text31.get()};
}

void frmEmployees::readDeductionCaptions() {
  m_strIniFile = modMain::settingsFile();
  Text33->setText(modMain::ReadINI(kSection, kCustomKey, m_strIniFile));
  Text34->setText(modMain::ReadINI(kSection, kCustomKey1, m_strIniFile));
}

// ---- the boxes ----

void frmEmployees::ClearTimeFields() {
  for (QLineEdit* box : dayBoxes()) box->setText(QStringLiteral("0"));
  for (QLineEdit* box : {Text16.get(), Text20.get(), Text17.get(), Text18.get(), Text19.get(), Text21.get(),
                         Text22.get(), Text28.get()})
    box->setText(QStringLiteral("0"));
}

void frmEmployees::UnlockTimeFields() {
  for (QLineEdit* box : dayBoxes()) box->setReadOnly(false);
}

void frmEmployees::LockTimeFields() {
  for (QLineEdit* box : dayBoxes()) box->setReadOnly(true);
  Text16->setReadOnly(true);
}

void frmEmployees::ClearDeductionFields() {
  for (QLineEdit* box : amountBoxes()) box->setText(QStringLiteral("0.00"));
  Text27->setText(QStringLiteral("0.00"));
  Text28->setText(QStringLiteral("0.00"));
  Text32->setText(QStringLiteral("0"));
}

void frmEmployees::UnlockDeductionFields() {
  for (QLineEdit* box : amountBoxes()) box->setReadOnly(false);
  Text32->setReadOnly(false);
}

void frmEmployees::LockDeductionFields() {
  for (QLineEdit* box : amountBoxes()) box->setReadOnly(true);
  Text32->setReadOnly(true);
}

void frmEmployees::enablePayButtons() {
  for (QPushButton* b : {cmdAddDed.get(), cmdEnterHours.get(), cmdEditHours.get(), cmdAddOT.get(),
                         cmdCancelHours.get(), cmdPrintCheck.get()})
    b->setEnabled(true);
}

void frmEmployees::chooseGrossBox(bool overtime) {
  Text17->setVisible(overtime);
  Text20->setVisible(!overtime);
}

std::optional<store::payroll::Week> frmEmployees::typedWeek() {
  store::payroll::Week week;
  const auto boxes = dayBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto hours = hoursIn(boxes[i], QString::fromLatin1(kDayCaptions[i]), store::payroll::kMaxDayHours);
    if (!hours) return std::nullopt;
    week[i] = *hours;
  }
  return week;
}

std::optional<store::payroll::Deductions> frmEmployees::typedDeductions() {
  const std::array<QString, 7> captions = {QStringLiteral("State Tax"), QStringLiteral("Federal Tax"),
                                           QStringLiteral("SSI"),       QStringLiteral("FICA"),
                                           QStringLiteral("Advance"),   customCaption(Text34.get(), "Custom"),
                                           customCaption(Text33.get(), "Custom1")};
  store::payroll::Deductions d;
  const auto boxes = amountBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto amount = deductionIn(boxes[i], captions[i]);
    if (!amount) return std::nullopt;
    d.amounts[i] = *amount;
  }
  // A count of exemptions is a whole number.
  const QString exemptionsCaption = QStringLiteral("Exemptions:");
  const auto exemptions = vb::parseNumber(Text32->text());
  if (!exemptions || std::trunc(*exemptions) != *exemptions) {
    refuseNotNumber(Text32.get(), exemptionsCaption);
    return std::nullopt;
  }
  if (*exemptions < 0 || *exemptions > store::payroll::kMaxExemptions) {
    refuse(Text32.get(), exemptionsCaption, fromZeroTo(store::payroll::kMaxExemptions));
    return std::nullopt;
  }
  d.exemptions = static_cast<qint64>(*exemptions);
  return d;
}

bool frmEmployees::stored(const std::function<Outcome()>& write) {
  Outcome outcome = Outcome::Done;
  try {
    outcome = write();
  } catch (const vb::Error& e) {
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    return false;
  }
  switch (outcome) {
    case Outcome::Done: return true;
    case Outcome::NoSuchEmployee:
      platform::MsgBox(QStringLiteral("This employee is not in the database"), platform::vbOKOnly);
      return false;
    case Outcome::NoTimeSheet:
      platform::MsgBox(QStringLiteral("This employee has not received a timesheet, You must enter a new timesheet"),
                       platform::vbOKOnly);
      return false;
    case Outcome::OverTotal:
      platform::MsgBox(QStringLiteral("Overtime hours cannot be more than the week's total hours"),
                       platform::vbExclamation | platform::vbOKOnly);
      vb::ResumeNext([&] { platform::SetFocus(Text18.get()); });
      return false;
    case Outcome::OutOfRange:
      platform::MsgBox(QStringLiteral("These hours or amounts are out of range"),
                       platform::vbExclamation | platform::vbOKOnly);
      return false;
    case Outcome::TooLarge:
      platform::MsgBox(QStringLiteral("The pay or the total deduction would be too large"),
                       platform::vbExclamation | platform::vbOKOnly);
      return false;
  }
  return false;
}

// ---- the loads ----

void frmEmployees::LoadTimeSheet() {
  modMain::OpenDB();
  std::optional<store::payroll::Week> week;
  vb::ResumeNext([&] { week = store::payroll::timeSheet(modMain::MainDB(), employeeKey(Text7.get())); });
  if (!week) {
    ClearTimeFields();
    cmdEnterHours->setEnabled(true);
    cmdEditHours->setEnabled(false);
    cmdAddDed->setEnabled(false);
    return;
  }
  const auto boxes = dayBoxes();
  double total = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    showPlain(boxes[i], (*week)[i]);
    if (!(*week)[i].isNull()) total += (*week)[i].toDouble();
  }
  Text16->setText(vb::numberToText(total));
}

std::optional<store::payroll::RegularPay> frmEmployees::showRegularPay() {
  std::optional<store::payroll::RegularPay> pay;
  vb::ResumeNext([&] { pay = store::payroll::regularPay(modMain::MainDB(), employeeKey(Text7.get())); });
  if (pay) showPay(Text20.get(), pay->pay);
  return pay;
}

std::optional<store::payroll::OvertimePay> frmEmployees::showOvertimePay() {
  std::optional<store::payroll::OvertimePay> pay;
  vb::ResumeNext([&] { pay = store::payroll::overtimePay(modMain::MainDB(), employeeKey(Text7.get())); });
  if (pay) {
    showPay(Text19.get(), pay->pay);
    showPay(Text22.get(), pay->regular);
    showPay(Text17.get(), pay->gross);
  }
  return pay;
}

void frmEmployees::LoadRegularPay() {
  modMain::OpenDB();
  if (const auto pay = showRegularPay()) showPlain(Text21.get(), pay->hours);
}

void frmEmployees::LoadOvertimePay() {
  if (const auto pay = showOvertimePay()) showPlain(Text18.get(), pay->hours);
  const auto overtime = vb::parseNumber(Text18->text());
  chooseGrossBox(overtime && *overtime != 0);
}

// The gross pay is chosen by the overtime stored, whatever "Overtime Hours" holds typed.
void frmEmployees::showStoredPay() {
  showRegularPay();
  if (const auto pay = showOvertimePay(); pay && !pay->hours.isNull()) chooseGrossBox(pay->hours.toDouble() != 0);
  showNetPay();
}

void frmEmployees::LoadDeductions() {
  std::optional<store::payroll::Deductions> row;
  vb::ResumeNext([&] { row = store::payroll::deductions(modMain::MainDB(), employeeKey(Text7.get())); });
  if (!row) {
    ClearDeductionFields();
    cmdEnterHours->setEnabled(true);
    cmdEditHours->setEnabled(false);
    cmdAddDed->setEnabled(false);
  } else {
    const auto boxes = amountBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) showMoney(boxes[i], row->amounts[i]);
    showPlain(Text32.get(), row->exemptions);
  }
  showNetPay();
}

// The gross pay is the chosen box's, whether or not the window is on the screen. An employee
// without a deduction row has nothing taken off; with no employee shown there is no net pay.
void frmEmployees::showNetPay() {
  const vb::Value key = employeeKey(Text7.get());
  if (key.isNull()) return;
  std::optional<vb::Currency> total;
  if (!vb::ResumeNext([&] { total = store::payroll::totalDeductions(modMain::MainDB(), key); })) {
    // No total worked out: no figure, never the one shown before.
    Text27->clear();
    Text28->clear();
    return;
  }
  Text27->setText(total ? vb::Format(vb::Value(*total), vb::MoneyFormat) : QStringLiteral("0.00"));
  const QLineEdit* gross = Text17->isHidden() ? Text20.get() : Text17.get();
  const vb::Currency taken = total.value_or(vb::Currency());
  if (const auto pay = vb::parseCurrency(gross->text())) Text28->setText(vb::Format(vb::Value(*pay - taken), vb::MoneyFormat));
  else if (gross->text().isEmpty()) Text28->clear();  // no pay worked out: no net pay either
}

// ---- the regular week's check and the hours columns ----

// The check only reports: moving hours into overtime is the user's work.
void frmEmployees::CheckOverFortyHours() {
  modMain::OpenDB();
  const auto total = vb::parseNumber(Text16->text());
  if (!total || *total <= kRegularWeekHours) return;
  platform::MsgBox(QStringLiteral("This employee has hours over %1, You can adjust the remaining hours to over time")
                       .arg(kRegularWeekHours),
                   platform::vbOKOnly);
  vb::ResumeNext([&] {
    store::payroll::update(modMain::MainDB(), employeeKey(Text7.get()), store::payroll::Hours{*total, std::nullopt});
  });
}

void frmEmployees::SaveOvertimeHours() {
  modMain::OpenDB();
  const auto hours = hoursIn(Text18.get(), QStringLiteral("Overtime Hours"), store::payroll::kMaxWeekHours);
  if (!hours) return;
  const vb::Value key = employeeKey(Text7.get());
  if (!stored([&] { return store::payroll::update(modMain::MainDB(), key, store::payroll::Hours{std::nullopt, *hours}); }))
    return;
  vb::ResumeNext([&] {
    if (const auto pay = store::payroll::overtimePay(modMain::MainDB(), key)) {
      if (pay->pay.isNull()) Text19->clear();
      else showPlain(Text19.get(), pay->pay);
    }
  });
}

bool frmEmployees::SaveAdjustedHours() {
  const auto regular = hoursIn(Text21.get(), QStringLiteral("Regular Hours"), store::payroll::kMaxWeekHours);
  if (!regular) return false;
  const auto overtime = hoursIn(Text18.get(), QStringLiteral("Overtime Hours"), store::payroll::kMaxWeekHours);
  if (!overtime) return false;
  modMain::OpenDB();
  const vb::Value key = employeeKey(Text7.get());
  if (!stored([&] { return store::payroll::update(modMain::MainDB(), key, store::payroll::Hours{*regular, *overtime}); }))
    return false;
  vb::ResumeNext([&] {
    if (const auto pay = store::payroll::overtimePay(modMain::MainDB(), key)) showPay(Text19.get(), pay->pay);
  });
  return true;
}

// ---- the time sheet's buttons ----

void frmEmployees::cmdEnterHours_Click() {
  UnlockTimeFields();
  ClearTimeFields();
  ClearDeductionFields();
  cmdEnterHours->setVisible(false);
  cmdAddNewTime->setVisible(true);
  cmdEditHours->setEnabled(false);
  vb::ResumeNext([&] { platform::SetFocus(Text6.get()); });
}

// The week and, when the employee has none, its deduction row; true when they were stored.
bool frmEmployees::AddTimeSheet() {
  const auto week = typedWeek();
  if (!week) return false;
  const auto deductions = typedDeductions();
  if (!deductions) return false;
  modMain::OpenDB();
  const vb::Value key = employeeKey(Text7.get());
  if (!stored([&] { return store::payroll::insert(modMain::MainDB(), key, *week, *deductions); })) return false;
  vb::ResumeNext([&] { LoadDeductions(); });
  platform::MsgBox(QStringLiteral("Time Successfully Updated"), platform::vbOKOnly);
  return true;
}

// A refused sheet keeps the entry and what was typed.
void frmEmployees::cmdAddNewTime_Click() {
  if (!AddTimeSheet()) return;
  cmdEnterHours->setVisible(true);
  cmdEnterHours->setEnabled(false);
  cmdAddNewTime->setVisible(false);
  cmdEditHours->setEnabled(true);
  cmdAddDed->setEnabled(true);
  vb::ResumeNext([&] { LoadTimeSheet(); });
  vb::ResumeNext([&] { LoadRegularPay(); });
  LockTimeFields();
  vb::ResumeNext([&] { CheckOverFortyHours(); });
  vb::ResumeNext([&] { LoadOvertimePay(); });
  vb::ResumeNext([&] { showNetPay(); });
}

void frmEmployees::cmdEditHours_Click() {
  UnlockTimeFields();
  vb::ResumeNext([&] { platform::SetFocus(Text6.get()); });
  cmdEditHours->setVisible(false);
  cmdUpdateHours->setVisible(true);
  cmdAddNewTime->setVisible(false);
  cmdEnterHours->setVisible(true);
  cmdEnterHours->setEnabled(false);
}

// True when the days were stored. An employee without a week gets a new sheet to enter.
bool frmEmployees::UpdateTimeSheet() {
  const auto week = typedWeek();
  if (!week) return false;
  modMain::OpenDB();
  bool noSheet = false;
  const bool done = stored([&] {
    const Outcome outcome = store::payroll::update(modMain::MainDB(), employeeKey(Text7.get()), *week);
    noSheet = outcome == Outcome::NoTimeSheet;
    return outcome;
  });
  if (!done && !noSheet) return false;
  cmdEditHours->setVisible(true);
  cmdUpdateHours->setVisible(false);
  cmdAddNewTime->setVisible(false);
  if (noSheet) {
    cmdEnterHours->setEnabled(true);
    cmdEditHours->setEnabled(false);
    cmdEnterHours_Click();
    return false;
  }
  vb::ResumeNext([&] { LoadRegularPay(); });
  vb::ResumeNext([&] { LoadOvertimePay(); });
  platform::MsgBox(QStringLiteral("Time Successfully Updated"), platform::vbOKOnly);
  cmdEnterHours->setEnabled(false);
  cmdEditHours->setEnabled(true);
  return true;
}

// A refusal keeps the change and what was typed.
void frmEmployees::cmdUpdateHours_Click() {
  if (!UpdateTimeSheet()) return;
  LockTimeFields();
  vb::ResumeNext([&] { LoadTimeSheet(); });
  vb::ResumeNext([&] { LoadRegularPay(); });
  vb::ResumeNext([&] { SaveOvertimeHours(); });
  vb::ResumeNext([&] { CheckOverFortyHours(); });
  vb::ResumeNext([&] { LoadRegularPay(); });
  vb::ResumeNext([&] { showNetPay(); });
}

void frmEmployees::cmdAddOT_Click() {
  UnlockTimeFields();
  vb::ResumeNext([&] { platform::SetFocus(Text21.get()); });
  cmdAddOT->setVisible(false);
  cmdAdjustOT->setVisible(true);
}

// A refusal keeps the adjustment and what was typed; deductions being edited stay.
void frmEmployees::cmdAdjustOT_Click() {
  if (!SaveAdjustedHours()) return;
  cmdAddOT->setVisible(true);
  cmdAdjustOT->setVisible(false);
  vb::ResumeNext([&] { LoadRegularPay(); });
  vb::ResumeNext([&] { LoadOvertimePay(); });
  chooseGrossBox(Text18->text() != QStringLiteral("0"));
  vb::ResumeNext([&] { showNetPay(); });
}

// Nothing typed is stored; the boxes come back from the database.
void frmEmployees::cmdCancelHours_Click() {
  cmdAddOT->setVisible(true);
  cmdAdjustOT->setVisible(false);
  cmdEnterHours->setVisible(true);
  cmdEnterHours->setEnabled(false);
  cmdAddNewTime->setVisible(false);
  cmdEditHours->setVisible(true);
  cmdEditHours->setEnabled(true);
  cmdUpdateHours->setVisible(false);
  cmdSaveDed->setVisible(false);
  cmdAddDed->setVisible(true);
  LockTimeFields();
  LockDeductionFields();
  vb::ResumeNext([&] { LoadTimeSheet(); });
  vb::ResumeNext([&] { LoadOvertimePay(); });
  vb::ResumeNext([&] { LoadDeductions(); });
}

// ---- the deductions' buttons ----

// The keyboard goes to the first deduction, not to the next box after the hidden button.
void frmEmployees::cmdAddDed_Click() {
  cmdSaveDed->setVisible(true);
  UnlockDeductionFields();
  Text23->setFocus();
  Text23->selectAll();
  cmdAddDed->setVisible(false);
}

// True when the row was stored (added when the employee had none).
bool frmEmployees::UpdateDeductions() {
  const auto deductions = typedDeductions();
  if (!deductions) return false;
  const vb::Value key = employeeKey(Text7.get());
  if (!stored([&] { return store::payroll::update(modMain::MainDB(), key, *deductions); })) return false;
  vb::ResumeNext([&] { LoadDeductions(); });
  return true;
}

// A refusal keeps the edit and what was typed.
void frmEmployees::cmdSaveDed_Click() {
  if (!UpdateDeductions()) return;
  cmdAddDed->setVisible(true);
  cmdAddDed->setFocus();
  cmdSaveDed->setVisible(false);
  LockDeductionFields();
}

// ---- the paycheck ----

const QString frmEmployees::kPayUnknown =
    QStringLiteral("This employee's pay cannot be worked out from the rate and hours stored: no check is printed");

// The check is filled anew from the employee each time; no check is made from a pay that cannot
// be worked out.
void frmEmployees::cmdPrintCheck_Click() {
  if (vb::ResumeNextCondition([&] { return store::payroll::payUnknown(modMain::MainDB(), employeeKey(Text7.get())); })) {
    platform::MsgBox(kPayUnknown, platform::vbExclamation | platform::vbOKOnly);
    return;
  }
  modMain::PlayWave(paths::inProgram(paths::StartSound), 0, modMain::SND_ASYNC_FILENAME);
  Hide();
  frmCheck& check = ::frmCheck();
  const bool wasLoaded = check.isLoaded();
  check.cmdProcCheck->setVisible(true);
  check.cmdClose->setVisible(true);
  if (wasLoaded) check.fillCheck();
  check.Show();
}

}  // namespace forms
