#pragma once
// Everything the windows ask of the desktop goes through one of these seams, so that tests can
// script the answers and record what happened. DesktopSeams is the real one.
#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>

class QWidget;

namespace platform {

// MsgBox buttons, icons and answers, with the original's values.
enum : int {
  vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
  vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Mouse pointers (Screen.MousePointer): set semantics, the last value set holds.
enum : int { vbDefault = 0, vbArrow = 1, vbHourglass = 11 };

// Window styles of a started program (Shell).
enum : int { vbHide = 0, vbNormalFocus = 1, vbMinimizedFocus = 2, vbMaximizedFocus = 3 };

// What the user did to the tray icon.
enum class TrayClick { Context, Trigger, DoubleClick, Middle };

struct FileDialogRequest {
  enum Kind { Open, Save } kind = Open;
  QString title;
  QString filter;      // "Bitmap (*.bmp)|*.bmp|..." in the original's form, or empty
  int filterIndex = 1;
  QString initDir;
  QString fileName;
  // The save form asks before it names a file that exists; a form that picks a file to read
  // turns the question off.
  bool confirmReplace = true;
};

class Seams {
 public:
  virtual ~Seams() = default;

  // Message boxes: returns vbOK, vbYes, ...
  virtual int msgBox(const QString& prompt, int buttons, const QString& title) = 0;
  // Returns the chosen path, or an empty text when the user cancelled. Like the common dialog's
  // FilterIndex, request.filterIndex comes back as the filter the user chose.
  virtual QString fileDialog(FileDialogRequest& request) = 0;

  // Starts playing a sound file and returns at once; false when it cannot be played.
  virtual bool playSound(const QString& path) = 0;
  virtual void beep() = 0;

  // The multimedia clock in milliseconds (wraps at 2^32), the wall clock, and one turn of the
  // message loop.
  virtual std::uint32_t timeGetTime() = 0;
  virtual QDateTime now() = 0;
  virtual void doEvents() = 0;

  virtual void setMousePointer(int pointer) = 0;
  virtual int mousePointer() const = 0;

  // Randomize and Rnd: a double in [0, 1).
  virtual void randomize() = 0;
  virtual double rnd() = 0;

  // Starts a program by its full path; false when it could not be started.
  virtual bool startProgram(const QString& path, const QStringList& args, int windowStyle) = 0;
  // Opens a file with the desktop's program for it.
  virtual bool openDocument(const QString& path) = 0;
  // Ends the program at once: nothing is unloaded, nothing asked.
  virtual void endProgram(int exitCode) = 0;

  // Opens an http(s) address in the desktop's browser; false when it could not.
  virtual bool openAddress(const QUrl& address) { (void)address; return false; }

  // The desktop's notification area: whether there is one, then one icon of the program in it,
  // which reports every click on it.
  virtual bool trayAvailable() { return false; }
  virtual bool showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(TrayClick)> onClick) {
    (void)icon;
    (void)tip;
    (void)onClick;
    return false;
  }
  virtual void removeTrayIcon() {}

  // Sends a window's image to the printer.
  virtual bool printImage(const QImage& image, const QString& jobName) = 0;
  // Whether there is a printer to send it to.
  virtual bool hasPrinter() = 0;
  virtual void setClipboardImage(const QImage& image) = 0;
};

}  // namespace platform
