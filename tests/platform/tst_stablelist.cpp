// The store of the tree's nodes: elements stay where they were made across its blocks, keep their
// values, and a fill after an emptying takes the same elements again, as the last fill left them.
#include "platform/StableList.h"
#include "support/TestMain.h"

#include <QTest>
#include <string>
#include <vector>

using namespace platform;

class TestStableList : public QObject {
  Q_OBJECT
 private slots:
  // More elements than one block holds.
  void elementsStayWhereTheyWereMade() {
    StableList<std::string> list;
    const std::size_t count = 3 * (std::size_t{2} << 20) / sizeof(std::string) + 7;
    std::vector<const std::string*> made;
    for (std::size_t i = 0; i < count; ++i) {
      std::string& s = list.reuseBack();
      s = std::to_string(i);
      made.push_back(&s);
    }
    QCOMPARE(list.size(), count);
    for (std::size_t i : {std::size_t{0}, count / 2, count - 1}) {
      QCOMPARE(&list[i], made[i]);
      QCOMPARE(list[i], std::to_string(i));
    }
  }

  void aFillAfterClearTakesTheSameElements() {
    StableList<std::vector<int>> list;
    list.reserve(10);
    list.reuseBack().assign(100, 1);
    std::vector<int>* first = &list.reuseBack();
    first->assign(50, 2);
    list.clear();
    QCOMPARE(list.size(), std::size_t{0});
    QCOMPARE(list.reuseBack().size(), std::size_t{100});
    std::vector<int>& again = list.reuseBack();
    QCOMPARE(&again, first);
    QCOMPARE(again.size(), std::size_t{50});
  }
};

ZB_TEST_CLASS(TestStableList)
#include "tst_stablelist.moc"
