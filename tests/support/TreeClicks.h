#pragma once
// The navigation form's click on an order's node: the order becomes the current one.
#include "platform/TreeView.h"
#include "shell/frmTree.h"

#include <QTest>

namespace zbtest {

inline void makeCurrentOrder(qint64 order) {
  auto& tree = frmTree();
  tree.UpdateTree();
  platform::TreeNode* node = tree.TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(order));
  QVERIFY(node);
  tree.TvwCustomer->setSelectedItem(node);
  tree.TvwCustomer_NodeClick(node);
}

}  // namespace zbtest
