#pragma once
// SetFocus: moves the focus to a control, failing as the original does when the control cannot
// take it.
class QWidget;

namespace platform {

// Raises 5 "Invalid procedure call or argument" when the control is hidden or disabled, lies in
// a hidden (or just implicitly loaded) window, or takes no focus at all.
void SetFocus(QWidget* control);

// True when SetFocus would succeed.
bool canTakeFocus(const QWidget* control);

}  // namespace platform
