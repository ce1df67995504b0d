#pragma once
// Where a window comes up: centred on its owner, or on the screen.
class QWidget;

namespace platform {

// Moves the top-level `w` so that its centre is the centre of `owner`'s frame when the owner is
// shown, else the centre of the work area of the owner's screen (the primary screen when there
// is no owner).
void centreOn(QWidget* w, const QWidget* owner);
// Centres a window on the frame that owns every window (on the screen before the frame shows).
void centreOnOwner(QWidget* w);

}  // namespace platform
