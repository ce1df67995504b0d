/*
 * Starts and stops a private desktop. spawn forks Xvfb and openbox with their output in logs
 * inside a fresh temporary folder, which also becomes openbox's XDG_CONFIG_HOME. start reads
 * Xvfb's display number from a pipe, sets DISPLAY, opens an xcb connection, finds the root window,
 * then waits for openbox to announce itself; each failure calls stop, which undoes whatever had
 * been done. The query methods read properties of the root or of a window through cardinals and
 * atom, each a blocking round trip on the session's own connection.
 */
#include "desktop/XSession.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace zbtest::desktop {

XSession* XSession::current_ = nullptr;

namespace {

constexpr int kStartMs = 20000;  // the server's display number, then the window manager
constexpr int kStopMs = 5000;

// Starts a program whose output goes to `log`; it is sent SIGTERM when this process ends. The
// descriptor `keep` (or -1) stays open in the child.
pid_t spawn(const QStringList& args, const QString& log, int keep, const QByteArray& configHome = {}) {
  // The arguments are turned into bytes before the fork so the child only has to exec; argv points
  // into bytes, which stays alive until execv.
  std::vector<QByteArray> bytes;
  for (const QString& a : args) bytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& b : bytes) argv.push_back(b.data());
  argv.push_back(nullptr);
  const QByteArray logPath = log.toLocal8Bit();
  // Taken before the fork: if the parent died before PR_SET_PDEATHSIG took effect, no signal would
  // come, so the child compares this with getppid and gives up.
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: nothing but async-signal-safe calls and the exec.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) _exit(127);
  // The originals are close-on-exec, while the dup2 copies on stdout, stderr and stdin stay open
  // across exec.
  const int out = open(logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out >= 0) {
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
  }
  const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null >= 0) dup2(null, STDIN_FILENO);
  // The pipe was made with O_CLOEXEC, so only this clears it on the write end, letting Xvfb write
  // its display number there.
  if (keep >= 0) fcntl(keep, F_SETFD, 0);
  if (!configHome.isEmpty()) setenv("XDG_CONFIG_HOME", configHome.constData(), 1);
  execv(argv[0], argv.data());
  // Reached only when execv failed; _exit skips the parent's exit handlers in the child.
  _exit(127);
}

// Reaps without blocking; pid becomes -1 once reaped, so later calls return true at once.
bool exited(pid_t& pid) {
  if (pid <= 0) return true;
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) == pid) {
    pid = -1;
    return true;
  }
  return false;
}

// SIGTERM, then up to kStopMs of polling every 10 ms, then SIGKILL and a blocking wait, so the
// child is reaped and pid ends at -1.
void terminate(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  QDeadlineTimer deadline(kStopMs);
  while (!exited(pid) && !deadline.hasExpired()) QThread::msleep(10);
  if (pid > 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
  }
}

QString logTail(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray all = f.readAll();
  return QString::fromLocal8Bit(all.right(2000)).trimmed();
}

}  // namespace

XSession::~XSession() { stop(); }

XSession::Start XSession::start(QString& why) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
  if (xvfb.isEmpty() || openbox.isEmpty()) {
    why = QStringLiteral("no %1 on the search path").arg(xvfb.isEmpty() ? "Xvfb" : "openbox");
    return Start::Missing;
  }
  // mkdtemp replaces the XXXXXX in place, so the array then holds the created folder's path.
  char dirTemplate[] = "/tmp/zb-desktop-XXXXXX";
  if (!mkdtemp(dirTemplate)) {
    why = QStringLiteral("no temporary folder: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return Start::Failed;
  }
  configHome_ = QString::fromLocal8Bit(dirTemplate);
  const QString xvfbLog = configHome_ + QStringLiteral("/Xvfb.log");
  const QString openboxLog = configHome_ + QStringLiteral("/openbox.log");

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    why = QStringLiteral("no pipe for Xvfb's display number");
    return Start::Failed;
  }
  xvfb_ = spawn({xvfb, QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")},
                xvfbLog, fds[1]);
  // The parent closes its write end so that read sees end of file when Xvfb exits without writing,
  // instead of waiting out the deadline.
  close(fds[1]);
  QByteArray number;
  QDeadlineTimer deadline(kStartMs);
  // Xvfb writes the number it chose, then a newline; reading byte by byte stops there, e.g. "12\n"
  // gives the display ":12".
  while (!number.endsWith('\n')) {
    pollfd p{fds[0], POLLIN, 0};
    // The timeout is what remains of the one deadline, clamped at 0, so the whole read never
    // exceeds kStartMs.
    const int ready = poll(&p, 1, static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
    char c = 0;
    if (ready <= 0 || read(fds[0], &c, 1) != 1) break;  // timed out, or Xvfb ended
    number.append(c);
  }
  close(fds[0]);
  // xvfb_ is -1 when the fork itself failed.
  if (xvfb_ <= 0 || !number.endsWith('\n')) {
    why = QStringLiteral("Xvfb did not start: %1").arg(logTail(xvfbLog));
    stop();
    return Start::Failed;
  }
  const QByteArray display = ':' + number.trimmed();
  // Set before openbox is spawned so that it inherits DISPLAY.
  setenv("DISPLAY", display.constData(), 1);

  int screen = 0;
  connection_ = xcb_connect(display.constData(), &screen);
  if (xcb_connection_has_error(connection_)) {
    why = QStringLiteral("no connection to the X server on %1").arg(QString::fromLatin1(display));
    stop();
    return Start::Failed;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // Advances to the screen number that xcb_connect reported, stopping early when the setup lists
  // fewer screens.
  for (int i = 0; i < screen && it.rem; ++i) xcb_screen_next(&it);
  root_ = it.data->root;

  // The temporary folder as XDG_CONFIG_HOME keeps openbox away from the user's own configuration
  // folder.
  openbox_ = spawn({openbox, QStringLiteral("--sm-disable")}, openboxLog, -1, configHome_.toLocal8Bit());
  if (!waitForWindowManager(why)) {
    why += QStringLiteral(": ") + logTail(openboxLog);
    stop();
    return Start::Failed;
  }
  // Set only once everything runs, so current() stays null after a failed start.
  current_ = this;
  return Start::Running;
}

// The window manager is there when the root names a check window that names itself.
bool XSession::waitForWindowManager(QString& why) {
  const char* check = "_NET_SUPPORTING_WM_CHECK";
  QDeadlineTimer deadline(kStartMs);
  while (!deadline.hasExpired()) {
    // exited also reaps openbox and sets openbox_ to -1, so an early exit fails at once and stop
    // has nothing left to terminate.
    if (exited(openbox_)) {
      why = QStringLiteral("openbox ended at its start");
      return false;
    }
    const QList<std::uint32_t> onRoot = cardinals(root_, check);
    // Example: the root names 0x400001, and 0x400001 must name 0x400001 too; a stale property
    // pointing at another window does not count.
    if (!onRoot.isEmpty() && onRoot.first() != 0) {
      const QList<std::uint32_t> onChild = cardinals(onRoot.first(), check);
      if (!onChild.isEmpty() && onChild.first() == onRoot.first()) return true;
    }
    QThread::msleep(20);
  }
  why = QStringLiteral("openbox did not announce itself (_NET_SUPPORTING_WM_CHECK)");
  return false;
}

// Openbox goes before the connection and Xvfb, which it needs; every step is guarded, so the
// destructor may call stop again after a failed start.
void XSession::stop() {
  if (current_ == this) current_ = nullptr;
  terminate(openbox_);
  if (connection_) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
  }
  terminate(xvfb_);
  if (!configHome_.isEmpty()) {
    QDir(configHome_).removeRecursively();
    configHome_.clear();
  }
}

// only_if_exists is 0, so an unknown name is created on the server; 0 is returned when no reply
// came.
std::uint32_t XSession::atom(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                            nullptr);
  const std::uint32_t a = reply ? reply->atom : 0;
  std::free(reply);
  return a;
}

// A property of 32-bit items (windows, atoms, cardinals); empty when it is not set.
QList<std::uint32_t> XSession::cardinals(XWindow window, const char* property) {
  QList<std::uint32_t> out;
  if (!connection_) return out;
  // Asks for at most 4096 32-bit units; a property in any other format yields an empty list.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, atom(property), XCB_ATOM_ANY, 0, 4096), nullptr);
  if (reply && reply->format == 32) {
    const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The length is in bytes, hence four per item.
    const int n = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < n; ++i) out.append(items[i]);
  }
  std::free(reply);
  return out;
}

XWindow XSession::activeWindow() {
  const QList<std::uint32_t> v = cardinals(root_, "_NET_ACTIVE_WINDOW");
  // 0 when the window manager has set no active window.
  return v.isEmpty() ? 0 : v.first();
}

QList<XWindow> XSession::stacking() { return cardinals(root_, "_NET_CLIENT_LIST_STACKING"); }

QStringList XSession::allowedActions(XWindow window) {
  QStringList names;
  for (std::uint32_t a : cardinals(window, "_NET_WM_ALLOWED_ACTIONS")) {
    // One round trip per atom; atoms without a reply are left out.
    xcb_get_atom_name_reply_t* reply = xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, a), nullptr);
    if (reply)
      names << QString::fromLatin1(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
    std::free(reply);
  }
  return names;
}

QString XSession::windowName(XWindow window) {
  // No request is sent for window 0 or without a connection.
  if (!connection_ || window == 0) return QStringLiteral("none");
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection_, xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"), XCB_ATOM_ANY, 0, 1024), nullptr);
  QString name;
  if (reply && reply->format == 8)
    name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                             xcb_get_property_value_length(reply));
  std::free(reply);
  // Example: window 0x1a00003 named Invoice gives 0x1a00003 "Invoice"; a missing or non-8-bit name
  // leaves the quotes empty.
  return QStringLiteral("0x%1 \"%2\"").arg(window, 0, 16).arg(name);
}

bool XSession::toScreen(XWindow window, int x, int y, int& screenX, int& screenY) {
  // Coordinates are cast to 16 bits, the protocol's range; false when no reply came, e.g. for a
  // destroyed window.
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
      connection_,
      xcb_translate_coordinates(connection_, window, root_, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)),
      nullptr);
  if (!reply) return false;
  screenX = reply->dst_x;
  screenY = reply->dst_y;
  std::free(reply);
  return true;
}

std::uint32_t XSession::markAtom() { return atom("_ZB_TEST_MARK"); }

void XSession::mark(XWindow window, std::uint32_t serial) {
  if (!connection_) return;
  // Replaces the window's mark with the single 32-bit serial; the flush sends it at once without
  // waiting for any reply.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, markAtom(), XCB_ATOM_CARDINAL, 32, 1, &serial);
  xcb_flush(connection_);
}

void XSession::sync() {
  // GetInputFocus is sent only for its reply: when it arrives, the server has handled every
  // request sent before it.
  if (connection_) std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

}  // namespace zbtest::desktop
