// The list view: numbering, columns, header sort and whole-word find; rows added inside and
// outside an update reaching the view in the same order, the selection going with its row, and
// ItemClick only from the user.
#include "platform/ListView.h"
#include "platform/Format.h"
#include "support/Errors.h"
#include "support/PaintRecorder.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

using namespace platform;

using ListStep = std::function<void(ListView&)>;
Q_DECLARE_METATYPE(vb::Value)
Q_DECLARE_METATYPE(ListStep)

namespace {

void addRows(ListView& lvw, const QList<QStringList>& rows) {
  for (const QStringList& r : rows) {
    ListItem* item = lvw.Add(r.value(0));
    for (int i = 1; i < r.size(); ++i) item->setSubItems(i, r[i]);
  }
}

// A list as a window sets one up: key as the row text, cells as sub-items, a hidden key column.
std::unique_ptr<ListView> makeList(const QList<QStringList>& rows) {
  auto lvw = std::make_unique<ListView>();
  lvw->resize(600, 300);
  lvw->addColumn(QStringLiteral("ID"), 600);
  lvw->addColumn(QStringLiteral("Name"), 2400);
  lvw->addColumn(QStringLiteral("Description"), 3800);
  lvw->addColumn(QStringLiteral("Key"), 0);
  addRows(*lvw, rows);
  return lvw;
}

QStringList keys(const ListView& lvw) {
  QStringList out;
  for (int i = 1; i <= lvw.Count(); ++i) out << lvw.Item(i)->Text();
  return out;
}

void clickHeader(ListView& lvw, int column) {
  QHeaderView* h = lvw.header();
  const int x = h->sectionViewportPosition(column - 1) + h->sectionSize(column - 1) / 2;
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
}


// What the view's model shows, row by row: the cells joined by "|".
QStringList shown(const ListView& lvw) {
  QStringList out;
  const QAbstractItemModel* m = lvw.model();
  for (int r = 0; r < m->rowCount({}); ++r) {
    QStringList cells;
    for (int c = 0; c < m->columnCount({}); ++c) cells << m->index(r, c).data().toString();
    out << cells.join(QLatin1Char('|'));
  }
  return out;
}

// The row the view shows selected, or -1; the current row must be the same one.
int shownSelection(const ListView& lvw) {
  const QModelIndexList sel = lvw.selectionModel()->selectedRows();
  if (sel.isEmpty()) return -1;
  if (lvw.currentIndex().row() != sel.first().row()) return -2;
  return sel.first().row();
}

// How a shown list lays itself out and looks: its rows' and header's places, its bars, its pixels.
struct Laid {
  QString places;
  QImage pixels;
};
Laid laidOut(ListView& lvw) {
  const auto rect = [](const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
  };
  const auto bar = [](const QScrollBar* b) {
    return QStringLiteral("%1 %2..%3 page %4")
        .arg(b->isVisible() ? "shown" : "hidden")
        .arg(b->minimum())
        .arg(b->maximum())
        .arg(b->pageStep());
  };
  return {QStringLiteral("rows %1, header %2 at %3, across %4, down %5")
              .arg(rect(lvw.viewport()->geometry()), rect(lvw.header()->geometry()))
              .arg(lvw.header()->offset())
              .arg(bar(lvw.horizontalScrollBar()), bar(lvw.verticalScrollBar())),
          lvw.grab().toImage()};
}

// A window with a list of three columns, its row text in the hidden first, and below it a box
// for the focus to go to.
struct ListAboveBox {
  QWidget window;
  ListView* lvw = new ListView(&window);
  QLineEdit* box = new QLineEdit(&window);
  ListAboveBox(QSize list, int nameTwips, int descriptionTwips) {
    lvw->resize(list);
    box->move(0, list.height() + 10);
    lvw->addColumn(QStringLiteral("PID"), 0);
    lvw->addColumn(QStringLiteral("Name"), nameTwips);
    lvw->addColumn(QStringLiteral("Description"), descriptionTwips);
  }
};

void addNames(ListView& lvw, int count) {
  for (int i = 1; i <= count; ++i) {
    ListItem* item = lvw.Add(i);
    for (int c = 1; c < lvw.ColumnCount(); ++c) item->setSubItems(c, QStringLiteral("name %1").arg(i));
  }
}

}  // namespace

class TestListView : public QObject {
  Q_OBJECT

 private slots:
  void numbering() {
    auto lvw = makeList({{"7", "Acme", "Tools", "k7"}, {"9", "Bolt", "Nuts", "k9"}});
    QCOMPARE(lvw->Count(), 2);
    ListItem* first = lvw->Item(1);
    QCOMPARE(first->Index(), 1);
    QCOMPARE(lvw->Item(2)->Index(), 2);
    // The row text is column 1, SubItems(1) is column 2, ...
    QCOMPARE(first->text(0), QStringLiteral("7"));
    QCOMPARE(first->SubItems(1), QStringLiteral("Acme"));
    QCOMPARE(first->text(1), QStringLiteral("Acme"));
    QCOMPARE(lvw->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(first->SubItems(3), QStringLiteral("k7"));
    // A filled list starts with its first row selected.
    QCOMPARE(lvw->SelectedItem(), first);
    lvw->Item(2)->setSelected(true);
    QCOMPARE(lvw->SelectedItem(), lvw->Item(2));
    QVERIFY(!first->Selected());
  }

  void outOfRange_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<long>("error");
    QTest::newRow("ListItems(0)") << 0 << 35600L;
    QTest::newRow("ListItems(n+1)") << 1 << 35600L;
    QTest::newRow("SubItems(0)") << 2 << 380L;
    QTest::newRow("SubItems past the columns") << 3 << 380L;
    QTest::newRow("set SubItems past the columns") << 4 << 380L;
    QTest::newRow("Null into a sub-item") << 5 << 94L;
    QTest::newRow("no selected row") << 6 << 91L;
    QTest::newRow("Null as row text") << 7 << 94L;
  }
  void outOfRange() {
    QFETCH(int, which);
    QFETCH(long, error);
    auto lvw = makeList({{"1", "a", "b", "c"}});
    ListItem* item = lvw->Item(1);
    const QList<std::function<void()>> calls = {
        [&] { lvw->Item(0); },
        [&] { lvw->Item(2); },
        [&] { (void)item->SubItems(0); },
        [&] { (void)item->SubItems(4); },
        [&] { item->setSubItems(4, "x"); },
        [&] { item->setSubItems(1, vb::Value::Null()); },
        [&] { lvw->setSelectedItem(nullptr); lvw->selectedOrRaise(); },
        [&] { lvw->Add(vb::Value::Null()); },
    };
    QCOMPARE(zbtest::errorNumber(calls[which]), error);
    QCOMPARE(item->SubItems(1), QStringLiteral("a"));  // nothing was written
    if (which == 7) QCOMPARE(lvw->Count(), 1);
  }

  // A cell given a value shows, sorts and is found by that value's text.
  void cellsShowTheirValuesText_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole number") << vb::Value(qint64(4417)) << "4417";
    QTest::newRow("double") << vb::Value(37.5) << "37.5";
    QTest::newRow("currency") << vb::Value(vb::Currency::fromTicks(123450)) << "12.345";
    QTest::newRow("date") << vb::Value(QDate(2024, 7, 4)) << "7/4/2024";
    QTest::newRow("flag") << vb::Value(true) << "True";
    QTest::newRow("text") << vb::Value(QStringLiteral("Acme")) << "Acme";
  }
  void cellsShowTheirValuesText() {
    QFETCH(vb::Value, value);
    QFETCH(QString, text);
    auto lvw = makeList({{"2", "b", "x", "k2"}});
    ListItem* item = lvw->Add(value);
    item->setSubItems(1, value);
    QCOMPARE(item->Text(), text);
    QCOMPARE(item->SubItems(1), text);
    QCOMPARE(shown(*lvw).last(), text + QLatin1Char('|') + text + QStringLiteral("||"));
    QCOMPARE(lvw->FindItem(text), item);
    lvw->SortByColumn(2);
    const bool before = text.compare(QLatin1String("b"), Qt::CaseInsensitive) < 0;
    QCOMPARE(keys(*lvw), before ? QStringList({text, QStringLiteral("2")}) : QStringList({QStringLiteral("2"), text}));
  }

  // A cell given a value and a format shows, sorts and is found by the formatted text.
  void formattedCells_data() {
    QTest::addColumn<vb::Value>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("money") << vb::Value(vb::Currency::fromTicks(12345000)) << "$1,234.50";
    QTest::newRow("negative") << vb::Value(-3.0) << "(3.00)";
    QTest::newRow("Null") << vb::Value::Null() << "";
    QTest::newRow("text of a number") << vb::Value(QStringLiteral("0.5")) << "$0.50";
  }
  void formattedCells() {
    QFETCH(vb::Value, value);
    QFETCH(QString, text);
    auto lvw = makeList({{"2", "b", "$5.00", "k2"}});
    ListItem* item = lvw->Add("1");
    item->setSubItems(2, value, vb::MoneyFormat);
    QCOMPARE(item->SubItems(2), text);
    QCOMPARE(shown(*lvw).last(), QStringLiteral("1||") + text + QLatin1Char('|'));
    if (!text.isEmpty()) QCOMPARE(lvw->FindItem(text), item);
    lvw->SortByColumn(3);
    QCOMPARE(keys(*lvw).first(), text < QStringLiteral("$5.00") ? QStringLiteral("1") : QStringLiteral("2"));
    // Written again as text, the cell shows that text as it stands.
    item->setSubItems(2, QStringLiteral("12.5"));
    QCOMPARE(item->SubItems(2), QStringLiteral("12.5"));
  }

  // A Clear and a fill in one update show only what the new rows were given: nothing of the
  // rows they replaced, however many there were before, sorted or not, cleared once or twice.
  void refillInAnUpdate_data() {
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("clearTwice");
    QTest::newRow("fewer rows than before") << 3 << false << false;
    QTest::newRow("more rows than before") << 1 << false << false;
    QTest::newRow("sorted by name") << 3 << true << false;
    QTest::newRow("cleared twice") << 2 << false << true;
  }
  void refillInAnUpdate() {
    QFETCH(int, rowsBefore);
    QFETCH(bool, sorted);
    QFETCH(bool, clearTwice);
    auto lvw = makeList({});
    lvw->show();
    if (sorted) lvw->SortByColumn(2);
    const QIcon icon = lvw->style()->standardIcon(QStyle::SP_FileIcon);
    for (int i = 1; i <= rowsBefore; ++i) {
      ListItem* old = lvw->Add(QString::number(i), icon);
      old->setSubItems(1, vb::Value(2.5), vb::MoneyFormat);
      old->setSubItems(2, QStringLiteral("old"));
      old->setSubItems(3, QStringLiteral("k%1").arg(i));
      old->setTag(QStringLiteral("tag"));
    }
    lvw->setSelectedItem(lvw->Item(rowsBefore));
    lvw->BeginUpdate();
    lvw->Clear();
    if (clearTwice) {
      addRows(*lvw, {{"5", "Zed", "gone"}});
      lvw->Clear();
    }
    QCOMPARE(lvw->Count(), 0);
    QCOMPARE(lvw->SelectedItem(), nullptr);
    addRows(*lvw, {{"7", "Crane"}, {"8"}, {"9", "Acme"}});
    lvw->EndUpdate();
    const QStringList expected = sorted ? QStringList{"8|||", "9|Acme||", "7|Crane||"}
                                        : QStringList{"7|Crane||", "8|||", "9|Acme||"};
    QCOMPARE(shown(*lvw), expected);
    for (int i = 1; i <= 3; ++i) {
      QCOMPARE(lvw->Item(i)->Index(), i);
      QVERIFY(lvw->Item(i)->Tag().isEmpty());
      QVERIFY(lvw->model()->index(i - 1, 0).data(Qt::DecorationRole).isNull());
    }
    QCOMPARE(lvw->FindItem(QStringLiteral("old")), nullptr);
    // The first row added is the selected one, wherever the sort put it.
    QCOMPARE(lvw->SelectedItem()->Text(), QStringLiteral("7"));
    QCOMPARE(shownSelection(*lvw), lvw->SelectedItem()->Index() - 1);
    // The rows taken again number, move and go as new ones do.
    lvw->Remove(1);
    QCOMPARE(shown(*lvw), expected.mid(1));
    QCOMPARE(lvw->Item(2)->Index(), 2);
    QCOMPARE(lvw->SelectedItem()->Text(), sorted ? QStringLiteral("7") : QStringLiteral("8"));
    QCOMPARE(shownSelection(*lvw), lvw->SelectedItem()->Index() - 1);
  }

  // A row shows the text and icon it is added with and nothing of the row it may reuse: neither
  // its cells (a formatted one never shown included), its icon nor its tag.
  void aRowShowsWhatItIsAddedWith_data() {
    QTest::addColumn<bool>("inUpdate");  // a refill in an update reuses the rows it emptied
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("reused, with an icon") << true << true;
    QTest::newRow("reused, without an icon") << true << false;
    QTest::newRow("new, with an icon") << false << true;
    QTest::newRow("new, without an icon") << false << false;
  }
  void aRowShowsWhatItIsAddedWith() {
    QFETCH(bool, inUpdate);
    QFETCH(bool, withIcon);
    auto lvw = makeList({});
    lvw->show();
    const QIcon before = lvw->style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon icon = lvw->style()->standardIcon(QStyle::SP_FileIcon);
    lvw->Add(QStringLiteral("0"));  // the view reads the first row's cells at once: the reused one is the last
    ListItem* old = lvw->Add(QStringLiteral("1"), before);
    old->setSubItems(1, vb::Value(2.5), vb::MoneyFormat);
    old->setSubItems(2, QStringLiteral("old"));
    old->setTag(QStringLiteral("tag"));
    if (inUpdate) lvw->BeginUpdate();
    lvw->Clear();
    ListItem* row = withIcon ? lvw->Add(QStringLiteral("2"), icon) : lvw->Add(QStringLiteral("2"));
    if (inUpdate) lvw->EndUpdate();
    QCOMPARE(shown(*lvw), QStringList{"2|||"});
    QVERIFY(row->Tag().isEmpty());
    QCOMPARE(row->SmallIcon().cacheKey(), withIcon ? icon.cacheKey() : QIcon().cacheKey());
    const QVariant shownIcon = lvw->model()->index(0, 0).data(Qt::DecorationRole);
    QCOMPARE(shownIcon.value<QIcon>().cacheKey(), withIcon ? icon.cacheKey() : QIcon().cacheKey());
  }

  // A share is of the width the rows have beside the vertical bar.
  void columnWidths() {
    ListView lvw;
    lvw.resize(800, 200);
    lvw.addColumn(QStringLiteral(""), 300);
    lvw.addColumn(QStringLiteral("CID"), 0);
    lvw.addColumnShare(QStringLiteral("Customer Name"), 0.25);
    lvw.addColumnShare(QStringLiteral("ACCT"), 0);
    for (int i = 0; i < 40; ++i) lvw.Add(i);
    lvw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lvw));
    QVERIFY(lvw.verticalScrollBar()->isVisible());
    const int rows = lvw.viewport()->width();
    QVERIFY(rows < 800);
    QCOMPARE(lvw.ColumnCount(), 4);
    QCOMPARE(lvw.columnWidth(0), 20);  // 300 twips
    QVERIFY(lvw.isColumnHidden(1));
    QCOMPARE(lvw.columnWidth(2), qRound(0.25 * rows));
    QCOMPARE(lvw.columnWidthTwips(3), qRound(0.25 * rows) * 15);
    QVERIFY(lvw.isColumnHidden(3));
    QCOMPARE(lvw.columnWidthTwips(2), 0);
    QCOMPARE(lvw.columnWidthTwips(4), 0);
    // A hidden key column still holds its value.
    ListItem* item = lvw.Add("1");
    item->setSubItems(1, 42);
    QCOMPARE(item->SubItems(1), QStringLiteral("42"));
  }

  // Shares that sum to the whole width fill it beside the vertical bar, with no horizontal bar,
  // as the customers and products lists set theirs.
  void sharesLeaveNoHorizontalBar_data() {
    QTest::addColumn<QList<double>>("shares");
    QTest::newRow("customers") << QList<double>{0.15, 0.21, 0.2, 0.15, 0.06, 0.1, 0.12, 0, 0, 0, 0};
    QTest::newRow("products") << QList<double>{0, 0, 0.15, 0.28, 0.31, 0.15, 0.1, 0};
    QTest::newRow("the whole width in thirds") << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3};
  }
  void sharesLeaveNoHorizontalBar() {
    QFETCH(QList<double>, shares);
    ListView lvw;
    lvw.resize(680, 193);
    for (double share : shares) lvw.addColumnShare(QStringLiteral("Column"), share);
    for (int i = 0; i < 100; ++i) lvw.Add(i)->setSubItems(1, QStringLiteral("text"));
    lvw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lvw));
    QVERIFY(lvw.verticalScrollBar()->isVisible());
    QVERIFY(!lvw.horizontalScrollBar()->isVisible());
    QCOMPARE(lvw.horizontalScrollBar()->maximum(), 0);
    int used = 0;
    double sum = 0;
    for (int i = 0; i < static_cast<int>(shares.size()); ++i) {
      if (!lvw.isColumnHidden(i)) used += lvw.columnWidth(i);
      sum += shares[i];
    }
    QCOMPARE(used, qRound(sum * lvw.viewport()->width()));
  }

  // Columns set while the list is hidden are laid out by the time it shows: it shows, and scrolls,
  // as a list whose columns were set in view, before its first showing and after one, with its
  // header or without it (then nothing else lays the list out again when it shows).
  void columnsSetHiddenShowAsSetInView_data() {
    QTest::addColumn<ListStep>("before");
    QTest::addColumn<ListStep>("change");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("idleWhileHidden");
    const ListStep none = [](ListView&) {};
    const ListStep threeColumns = [](ListView& lvw) {
      lvw.addColumn(QStringLiteral("ID"), 0);
      lvw.addColumn(QStringLiteral("Name"), 2400);
      lvw.addColumn(QStringLiteral("City"), 1800);
      addNames(lvw, 30);
    };
    const ListStep wider = [](ListView& lvw) {
      for (int i = 0; i < 4; ++i) lvw.addColumn(QStringLiteral("Wide %1").arg(i), 3000);
    };
    const ListStep wideColumns = [threeColumns, wider](ListView& lvw) {
      threeColumns(lvw);
      wider(lvw);
    };
    const ListStep narrower = [](ListView& lvw) {
      lvw.clearColumns();
      lvw.addColumn(QStringLiteral("ID"), 0);
      lvw.addColumn(QStringLiteral("Name"), 1500);
    };
    const ListStep windowSetUp = [](ListView& lvw) {
      lvw.clearColumns();
      for (double share : {0.15, 0.21, 0.2, 0.15, 0.06, 0.1, 0.12, 0.0, 0.0, 0.0, 0.0})
        lvw.addColumnShare(QStringLiteral("Column"), share);
      const ListUpdate updating(lvw);
      addNames(lvw, 40);
    };
    const ListStep noHeader = [](ListView& lvw) { lvw.header()->hide(); };
    const ListStep noHeaderThreeColumns = [noHeader, threeColumns](ListView& lvw) {
      noHeader(lvw);
      threeColumns(lvw);
    };
    const ListStep rowsFirst = [](ListView& lvw) { addNames(lvw, 25); };
    QTest::newRow("a window's set-up") << none << windowSetUp << false << false;
    QTest::newRow("a window's set-up, idle before shown") << none << windowSetUp << false << true;
    QTest::newRow("rows, then columns") << rowsFirst << threeColumns << false << false;
    QTest::newRow("columns wider than the list") << none << wideColumns << false << false;
    QTest::newRow("columns wider than the list after a showing") << threeColumns << wider << true << false;
    QTest::newRow("the same, idle before shown again") << threeColumns << wider << true << true;
    QTest::newRow("columns taken away after a showing") << wideColumns << narrower << true << false;
    QTest::newRow("columns wider than a list without its header") << noHeader << wideColumns << false << false;
    QTest::newRow("the same after a showing") << noHeaderThreeColumns << wider << true << false;
  }
  void columnsSetHiddenShowAsSetInView() {
    QFETCH(ListStep, before);
    QFETCH(ListStep, change);
    QFETCH(bool, shownBefore);
    QFETCH(bool, idleWhileHidden);
    // A window whose box, ahead of the list, takes the focus: both lists draw alike without it.
    const auto make = [](QWidget& window) {
      window.resize(520, 300);
      (new QLineEdit(&window))->setGeometry(10, 260, 200, 30);
      auto* lvw = new ListView(&window);
      lvw->setGeometry(10, 10, 500, 240);
      return lvw;
    };
    const auto show = [](QWidget& window) {
      window.show();
      return QTest::qWaitForWindowExposed(&window);
    };

    QWidget inView;
    ListView* seen = make(inView);
    before(*seen);
    QVERIFY(show(inView));
    if (shownBefore) {
      inView.hide();
      QVERIFY(show(inView));
    }
    change(*seen);
    QTest::qWait(0);
    const Laid expected = laidOut(*seen);
    inView.hide();

    QWidget hidden;
    ListView* lvw = make(hidden);
    before(*lvw);
    if (shownBefore) {
      QVERIFY(show(hidden));
      hidden.hide();
    }
    change(*lvw);
    if (idleWhileHidden) QTest::qWait(0);
    QVERIFY(show(hidden));
    const Laid laid = laidOut(*lvw);
    QCOMPARE(laid.places, expected.places);
    QVERIFY(laid.pixels == expected.pixels);
  }

  void headerClicksSort_data() {
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("order");
    // rows: key, name, description
    QTest::newRow("unsorted") << QList<int>{} << QStringList{"3", "1", "2", "10"};
    QTest::newRow("by name") << QList<int>{2} << QStringList{"1", "10", "3", "2"};
    QTest::newRow("by name twice") << QList<int>{2, 2} << QStringList{"2", "3", "1", "10"};
    QTest::newRow("three times") << QList<int>{2, 2, 2} << QStringList{"1", "10", "3", "2"};
    QTest::newRow("other column sorts ascending") << QList<int>{2, 2, 3} << QStringList{"1", "2", "3", "10"};
    QTest::newRow("row text as text") << QList<int>{1} << QStringList{"1", "10", "2", "3"};
    QTest::newRow("row text reversed") << QList<int>{1, 1} << QStringList{"3", "2", "10", "1"};
  }
  void headerClicksSort() {
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, order);
    // Names differ in case only in their first letters: the sort ignores case.
    auto lvw = makeList({{"3", "bolt", "b"}, {"1", "Acme", "a"}, {"2", "Crane", "b"}, {"10", "acme", "c"}});
    lvw->show();
    QSignalSpy spy(lvw.get(), &ListView::ColumnClick);
    for (int c : clicks) clickHeader(*lvw, c);
    QCOMPARE(spy.size(), clicks.size());
    QCOMPARE(keys(*lvw), order);
    for (int i = 1; i <= lvw->Count(); ++i) QCOMPARE(lvw->Item(i)->Index(), i);
  }

  void sortedListKeepsItsOrderWhenRebuilt() {
    auto lvw = makeList({{"1", "Bolt"}, {"2", "Acme"}});
    lvw->SortByColumn(2);
    lvw->SortByColumn(2);  // descending by name
    lvw->Item(2)->setSelected(true);
    ListItem* acme = lvw->Item(2);
    QCOMPARE(acme->SubItems(1), QStringLiteral("Acme"));
    // A row added later takes its place at once, text first and cells after.
    ListItem* crane = lvw->Add("3");
    crane->setSubItems(1, "Crane");
    QCOMPARE(keys(*lvw), (QStringList{"3", "1", "2"}));
    QCOMPARE(crane->Index(), 1);
    QCOMPARE(lvw->SelectedItem(), acme);  // the selection moved with its row
    // Rebuilding: row 1 is the first row in the kept order.
    lvw->Clear();
    for (auto [k, n] : {std::pair{"5", "Alpha"}, std::pair{"6", "Zed"}, std::pair{"7", "Mid"}})
      lvw->Add(k)->setSubItems(1, n);
    QCOMPARE(keys(*lvw), (QStringList{"6", "7", "5"}));
    QCOMPARE(lvw->SortOrder(), lvwDescending);
    // A cell changed in another column moves nothing.
    lvw->Item(1)->setSubItems(2, "aaa");
    QCOMPARE(keys(*lvw), (QStringList{"6", "7", "5"}));
  }

  void findWholeWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("found");  // row text, or empty for none
    // Rows: key | name | description | hidden key
    QTest::newRow("a whole first word") << "Brake" << 1 << "2";
    QTest::newRow("the whole cell") << "Brake Pads" << 1 << "2";
    QTest::newRow("first letters of a word") << "Bra" << 1 << "";
    QTest::newRow("two words, the second partial") << "Brake Pa" << 1 << "";
    QTest::newRow("case ignored") << "bRAKE pads" << 1 << "2";
    QTest::newRow("a word later in the cell") << "Pads" << 1 << "";
    QTest::newRow("a later column") << "front" << 1 << "2";
    QTest::newRow("the row text is not searched") << "101" << 1 << "";
    QTest::newRow("a hidden column is searched") << "A-77" << 1 << "3";
    QTest::newRow("a number typed whole") << "4417" << 1 << "4";
    QTest::newRow("a number typed in part") << "441" << 1 << "";
    QTest::newRow("from a later row") << "Brake" << 3 << "5";
    QTest::newRow("the first match wins") << "Oil" << 1 << "3";
    QTest::newRow("a word ending at punctuation") << "Oil" << 4 << "";
    QTest::newRow("empty text") << "" << 1 << "";
    QTest::newRow("a longer text than the cell") << "Brake Pads Front" << 1 << "";
  }
  void findWholeWords() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QString, found);
    auto lvw = makeList({
        {"101", "Wiper", "Blade", "W-1"},
        {"2", "Brake Pads", "Front axle", "B-2"},
        {"3", "Oil", "Oil Filter", "A-77"},
        {"4", "4417", "Oilcan", "X"},
        {"5", "Brake", "Rear", "B-5"},
    });
    ListItem* hit = lvw->FindItem(text, lvwSubItem, start, lvwWholeWord);
    QCOMPARE(hit ? hit->Text() : QString(), found);
  }

  void wholeWordBoundary_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("match");
    QTest::newRow("word then blank") << "Oil Filter" << "Oil" << true;
    QTest::newRow("word then comma") << "Oil, 5W30" << "oil" << true;
    QTest::newRow("inside a word") << "Oilcan" << "Oil" << false;
    QTest::newRow("text ends with a blank") << "Oil Filter" << "Oil " << true;
    QTest::newRow("digits") << "12345" << "123" << false;
  }
  void wholeWordBoundary() {
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(bool, match);
    QCOMPARE(ListView::beginsWith(cell, text, lvwWholeWord), match);
    QVERIFY(ListView::beginsWith(cell, text, lvwPartial));
  }

  void itemClickOnlyFromTheUser_data() {
    QTest::addColumn<bool>("keyHidden");
    QTest::newRow("row text shown") << false;
    QTest::newRow("row text in a hidden column") << true;
  }
  void itemClickOnlyFromTheUser() {
    QFETCH(bool, keyHidden);
    auto lvw = makeList({});
    if (keyHidden) {
      lvw->clearColumns();
      lvw->addColumn(QStringLiteral("PID"), 0);
      lvw->addColumn(QStringLiteral("Name"), 2400);
    }
    addRows(*lvw, {{"1", "a"}, {"2", "b"}, {"3", "c"}});
    lvw->show();
    QSignalSpy spy(lvw.get(), &ListView::ItemClick);
    lvw->Item(2)->setSelected(true);
    QCOMPARE(spy.size(), 0);
    lvw->setFocus();
    QTest::keyClick(lvw.get(), Qt::Key_Down);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(lvw->SelectedItem(), lvw->Item(3));
  }

  // The keys move as in a list of rows, also with the row text in a hidden column: Up and Down
  // by a row, Home and End to the first and the last row, Left and Right scroll and stay on the
  // row; the next Down goes on from there; Tab goes on to the next control.
  void keysOfAListOfRows_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");    // selected after the key, 1-based
    QTest::addColumn<bool>("scrolled");  // the columns moved left
    QTest::newRow("Down") << int(Qt::Key_Down) << 3 << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << 1 << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << 1 << false;
    QTest::newRow("End") << int(Qt::Key_End) << 5 << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << 2 << true;
    QTest::newRow("Left") << int(Qt::Key_Left) << 2 << false;
  }
  void keysOfAListOfRows() {
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(bool, scrolled);
    ListAboveBox w(QSize(160, 160), 2400, 3800);
    ListView* lvw = w.lvw;
    addRows(*lvw, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}});
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    lvw->setFocus();
    lvw->setSelectedItem(lvw->Item(2));
    QTest::keyClick(lvw, static_cast<Qt::Key>(key));
    QCOMPARE(lvw->SelectedItem(), lvw->Item(row));
    QCOMPARE(lvw->horizontalScrollBar()->value() > 0, scrolled);
    QTest::keyClick(lvw, Qt::Key_Down);
    QCOMPARE(lvw->SelectedItem(), lvw->Item(std::min(row + 1, 5)));
    QTest::keyClick(lvw, Qt::Key_Tab);
    QVERIFY(w.box->hasFocus());
  }

  // While the list has the focus its current row is framed whole, from its first column to its
  // last; the other rows draw alike with the focus and without.
  void focusFramesTheCurrentRow() {
    ListAboveBox w(QSize(400, 120), 1500, 2500);
    ListView* lvw = w.lvw;
    addRows(*lvw, {{"1", "a", "x"}, {"2", "b", "y"}, {"3", "c", "z"}});
    w.window.show();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    lvw->setSelectedItem(lvw->Item(2));
    lvw->setFocus();
    QTRY_VERIFY(lvw->hasFocus());
    const QImage focused = lvw->viewport()->grab().toImage();
    w.box->setFocus();
    QTRY_VERIFY(w.box->hasFocus());
    const QImage unfocused = lvw->viewport()->grab().toImage();
    const QRect row = lvw->visualRect(lvw->indexOf(lvw->Item(2), 1));
    const int right = lvw->header()->length() - 1;
    QVERIFY(focused.pixel(0, row.top()) != unfocused.pixel(0, row.top()));
    QVERIFY(focused.pixel(right, row.center().y()) != unfocused.pixel(right, row.center().y()));
    const QRect first = lvw->visualRect(lvw->indexOf(lvw->Item(1), 1));
    QCOMPARE(focused.copy(0, first.top(), right, first.height() - 1), unfocused.copy(0, first.top(), right, first.height() - 1));
  }

  // ---- the view over the rows ----

  void fillReachesTheView_data() {
    QTest::addColumn<bool>("inUpdate");
    QTest::addColumn<bool>("columnsInUpdate");
    QTest::newRow("row by row") << false << false;
    QTest::newRow("in an update") << true << false;
    QTest::newRow("columns made in the update") << true << true;
  }
  void fillReachesTheView() {
    QFETCH(bool, inUpdate);
    QFETCH(bool, columnsInUpdate);
    auto lvw = makeList({});
    lvw->show();
    if (inUpdate) lvw->BeginUpdate();
    if (columnsInUpdate) {
      lvw->clearColumns();
      lvw->addColumn(QStringLiteral("ID"), 0);
      lvw->addColumn(QStringLiteral("Name"), 2400);
      lvw->addColumn(QStringLiteral("Description"), 3000);
      lvw->addColumn(QStringLiteral("Key"), 0);
    }
    addRows(*lvw, {{"7", "Acme", "Tools", "k7"}, {"9", "Bolt", "Nuts", "k9"}, {"3", "Crane"}});
    // Numbering, search and selection work before the view hears of the rows.
    QCOMPARE(lvw->Item(3)->Index(), 3);
    QCOMPARE(lvw->FindItem(QStringLiteral("k9")), lvw->Item(2));
    QCOMPARE(lvw->SelectedItem(), lvw->Item(1));
    if (inUpdate) lvw->EndUpdate();
    QCOMPARE(shown(*lvw), (QStringList{"7|Acme|Tools|k7", "9|Bolt|Nuts|k9", "3|Crane||"}));
    QCOMPARE(shownSelection(*lvw), 0);
    QCOMPARE(lvw->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Description"));
    QCOMPARE(lvw->isColumnHidden(0), columnsInUpdate);
    QCOMPARE(lvw->columnWidth(2), columnsInUpdate ? 200 : 253);
    QVERIFY(lvw->isColumnHidden(3));

    // Changes after the fill show at once.
    lvw->Item(3)->setSubItems(2, "Hooks");
    const QIcon icon = lvw->style()->standardIcon(QStyle::SP_FileIcon);
    lvw->Item(2)->setSmallIcon(icon);
    QCOMPARE(shown(*lvw).last(), QStringLiteral("3|Crane|Hooks|"));
    QCOMPARE(lvw->model()->index(1, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(), icon.cacheKey());
    lvw->Remove(1);
    QCOMPARE(shown(*lvw), (QStringList{"9|Bolt|Nuts|k9", "3|Crane|Hooks|"}));
    QCOMPARE(lvw->Item(2)->Index(), 2);
    QCOMPARE(lvw->SelectedItem(), lvw->Item(1));
    QCOMPARE(shownSelection(*lvw), 0);
  }

  // A list emptied by Clear and filled again, row by row or in an update, shows only its new
  // rows, in its order, the first one added selected, under the header as it was.
  void aClearedListFilledAgainShowsOnlyItsNewRows_data() {
    QTest::addColumn<bool>("inUpdate");
    QTest::addColumn<bool>("sorted");
    QTest::newRow("row by row") << false << false;
    QTest::newRow("in an update") << true << false;
    QTest::newRow("in an update, sorted by name") << true << true;
  }
  void aClearedListFilledAgainShowsOnlyItsNewRows() {
    QFETCH(bool, inUpdate);
    QFETCH(bool, sorted);
    auto lvw = makeList({{"1", "Old", "old one", "k1"}, {"2", "Older", "old two", "k2"}, {"3", "Oldest", "", "k3"}});
    lvw->show();
    QVERIFY(QTest::qWaitForWindowExposed(lvw.get()));
    if (sorted) lvw->SortByColumn(2);
    lvw->Item(3)->setSelected(true);
    const int nameWidth = lvw->columnWidth(1);
    lvw->Clear();
    QCOMPARE(shown(*lvw), QStringList());
    QCOMPARE(shownSelection(*lvw), -1);
    QCOMPARE(lvw->SelectedItem(), nullptr);
    QCoreApplication::processEvents();

    // The view is told of the new rows, not left to find them at its next layout.
    QSignalSpy inserted(lvw->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(lvw->model(), &QAbstractItemModel::modelReset);
    if (inUpdate) lvw->BeginUpdate();
    addRows(*lvw, {{"9", "Zed"}, {"8", "Acme", "new"}});
    if (inUpdate) lvw->EndUpdate();
    QVERIFY(inserted.size() + reset.size() > 0);
    const QStringList expected = sorted ? QStringList{"8|Acme|new|", "9|Zed||"} : QStringList{"9|Zed||", "8|Acme|new|"};
    QCOMPARE(shown(*lvw), expected);
    QCOMPARE(lvw->SelectedItem()->Text(), QStringLiteral("9"));
    QCOMPARE(shownSelection(*lvw), lvw->SelectedItem()->Index() - 1);
    QVERIFY(lvw->visualRect(lvw->model()->index(1, 1)).isValid());  // the view laid out both rows
    QCOMPARE(lvw->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(lvw->columnWidth(1), nameWidth);
    QVERIFY(lvw->isColumnHidden(3));
    QCOMPARE(lvw->FindItem(QStringLiteral("old one")), nullptr);
  }

  // The header does not draw again when the rows are cleared, the selection moves, or the focus goes to another window; and the rows then draw
  // again only the current row's focus mark.
  void theHeaderDrawsNothingTheRowsChange_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("a Clear") << "clear";
    QTest::newRow("the selection moved") << "select";
    QTest::newRow("another window focused") << "focus";
  }
  void theHeaderDrawsNothingTheRowsChange() {
    QFETCH(QString, change);
    auto lvw = makeList({{"1", "a", "b", "k1"}, {"2", "c", "d", "k2"}, {"3", "e", "f", "k3"}});
    QWidget other;
    lvw->show();
    QVERIFY(QTest::qWaitForWindowExposed(lvw.get()));
    lvw->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lvw.get()));
    lvw->setFocus();
    QTRY_VERIFY(lvw->hasFocus());
    QCoreApplication::processEvents();
    zbtest::PaintRecorder header(lvw->header()->viewport());
    zbtest::PaintRecorder rows(lvw->viewport());
    if (change == "clear") {
      lvw->Clear();
    } else if (change == "select") {
      lvw->Item(3)->setSelected(true);
    } else {
      other.show();
      other.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(header.painted, QRegion());
    if (change == "focus") {
      const QRect current = lvw->visualRect(lvw->currentIndex());
      QCOMPARE(rows.painted.boundingRect().height(), current.height());
    }
  }

  // A sorted list filled row by row and the same fill in an update give one order: by the sort
  // column's text, rows of equal text in the order they took their places.
  void sortedFillInAnUpdate_data() {
    QTest::addColumn<ListStep>("fill");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("ties keep the order added") << ListStep([](ListView& l) {
      addRows(l, {{"1", "bolt"}, {"2", "Acme"}, {"3", "acme"}, {"4", "Bolt"}, {"5", "crane"}});
    }) << QStringList{"2", "3", "1", "4", "5"};
    QTest::newRow("descending, ties in the order added") << ListStep([](ListView& l) {
      l.SortByColumn(2);
      addRows(l, {{"1", "bolt"}, {"2", "Acme"}, {"3", "acme"}, {"4", "Bolt"}, {"5", "crane"}});
    }) << QStringList{"5", "1", "4", "2", "3"};
    QTest::newRow("a row renamed after later rows") << ListStep([](ListView& l) {
      addRows(l, {{"1", "b"}});
      ListItem* two = l.Add("2");
      two->setSubItems(1, "a");
      addRows(l, {{"3", "b"}});
      two->setSubItems(1, "b");
    }) << QStringList{"1", "3", "2"};
    QTest::newRow("the order read in the fill") << ListStep([](ListView& l) {
      addRows(l, {{"1", "b"}, {"2", "a"}});
      QCOMPARE(l.Item(1)->Text(), QStringLiteral("2"));
      QCOMPARE(l.FindItem(QStringLiteral("b"))->Index(), 2);
      addRows(l, {{"3", "a"}});
    }) << QStringList{"2", "3", "1"};
    QTest::newRow("the sort column changed in the fill") << ListStep([](ListView& l) {
      addRows(l, {{"1", "b", "z"}, {"2", "a", "y"}, {"3", "a", "w"}});
      l.SortByColumn(3);
      addRows(l, {{"4", "c", "x"}});
    }) << QStringList{"3", "4", "2", "1"};
    QTest::newRow("a row removed in the fill") << ListStep([](ListView& l) {
      addRows(l, {{"1", "b"}, {"2", "a"}, {"3", "c"}});
      l.Remove(1);
    }) << QStringList{"1", "3"};
    QTest::newRow("unsorted in the fill") << ListStep([](ListView& l) {
      addRows(l, {{"1", "b"}, {"2", "a"}});
      l.setSorted(false);
      addRows(l, {{"3", "0"}});
    }) << QStringList{"2", "1", "3"};
  }
  void sortedFillInAnUpdate() {
    QFETCH(ListStep, fill);
    QFETCH(QStringList, order);
    for (const bool inUpdate : {false, true}) {
      auto lvw = makeList({});
      lvw->SortByColumn(2);
      if (inUpdate) lvw->BeginUpdate();
      fill(*lvw);
      if (inUpdate) lvw->EndUpdate();
      QCOMPARE(keys(*lvw), order);
      QStringList rows;
      for (int i = 1; i <= lvw->Count(); ++i) {
        QCOMPARE(lvw->Item(i)->Index(), i);
        rows << QStringList{lvw->Item(i)->Text(), lvw->Item(i)->SubItems(1), lvw->Item(i)->SubItems(2),
                            lvw->Item(i)->SubItems(3)}.join(QLatin1Char('|'));
      }
      QCOMPARE(shown(*lvw), rows);
      ListItem* selected = lvw->SelectedItem();
      QCOMPARE(shownSelection(*lvw), selected ? selected->Index() - 1 : -1);
    }
  }

  // Whatever moves the rows, the view shows the selected row where the list has it.
  void selectionGoesWithItsRow() {
    auto lvw = makeList({{"3", "bolt"}, {"1", "Acme"}, {"2", "Crane"}, {"4", "Drill"}});
    lvw->show();
    ListItem* crane = lvw->Item(3);
    crane->setSelected(true);
    clickHeader(*lvw, 2);
    clickHeader(*lvw, 2);  // descending by name
    QCOMPARE(keys(*lvw), (QStringList{"4", "2", "3", "1"}));
    QCOMPARE(lvw->SelectedItem(), crane);
    QCOMPARE(shownSelection(*lvw), 1);
    crane->setSubItems(1, "Aaron");  // its new place is last
    QCOMPARE(crane->Index(), 4);
    QCOMPARE(shownSelection(*lvw), 3);
    lvw->Add("5")->setSubItems(1, "Zed");
    QCOMPARE(shownSelection(*lvw), 4);
    QCOMPARE(lvw->SelectedItem(), crane);

    // Kept through an update that leaves the row in the list.
    lvw->BeginUpdate();
    QCOMPARE(lvw->SelectedItem(), crane);
    addRows(*lvw, {{"6", "Bar"}});
    lvw->EndUpdate();
    QCOMPARE(lvw->SelectedItem(), crane);
    QCOMPARE(shownSelection(*lvw), crane->Index() - 1);
    crane->setSelected(false);
    QCOMPARE(lvw->SelectedItem(), nullptr);
    QCOMPARE(shownSelection(*lvw), -1);

    // Rebuilt in an update: the first row of the new order is selected, as after a fill.
    lvw->Item(2)->setSelected(true);
    lvw->BeginUpdate();
    lvw->Clear();
    QCOMPARE(lvw->SelectedItem(), nullptr);
    addRows(*lvw, {{"8", "Alpha"}, {"9", "Zulu"}});
    lvw->EndUpdate();
    QCOMPARE(lvw->SelectedItem()->Text(), QStringLiteral("8"));
    QCOMPARE(keys(*lvw), (QStringList{"9", "8"}));
    QCOMPARE(shownSelection(*lvw), 1);
    // The selected row removed: the row before it, as the last, becomes the selected one, in an
    // update as outside.
    lvw->BeginUpdate();
    lvw->Remove(2);
    lvw->EndUpdate();
    QCOMPARE(lvw->SelectedItem(), lvw->Item(1));
    QCOMPARE(shownSelection(*lvw), 0);
    lvw->Remove(1);
    QCOMPARE(lvw->SelectedItem(), nullptr);
    QCOMPARE(shownSelection(*lvw), -1);
  }

  void mouseClicks() {
    auto lvw = makeList({{"1", "a"}, {"2", "b"}, {"3", "c"}});
    lvw->show();
    QVERIFY(QTest::qWaitForWindowExposed(lvw.get()));
    QSignalSpy clicks(lvw.get(), &ListView::ItemClick);
    QSignalSpy doubles(lvw.get(), &ListView::DblClick);
    const QPoint second = lvw->visualRect(lvw->indexOf(lvw->Item(2), 1)).center();
    QTest::mouseClick(lvw->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(qvariant_cast<ListItem*>(clicks.first().first()), lvw->Item(2));
    QCOMPARE(lvw->SelectedItem(), lvw->Item(2));
    QTest::mouseDClick(lvw->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(doubles.size(), 1);
  }
};

ZB_TEST_CLASS(TestListView)
#include "tst_listview.moc"
