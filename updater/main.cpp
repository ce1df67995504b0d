// The updater: one registry for the run, the desktop's seams, the program folder taken from where
// the updater lies, whatever the current folder. It reads no command line.
#include "platform/DesktopSeams.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "updater/UpdaterInfo.h"
#include "updater/frmVeltrup.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(updaterinfo::Title);
  QApplication::setApplicationVersion(updaterinfo::versionText());
  platform::installFonts();

  platform::Registry registry(std::make_unique<platform::DesktopSeams>(),
                              QCoreApplication::applicationDirPath());
  registry.setTitle(updaterinfo::Title);
  registry.followWindowFocus();

  // Showing activates the window, which runs the check.
  QObject::connect(frmVeltrup().window(), &QObject::destroyed, &app, &QCoreApplication::quit);
  frmVeltrup().Show();
  return app.exec();
}
