#pragma once
// An Alt+letter is a mnemonic and nothing else: the button, menu or label buddy that carries the
// letter takes it, and where none does it is dropped, never typed into the box that has the
// keyboard. Qt hands a key no shortcut took to the focus widget, and a text box would type its
// letter. A character typed with AltGr carries no Alt and types as ever; two controls that share
// a letter keep Qt's own handling (the key moves the focus between them, pressing neither).

namespace platform {

// Installs the rule on the application, for every window; later calls do nothing.
void installAltLetterRule();

}  // namespace platform
