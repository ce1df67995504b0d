// The main program: one registry for the whole run, the desktop's seams, the program folder
// taken from where the program lies, whatever the current folder.
#include "platform/AltLetters.h"
#include "platform/DesktopSeams.h"
#include "platform/EnterOnButton.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "shell/AppInfo.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(appinfo::Title);
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(appinfo::Major).arg(appinfo::Minor).arg(appinfo::Revision));
  // The program ends only through its closing box (or the start-up check): the main window is
  // hidden while the program sits in the tray, and that must not end it.
  QApplication::setQuitOnLastWindowClosed(false);
  platform::installFonts();
  platform::installAltLetterRule();
  platform::installEnterOnButtonRule();

  platform::Registry registry(std::make_unique<platform::DesktopSeams>(),
                              QCoreApplication::applicationDirPath());
  registry.setTitle(appinfo::Title);
  registry.followWindowFocus();

  // The start-up window's load checks for a running copy, shows the animation and starts the
  // hand-over to the main window.
  frmSplash().Load();
  return app.exec();
}
