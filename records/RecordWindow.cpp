/*
 * Focuses the customer tree when its window is loaded and the tree can take focus.
 */
#include "records/RecordWindow.h"

#include "platform/Focus.h"
#include "shell/frmTree.h"

namespace records {

void focusCustomerTree() {
  if (!::frmTree().isLoaded()) return;
  QWidget* tree = ::frmTree().TvwCustomer.get();
  if (platform::canTakeFocus(tree)) tree->setFocus();
}

}  // namespace records
