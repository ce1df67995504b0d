// The widget: Value and its range, colour, repainting, the saved design data.
#include "controls/progressbar/XP_ProgressBar.h"
#include "support/TestMain.h"

#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QTest>
#include <climits>

namespace {

// Counts the paint events that reach the watched object. eventFilter returns false, so each event
// still goes on to the widget and is drawn as usual.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace

class ProgressBarWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  // A fresh bar starts at 0 in the range 0 to 100, with every option off, the highlight colour
  // resolved through xpbar::translateColor, and no image.
  void newControl() {
    XP_ProgressBar pb;
    QCOMPARE(pb.Value(), 0);
    QCOMPARE(pb.Min(), 0);
    QCOMPARE(pb.Max(), 100);
    QCOMPARE(pb.Scrolling(), 0);
    QCOMPARE(pb.Orientation(), 0);
    QCOMPARE(pb.ShowText(), false);
    QCOMPARE(pb.BrushStyle(), 0);
    QCOMPARE(pb.Color(), xpbar::translateColor(xpbar::SysHighlight));
    QVERIFY(pb.Image().isNull());
  }

  // Each row checks the stored percentage and the Value read back, which is worked out again from
  // that percentage. For example, 51 of 200 is 25.5%, rounded to the even 26, and reads back as 26
  // * 200 / 100 = 52; 53 of 200 is 26.5%, also 26, also 52. Percentages above 100 are cut to 100,
  // but values below the start are kept as they are.
  void valueAndRange_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<int>("read");
    QTest::newRow("37 of 100") << 0 << 100 << 37 << 37 << 37;
    QTest::newRow("each step of a box") << 0 << 100 << 1 << 1 << 1;
    QTest::newRow("full") << 0 << 100 << 100 << 100 << 100;
    QTest::newRow("above is cut to 100") << 0 << 100 << 150 << 100 << 100;
    // INT_MAX is cut to 100% and reads back as the end of the range, 1.
    QTest::newRow("largest") << 0 << 1 << INT_MAX << 100 << 1;
    QTest::newRow("below 0 kept") << 0 << 100 << -5 << -5 << -5;
    QTest::newRow("smallest") << 0 << 100 << INT_MIN << INT_MIN << INT_MIN;
    QTest::newRow("of 200") << 0 << 200 << 50 << 25 << 50;
    QTest::newRow("half rounds to even, up") << 0 << 200 << 51 << 26 << 52;
    QTest::newRow("half rounds to even, down") << 0 << 200 << 53 << 26 << 52;
    QTest::newRow("thirds") << 0 << 3 << 1 << 33 << 1;
    // With a start of 10, 15 is half of the 10-wide range, so 50%, and reads back as 10 + 50 * 10
    // / 100 = 15. 25 is cut to 100% and reads as the end, 20.
    QTest::newRow("min moves the start") << 10 << 20 << 15 << 50 << 15;
    QTest::newRow("past max with a min") << 10 << 20 << 25 << 100 << 20;
  }
  void valueAndRange() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, written);
    QFETCH(int, percentage);
    QFETCH(int, read);
    XP_ProgressBar pb;
    pb.setMax(max);
    pb.setMin(min);
    pb.setValue(written);
    QCOMPARE(pb.props().percentage, percentage);
    QCOMPARE(pb.Value(), read);
  }

  // An empty range would divide by zero: the write is ignored and the bar keeps its picture.
  void emptyRange_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("max 0") << 0 << 0;
    QTest::newRow("min = max") << 50 << 50;
  }
  void emptyRange() {
    QFETCH(int, min);
    QFETCH(int, max);
    XP_ProgressBar pb;
    pb.resize(193, 17);
    pb.setValue(40);
    const QImage before = pb.picture();
    pb.setMax(max);
    pb.setMin(min);
    pb.setValue(70);
    // setValue(70) leaves the percentage from the earlier write, and Value reads the start of the
    // empty range.
    QCOMPARE(pb.props().percentage, 40);
    QCOMPARE(pb.Value(), min);
    QCOMPARE(pb.picture(), before);
    pb.setMin(0);
    pb.setMax(100);
    // Once the range is valid again, Value comes back from the kept 40% as 40, so what the bar
    // holds is the percentage, not the value written.
    QCOMPARE(pb.Value(), 40);
  }

  // Plain colours are stored as written. The system-colour rows are stored as the RGB value they
  // resolve to, and a system colour with no known entry is stored as 0.
  void colour_data() {
    QTest::addColumn<uint>("written");
    QTest::addColumn<uint>("stored");
    QTest::newRow("plain") << 32768u << 32768u;
    QTest::newRow("updater green") << 0x0000C000u << 0x0000C000u;
    QTest::newRow("system button face") << 0x8000000Fu << 0xC8D0D4u;
    QTest::newRow("system highlight") << 0x8000000Du << 0x6A240Au;
    QTest::newRow("unknown system colour") << 0x800000FFu << 0u;
  }
  void colour() {
    QFETCH(uint, written);
    QFETCH(uint, stored);
    XP_ProgressBar pb;
    pb.setColor(written);
    QCOMPARE(pb.Color(), stored);
  }

  // The shown widget is grabbed and compared with what xpbar::render draws from the same props at
  // the same size. QImage equality also requires equal formats, so the grab is converted to RGB32
  // first.
  void paintsThePicture() {
    XP_ProgressBar pb;
    pb.resize(257, 17);
    pb.setColor(255);
    pb.setValue(50);
    pb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pb));
    const QImage shown = pb.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown, xpbar::render(pb.props(), QSize(257, 17)));
  }

  // A box sets Value in a loop without giving the event loop a turn: each write paints at once.
  void writesRepaintAtOnce_data() {
    QTest::addColumn<QString>("property");
    for (const char* p : {"Value", "Color", "Scrolling", "Orientation", "ShowText", "Image"})
      QTest::newRow(p) << QString::fromLatin1(p);
  }
  // The filter is installed only after the window is exposed, so the first paint is not counted.
  // Nothing runs the event loop between the write and the check, so a count of 1 means the setter
  // painted before returning; a paint that was only scheduled would leave 0.
  void writesRepaintAtOnce() {
    QFETCH(QString, property);
    XP_ProgressBar pb;
    pb.resize(193, 17);
    pb.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pb));
    PaintCounter counter;
    pb.installEventFilter(&counter);
    if (property == "Value") pb.setValue(60);
    else if (property == "Color") pb.setColor(255);
    else if (property == "Scrolling") pb.setScrolling(5);
    else if (property == "Orientation") pb.setOrientation(1);
    else if (property == "ShowText") pb.setShowText(true);
    else pb.setImage(QImage(4, 4, QImage::Format_RGB32));
    QCOMPARE(counter.paints, 1);
  }

  void newControlStores() {
    XP_ProgressBar pb;
    const QVariantMap bag = pb.WriteProperties();
    QCOMPARE(bag.keys(), (QStringList{"BrushStyle", "Color", "Font"}));
    QCOMPARE(bag.value("BrushStyle").toInt(), 0);
    QCOMPARE(bag.value("Color").toUInt(), 0x6A240Au);
  }

  // Reading an empty map resets the Value and Scrolling written before it to 0 and sets BrushStyle
  // to 4, though a new control starts at 0. Missing keys therefore fall back to defaults instead
  // of keeping the current values.
  void missingValuesGetDefaults() {
    XP_ProgressBar pb;
    pb.setValue(30);
    pb.setScrolling(5);
    pb.ReadProperties({});
    QCOMPARE(pb.BrushStyle(), 4);
    QCOMPARE(pb.Color(), 0x6A240Au);
    QCOMPARE(pb.Max(), 100);
    QCOMPARE(pb.Min(), 0);
    QCOMPARE(pb.Scrolling(), 0);
    QCOMPARE(pb.Value(), 0);
  }

  void roundTrip_data() {
    QTest::addColumn<uint>("colour");
    QTest::addColumn<int>("look");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("orientation");
    QTest::newRow("start-up window") << 32768u << 5 << 0 << 100 << 0 << false << 0;
    QTest::newRow("closing box") << 255u << 2 << 0 << 100 << 0 << false << 0;
    QTest::newRow("company deletion") << 12937777u << 1 << 0 << 100 << 37 << false << 0;
    QTest::newRow("everything changed") << 0x123456u << 7 << -10 << 40 << 15 << true << 1;
    QTest::newRow("max not 100") << 49152u << 0 << 0 << 200 << 100 << false << 0;
  }
  void roundTrip() {
    QFETCH(uint, colour);
    QFETCH(int, look);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, value);
    QFETCH(bool, text);
    QFETCH(int, orientation);
    XP_ProgressBar designed;
    designed.setColor(colour);
    designed.setScrolling(look);
    // For "everything changed", 15 in -10 to 40 is 25 of 50, saved as 50 and read back as -10 +
    // 50% of 50 = 15. "max not 100" saves 100 of 200 as 50 and reads back 100.
    designed.setMax(max);
    designed.setMin(min);
    designed.setValue(value);
    designed.setShowText(text);
    designed.setOrientation(orientation);
    designed.setImage(QImage(2, 2, QImage::Format_RGB32));
    QFont font(QStringLiteral("DejaVu Sans"), 13);
    designed.setFont(font);
    const QVariantMap bag = designed.WriteProperties();

    XP_ProgressBar loaded;
    loaded.ReadProperties(bag);
    QCOMPARE(loaded.Color(), colour);
    QCOMPARE(loaded.Scrolling(), look);
    QCOMPARE(loaded.Min(), min);
    QCOMPARE(loaded.Max(), max);
    QCOMPARE(loaded.Value(), value);
    QCOMPARE(loaded.props().percentage, designed.props().percentage);
    QCOMPARE(loaded.ShowText(), text);
    QCOMPARE(loaded.Orientation(), orientation);
    // BrushStyle was never set and comes back as 0, unlike the 4 that an empty map gives.
    QCOMPARE(loaded.BrushStyle(), 0);
    QCOMPARE(loaded.Image().size(), QSize(2, 2));
    QCOMPARE(loaded.Font().pointSize(), 13);
    QCOMPARE(loaded.WriteProperties(), bag);
  }

  // The saved "Value" is the percentage, whatever the range.
  void valueStoredAsPercentage() {
    XP_ProgressBar pb;
    pb.setMax(200);
    pb.setValue(100);
    QCOMPARE(pb.WriteProperties().value("Value").toInt(), 50);
  }

  void storedSystemColourIsResolved() {
    XP_ProgressBar pb;
    pb.ReadProperties({{"Color", 0x8000000Fu}});
    QCOMPARE(pb.Color(), 0xC8D0D4u);
  }
};

ZB_TEST_CLASS(ProgressBarWidgetTest)
#include "tst_widget.moc"
