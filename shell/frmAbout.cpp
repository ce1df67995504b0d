/*
 * Builds the about box as a fixed light-grey window laid out on a grid: dark-grey bars beside the
 * title and version, and OK above System Info at the right. The load fills the caption, title and
 * version from appinfo; OK and Escape both unload it.
 */
#include "shell/frmAbout.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/AppInfo.h"
#include "shell/SearchPath.h"

#include <QGridLayout>
#include <QShortcut>

forms::frmAbout& frmAbout() { return platform::registry().form<forms::frmAbout>(); }

namespace forms {
namespace {
// The grey only shows because the label fills its own background.
QLabel* bar(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setFixedWidth(platform::twips(60));
  l->setAutoFillBackground(true);
  platform::setBackColor(l, QColor(0x80, 0x80, 0x80));
  return l;
}
}  // namespace

frmAbout::frmAbout() : Form(QStringLiteral("frmAbout")) {}

QWidget* frmAbout::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setAutoFillBackground(true);
  platform::setBackColor(w, QColor(0xE0, 0xE0, 0xE0));
  auto* grid = new QGridLayout(w);
  lblTitle = new QLabel(QStringLiteral("Application Title"), w);
  lblTitle->setFont(platform::font(QStringLiteral("MS Sans Serif"), 13.5, true));
  lblVersion = new QLabel(QStringLiteral("Version"), w);
  lblVersion->setFont(platform::font(QStringLiteral("MS Sans Serif"), 12, true));
  // Only column 1 stretches, so the buttons in column 2 stay at the right edge.
  grid->addWidget(bar(w), 0, 0);
  grid->addWidget(lblTitle.get(), 0, 1, 1, 2);
  grid->addWidget(bar(w), 1, 0);
  grid->addWidget(lblVersion.get(), 1, 1, 1, 2);
  cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), w);
  cmdOK = new QPushButton(QStringLiteral("OK"), w);
  cmdOK->setDefault(true);
  grid->addWidget(cmdOK.get(), 2, 2);
  grid->addWidget(cmdSysInfo.get(), 3, 2);
  grid->setColumnStretch(1, 1);
  connect(cmdOK.get(), &QPushButton::clicked, this, [this] { Unload(); });
  connect(cmdSysInfo.get(), &QPushButton::clicked, this, [this] { StartSysInfo(); });
  // OK is the cancel button too.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), w);
  connect(escape, &QShortcut::activated, cmdOK.get(), &QPushButton::click);
  // The layout may widen the window past this but never narrows it below.
  w->setMinimumWidth(platform::twips(5000));
  return w;
}

void frmAbout::Form_Load() {
  window()->move(platform::twips(3800), platform::twips(1000));
  // A title 'Books', for example, gives the caption '   Books Info'.
  setCaption(QStringLiteral("   ") + appinfo::Title + QStringLiteral(" Info"));
  // Major 1, Minor 4 and Revision 12 give 'Version 1.4.12'.
  lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(appinfo::Major).arg(appinfo::Minor).arg(appinfo::Revision));
  lblTitle->setText(appinfo::Title);
}

void frmAbout::StartSysInfo() {
  // hardinfo is tried before kinfocenter; the message shows only when neither starts.
  if (!shell::startFirstOnPath({QStringLiteral("hardinfo"), QStringLiteral("kinfocenter")}, platform::vbNormalFocus))
    platform::MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), platform::vbOKOnly);
}

}  // namespace forms
