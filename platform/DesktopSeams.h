#pragma once
// The seams on the real desktop: Qt's message boxes, file dialogs, sounds, clock, cursor,
// processes, printer and clipboard.
#include "platform/Seams.h"

#include <QElapsedTimer>
#include <QPointer>
#include <random>

class QSoundEffect;
class QSystemTrayIcon;

namespace platform {

// The original's file-dialog filter ("Text|*.bmp|Pictures|*.jpg;*.gif") in Qt's form
// ("Text (*.bmp);;Pictures (*.jpg *.gif)").
QStringList qtFileFilters(const QString& originalFilter);

class DesktopSeams : public Seams {
 public:
  DesktopSeams();
  ~DesktopSeams() override;

  int msgBox(const QString& prompt, int buttons, const QString& title) override;
  QString fileDialog(FileDialogRequest& request) override;
  bool playSound(const QString& path) override;
  void beep() override;
  std::uint32_t timeGetTime() override;
  QDateTime now() override;
  void doEvents() override;
  void setMousePointer(int pointer) override;
  int mousePointer() const override { return pointer_; }
  void randomize() override;
  double rnd() override;
  bool startProgram(const QString& path, const QStringList& args, int windowStyle) override;
  bool openDocument(const QString& path) override;
  [[noreturn]] void endProgram(int exitCode) override;
  bool openAddress(const QUrl& address) override;
  bool trayAvailable() override;
  bool showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(TrayClick)> onClick) override;
  void removeTrayIcon() override;
  bool printImage(const QImage& image, const QString& jobName) override;
  bool hasPrinter() override;
  void setClipboardImage(const QImage& image) override;

 private:
  QElapsedTimer clock_;
  std::mt19937 random_;
  int pointer_ = vbDefault;
  bool overrideOn_ = false;  // at most one override cursor is on Qt's stack
  QPointer<QSoundEffect> sound_;
  QPointer<QSystemTrayIcon> tray_;
};

}  // namespace platform
