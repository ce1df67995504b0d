// The shared controls: the data-bound combo on its data control; the clamped record moves.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/RecordMoves.h"
#include "platform/VbError.h"
#include "support/Errors.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using namespace platform;

namespace {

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

  // The row a bound value names: a key as a number, whatever its text looks like; any other key
  // by its text, case ignored.
  void comboBoundValueNamesItsRow_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole number") << "2" << "Bolt";
    QTest::newRow("spaces before") << " 2" << "Bolt";
    QTest::newRow("decimals") << "2.0" << "Bolt";
    QTest::newRow("leading zero") << "02" << "Bolt";
    QTest::newRow("a fraction key") << "2.5" << "Half";
    QTest::newRow("a text key") << "b7" << "Text";
    QTest::newRow("a text key as a number") << "1e1" << "Ten";
    QTest::newRow("no such key") << "3" << "";
    QTest::newRow("no number") << "x" << "";
  }
  void comboBoundValueNamesItsRow() {
    QFETCH(QString, value);
    QFETCH(QString, shown);
    DataControl dc;
    dc.setProvider({"ID", "Name"}, [] {
      return DataControl::Rows{{vb::Value(1), vb::Value("Acme")}, {vb::Value(2), vb::Value("Bolt")},
                               {vb::Value(2.5), vb::Value("Half")}, {vb::Value("B7"), vb::Value("Text")},
                               {vb::Value("10"), vb::Value("Ten")},  {vb::Value(2), vb::Value("Second two")}};
    });
    dc.Refresh();
    DataCombo combo;
    combo.setRowSource(&dc);
    combo.setListField("Name");
    combo.setBoundColumn("ID");
    combo.setBoundText(value);
    QCOMPARE(combo.Text(), shown);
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

  // A combo that takes no typed text picks, by typed letters, the first listed row they begin;
  // letters typed after a pause begin anew. A locked one takes no key.
  void comboPicksByTypedLetters_data() {
    QTest::addColumn<QString>("before");  // the bound value shown first
    QTest::addColumn<QStringList>("typed");  // bursts of keys, a pause after each
    QTest::addColumn<int>("locked");  // the first bursts typed while the combo is locked
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("changes");
    QTest::newRow("a first letter") << "" << QStringList{"b"} << 0 << "Bolt & Co" << 1;
    QTest::newRow("the letters go on") << "" << QStringList{"bolt w"} << 0 << "Bolt Works" << 2;
    QTest::newRow("case ignored") << "" << QStringList{"CR"} << 0 << "crane" << 1;
    QTest::newRow("the first row, not the next") << "4" << QStringList{"b", "cr"} << 0 << "crane" << 2;
    QTest::newRow("letters no row begins keep the pick") << "1" << QStringList{"bx"} << 0 << "Bolt & Co" << 1;
    QTest::newRow("a pause begins anew") << "" << QStringList{"b", "cro"} << 0 << "Crown" << 3;
    QTest::newRow("locked, then not") << "1" << QStringList{"b", "c"} << 1 << "crane" << 1;
  }
  void comboPicksByTypedLetters() {
    QFETCH(QString, before);
    QFETCH(QStringList, typed);
    QFETCH(int, locked);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    DataControl dc;
    dc.setProvider({"ID", "Name"}, [] {
      return DataControl::Rows{{vb::Value(1), vb::Value("Acme")},
                               {vb::Value(2), vb::Value("Bolt & Co")},
                               {vb::Value(3), vb::Value("Bolt Works")},
                               {vb::Value(4), vb::Value("crane")},
                               {vb::Value(5), vb::Value("Crown")}};
    });
    dc.Refresh();
    DataCombo combo;
    combo.setRowSource(&dc);
    combo.setListField("Name");
    combo.setBoundColumn("ID");
    combo.setTakesTypedText(false);
    combo.setBoundText(before);
    combo.show();
    QSignalSpy spy(&combo, &DataCombo::Change);
    const int interval = QApplication::keyboardInputInterval();
    for (qsizetype i = 0; i < typed.size(); ++i) {
      combo.setLocked(i < locked);
      // The keys of a burst come well within the interval; the pause after it outlasts it.
      QApplication::setKeyboardInputInterval(60000);
      QTest::keyClicks(&combo, typed[i].chopped(1));
      QApplication::setKeyboardInputInterval(1);
      QTest::keyClicks(&combo, typed[i].right(1));
      QTest::qWait(20);
    }
    QApplication::setKeyboardInputInterval(interval);
    QCOMPARE(combo.Text(), shown);
    QCOMPARE(combo.BoundText(), combo.itemData(combo.row()).toString());
    QCOMPARE(spy.size(), changes);
  }

  // Without a data control the combo lists the texts added to it, each its own bound value.
  void comboListsItsOwnTexts() {
    DataCombo combo;
    combo.addItems({"User Defined", "Upon Reciept", "30 Days"});
    combo.setCurrentIndex(-1);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.itemText(2), QStringLiteral("30 Days"));
    combo.setText("upon reciept");
    QCOMPARE(combo.row(), 1);
    QCOMPARE(combo.BoundText(), QStringLiteral("Upon Reciept"));
    combo.setBoundText("30 Days");
    QCOMPARE(combo.Text(), QStringLiteral("30 Days"));
    combo.setText("Net 15");
    QCOMPARE(combo.BoundText(), QStringLiteral("Net 15"));
    combo.Refresh();  // no data control: the texts stay
    QCOMPARE(combo.count(), 3);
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
    QCOMPARE(zbtest::errorNumber([&] { moved = moveClamped(rs, move); }), 0L);
    QCOMPARE(rs.pos, to);
    QCOMPARE(moved, count > 0);
  }
};

ZB_TEST_CLASS(TestControls)
#include "tst_controls.moc"
