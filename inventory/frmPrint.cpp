/*
 * Shows a copy of the products window's label picture and prints it. Loading copies the picture
 * from frmParts' imgPhoto, so whatever picture that window holds at that moment is what gets
 * printed. The window is a fixed-size box around the picture and one button, centred on whichever
 * window is active when it is built. Printing hides the button, grabs the window's own pixels as
 * the page and hands them to the platform printer seam.
 */
#include "inventory/frmPrint.h"

#include "inventory/frmParts.h"
#include "platform/MsgBox.h"
#include "platform/Registry.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"

#include <QApplication>

using platform::twips;

forms::frmPrint& frmPrint() { return platform::registry().form<forms::frmPrint>(); }

namespace forms {

frmPrint::frmPrint() : Form(QStringLiteral("frmPrint")) {}

QWidget* frmPrint::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("Printing"));
  const int margin = twips(120);
  const QSize picture(twips(4575), twips(1335));
  const QSize button(twips(1800), twips(420));
  // The width is the picture plus a margin on each side. The height stacks margin, picture,
  // margin, button and margin, so the button gets its own band below the picture.
  w->setFixedSize(picture.width() + 2 * margin, picture.height() + button.height() + 3 * margin);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));  // the window colour
  w->setPalette(pal);
  imgPhoto = new platform::LabelBox(w);
  imgPhoto->setGeometry(QRect(QPoint(margin, margin), picture));
  cmdPrint = new QPushButton(QStringLiteral("&Print Bar Code"), w);
  // Centred across the window, one margin below the picture.
  cmdPrint->setGeometry(QRect(QPoint((w->width() - button.width()) / 2, picture.height() + 2 * margin), button));
  connect(cmdPrint.get(), &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  platform::centreOn(w, QApplication::activeWindow());
  return w;
}

void frmPrint::Form_Load() { imgPhoto->setImage(::frmParts().imgPhoto->image()); }

// The page is the window as it stands, without the button. A print that cannot happen says so
// and gives the button back, so the user can try again.
void frmPrint::cmdPrint_Click() {
  if (!platform::seams().hasPrinter()) {
    platform::MsgBox(QStringLiteral("No printer is available: the bar code was not printed."),
                     platform::vbExclamation, QStringLiteral("Printing"));
    return;
  }
  // Hidden before the grab so the button does not appear on the printed page; a successful print
  // returns with it still hidden.
  cmdPrint->setVisible(false);
  if (platform::seams().printImage(window()->grab().toImage(), QStringLiteral("Printing"))) return;
  cmdPrint->setVisible(true);
  platform::MsgBox(QStringLiteral("The bar code could not be printed."), platform::vbExclamation,
                   QStringLiteral("Printing"));
}

}  // namespace forms
