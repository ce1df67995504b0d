#include "shell/frmSplash.h"

#include "platform/Colors.h"
#include "platform/Registry.h"

#include "controls/progressbar/XP_ProgressBar.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/RunLock.h"
#include "platform/Temporaries.h"
#include "platform/Twips.h"
#include "shell/AppInfo.h"
#include "shell/MDIForm1.h"
#include "shell/modMain.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScopeGuard>
#include <utility>

namespace {

// The lock of this run: kept by the registry, so it is held until the program ends.
struct RunningCopy : platform::ModuleState {
  platform::RunLock lock;
};

// What a killed backup or settings write left beside its file. Only the copy holding the lock
// removes them: another copy's may be in use.
void removeLeftTemporaries() {
  for (const QString& file : {paths::Backup, paths::Database, paths::Settings})
    platform::removeTemporaries(paths::inProgram(file));
}

// Whether this start goes on: it holds the program folder's lock. Otherwise it says why and ends:
// without the lock a second copy could work on the same database unseen.
bool mayRun() {
  auto& state = platform::registry().module<RunningCopy>();
  if (state.lock.held()) return true;
  const QString path = paths::inProgram(paths::RunningLock);
  QString why;
  switch (state.lock.take(path)) {
    case platform::RunLock::Outcome::Taken:
      removeLeftTemporaries();
      return true;
    case platform::RunLock::Outcome::HeldElsewhere:
      platform::MsgBox(QStringLiteral("This program is already running"), platform::vbOKOnly);
      platform::seams().endProgram(0);
      return false;
    case platform::RunLock::Outcome::Unavailable:
      why = QStringLiteral("The program cannot take its lock file at %1, so it cannot tell whether another copy "
                           "is running.\nMake sure the program may write that file and its folder, then start "
                           "the program again.")
                .arg(QDir::toNativeSeparators(path));
      break;
    case platform::RunLock::Outcome::NotAFile:
      why = QStringLiteral("The program keeps its lock file at %1, but that is %2.\n"
                           "Remove it, then start the program again.")
                .arg(QDir::toNativeSeparators(path),
                     QFileInfo(path).isDir() ? QStringLiteral("a folder") : QStringLiteral("not a file"));
      break;
  }
  platform::MsgBox(why, platform::vbOKOnly + platform::vbCritical);
  platform::seams().endProgram(1);
  return false;
}

}  // namespace

namespace forms {

frmSplash::frmSplash() : TimedProgressBox(QStringLiteral("frmSplash"), 20) {
  // The animation has no handler of its own.
  setStopOnError(true);
}

QWidget* frmSplash::createWindow() {
  QDialog* w = makeBoxWindow(6000, 3600);
  auto* image = new QLabel(w);
  image->setGeometry(platform::twips(240), platform::twips(300), platform::twips(1440), platform::twips(1440));
  image->setAlignment(Qt::AlignCenter);
  image->setPixmap(QPixmap(paths::inProgram(paths::SplashPicture)));
  picture = image;
  // Name, version and the branding beside the picture.
  const QFont big = platform::font(QStringLiteral("Arial"), 12, true);
  const QFont small = platform::font(QStringLiteral("MS Sans Serif"), 8.25);
  QLabel* name = makeLabel(w, 1920, 420, 3840, 360, true);
  name->setFont(big);
  lblProductName = name;
  QLabel* version = makeLabel(w, 1920, 840, 3840, 360, true);
  version->setFont(big);
  lblVersion = version;
  for (const auto& [top, text] : {std::pair{1380, QStringLiteral("Work orders, billing and payments")},
                                  std::pair{1620, QStringLiteral("Customers, stock, labels and payroll")}})
    makeLabel(w, 1920, top, 3840, 240, true, text)->setFont(small);
  QLabel* label = makeLabel(w, 240, 2400, 5520, 300, false);
  label->setFont(small);
  Label3 = label;
  PB = makeBar(w, platform::barGreen, 5, platform::twips(240), platform::twips(2760), w->width() - 2 * platform::twips(240),
               platform::twips(330));
  for (auto* timer : {&Timer1, &Timer2}) {
    auto* t = new QTimer(w);
    t->setInterval(8000);
    t->setSingleShot(false);
    *timer = t;
  }
  connect(Timer1.get(), &QTimer::timeout, this, &frmSplash::Timer1_Timer);
  connect(Timer2.get(), &QTimer::timeout, this, &frmSplash::Timer2_Timer);
  return w;
}

void frmSplash::boxLoad() {
  platform::Screen::setMousePointer(platform::vbHourglass);
  lblVersion->setText(
      QStringLiteral("Version %1.%2.%3").arg(appinfo::Major).arg(appinfo::Minor).arg(appinfo::Revision));
  lblProductName->setText(platform::registry().title());
  if (!mayRun()) return;
  Timer1_Timer();
}

void frmSplash::Timer1_Timer() {
  Show();
  Timer1->stop();
  Timer2->start();
}

void frmSplash::Timer2_Timer() {
  // One hand-over: the frame's load may wait in a message box while this timer runs on.
  Timer2->stop();
  {
    modMain::HandingOver() = true;
    const auto handedOver = qScopeGuard([] { modMain::HandingOver() = false; });
    ::MDIForm1().Show();
  }
  Unload();
}

void frmSplash::boxUnload(bool& cancel) {
  (void)cancel;
  platform::Screen::setMousePointer(platform::vbDefault);
}

// The hourglass stays after the animation, until the start-up window closes.
void frmSplash::startCount() { platform::Screen::setMousePointer(platform::vbHourglass); }

void frmSplash::showCaptions() {
  const int v = readBar();
  if (v >= 1 && v <= 5) {
    Label3->setText(QStringLiteral("Initializing....."));
    platform::Screen::setMousePointer(platform::vbDefault);
  } else if (v >= 6 && v <= 100) {
    Label3->setText(QStringLiteral("Loading Data...."));
    platform::Screen::setMousePointer(platform::vbHourglass);
  }
}

}  // namespace forms

forms::frmSplash& frmSplash() { return platform::registry().form<forms::frmSplash>(); }
