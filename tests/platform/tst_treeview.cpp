// The keyed tree: numbering in the order added, parents, key errors that leave the tree as it
// was, nodes added inside and outside an update reaching the view, a view reset that leaves the
// view as a rebuild does, the selected picture, and NodeClick only from the user (a click or a
// move with the keys).
#include "platform/TreeView.h"
#include "support/Errors.h"
#include "support/PaintRecorder.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <vector>

using namespace platform;

using TreeStep = std::function<void(TreeView&)>;
Q_DECLARE_METATYPE(TreeStep)

namespace {

// Two customers with orders, the second customer's order added before the first's.
std::unique_ptr<TreeView> makeTree(bool inUpdate) {
  auto tree = std::make_unique<TreeView>();
  QStyle* style = QApplication::style();
  tree->setImageList({style->standardIcon(QStyle::SP_DirIcon), style->standardIcon(QStyle::SP_FileIcon),
                      style->standardIcon(QStyle::SP_DialogApplyButton)});
  tree->resize(300, 400);
  if (inUpdate) tree->BeginUpdate();
  tree->Add(QStringLiteral("N11"), QStringLiteral("Acme"), 1);
  tree->Add(QStringLiteral("N12"), QStringLiteral("Bolt"), 1);
  tree->AddChild(QStringLiteral("N12"), QStringLiteral("ID7"), QStringLiteral("Order 7"), 2, 3);
  tree->AddChild(QStringLiteral("N11"), QStringLiteral("ID8"), QStringLiteral("Order 8"), 2, 3);
  tree->AddChild(QStringLiteral("N11"), QStringLiteral("ID9"), QStringLiteral("Order 9"), 2, 3);
  if (inUpdate) tree->EndUpdate();
  return tree;
}

// Enough customers, each with one order, to scroll a small view.
constexpr int kCustomers = 60;
void addCustomers(TreeView& tree) {
  for (int i = 1; i <= kCustomers; ++i) {
    tree.Add(QStringLiteral("N1%1").arg(i), QStringLiteral("Customer %1").arg(i), 1);
    tree.AddChild(QStringLiteral("N1%1").arg(i), QStringLiteral("ID%1").arg(i), QStringLiteral("Order %1").arg(i), 2, 3);
  }
}

// What the view's model shows: each top-level text with its children's texts.
QStringList shown(const TreeView& tree) {
  QStringList out;
  const QAbstractItemModel* m = tree.model();
  for (int r = 0; r < m->rowCount({}); ++r) {
    const QModelIndex top = m->index(r, 0, {});
    QString line = top.data().toString();
    for (int c = 0; c < m->rowCount(top); ++c) line += QStringLiteral(" / ") + m->index(c, 0, top).data().toString();
    out << line;
  }
  return out;
}

qint64 iconKey(const TreeView& tree, const TreeNode* node) {
  return tree.model()->data(tree.indexOf(node), Qt::DecorationRole).value<QIcon>().cacheKey();
}

}  // namespace

class TestTreeView : public QObject {
  Q_OBJECT
 private slots:
  void nodesInOrderAddedWithParents_data() {
    QTest::addColumn<bool>("inUpdate");
    QTest::newRow("one by one") << false;
    QTest::newRow("inside an update") << true;
  }
  void nodesInOrderAddedWithParents() {
    QFETCH(bool, inUpdate);
    auto tree = makeTree(inUpdate);
    QCOMPARE(tree->Count(), 5);
    QStringList keys;
    for (int i = 1; i <= tree->Count(); ++i) keys << tree->Node(i)->Key();
    QCOMPARE(keys, QStringList({"N11", "N12", "ID7", "ID8", "ID9"}));
    QCOMPARE(tree->NodeByKey(QStringLiteral("ID7"))->Parent(), tree->Node(2));
    QCOMPARE(tree->Node(1)->Parent(), nullptr);
    QCOMPARE(tree->Node(1)->childCount(), 2);
    QCOMPARE(shown(*tree), QStringList({"Acme / Order 8 / Order 9", "Bolt / Order 7"}));
    QCOMPARE(tree->model()->parent(tree->indexOf(tree->NodeByKey(QStringLiteral("ID9")))),
             tree->indexOf(tree->Node(1)));
  }

  void keyErrorsLeaveTheTreeAsItWas_data() {
    QTest::addColumn<TreeStep>("step");
    QTest::addColumn<long>("number");
    using Step = TreeStep;
    QTest::newRow("key in use") << Step([](TreeView& t) { t.Add(QStringLiteral("ID8"), QStringLiteral("x")); })
                                << 35602L;
    QTest::newRow("child key in use")
        << Step([](TreeView& t) { t.AddChild(QStringLiteral("N12"), QStringLiteral("N11"), QStringLiteral("x")); })
        << 35602L;
    QTest::newRow("missing parent")
        << Step([](TreeView& t) { t.AddChild(QStringLiteral("N99"), QStringLiteral("ID1"), QStringLiteral("x")); })
        << 35601L;
    QTest::newRow("index 0") << Step([](TreeView& t) { t.Node(0); }) << 35600L;
    QTest::newRow("index past the end") << Step([](TreeView& t) { t.Node(6); }) << 35600L;
  }
  void keyErrorsLeaveTheTreeAsItWas() {
    QFETCH(TreeStep, step);
    QFETCH(long, number);
    auto tree = makeTree(false);
    QCOMPARE(zbtest::errorNumber([&] { step(*tree); }), number);
    QCOMPARE(tree->Count(), 5);
    QCOMPARE(shown(*tree), QStringList({"Acme / Order 8 / Order 9", "Bolt / Order 7"}));
    QCOMPARE(tree->NodeByKey(QStringLiteral("ID8"))->Text(), QStringLiteral("Order 8"));
  }

  // The tree of makeTree added by number answers every question as the keyed one does.
  void numberedNodesAnswerAsKeyedOnes_data() {
    QTest::addColumn<bool>("familiesFirst");  // else the families come after the keyed adds
    QTest::newRow("families first") << true;
    QTest::newRow("families after keyed nodes") << false;
  }
  void numberedNodesAnswerAsKeyedOnes() {
    QFETCH(bool, familiesFirst);
    const auto keyed = makeTree(false);
    TreeView tree;
    int customers = -1, orders = -1;
    const auto families = [&] {
      customers = tree.addKeyFamily(QStringLiteral("N1"));
      orders = tree.addKeyFamily(QStringLiteral("ID"), QStringLiteral("Order "));
    };
    if (familiesFirst) families();
    TreeNode* acme = tree.Add(QStringLiteral("N11"), QStringLiteral("Acme"), 1);
    if (!familiesFirst) families();
    TreeNode* bolt = tree.addNumbered(customers, 2, QStringLiteral("Bolt"), nullptr, 1);
    tree.addNumbered(orders, 7, tree.numberedNode(customers, 2), 2, 3);
    tree.AddChild(QStringLiteral("N11"), QStringLiteral("ID8"), QStringLiteral("Order 8"), 2, 3);
    tree.addNumbered(orders, 9, acme, 2, 3);
    QCOMPARE(tree.numberedNode(customers, 2), bolt);
    QCOMPARE(tree.numberedNode(customers, 1), acme);

    QCOMPARE(tree.Count(), keyed->Count());
    for (int i = 1; i <= tree.Count(); ++i) {
      QCOMPARE(tree.Node(i)->Key(), keyed->Node(i)->Key());
      QCOMPARE(tree.Node(i)->Text(), keyed->Node(i)->Text());
      QCOMPARE(tree.NodeByKey(tree.Node(i)->Key()), tree.Node(i));
      const TreeNode* parent = tree.Node(i)->Parent();
      QCOMPARE(parent ? parent->Key() : QString(), keyed->Node(i)->Parent() ? keyed->Node(i)->Parent()->Key() : QString());
    }
    QCOMPARE(shown(tree), shown(*keyed));
    // Only the plain way of writing the number names a node.
    for (const char* other : {"ID07", "ID+7", "ID 7", "id7", "ID", "N1", "N1-2"})
      QVERIFY2(!tree.NodeByKey(QString::fromLatin1(other)), other);
    QCOMPARE(zbtest::errorNumber([&] { tree.Add(QStringLiteral("ID7"), QStringLiteral("x")); }), 35602L);
    QCOMPARE(zbtest::errorNumber([&] { tree.addNumbered(customers, 1, QStringLiteral("x"), nullptr); }), 35602L);
    QCOMPARE(zbtest::errorNumber([&] { tree.addNumbered(5, 1, nullptr); }), 35600L);
    QCOMPARE(tree.Count(), 5);
    tree.Clear();
    QVERIFY(!tree.NodeByKey(QStringLiteral("ID7")));
    QVERIFY(!tree.numberedNode(customers, 1));
  }

  void clearEmptiesTreeAndSelection() {
    auto tree = makeTree(false);
    tree->setSelectedItem(tree->NodeByKey(QStringLiteral("ID8")));
    tree->Clear();
    QCOMPARE(tree->Count(), 0);
    QCOMPARE(tree->SelectedItem(), nullptr);
    QCOMPARE(tree->NodeByKey(QStringLiteral("ID8")), nullptr);
    QCOMPARE(tree->model()->rowCount({}), 0);
    tree->Add(QStringLiteral("ID8"), QStringLiteral("again"));  // the key is free again
    QCOMPARE(shown(*tree), QStringList({"again"}));
  }

  // A node's children and places asked for in the middle of an update are those added so far,
  // and the nodes added after them still follow in their parents' lists, in the order added.
  void childrenAskedForDuringAnUpdate_data() {
    QTest::addColumn<int>("askAfter");  // nodes added before the question
    for (int n : {1, 2, 3, 4, 5}) QTest::newRow(qPrintable(QStringLiteral("after %1 nodes").arg(n))) << n;
  }
  void childrenAskedForDuringAnUpdate() {
    QFETCH(int, askAfter);
    TreeView tree;
    const int customers = tree.addKeyFamily(QStringLiteral("N1"));
    const int orders = tree.addKeyFamily(QStringLiteral("ID"), QStringLiteral("Order "));
    tree.BeginUpdate();
    // Acme, Bolt, then orders 7 (Bolt), 8 and 9 (Acme).
    const std::vector<std::function<void()>> adds = {
        [&] { tree.addNumbered(customers, 1, QStringLiteral("Acme"), nullptr, 1); },
        [&] { tree.addNumbered(customers, 2, QStringLiteral("Bolt"), nullptr, 1); },
        [&] { tree.addNumbered(orders, 7, tree.numberedNode(customers, 2), 2, 3); },
        [&] { tree.addNumbered(orders, 8, tree.numberedNode(customers, 1), 2, 3); },
        [&] { tree.addNumbered(orders, 9, tree.numberedNode(customers, 1), 2, 3); }};
    for (int i = 0; i < askAfter; ++i) adds[static_cast<std::size_t>(i)]();
    const int acmeSoFar = askAfter >= 5 ? 2 : askAfter >= 4 ? 1 : 0;
    QCOMPARE(tree.numberedNode(customers, 1)->childCount(), acmeSoFar);
    QCOMPARE(tree.model()->rowCount({}), std::min(askAfter, 2));
    if (askAfter >= 3) QCOMPARE(tree.indexOf(tree.numberedNode(orders, 7)).row(), 0);
    for (int i = askAfter; i < 5; ++i) adds[static_cast<std::size_t>(i)]();
    tree.EndUpdate();
    QCOMPARE(shown(tree), QStringList({"Acme / Order 8 / Order 9", "Bolt / Order 7"}));
    QCOMPARE(tree.numberedNode(customers, 1)->childCount(), 2);
    QCOMPARE(tree.indexOf(tree.numberedNode(orders, 9)).row(), 1);
    QCOMPARE(tree.Node(5)->Key(), QStringLiteral("ID9"));
  }

  // Thousands of nodes, rebuilt: each stays where it was made while others are added, and the
  // numbering, keys and parents are those of the rebuild.
  void manyNodesKeepTheirPlacesThroughARebuild() {
    TreeView tree;
    const int customers = tree.addKeyFamily(QStringLiteral("N1"));
    const int orders = tree.addKeyFamily(QStringLiteral("ID"), QStringLiteral("Order "));
    for (int round = 1; round <= 2; ++round) {
      tree.Clear();
      tree.BeginUpdate();
      TreeNode* first = tree.addNumbered(customers, 1, QStringLiteral("Acme %1").arg(round), nullptr, 1);
      for (qint64 id = 1; id <= 3000; ++id) tree.addNumbered(orders, id, first, 2, 3);
      tree.EndUpdate();
      QCOMPARE(tree.Count(), 3001);
      QCOMPARE(tree.Node(1), first);
      QCOMPARE(first->Text(), QStringLiteral("Acme %1").arg(round));
      QCOMPARE(tree.Node(2500)->Key(), QStringLiteral("ID2499"));
      QCOMPARE(tree.Node(3001)->Text(), QStringLiteral("Order 3000"));
      QCOMPARE(tree.Node(3001)->Parent(), first);
      QCOMPARE(tree.NodeByKey(QStringLiteral("ID1025")), tree.Node(1026));
      QCOMPARE(first->childCount(), 3000);
    }
  }

  // Rebuilds over trees of other shapes (numbered nodes where keyed ones were and the reverse,
  // given texts where made ones were and the reverse, fewer children) each answer as the same
  // build in a new tree.
  void rebuildOverAnotherTreeAnswersAsANewOne() {
    using Build = std::function<void(TreeView&, int customers, int orders)>;
    const std::vector<Build> builds = {
        [](TreeView& tree, int customers, int orders) {
          tree.Add(QStringLiteral("K1"), QStringLiteral("Keyed"), 1);
          TreeNode* top = tree.addNumbered(customers, 1, QStringLiteral("Acme"), nullptr, 1);
          for (qint64 id = 1; id <= 5; ++id) tree.addNumbered(orders, id, top, 2, 3);
        },
        [](TreeView& tree, int customers, int orders) {
          TreeNode* first = tree.addNumbered(customers, 4, QStringLiteral("Crane"), nullptr, 1);
          tree.Add(QStringLiteral("N15"), QStringLiteral("Delta"), 1);
          tree.addNumbered(orders, 30, QStringLiteral("given"), first, 2, 3);
          tree.AddChild(QStringLiteral("N15"), QStringLiteral("ID31"), QStringLiteral("Order x"), 2, 3);
        },
        [](TreeView& tree, int customers, int orders) {
          tree.Add(QStringLiteral("K2"), QStringLiteral("Keyed again"), 0);
          TreeNode* top = tree.addNumbered(customers, 9, QStringLiteral("Echo"), nullptr, 1);
          tree.addNumbered(orders, 40, top, 0, 0);
        },
    };
    TreeView tree;
    const int customers = tree.addKeyFamily(QStringLiteral("N1"));
    const int orders = tree.addKeyFamily(QStringLiteral("ID"), QStringLiteral("Order "));
    for (std::size_t b = 0; b < builds.size(); ++b) {
      TreeView fresh;
      builds[b](fresh, fresh.addKeyFamily(QStringLiteral("N1")), fresh.addKeyFamily(QStringLiteral("ID"), QStringLiteral("Order ")));
      tree.Clear();
      tree.BeginUpdate();
      builds[b](tree, customers, orders);
      tree.EndUpdate();
      QCOMPARE(tree.Count(), fresh.Count());
      for (int i = 1; i <= tree.Count(); ++i) {
        const TreeNode* node = tree.Node(i);
        const TreeNode* same = fresh.Node(i);
        QCOMPARE(node->Key(), same->Key());
        QCOMPARE(node->Text(), same->Text());
        QCOMPARE(node->childCount(), same->childCount());
        QCOMPARE(node->Image(), same->Image());
        QCOMPARE(node->SelectedImage(), same->SelectedImage());
        QCOMPARE(node->Parent() ? node->Parent()->Key() : QString(), same->Parent() ? same->Parent()->Key() : QString());
        QCOMPARE(tree.NodeByKey(node->Key()), node);
      }
      QCOMPARE(shown(tree), shown(fresh));
    }
    for (const char* gone : {"K1", "N11", "ID1", "ID5", "N14", "N15", "ID30", "ID31"})
      QVERIFY2(!tree.NodeByKey(QString::fromLatin1(gone)), gone);
  }

  // Numbers far apart, negative or huge among small running ones: each node is found by its key
  // and its number, a number not added finds none, and a number added twice is refused.
  void numberedNodesOfAnyNumber() {
    TreeView tree;
    const int orders = tree.addKeyFamily(QStringLiteral("ID"));
    const std::vector<qint64> ids = {5, 1, 9000000000LL, -3, 0, 70000, 6, 4096, 4097, 2, 20000};
    for (int round = 1; round <= 2; ++round) {
      tree.Clear();
      for (const qint64 id : ids) tree.addNumbered(orders, id, QStringLiteral("o%1").arg(id), nullptr);
      for (std::size_t i = 0; i < ids.size(); ++i) {
        TreeNode* node = tree.Node(static_cast<int>(i) + 1);
        QCOMPARE(node->Key(), QStringLiteral("ID%1").arg(ids[i]));
        QCOMPARE(tree.NodeByKey(node->Key()), node);
        QCOMPARE(tree.numberedNode(orders, ids[i]), node);
      }
      for (const qint64 missing : {3LL, 4LL, 4095LL, 69999LL, 70001LL, -1LL, 8999999999LL})
        QVERIFY(!tree.numberedNode(orders, missing));
      for (const qint64 twice : {5LL, 9000000000LL, -3LL, 20000LL})
        QCOMPARE(zbtest::errorNumber([&] { tree.addNumbered(orders, twice, QStringLiteral("x"), nullptr); }), 35602L);
      QCOMPARE(tree.Count(), static_cast<int>(ids.size()));
    }
  }

  // A rebuild that puts back the place it took keeps what the user sees: the expanded nodes, the
  // selected one and the scroll place. A node added since comes collapsed, a node gone is left
  // out, and nothing scrolls to the selected node.
  void restoreKeepsThePlaceThroughARebuild_data() {
    QTest::addColumn<bool>("lastCustomerGone");
    QTest::newRow("same nodes") << false;
    QTest::newRow("the selected node gone") << true;
  }
  void restoreKeepsThePlaceThroughARebuild() {
    QFETCH(bool, lastCustomerGone);
    TreeView tree;
    tree.resize(200, 150);
    addCustomers(tree);
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    const QString last = QStringLiteral("ID%1").arg(kCustomers);
    tree.setSelectedItem(tree.NodeByKey(last));  // opens the last customer, scrolled to the end
    tree.Node(3)->setExpanded(true);
    QCoreApplication::processEvents();
    const int scrolled = tree.verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    const TreeView::Place place = tree.place();

    tree.Clear();
    tree.BeginUpdate();
    for (int i = 1; i <= kCustomers; ++i) {
      if (lastCustomerGone && i == kCustomers) continue;
      tree.Add(QStringLiteral("N1%1").arg(i), QStringLiteral("Customer %1").arg(i), 1);
      tree.AddChild(QStringLiteral("N1%1").arg(i), QStringLiteral("ID%1").arg(i), QStringLiteral("Order %1").arg(i));
    }
    tree.Add(QStringLiteral("N1999"), QStringLiteral("New"), 1);
    tree.AddChild(QStringLiteral("N1999"), QStringLiteral("ID999"), QStringLiteral("Order 999"));
    tree.EndUpdate();
    tree.restore(place);
    QCoreApplication::processEvents();

    QStringList expanded;
    for (int i = 1; i <= tree.Count(); ++i)
      if (tree.Node(i)->isExpanded()) expanded << tree.Node(i)->Key();
    QStringList wanted = {tree.Node(3)->Key()};
    if (!lastCustomerGone) wanted << QStringLiteral("N1%1").arg(kCustomers);
    QCOMPARE(expanded, wanted);
    QCOMPARE(tree.SelectedItem(), lastCustomerGone ? nullptr : tree.NodeByKey(last));
    QCOMPARE(tree.verticalScrollBar()->value(), std::min(scrolled, tree.verticalScrollBar()->maximum()));
  }

  void selectedPictureWhileSelected() {
    auto tree = makeTree(false);
    const TreeNode* order = tree->NodeByKey(QStringLiteral("ID8"));
    const qint64 plain = iconKey(*tree, order);
    tree->setSelectedItem(tree->NodeByKey(QStringLiteral("ID8")));
    QVERIFY(iconKey(*tree, order) != plain);
    tree->setSelectedItem(tree->NodeByKey(QStringLiteral("ID9")));
    QCOMPARE(iconKey(*tree, order), plain);
    // A node without a selected picture keeps its own.
    const qint64 customer = iconKey(*tree, tree->Node(1));
    tree->setSelectedItem(tree->Node(1));
    QCOMPARE(iconKey(*tree, tree->Node(1)), customer);
  }

  // The focus moving away, to another window or to a box beside it, repaints the current row
  // (its focus mark), never the rest of an unchanged tree.
  void focusLeavingRepaintsOnlyTheCurrentRow_data() {
    QTest::addColumn<bool>("otherWindow");
    QTest::newRow("another window activated") << true;
    QTest::newRow("a box beside it") << false;
  }
  void focusLeavingRepaintsOnlyTheCurrentRow() {
    QFETCH(bool, otherWindow);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new TreeView(&window);
    auto* box = new QLineEdit(&window);
    layout->addWidget(tree);
    layout->addWidget(box);
    addCustomers(*tree);
    window.resize(300, 400);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    tree->setSelectedItem(tree->Node(3));
    tree->setFocus();
    QVERIFY(tree->hasFocus());
    QTest::qWait(20);
    const QRect row = tree->visualRect(tree->currentIndex());
    QVERIFY(row.isValid());

    zbtest::PaintRecorder viewport(tree->viewport());
    QWidget other;
    if (otherWindow) {
      other.resize(100, 100);
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
      box->setFocus();
    }
    QVERIFY(!tree->hasFocus());
    QTest::qWait(20);
    QVERIFY(!viewport.painted.isEmpty());
    const QRegion rowBand(QRect(0, row.top(), tree->viewport()->width(), row.height()));
    QCOMPARE(viewport.painted - rowBand, QRegion());
  }

  void nodeClickOnlyFromTheUser() {
    auto tree = makeTree(true);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    QSignalSpy spy(tree.get(), &TreeView::NodeClick);
    TreeNode* order = tree->NodeByKey(QStringLiteral("ID7"));
    tree->setSelectedItem(order);  // opens its customer
    QCOMPARE(spy.size(), 0);
    QVERIFY(order->Parent()->isExpanded());
    QCOMPARE(tree->SelectedItem(), order);
    TreeNode* other = tree->NodeByKey(QStringLiteral("ID8"));
    tree->Node(1)->setExpanded(true);
    const QRect r = tree->visualRect(tree->indexOf(other));
    QVERIFY(r.isValid());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<TreeNode*>(), other);
    QCOMPARE(tree->SelectedItem(), other);
    // Moving with the keys is the user's too; a key that moves nowhere is not.
    QTest::keyClick(tree.get(), Qt::Key_Down);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(0).value<TreeNode*>(), tree->NodeByKey(QStringLiteral("ID9")));
    tree->setSelectedItem(tree->Node(1));
    QTest::keyClick(tree.get(), Qt::Key_Up);
    QCOMPARE(spy.size(), 2);
  }

  // A press on one node released over another opens neither, as a click on neither.
  void pressReleasedOnAnotherNodeOpensNeither() {
    auto tree = makeTree(true);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    tree->Node(1)->setExpanded(true);
    QSignalSpy spy(tree.get(), &TreeView::NodeClick);
    const QRect pressed = tree->visualRect(tree->indexOf(tree->NodeByKey(QStringLiteral("ID8"))));
    const QRect released = tree->visualRect(tree->indexOf(tree->NodeByKey(QStringLiteral("ID9"))));
    QVERIFY(pressed.isValid() && released.isValid() && pressed != released);
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, pressed.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, released.center());
    QCOMPARE(spy.size(), 0);
    // The same press released where it began is a click.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, released.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, released.center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<TreeNode*>(), tree->NodeByKey(QStringLiteral("ID9")));
  }
};

ZB_TEST_CLASS(TestTreeView)
#include "tst_treeview.moc"
