/*
 * Builds the update box, a fixed untitled window: the database picture down the left, a heading,
 * an explanation and two coloured strips on the right, and the Run and Cancel buttons below. Run
 * offers a backup first; declining starts the updater at once, and accepting shows frmDB3 as a
 * backup box. Cancel plays the click sound and unloads.
 */
#include "shell/frmCheckUpdates.h"

#include "platform/Colors.h"
#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Placement.h"
#include "platform/Twips.h"
#include "platform/WindowKinds.h"
#include "shell/DatabaseBox.h"
#include "shell/frmDB3.h"
#include "shell/modMain.h"

#include <QGridLayout>

forms::frmCheckUpdates& frmCheckUpdates() { return platform::registry().form<forms::frmCheckUpdates>(); }

namespace forms {
namespace {
const QColor kLightGreen(0xC0, 0xFF, 0xC0);
const QColor kGreen(0x80, 0xFF, 0x80);

// A 120-twip strip of one colour; the label paints that colour only because it fills its own
// background.
QLabel* strip(QWidget* parent, const QColor& colour) {
  auto* l = new QLabel(parent);
  l->setFixedHeight(platform::twips(120));
  l->setAutoFillBackground(true);
  platform::setBackColor(l, colour);
  return l;
}
}  // namespace

frmCheckUpdates::frmCheckUpdates() : Form(QStringLiteral("frmCheckUpdates")) {}

QWidget* frmCheckUpdates::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(platform::kNoTitleText);
  auto* grid = new QGridLayout(w);
  Picture1 = new QLabel(w);
  // The picture is asked for at 900 twips, converted to pixels here.
  Picture1->setPixmap(shell::DatabaseBox::picture(platform::twips(900)));
  grid->addWidget(Picture1.get(), 0, 0, 4, 1, Qt::AlignTop);

  const QFont bold = platform::font(QStringLiteral("MS Sans Serif"), 9.75, true);
  Label1 = new QLabel(QStringLiteral("             Check For Live Updates"), w);
  Label1->setFont(bold);
  Label3 = new QLabel(QStringLiteral("     This will connect to our live update server"), w);
  Label3->setFont(platform::font(QStringLiteral("MS Sans Serif"), 9.75));
  // The heading and explanation share the light green of the Run button.
  for (QLabel* l : {Label1.get(), Label3.get()}) {
    l->setAutoFillBackground(true);
    platform::setBackColor(l, kLightGreen);
  }
  Label2 = strip(w, kLightGreen);
  Label4 = strip(w, kGreen);
  grid->addWidget(Label1.get(), 0, 1, 1, 2);
  grid->addWidget(Label2.get(), 1, 1, 1, 2);
  grid->addWidget(Label3.get(), 2, 1, 1, 2);
  grid->addWidget(Label4.get(), 3, 1, 1, 2);

  cmdCheck = new QPushButton(QStringLiteral("&Run Live Update"), w);
  cmdCheck->setFont(bold);
  platform::setBackColor(cmdCheck.get(), kLightGreen);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), w);
  cmdCancel->setFont(bold);
  grid->addWidget(cmdCheck.get(), 4, 1);
  grid->addWidget(cmdCancel.get(), 4, 2);
  connect(cmdCheck.get(), &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
  connect(cmdCancel.get(), &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  // Fixed at the size hint after the last control is added, since the hint grows with each
  // control.
  w->setFixedSize(w->sizeHint());
  platform::centreOn(w, nullptr);
  return w;
}

void frmCheckUpdates::startUpdater() {
  const QString updater = paths::inProgram(paths::Updater);
  if (!platform::seams().startProgram(updater, {}, platform::vbMinimizedFocus)) {
    platform::MsgBox(QStringLiteral("'%1' could not be started").arg(updater), platform::vbOKOnly + platform::vbCritical);
    return;
  }
  platform::seams().endProgram(0);
}

// With a backup, the backup box hands over when its copy succeeded; while it counts a second
// press cannot start another.
void frmCheckUpdates::cmdCheck_Click() {
  // Any answer other than Yes skips the backup and starts the updater.
  const int answer = platform::MsgBox(QStringLiteral("Would you like to backup your data first then rerun the live update? "),
                                      platform::vbYesNo, QStringLiteral("Backup"));
  if (answer != platform::vbYes) {
    startUpdater();
    return;
  }
  cmdCheck->setEnabled(false);
  ::frmDB3().m_strType = QStringLiteral("Backup");
  ::frmDB3().Show();
  // Show can return after this window has unloaded, so the button comes back only while this
  // window is still loaded.
  if (isLoaded()) cmdCheck->setEnabled(true);
}

void frmCheckUpdates::cmdCancel_Click() {
  modMain::PlayClickSound();
  Unload();
}

}  // namespace forms
