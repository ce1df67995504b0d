#pragma once
// Enter on a focused button presses it, as Space does, in every window. Qt presses a button on
// Enter only in a dialog (where the focused button is the default one); the program's windows
// are plain widgets, where Enter on a button did nothing. Nothing else changes: Enter in a box
// keeps its own meaning, no window gains a default button, and a dialog (a message box) keeps
// Qt's own rule, which presses its focused or default button.

namespace platform {

// Installs the rule on the application, for every window; later calls do nothing.
void installEnterOnButtonRule();

}  // namespace platform
