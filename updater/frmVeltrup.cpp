/*
 * Builds the updater's frameless window and runs its single update check. Form_Load clears
 * leftover download temporaries only when it takes the run lock, and it sets CurrentVersion. The
 * first Form_Activate then calls Check. Check fetches the version page and compares its first
 * field with CurrentVersion. It then either ends the program after offering a restart, or
 * downloads the program file and verifies it against the page's SHA-256 digest. Timer1 polls Inet1
 * to show the shared UpdateStatus, and Timer2 counts connection seconds while a check runs. Every
 * failure goes through CheckFailed.
 */
#include "updater/frmVeltrup.h"

#include "platform/Fonts.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Twips.h"
#include "updater/UpdaterInfo.h"
#include "updater/modUpdate.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

using platform::twips;

// Looks the form up in the run's registry; main shows the window and watches its destruction
// through this accessor.
forms::frmVeltrup& frmVeltrup() { return platform::registry().form<forms::frmVeltrup>(); }

namespace updater {

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // Emits only when the left button is released while still over the label, so pressing on the X
  // and dragging off it does not end the program.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void setInterval(QTimer& timer, int ms) {
  // A running 0 ms Qt timer fires continually; the original's 0 means "off".
  if (ms <= 0) {
    timer.stop();
    return;
  }
  // start() restarts a running timer, so each call from Check begins a fresh one-second phase.
  timer.start(ms);
}

}  // namespace updater

namespace forms {

namespace {

const QString kNoUpdates = QStringLiteral("There are no updates available at this time");

// The icon is drawn at run time on a transparent 32 by 32 pixmap: a green disc with a white
// downward arrow.
QIcon updaterIcon() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0x00, 0xC0, 0x00));
  p.setPen(QPen(QColor(0x00, 0x60, 0x00), 2));
  p.drawEllipse(2, 2, 28, 28);
  p.setBrush(Qt::white);
  p.setPen(Qt::NoPen);
  const QPointF arrow[] = {{12, 7}, {20, 7}, {20, 16}, {25, 16}, {16, 26}, {7, 16}, {12, 16}};
  p.drawPolygon(arrow, 7);
  return QIcon(pm);
}

// All layout numbers passed here are twips and are converted by platform::twips, so they are not
// pixels.
QLabel* placeLabel(QLabel* label, int left, int top, int width, int height, const QFont& font) {
  label->setGeometry(twips(left), twips(top), twips(width), twips(height));
  label->setFont(font);
  return label;
}

}  // namespace

frmVeltrup::frmVeltrup() : Form(QStringLiteral("frmVeltrup")) {}

QWidget* frmVeltrup::createWindow() {
  // A fixed frame without a title bar, kept out of the task bar.
  auto* w = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  w->setFrameStyle(QFrame::Panel | QFrame::Raised);
  w->setLineWidth(2);
  w->setFixedSize(twips(4020), twips(1530));
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
  w->setPalette(pal);
  w->setWindowIcon(updaterIcon());
  w->setWindowTitle(QString());

  const QFont big = platform::font(QStringLiteral("MS Sans Serif"), 9.75);
  const QFont small = platform::font(QStringLiteral("MS Sans Serif"), 8.25);

  Label1 = placeLabel(new QLabel(w), 360, 240, 3015, 255, big);
  lblClose = new updater::ClickLabel(QStringLiteral("X"), w);
  placeLabel(lblClose.get(), 3480, 240, 255, 255, platform::font(QStringLiteral("MS Sans Serif"), 9.75, true));
  QPalette closePal = lblClose->palette();
  closePal.setColor(QPalette::WindowText, QColor(xpbar::toRgb(xpbar::translateColor(0x80000002u))));
  lblClose->setPalette(closePal);
  lblClose->setCursor(Qt::PointingHandCursor);
  // The X appears only when Timer1_Timer finds no transfer running.
  lblClose->setVisible(false);
  connect(lblClose.get(), &updater::ClickLabel::clicked, this, [this] { lblClose_Click(); });

  ProgressBar1 = new XP_ProgressBar(w);
  ProgressBar1->setGeometry(twips(240), twips(600), twips(3495), twips(255));
  ProgressBar1->setColor(0x0000C000u);
  ProgressBar1->setMin(0);
  ProgressBar1->setMax(100);
  ProgressBar1->setShowText(false);
  ProgressBar1->setFont(small);
  ProgressBar1->setValue(0);

  Label2 = placeLabel(new QLabel(w), 360, 960, 3375, 240, small);  // ends where Label3 begins
  Label3 = placeLabel(new QLabel(w), 360, 1200, 3255, 255, small);

  Inet1 = new updater::Inet(w);

  Timer1 = new QTimer(w);
  connect(Timer1.get(), &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // Polling every millisecond from creation on keeps Label2 following UpdateStatus and lblClose
  // following Inet1, without any other code updating them.
  updater::setInterval(*Timer1, 1);
  Timer2 = new QTimer(w);
  connect(Timer2.get(), &QTimer::timeout, this, [this] { Timer2_Timer(); });
  // Off until Check starts the connection-seconds count.
  updater::setInterval(*Timer2, 0);

  // Centred on the screen: the window has no owner.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
  }
  return w;
}

void frmVeltrup::Form_Load() {
  // Clearing the flag on each load lets the first activation after a reload run the check again.
  checked_ = false;
  // A download killed half-way left its temporary beside the file it was to replace; while
  // another updater holds the lock, the temporaries may be its downloads under way.
  if (runLock_.take(paths::inProgram(paths::UpdaterLock)) == platform::RunLock::Outcome::Taken)
    modUpdate::RemoveDownloadTemporaries();
  // The main program starts the updater minimised.
  window()->setWindowState(Qt::WindowNoState);
  // Timer1_Timer shows this status only while Inet1 is executing.
  modUpdate::UpdateStatus() = QStringLiteral("Idle");
  modUpdate::ConnectSeconds() = 0;
  // A missing, empty or unreadable version file, or one that holds no version, gives the
  // updater's own version, silently.
  const std::optional<QString> installed = modUpdate::readFirstField(paths::inProgram(paths::VersionFile));
  // For example, a version file whose first field is "2.3" gives "2.3", while a first field of
  // "abc" gives "1.0.0".
  modUpdate::CurrentVersion() =
      installed && modUpdate::isVersion(*installed) ? *installed : updaterinfo::versionText();
}

void frmVeltrup::Form_Activate() {
  // Activation recurs whenever the window regains focus; the flag limits Check to the first
  // activation, so no second download starts.
  if (checked_) return;
  checked_ = true;
  try {
    Check();
  } catch (const vb::Error& e) {
    // Nothing unexpected may pass for a finished check.
    platform::MsgBox(e.Description(), platform::vbOKOnly);
    // The window stays open after a failure; lblClose becomes the way out once Timer1 sees no
    // transfer.
    CheckFailed();
  }
}

void frmVeltrup::CheckFailed() {
  // A failed check leaves the bar at 3 and stops Timer2, so Label3 keeps the last seconds count.
  ProgressBar1->setValue(3);
  updater::setInterval(*Timer2, 0);
}

void frmVeltrup::Check() {
  // The counter is reset before Timer2 starts, so Label3 counts this check from 0.
  modUpdate::ConnectSeconds() = 0;
  updater::setInterval(*Timer2, 1000);
  ProgressBar1->setValue(3);
  modUpdate::UpdateStatus() = QStringLiteral("Checking For Updated Version ...");

  const QString server = modUpdate::ServerAddress();  // a bad setting fails the check (Form_Activate)
  // This must come before the page limits, which multiply Inet1->timeout(). With the default 30000
  // ms the page gets at most 90000 ms and 64 KiB.
  Inet1->setTimeout(modUpdate::TransferTimeoutMs());

  // The page is saved under the one name it is read back from.
  const QFileInfo pageFile(paths::inProgram(paths::UpdatePage));
  modUpdate::SaveRule page;
  page.fileName = pageFile.fileName();
  page.limits = {updaterinfo::VersionPageMaxBytes, updaterinfo::VersionPageSilences * Inet1->timeout()};
  page.check = modUpdate::versionPageProblem;
  // The page is saved into pageFile's folder under its own file name; versionPageProblem runs on
  // the temporary file before the rename.
  if (!modUpdate::DownloadFile(*Inet1, server + updaterinfo::VersionPagePath, pageFile.path(), page)) {
    CheckFailed();
    return;
  }

  ProgressBar1->setValue(25);
  modUpdate::UpdateStatus() = QStringLiteral("Connected..");
  QFile saved(pageFile.filePath());
  // A failed open gives an empty array, which versionPageProblem reports as holding no version.
  const QByteArray pageText = saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
  saved.close();
  // Checked as saved; checked again as read, in case the file changed in between.
  if (const QString problem = modUpdate::versionPageProblem(pageText); !problem.isEmpty()) {
    platform::MsgBox(problem, platform::vbOKOnly);
    CheckFailed();
    return;
  }
  // firstField cannot give nullopt here, because versionPageProblem returned empty only when it
  // found a valid version.
  const QString NewVersion = *modUpdate::firstField(pageText);

  // An equal or older version lands here: page "1.0.7" against installed "1.0.7" compares 0, so it
  // is not newer.
  if (!modUpdate::isNewer(NewVersion, modUpdate::CurrentVersion())) {
    Label1->setText(kNoUpdates);
    ProgressBar1->setValue(3);
    platform::MsgBox(kNoUpdates, platform::vbOKOnly);
    updater::setInterval(*Timer2, 0);
    // The window is hidden before the restart question. The program ends whichever answer is
    // given.
    Hide();
    const int answer = platform::MsgBox(QStringLiteral("Would you like to restart the application now? "),
                                        platform::vbYesNo, QStringLiteral("Restart Zelto Billing"));
    if (answer == platform::vbYes)
      platform::seams().startProgram(paths::inProgram(paths::MainProgram), {}, platform::vbMinimizedFocus);
    platform::seams().endProgram(0);
    return;
  }

  // Downloaded code is never kept unchecked: without the program's checksum there is no update.
  const QString digest = modUpdate::pageDigest(pageText);
  if (digest.isEmpty()) {
    platform::MsgBox(QStringLiteral("The update server gives no checksum for version %1, so the update "
                                    "is not downloaded.")
                         .arg(NewVersion),
                     platform::vbOKOnly);
    CheckFailed();
    return;
  }

  Label1->setText(QStringLiteral("Please Wait .."));
  modUpdate::UpdateStatus() = QStringLiteral("Downloading Updates..");
  modUpdate::SaveRule program;
  program.fileName = paths::DownloadedProgram;
  program.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  // The digest and version are captured by value. A hash mismatch returns text, which saveChecked
  // raises as a TransferError; DownloadFile then shows that text.
  program.check = [digest, NewVersion](const QByteArray& bytes) {
    if (modUpdate::sha256Hex(bytes) == digest) return QString();
    return QStringLiteral("The downloaded program does not match the checksum the update server gives "
                          "for version %1; it has been deleted.")
        .arg(NewVersion);
  };
  // The program file is saved in the program folder under DownloadedProgram, beside MainProgram
  // and not over it; the message below asks for the rename.
  if (!modUpdate::DownloadFile(*Inet1, server + updaterinfo::ProgramPath, platform::registry().programDir(),
                               program)) {
    CheckFailed();
    return;
  }

  Label1->setText(QStringLiteral("Completed Downloading Updated Version ") + NewVersion);
  ProgressBar1->setValue(100);
  updater::setInterval(*Timer2, 0);
  platform::MsgBox(QStringLiteral("You must rename %1 to %2 now").arg(paths::DownloadedProgram, paths::MainProgram),
                   platform::vbOKOnly);
  platform::seams().endProgram(0);
}

void frmVeltrup::lblClose_Click() { platform::seams().endProgram(0); }

void frmVeltrup::Timer1_Timer() {
  // Any time no transfer runs shows "Server down" and the X. This covers failures and also the gap
  // between the page and program downloads.
  if (Inet1->StillExecuting()) {
    Label2->setText(QStringLiteral("Status: ") + modUpdate::UpdateStatus());
    lblClose->setVisible(false);
  } else {
    Label2->setText(QStringLiteral("Status: Server down.."));
    lblClose->setVisible(true);
  }
}

void frmVeltrup::Timer2_Timer() {
  qint16& seconds = modUpdate::ConnectSeconds();
  // qint16 tops out at 32767 seconds (about nine hours); the guard keeps the count from wrapping
  // to negative.
  if (seconds < 32767) ++seconds;  // the count stays at its largest value
  Label3->setText(QStringLiteral("Connection Time: %1 Seconds").arg(seconds));
}

}  // namespace forms
