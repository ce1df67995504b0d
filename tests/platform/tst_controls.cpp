// The shared controls: the list view's numbering, columns, header sort and whole-word find; the
// data-bound combo on its data control; the clamped record moves.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/ListView.h"
#include "platform/RecordMoves.h"
#include "platform/VbError.h"
#include "support/Errors.h"
#include "support/TestMain.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using namespace platform;

namespace {


// A list as a window sets one up: key as the row text, cells as sub-items, a hidden key column.
std::unique_ptr<ListView> makeList(const QList<QStringList>& rows) {
  auto lvw = std::make_unique<ListView>();
  lvw->resize(600, 300);
  lvw->addColumn(QStringLiteral("ID"), 600);
  lvw->addColumn(QStringLiteral("Name"), 2400);
  lvw->addColumn(QStringLiteral("Description"), 3800);
  lvw->addColumn(QStringLiteral("Key"), 0);
  for (const QStringList& r : rows) {
    ListItem* item = lvw->Add(r.value(0));
    for (int i = 1; i < r.size(); ++i) item->setSubItems(i, r[i]);
  }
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

// A record set with the original engine's moves: moving past BOF or EOF from there raises.
struct FakeRecords {
  int count = 0;
  int pos = 0;  // 0 = BOF, count + 1 = EOF
  void MoveFirst() { if (!count) vb::raise(3021, "No current record."); pos = 1; }
  void MoveLast() { if (!count) vb::raise(3021, "No current record."); pos = count; }
  void MoveNext() { if (pos > count) vb::raise(3021, "No current record."); ++pos; }
  void MovePrevious() { if (pos < 1) vb::raise(3021, "No current record."); --pos; }
  bool isBOF() const { return pos < 1; }
  bool isEOF() const { return pos > count; }
  int RecordCount() const { return count; }
};

}  // namespace

class TestControls : public QObject {
  Q_OBJECT

 private slots:
  // ---- list view ----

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
    QCOMPARE(lvw->headerItem()->text(1), QStringLiteral("Name"));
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
        [&] { lvw->setSelectedItem(nullptr); lvw->SelectedOrRaise(); },
        [&] { lvw->Add(vb::Value::Null()); },
    };
    QCOMPARE(zbtest::errorNumber(calls[which]), error);
    QCOMPARE(item->SubItems(1), QStringLiteral("a"));  // nothing was written
    if (which == 7) QCOMPARE(lvw->Count(), 1);
  }

  void columnWidths() {
    ListView lvw;
    lvw.resize(800, 200);
    lvw.addColumn(QStringLiteral(""), 300);
    lvw.addColumn(QStringLiteral("CID"), 0);
    lvw.addColumnShare(QStringLiteral("Customer Name"), 0.25);
    lvw.addColumnShare(QStringLiteral("ACCT"), 0);
    QCOMPARE(lvw.ColumnCount(), 4);
    QCOMPARE(lvw.columnWidth(0), 20);  // 300 twips
    QVERIFY(lvw.isColumnHidden(1));
    QCOMPARE(lvw.columnWidthTwips(3), 200 * 15);
    QCOMPARE(lvw.columnWidth(2), 200);
    QVERIFY(lvw.isColumnHidden(3));
    QCOMPARE(lvw.columnWidthTwips(2), 0);
    QCOMPARE(lvw.columnWidthTwips(4), 0);
    // A hidden key column still holds its value.
    ListItem* item = lvw.Add("1");
    item->setSubItems(1, 42);
    QCOMPARE(item->SubItems(1), QStringLiteral("42"));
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

  void itemClickOnlyFromTheUser() {
    auto lvw = makeList({{"1", "a"}, {"2", "b"}, {"3", "c"}});
    lvw->show();
    QSignalSpy spy(lvw.get(), &ListView::ItemClick);
    lvw->Item(2)->setSelected(true);
    QCOMPARE(spy.size(), 0);
    lvw->setFocus();
    QTest::keyClick(lvw.get(), Qt::Key_Down);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(lvw->SelectedItem(), lvw->Item(3));
  }

  // ---- data control and data-bound combo ----

  void comboBoundTextRoundTrip() {
    DataControl dc;
    dc.setProvider({"CustomerID", "CompanyName"}, [] {
      return DataControl::Rows{{vb::Value(1), vb::Value("Acme")},
                               {vb::Value(2), vb::Value("Bolt & Co")},
                               {vb::Value(3), vb::Value("Crane")}};
    });
    dc.Refresh();
    DataCombo combo;
    combo.setRowSource(&dc);
    combo.setListField("CompanyName");
    combo.setBoundColumn("CustomerID");
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(1), QStringLiteral("Bolt & Co"));

    combo.setBoundText("2");
    QCOMPARE(combo.Text(), QStringLiteral("Bolt & Co"));
    QCOMPARE(combo.BoundText(), QStringLiteral("2"));
    combo.setBoundText(" 3");  // as read back from a box
    QCOMPARE(combo.Text(), QStringLiteral("Crane"));
    // A value that names no row empties the picker.
    combo.setBoundText("99");
    QCOMPARE(combo.Text(), QString());
    QCOMPARE(combo.BoundText(), QString());
    // A text that names a row hands back its key; one that names none is its own bound text.
    combo.setText("acme");
    QCOMPARE(combo.BoundText(), QStringLiteral("1"));
    combo.setText("Nobody Inc");
    QCOMPARE(combo.BoundText(), QStringLiteral("Nobody Inc"));
  }

  void comboTwoRowsOfTheSameName() {
    DataControl dc;
    dc.setProvider({"ID", "Name"}, [] {
      return DataControl::Rows{{vb::Value(4), vb::Value("Smith")}, {vb::Value(8), vb::Value("Smith")}};
    });
    dc.Refresh();
    DataCombo combo;
    combo.setListField("Name");
    combo.setBoundColumn("ID");
    combo.setRowSource(&dc);
    combo.setBoundText("8");
    QCOMPARE(combo.BoundText(), QStringLiteral("8"));
  }

  void comboChangeOnlyFromTheUser() {
    DataControl dc;
    dc.setProvider({"ID", "Name"}, [] {
      return DataControl::Rows{{vb::Value(1), vb::Value("Cash")}, {vb::Value(2), vb::Value("Check")}};
    });
    dc.Refresh();
    DataCombo combo;
    combo.setRowSource(&dc);
    combo.setListField("Name");
    combo.setBoundColumn("ID");
    combo.show();
    QSignalSpy spy(&combo, &DataCombo::Change);
    combo.setBoundText("2");
    combo.setText("Cash");
    combo.Refresh();
    QCOMPARE(spy.size(), 0);
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), "Che");
    QVERIFY(spy.size() > 0);
    // A locked combo takes no typing.
    spy.clear();
    combo.setLocked(true);
    QTest::keyClicks(combo.lineEdit(), "zz");
    QCOMPARE(spy.size(), 0);
  }

  void comboRefreshReadsAfresh() {
    auto table = std::make_shared<DataControl::Rows>(
        DataControl::Rows{{vb::Value(1), vb::Value("Acme")}, {vb::Value(2), vb::Value("Bolt")}});
    bool failing = false;
    DataControl dc;
    dc.setRecordSource("Select CustomerID, CompanyName From Customers");
    dc.setProvider({"CustomerID", "CompanyName"}, [table, &failing] {
      if (failing) vb::raise(3001, "The database could not be read");
      return *table;
    });
    dc.Refresh();
    DataCombo combo;
    combo.setRowSource(&dc);
    combo.setListField("CompanyName");
    combo.setBoundColumn("CustomerID");
    combo.setBoundText("2");

    // A customer added and one renamed since: the combo's Refresh shows both, and keeps the
    // chosen row.
    (*table)[0][1] = vb::Value("Acme Tools");
    table->push_back({vb::Value(3), vb::Value("Crane")});
    combo.Refresh();
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(0), QStringLiteral("Acme Tools"));
    QCOMPARE(combo.BoundText(), QStringLiteral("2"));
    QCOMPARE(combo.Text(), QStringLiteral("Bolt"));

    // The data control's own Refresh reaches the combo as well.
    table->push_back({vb::Value(4), vb::Value("Drill")});
    dc.Refresh();
    QCOMPARE(combo.count(), 4);

    // A failing read is raised to the caller; the rows stay.
    failing = true;
    QCOMPARE(zbtest::errorNumber([&] { combo.Refresh(); }), 3001L);
    QCOMPARE(combo.count(), 4);
    QCOMPARE(dc.RecordCount(), 4);
  }

  void dataControlWithoutProvider() {
    DataControl dc;
    QCOMPARE(zbtest::errorNumber([&] { dc.Refresh(); }), 3704L);
    QCOMPARE(dc.value(0, "x").type(), vb::VType::Empty);
  }

  // ---- record moves ----

  void recordMovesClamp_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("move");  // button index 0..3
    QTest::addColumn<int>("to");
    QTest::newRow("first") << 3 << 2 << 0 << 1;
    QTest::newRow("previous") << 3 << 2 << 1 << 1;
    QTest::newRow("previous at the first") << 3 << 1 << 1 << 1;
    QTest::newRow("previous at BOF") << 3 << 0 << 1 << 1;
    QTest::newRow("next") << 3 << 2 << 2 << 3;
    QTest::newRow("next at the last") << 3 << 3 << 2 << 3;
    QTest::newRow("next at EOF") << 3 << 4 << 2 << 3;
    QTest::newRow("last") << 3 << 1 << 3 << 3;
    QTest::newRow("one record, next") << 1 << 1 << 2 << 1;
    QTest::newRow("one record, previous") << 1 << 1 << 1 << 1;
    QTest::newRow("empty, first") << 0 << 0 << 0 << 0;
    QTest::newRow("empty, previous") << 0 << 0 << 1 << 0;
    QTest::newRow("empty, next") << 0 << 0 << 2 << 0;
    QTest::newRow("empty, last") << 0 << 0 << 3 << 0;
  }
  void recordMovesClamp() {
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, move);
    QFETCH(int, to);
    FakeRecords rs{count, from};
    bool moved = false;
    QCOMPARE(zbtest::errorNumber([&] { moved = MoveClamped(rs, move); }), 0L);
    QCOMPARE(rs.pos, to);
    QCOMPARE(moved, count > 0);
  }
};

ZB_TEST_CLASS(TestControls)
#include "tst_controls.moc"
