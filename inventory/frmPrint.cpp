#include "inventory/frmPrint.h"

#include "inventory/frmParts.h"
#include "platform/Registry.h"
#include "platform/Placement.h"
#include "platform/Twips.h"

#include <QApplication>

using platform::twips;

forms::frmPrint& frmPrint() { return platform::registry().form<forms::frmPrint>(); }

namespace forms {

frmPrint::frmPrint() : Form(QStringLiteral("frmPrint")) {}

QWidget* frmPrint::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint);
  w->setWindowTitle(QStringLiteral("Printing"));
  const int margin = twips(120);
  const QSize picture(twips(4575), twips(1335));
  const QSize button(twips(1800), twips(420));
  w->setFixedSize(picture.width() + 2 * margin, picture.height() + button.height() + 3 * margin);
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));  // the window colour
  w->setPalette(pal);
  imgPhoto = new LabelBox(w);
  imgPhoto->setGeometry(QRect(QPoint(margin, margin), picture));
  cmdPrint = new QPushButton(QStringLiteral("&Print Bar Code"), w);
  cmdPrint->setGeometry(QRect(QPoint((w->width() - button.width()) / 2, picture.height() + 2 * margin), button));
  connect(cmdPrint.get(), &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  platform::centreOn(w, QApplication::activeWindow());
  return w;
}

void frmPrint::Form_Load() { imgPhoto->setImage(::frmParts().imgPhoto->image()); }

// The page is the window as it stands, without the button.
void frmPrint::cmdPrint_Click() {
  cmdPrint->setVisible(false);
  platform::seams().printImage(window()->grab().toImage(), QStringLiteral("Printing"));
}

}  // namespace forms
