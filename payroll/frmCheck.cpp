/*
 * Builds the paycheck window as a fixed white page of borderless boxes placed in twips, fills it
 * from the employees window on load, and prints an image of the window. fillCheck copies today's
 * date, the payee's name from Label25, the employee key from the hidden Text7 and the net pay from
 * Text28, then calls Text5_Change once so the amount's words land in Text1. While the window is
 * open, each edit of the amount rewrites the words. cmdProcCheck_Click checks that the pay is
 * known and that the amount is non-negative, within the words limit and matching its shown words.
 * It then hides the buttons, grabs the window, hides it and prints, and brings everything back if
 * printing fails.
 */
#include "payroll/frmCheck.h"

#include "payroll/frmEmployees.h"
#include "payroll/modCurr.h"
#include "platform/Clock.h"
#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/Format.h"
#include "platform/MsgBox.h"
#include "platform/Parse.h"
#include "platform/Placement.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/modMain.h"
#include "store/Keys.h"
#include "store/Payroll.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QStyle>

using platform::twips;

forms::frmCheck& frmCheck() { return platform::registry().form<forms::frmCheck>(); }

namespace forms {

namespace {

const QString kCaption = QStringLiteral("     Check Proccessing");
const QString kFace = QStringLiteral("MS Sans Serif");

// Turns a rectangle given in twips, as the layout table lists it, into the pixel rectangle a
// widget takes.
QRect place(int left, int top, int width, int height) {
  return QRect(twips(left), twips(top), twips(width), twips(height));
}

// A borderless white box, as on a printed check.
template <class Box>
Box* checkBox(QWidget* w, const QRect& where, const QString& text) {
  auto* box = new Box(w);
  box->setGeometry(where);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Qt::white);
  box->setPalette(p);
  // Chosen at compile time, so the multi-line calls and the QLineEdit calls are each compiled only
  // for their own box type. Dropping the frame, scroll bars and document margin lets a multi-line
  // box's text start at its corner like the single-line boxes.
  if constexpr (std::is_same_v<Box, platform::MultiLineBox>) {
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->document()->setDocumentMargin(0);
    box->setPlainText(text);
  } else {
    box->setFrame(false);
    box->setText(text);
    box->setCursorPosition(0);  // a text wider than its box shows its start
  }
  return box;
}

}  // namespace

frmCheck::frmCheck() : Form(QStringLiteral("frmCheck")) {}

QWidget* frmCheck::createWindow() {
  auto* w = new QWidget(nullptr, platform::kBareWindow);
  w->setWindowTitle(kCaption);
  // The check keeps one size of 11055 x 4845 twips; the box positions below are laid out against
  // it.
  w->setFixedSize(twips(11055), twips(4845));
  platform::setBackColor(w, Qt::white);
  w->setFont(platform::font(kFace, 9.75));
  // Created before any box: later siblings are stacked above it, so the white face stays behind
  // every box.
  Label1 = new QLabel(w);
  Label1->setGeometry(place(120, 120, 10815, 3855));
  platform::setBackColor(Label1.get(), Qt::white);

  // One row per single-line box: where it goes, its starting text and, when face is set, its own
  // font. A null face keeps the window font set above, and its points and bold are then ignored.
  struct BoxPlace {
    platform::Ctl<QLineEdit>* box;
    QRect where;
    const char* text;
    const char* face;  // nullptr: the window's font
    double points;
    bool bold;
  };
  const BoxPlace boxes[] = {
      {&Text13, place(480, 120, 4095, 240), "", "MS Sans Serif", 9.75, true},
      {&Text14, place(7440, 120, 3495, 435), "", "MS Sans Serif", 18, true},
      {&Text11, place(7800, 1080, 600, 360), "Date:", nullptr, 0, false},
      {&Text3, place(8400, 1080, 2535, 360), "", nullptr, 0, false},
      {&Text10, place(1680, 1560, 7095, 255), "", nullptr, 0, false},
      {&Text17, place(9120, 1560, 360, 375), "$", "MS Sans Serif", 12, true},
      {&Text5, place(9480, 1605, 1455, 240), "", nullptr, 0, false},
      {&Text1, place(480, 2040, 8895, 240), "", nullptr, 0, false},
      {&Text12, place(9480, 2040, 1335, 360), "Dollars", nullptr, 0, false},
      {&Text6, place(480, 2400, 4575, 375), "My Bank", "MS Sans Serif", 13.5, true},
      {&Text16, place(480, 2880, 3255, 195), "ACH R/T 123456789", "Terminal", 6, true},
      {&Text9, place(7320, 3075, 3615, 645), "Your Signature", "Script", 27.75, false},
      {&Text8, place(480, 3360, 735, 255), "Memo:", "MS Sans Serif", 9.75, true},
      {&Text4, place(1320, 3360, 4095, 240), "Payroll", nullptr, 0, false},
      {&Text2, place(600, 3720, 2175, 240), "", "Courier New", 12, true},
      {&Text15, place(2880, 3720, 5535, 240), "", "Courier New", 12, true},
  };
  // Each box is created, placed and given its text, then gets its own font only when its row names
  // one.
  for (const BoxPlace& s : boxes) {
    *s.box = checkBox<QLineEdit>(w, s.where, QString::fromLatin1(s.text));
    if (s.face) (*s.box)->setFont(platform::font(QString::fromLatin1(s.face), s.points, s.bold));
  }
  // The large box at the top right holds its text against the right edge.
  Text14->setAlignment(Qt::AlignRight);
  Text9->setFont([&] {
    QFont f = Text9->font();
    f.setItalic(true);  // the script face's stand-in is upright: a slanted signature line
    return f;
  }());
  // These two are multi-line, so they are made apart from the table; Text7's caption runs over two
  // lines.
  Text18 = checkBox<platform::MultiLineBox>(w, place(480, 360, 4095, 615), QString());
  Text7 = checkBox<platform::MultiLineBox>(w, place(480, 1440, 1095, 405),
                                           QStringLiteral("Pay To The \n     Order Of\n"));
  // Both multi-line boxes use a smaller 8.25-point face than the window's 9.75.
  for (QPlainTextEdit* box : {Text18.get(), Text7.get()}) box->setFont(platform::font(kFace, 8.25));

  cmdProcCheck = new QPushButton(QStringLiteral("&Proccess Check"), w);
  cmdProcCheck->setGeometry(place(6480, 4200, 2655, 495));
  cmdClose = new QPushButton(w);
  cmdClose->setGeometry(place(9240, 4200, 1695, 495));
  // The close button shows only an icon; the accessible name gives it a readable name.
  cmdClose->setIcon(w->style()->standardIcon(QStyle::SP_DialogCloseButton));
  cmdClose->setAccessibleName(QStringLiteral("Close"));
  for (QPushButton* b : {cmdProcCheck.get(), cmdClose.get()}) b->setFont(platform::font(kFace, 9.75, true));

  // Every change to the amount text rewrites the words line through Text5_Change.
  connect(Text5.get(), &QLineEdit::textChanged, this, [this] { Text5_Change(); });
  connect(cmdProcCheck.get(), &QPushButton::clicked, this, [this] { cmdProcCheck_Click(); });
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  // Centred over whichever window is active when the check window is created.
  platform::centreOn(w, QApplication::activeWindow());
  return w;
}

void frmCheck::Form_Load() { fillCheck(); }

// A net pay that is no amount is copied as it is, with no words: the check then refuses it.
void frmCheck::fillCheck() {
  // Today's date in the short date format.
  Text3->setText(vb::Format(vb::Value(platform::Date()), QStringLiteral("Short Date")));
  Text10->setText(::frmEmployees().Label25->text());
  // The key of the employee shown in the employees window, read from its hidden Text7;
  // cmdProcCheck_Click asks whether that employee's pay is known.
  payee = store::keyOrNull(::frmEmployees().Text7->text());
  const QString net = ::frmEmployees().Text28->text();
  const auto amount = vb::parseCurrency(net);
  // Cleared first because Text5_Change leaves the words alone for a text that is no amount;
  // otherwise a previous employee's words could stay next to an unreadable net pay.
  Text1->clear();
  {
    // The amount is set with its change signal blocked, and the explicit call below then fills the
    // words exactly once, whether or not setText would have signalled.
    const QSignalBlocker quiet(Text5.get());
    // A parsed amount is shown with two decimals and negatives in brackets: 1234.5 becomes
    // "1234.50" and -12 becomes "(12.00)". Unparsed text is copied unchanged.
    Text5->setText(amount ? vb::Format(vb::Value(*amount), QStringLiteral("###0.00;(###0.00)")) : net);
  }
  Text5_Change();
}

// Every keystroke: the words of the amount typed; a text that is no amount leaves them.
void frmCheck::Text5_Change() {
  const auto amount = vb::parseCurrency(Text5->text());
  if (!amount) return;
  // The line always holds the words of the last text that parsed as an amount.
  Text1->setText(modCurr::CurrencyToWords(*amount));
  Text1->setCursorPosition(0);  // the line shows its words, not the asterisks at its end
}

// Only an amount whose words are shown, of a pay that was worked out, is printed. A failed print
// brings the check back.
void frmCheck::cmdProcCheck_Click() {
  // Nothing is printed for an employee whose pay has not been worked out; the refusal uses the
  // employees window's own message.
  if (vb::ResumeNextCondition([&] { return store::payroll::payUnknown(modMain::MainDB(), payee); })) {
    platform::MsgBox(frmEmployees::kPayUnknown, platform::vbExclamation | platform::vbOKOnly);
    return;
  }
  const auto amount = vb::parseCurrency(Text5->text());
  // A negative amount gets its own message before the general check below.
  if (amount && *amount < vb::Currency()) {
    platform::MsgBox(QStringLiteral("A check cannot be printed for a negative amount"), platform::vbOKOnly);
    return;
  }
  // Refused when the text is no amount, is above the words limit, or the words line no longer
  // reads as this amount. For example, typing "abc" leaves the earlier words, the parse fails, and
  // the check is refused.
  if (!amount || *amount > modCurr::WordsLimit || Text1->text() != modCurr::CurrencyToWords(*amount)) {
    platform::MsgBox(QStringLiteral("The check amount is not valid"), platform::vbOKOnly);
    return;
  }
  // The buttons are hidden and the white face shown so that the grabbed image holds only the
  // check.
  cmdProcCheck->setVisible(false);
  cmdClose->setVisible(false);
  Label1->setVisible(true);
  if (QWidget* focused = window()->focusWidget()) focused->clearFocus();  // no text cursor on the check
  // The image is taken while the window is still shown, before it is hidden.
  const QImage page = window()->grab().toImage();
  Hide();
  // After a successful print the window stays hidden and loaded.
  if (platform::seams().printImage(page, kCaption.trimmed())) return;
  platform::MsgBox(QStringLiteral("The check could not be printed"), platform::vbOKOnly);
  // A failed print restores the two buttons and shows the check again, so it can be retried or
  // closed.
  cmdProcCheck->setVisible(true);
  cmdClose->setVisible(true);
  Show();
}

void frmCheck::cmdClose_Click() {
  // Plays the click sound, then unloads the check window.
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
