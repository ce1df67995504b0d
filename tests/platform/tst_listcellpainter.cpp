// The list's own cell painter draws every cell as the style's item delegate does for rows
// selected whole (no cell framed as the current one): the same pixels for plain, elided, empty,
// selected, focused and iconed cells, in an active window and in one that is not, with a hidden
// key column beside them.
#include "platform/Fonts.h"
#include "platform/ListCellPainter.h"
#include "platform/ListView.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>
#include <memory>

using namespace platform;

using ListStep = std::function<void(ListView&)>;
// Declaring the step as a metatype lets a lambda be a QTest data column.
Q_DECLARE_METATYPE(ListStep)

namespace {

// A list as the windows set one up: columns in twips, a hidden key column last.
std::unique_ptr<ListView> makeList() {
  auto lvw = std::make_unique<ListView>();
  lvw->resize(520, 160);
  // The key column gets width 0, so it stays hidden beside the visible ones.
  lvw->addColumn(QStringLiteral("Order"), 1000);
  lvw->addColumn(QStringLiteral("Customer"), 2000);
  lvw->addColumn(QStringLiteral("Total"), 1200);
  lvw->addColumn(QStringLiteral("Key"), 0);
  return lvw;
}

// The first cell becomes the item's text and the rest its sub-items by index; cells not given stay
// unset.
ListItem* addRow(ListView& lvw, const QStringList& cells, const QIcon& icon = {}) {
  ListItem* item = lvw.Add(cells.value(0), icon);
  for (int i = 1; i < cells.size(); ++i) item->setSubItems(i, cells[i]);
  return item;
}

void someRows(ListView& lvw) {
  addRow(lvw, {QStringLiteral("10412"), QStringLiteral("Smith, John"), QStringLiteral("$1,204.50"), QStringLiteral("7")});
  addRow(lvw, {QStringLiteral("10413"), QStringLiteral("Jones & Sons Ltd."), QStringLiteral("$0.00"), QStringLiteral("8")});
  // The third row mixes letters that reach below the line with a negative amount.
  addRow(lvw, {QStringLiteral("10414"), QStringLiteral("gjpqy (descenders)"), QStringLiteral("-$3.10"), QStringLiteral("9")});
}

// Both paintings use the same standard icon of the style.
QIcon fileIcon() { return QApplication::style()->standardIcon(QStyle::SP_FileIcon); }

// The style's delegate as a list of rows selected whole has it: no cell framed as the current one.
class RowsDelegate : public QStyledItemDelegate {
 public:
  // Dropping HasFocus means the style draws no frame around a current cell, as for rows selected
  // whole.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem unframed(option);
    unframed.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, unframed, index);
  }
};

// How many pixels differ, and the first of them.
QString difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QStringLiteral("sizes differ");
  int count = 0;
  QPoint first;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) first = QPoint(x, y);
  return QStringLiteral("%1 pixels differ, the first at (%2, %3)").arg(count).arg(first.x()).arg(first.y());
}

}  // namespace

class TestListCellPainter : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { installFonts(); }  // the program's face and size

  void paintsAsTheStyleDelegate_data() {
    QTest::addColumn<ListStep>("fill");
    QTest::addColumn<bool>("active");  // the list's window is the active one
    QTest::addColumn<bool>("focused");
    // Item numbers start at 1; deselecting Item(1) leaves every row painted unselected.
    const ListStep plain = [](ListView& lvw) {
      someRows(lvw);
      lvw.Item(1)->setSelected(false);
    };
    QTest::newRow("plain cells") << plain << true << false;
    QTest::newRow("plain cells, window inactive") << plain << false << false;
    QTest::newRow("texts too long for their cells") << ListStep([](ListView& lvw) {
      addRow(lvw, {QStringLiteral("1234567890123"), QStringLiteral("A customer name far too long for the column"),
                   QStringLiteral("$123,456,789.00")});
      addRow(lvw, {QStringLiteral("WWWWWWW"), QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"), QStringLiteral("$1.00")});
      lvw.Item(1)->setSelected(false);
    }) << true << false;
    const ListStep selected = [](ListView& lvw) {
      someRows(lvw);
      addRow(lvw, {QStringLiteral("10415"), QStringLiteral("A selected row whose name is too long to fit"), QStringLiteral("$9.99")});
      // Item(4) is the fourth row added here, the one whose name is too long for its column.
      lvw.setSelectedItem(lvw.Item(4));
    };
    QTest::newRow("selected row") << selected << true << false;
    QTest::newRow("selected row, window inactive") << selected << false << false;
    QTest::newRow("selected row, list focused") << selected << true << true;
    const ListStep icons = [](ListView& lvw) {
      addRow(lvw, {QStringLiteral("10412"), QStringLiteral("Smith, John"), QStringLiteral("$1,204.50")}, fileIcon());
      addRow(lvw, {QStringLiteral("10413 with a long text"), QStringLiteral("Jones"), QStringLiteral("$0.00")}, fileIcon());
      addRow(lvw, {QStringLiteral("10414"), QStringLiteral("no icon"), QStringLiteral("$1.00")});
      lvw.setSelectedItem(lvw.Item(2));
    };
    QTest::newRow("rows with an icon") << icons << true << false;
    QTest::newRow("rows with an icon, window inactive") << icons << false << false;
    QTest::newRow("rows with an icon, list focused") << icons << true << true;
    // A 12-pixel column is narrower than the icon, so the icon is clipped.
    QTest::newRow("a column narrower than its icon") << ListStep([](ListView& lvw) {
      lvw.setColumnWidth(0, 12);
      addRow(lvw, {QStringLiteral("10412"), QStringLiteral("Smith"), QStringLiteral("$1.00")}, fileIcon());
      addRow(lvw, {QStringLiteral("10413"), QStringLiteral("Jones"), QStringLiteral("$2.00")}, fileIcon());
      lvw.setSelectedItem(lvw.Item(2));
    }) << true << false;
    QTest::newRow("empty and Null cells") << ListStep([](ListView& lvw) {
      ListItem* item = lvw.Add(QString());
      // A Null value formatted as Currency sits in column 2, while column 1 stays unset.
      item->setSubItems(2, vb::Value::Null(), QStringLiteral("Currency"));
      item = lvw.Add(QStringLiteral("10413"));
      item->setSubItems(1, QString());
      addRow(lvw, {QString(), QStringLiteral("only a name")});
    }) << true << false;
    QTest::newRow("texts of other scripts and lines") << ListStep([](ListView& lvw) {
      addRow(lvw, {QStringLiteral("\u00c5ngstr\u00f6m"), QStringLiteral("\u6771\u4eac \u2014 \u00c9cole"), QStringLiteral("\u20ac 5,00")});
      addRow(lvw, {QStringLiteral("two\nlines"), QStringLiteral("tab\there"), QStringLiteral("x")});
      lvw.Item(1)->setSelected(false);
    }) << true << false;
    QTest::newRow("cells narrower than their margins") << ListStep([](ListView& lvw) {
      // Widths of 4 and 9 pixels leave no room for the text inside the margins.
      lvw.setColumnWidth(1, 4);
      lvw.setColumnWidth(2, 9);
      someRows(lvw);
    }) << true << false;
  }
  void paintsAsTheStyleDelegate() {
    QFETCH(ListStep, fill);
    QFETCH(bool, active);
    QFETCH(bool, focused);
    const std::unique_ptr<ListView> lvw = makeList();
    // The list installs ListCellPainter itself, so the first grab shows its own painting.
    QVERIFY(dynamic_cast<ListCellPainter*>(lvw->itemDelegate()));
    // A second window takes the activation for the rows that want the list's window inactive.
    QWidget other;
    fill(*lvw);
    lvw->show();
    QVERIFY(QTest::qWaitForWindowExposed(lvw.get()));
    if (!active) {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
      lvw->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(lvw.get()));
    }
    if (focused) {
      lvw->setFocus();
      QTRY_VERIFY(lvw->hasFocus());
    }
    // This guards that the platform really gave the wanted active state; otherwise the row would
    // compare the wrong case.
    QCOMPARE(lvw->isActiveWindow(), active);

    const QImage own = lvw->viewport()->grab().toImage();
    RowsDelegate styled;
    QAbstractItemDelegate* painter = lvw->itemDelegate();
    // The styled delegate paints the same widget in the same state, so any pixel that differs
    // comes from the painters alone.
    lvw->setItemDelegate(&styled);
    const QImage style = lvw->viewport()->grab().toImage();
    // The list's own painter goes back before the local delegate is destroyed.
    lvw->setItemDelegate(painter);
    // The two images must match pixel for pixel; on failure the message gives the count and the
    // first pixel that differs.
    QVERIFY2(own == style, qPrintable(difference(own, style)));
  }
};

ZB_TEST_CLASS(TestListCellPainter)
#include "tst_listcellpainter.moc"
