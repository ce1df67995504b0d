#pragma once
// The order Tab walks a window's controls in: set once where the window is built, in the order
// the controls are read (top to bottom, left to right within a row or frame, then the buttons in
// their row). A hidden or disabled control is passed over; Shift+Tab walks the chain back.
#include <initializer_list>

class QWidget;

namespace platform {

// Tab goes from each control to the next one given. Every control of the window that takes the
// focus belongs in the chain: one left out is reached after the last, or before the first.
void setTabChain(std::initializer_list<QWidget*> chain);

}  // namespace platform
