// The Alt-letter rule in each kind of box the windows type into: the letter of an Alt key that
// no control takes is typed nowhere, and the keys around it type as ever.
#include "platform/AltLetters.h"
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "support/TestMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

class TestAltLetters : public QObject {
  Q_OBJECT

  using Read = std::function<QString()>;

 private slots:
  void initTestCase() { platform::installAltLetterRule(); }

  void altLetterTypesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("line box") << "line";
    QTest::newRow("multi-line box") << "lines";
    QTest::newRow("combo that takes typed text") << "combo";
  }
  void altLetterTypesNothing() {
    QFETCH(QString, kind);
    QWidget window;
    QWidget* box = nullptr;
    Read read;
    if (kind == QLatin1String("line")) {
      auto* line = new QLineEdit(&window);
      box = line;
      read = [line] { return line->text(); };
    } else if (kind == QLatin1String("lines")) {
      auto* lines = new QPlainTextEdit(&window);
      box = lines;
      read = [lines] { return lines->toPlainText(); };
    } else {
      auto* combo = new platform::DataCombo(&window);
      combo->addItems({"30 Days"});
      combo->setCurrentIndex(-1);
      box = combo;
      read = [combo] { return combo->Text(); };
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12"));
    QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClicks(box, QStringLiteral("3"));
    QCOMPARE(read(), QStringLiteral("123"));
  }
};

ZB_TEST_CLASS(TestAltLetters)
#include "tst_altletters.moc"
