#include "shell/modSysTray.h"

#include "platform/Registry.h"
#include "platform/Seams.h"
#include "shell/MDIForm1.h"
#include "shell/frmTree.h"

#include <QApplication>
#include <QCursor>
#include <QStyle>

namespace modSysTray {
namespace {
const QString kTip = QStringLiteral("Zelto Billing Application\r\nStatus: Running");

// Only the icon's context click opens the tray menu; every other click is ignored.
void onTrayClick(platform::TrayClick click) {
  if (click == platform::TrayClick::Context) ::frmTree().mnuTrayPop->popup(QCursor::pos());
}
}  // namespace

void MinimizeToTray() {
  platform::Seams& seams = platform::seams();
  if (!seams.trayAvailable()) {
    // Hidden with no icon to bring it back, the program could not be reached again.
    ::MDIForm1().window()->showMinimized();
    return;
  }
  ::MDIForm1().Hide();
  ::frmTree().Hide();
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
  if (!seams.showTrayIcon(icon, kTip, onTrayClick)) {
    // The icon could not be added after all: the frame comes back minimised.
    ::frmTree().Show();
    ::MDIForm1().window()->showMinimized();
  }
}

void RemoveFromTray() { platform::seams().removeTrayIcon(); }

}  // namespace modSysTray
