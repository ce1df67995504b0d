#pragma once
// The desktop the area runs on: an X server of its own (Xvfb on a display it picks itself, so
// that parallel runs never meet) with the openbox window manager, started before the program's
// application and stopped after it. The children die with the test process, however it ends.
// Window-manager state is read straight from the server on a connection of the session's own.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <sys/types.h>

struct xcb_connection_t;

namespace zbtest::desktop {

using XWindow = std::uint32_t;

class XSession {
 public:
  enum class Start { Running, Missing, Failed };

  XSession() = default;
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // Starts Xvfb and openbox and waits until the window manager has announced itself
  // (_NET_SUPPORTING_WM_CHECK). Sets DISPLAY for this process. `why` says what went wrong.
  Start start(QString& why);
  void stop();

  // The one session of the running test program.
  static XSession* current() { return current_; }

  XWindow root() const { return root_; }
  XWindow activeWindow();
  // Bottom to top, as the window manager stacks its clients.
  QList<XWindow> stacking();
  QStringList allowedActions(XWindow window);
  QString windowName(XWindow window);
  // Where a point of a window lies on the screen.
  bool toScreen(XWindow window, int x, int y, int& screenX, int& screenY);
  // One round trip: everything sent before it has reached the server.
  void sync();
  // Sets the test's mark on a window; the program sees it after every event queued before it.
  void mark(XWindow window, std::uint32_t serial);
  std::uint32_t markAtom();

 private:
  std::uint32_t atom(const char* name);
  QList<std::uint32_t> cardinals(XWindow window, const char* property);
  bool waitForWindowManager(QString& why);

  pid_t xvfb_ = -1;
  pid_t openbox_ = -1;
  QString configHome_;
  xcb_connection_t* connection_ = nullptr;
  XWindow root_ = 0;
  static XSession* current_;
};

}  // namespace zbtest::desktop
