#pragma once
// An item view repaints, when it gains or loses the focus, only what the focus changes: its
// current row (the focus mark) and its frame; and nothing when its window is activated or
// deactivated and its palette shows both states alike. Qt repaints the whole view at each, so a
// window opened over a large tree would redraw the tree beneath it, unchanged.
class QAbstractItemView;

namespace platform {

// Installs that on the view for its lifetime.
void repaintOnlyWhatFocusChanges(QAbstractItemView* view);

}  // namespace platform
