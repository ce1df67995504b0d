/*
 * Moves a window's centre onto its shown owner's frame centre, else onto a screen's work area;
 * centreOnOwner supplies the registry's owner window.
 */
#include "platform/Placement.h"

#include "platform/Registry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void centreOn(QWidget* w, const QWidget* owner) {
  QRect area;
  if (owner && owner != w && owner->isVisible()) {
    area = owner->frameGeometry();
  } else {
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) area = screen->availableGeometry();
  }
  // Without a screen, or with an empty area, the window stays where it is.
  if (!area.isValid()) return;
  const QSize size = w->frameGeometry().size();
  w->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void centreOnOwner(QWidget* w) { centreOn(w, Registry::exists() ? Registry::current().ownerWindow() : nullptr); }

}  // namespace platform
