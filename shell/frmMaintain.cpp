/*
 * Builds the maintenance window and hides the navigation form while it is loaded. Closing it shows
 * that form again and tries to give it the focus. Each load installs two callbacks into the
 * database module's shared state: one shows this window again after a restore, the other reloads
 * the frame and rebuilds its tree after a repair. The backup button opens the database box in
 * backup mode. Restore and repair go straight to the database module, which calls back through
 * those hooks.
 */
#include "shell/frmMaintain.h"

#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/MDIForm1.h"
#include "shell/frmDB.h"
#include "shell/frmTree.h"
#include "shell/modDatabase.h"
#include "shell/modMain.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

using platform::twips;

forms::frmMaintain& frmMaintain() { return platform::registry().form<forms::frmMaintain>(); }

namespace forms {

frmMaintain::frmMaintain() : Form(QStringLiteral("frmMaintain")) {}

void frmMaintain::installDatabaseHooks() {
  // The hooks are assigned, not added, so installing them on every load replaces the earlier pair.
  auto& state = platform::registry().module<modDatabase::State>();
  // After a restore every window but the frame is closed; this window comes back first.
  state.showMaintenance = [] { ::frmMaintain().Show(); };
  // After a repair the frame rebuilds the tree, which loads the navigation form again.
  state.refreshAfterRepair = [] {
    ::MDIForm1().Load();
    ::MDIForm1().UpdateTree();
  };
}

QWidget* frmMaintain::createWindow() {
  // A fixed window of the frame's: no title text and no task-bar button.
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(platform::kNoTitleText);
  w->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75, true));

  const QString caption = QStringLiteral("      Database Maintaince");
  const QFont headingFont = platform::font(QStringLiteral("Tahoma"), 18, true);
  // The heading and the window grow until the whole caption shows in the substitute font.
  const int margin = twips(240);
  const int headingLeft = twips(600);
  // The width is at least 5400 twips; a caption wider than 5400 − 600 − 240 = 4560 twips widens
  // it, e.g. a caption of 4800 gives 600 + 4800 + 240 = 5640.
  const int width = std::max(twips(5400), headingLeft + QFontMetrics(headingFont).horizontalAdvance(caption) + margin);
  w->setFixedSize(width, twips(4200));

  Label2 = new QLabel(w);
  // The strip spans the full width behind the picture; the heading label starts at headingLeft in
  // the same highlight colour, so the two read as one band.
  Label2->setGeometry(0, 0, width, twips(720));
  Label2->setAutoFillBackground(true);
  QPalette strip = Label2->palette();
  strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
  Label2->setPalette(strip);

  Picture1 = new QLabel(w);
  Picture1->setGeometry(twips(120), twips(120), twips(480), twips(480));
  Picture1->setPixmap(shell::DatabaseBox::picture(twips(480)));

  Label1 = new QLabel(caption, w);
  Label1->setGeometry(headingLeft, 0, width - headingLeft, twips(720));
  Label1->setFont(headingFont);
  Label1->setAutoFillBackground(true);
  QPalette heading = Label1->palette();
  heading.setColor(QPalette::Window, heading.color(QPalette::Highlight));
  // The heading text takes the highlighted-text colour so it stays readable on the highlight
  // background.
  heading.setColor(QPalette::WindowText, heading.color(QPalette::HighlightedText));
  Label1->setPalette(heading);

  Frame1 = new QGroupBox(QStringLiteral("Maintaince"), w);
  // The group box is inset by the same margin on both sides, so it follows the computed width.
  Frame1->setGeometry(margin, twips(900), width - 2 * margin, twips(2520));
  auto* commands = new QVBoxLayout(Frame1.get());
  cmdRestoreDB = new QPushButton(QStringLiteral("&Restore Database"), Frame1.get());
  cmdRepairDB = new QPushButton(QStringLiteral("&Repair Database"), Frame1.get());
  cmdBckupData = new QPushButton(QStringLiteral("&Backup Database ( Advised )"), Frame1.get());
  for (QPushButton* b : {cmdRestoreDB.get(), cmdRepairDB.get(), cmdBckupData.get()}) commands->addWidget(b);

  cmdCancel = new QPushButton(QStringLiteral("&Close"), w);
  // The Close button is right-aligned to that margin and sits below the group box.
  cmdCancel->setGeometry(width - margin - twips(1440), twips(3540), twips(1440), twips(480));

  connect(cmdRestoreDB.get(), &QPushButton::clicked, this, [this] { cmdRestoreDB_Click(); });
  connect(cmdRepairDB.get(), &QPushButton::clicked, this, [this] { cmdRepairDB_Click(); });
  connect(cmdBckupData.get(), &QPushButton::clicked, this, [this] { cmdBckupData_Click(); });
  connect(cmdCancel.get(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  platform::centreOn(w, nullptr);
  return w;
}

void frmMaintain::Form_Load() {
  // Installed before any button can be pressed, so a restore or repair started from this window
  // always finds its hooks.
  installDatabaseHooks();
  ::frmTree().Hide();
}

// The unload is never refused; showing the tree pairs with the hide in Form_Load.
void frmMaintain::Form_Unload(bool& cancel) {
  (void)cancel;
  ::frmTree().Show();
  // The tree cannot take the focus while the frame around it is hidden; that is no failure.
  ::frmTree().focusTree();
}

void frmMaintain::cmdBckupData_Click() {
  try {
    ::frmDB().m_strType = QStringLiteral("Backup");
    ::frmDB().Show(true);
  } catch (const vb::Error&) {
    // Any vb::Error from setting the mode or showing the box ends in the module's backup error
    // text instead of leaving this handler.
    platform::MsgBox(modDatabase::BackupErrorText, platform::vbOKOnly);
  }
}

void frmMaintain::cmdRestoreDB_Click() { modDatabase::RestoreFromBackup(); }

void frmMaintain::cmdRepairDB_Click() { modDatabase::RepairDatabase(); }

void frmMaintain::cmdCancel_Click() {
  // The click sound plays before the window closes.
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
