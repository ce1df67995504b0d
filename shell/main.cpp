// The main program: one registry for the whole run, the desktop's seams, the program folder
// taken from where the program lies, whatever the current folder.
#include "platform/DesktopSeams.h"
#include "platform/Fonts.h"
#include "platform/Registry.h"
#include "records/frmCompanySetup.h"
#include "shell/AppInfo.h"
#include "shell/modMain.h"

#include <QApplication>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(appinfo::Title);
  QApplication::setApplicationVersion(
      QStringLiteral("%1.%2.%3").arg(appinfo::Major).arg(appinfo::Minor).arg(appinfo::Revision));
  platform::installFontSubstitutions();

  platform::Registry registry(std::make_unique<platform::DesktopSeams>(),
                              QCoreApplication::applicationDirPath());
  registry.setTitle(appinfo::Title);
  registry.followWindowFocus();

  // Until the main window is built, the program opens the database and shows the company setup.
  modMain::OpenDB();
  frmCompanySetup().Show();
  QObject::connect(frmCompanySetup().window(), &QObject::destroyed, &app, &QCoreApplication::quit);
  return app.exec();
}
