#pragma once
// The program in the desktop's notification area: the frame and the navigation form hidden, one
// icon whose context menu is the navigation form's tray menu. Without a notification area the
// frame is minimised instead and no icon is added.
namespace modSysTray {

void MinimizeToTray();
void RemoveFromTray();

}  // namespace modSysTray
