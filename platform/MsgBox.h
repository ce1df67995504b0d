#pragma once
// Every message box of the program goes through here (and so through the seams).
#include "platform/Seams.h"

#include <QList>
#include <QString>

namespace platform {

// Returns vbOK, vbCancel, vbYes, ... A box without a caption of its own is captioned with the
// program's title.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// The answers a box with these buttons can give, in the order its buttons stand.
QList<int> answersOf(int buttons);

}  // namespace platform
