// The shared controls: the data-bound combo on its data control; the clamped record moves.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/RecordMoves.h"
#include "platform/VbError.h"
#include "support/Errors.h"
#include "support/TestMain.h"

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
