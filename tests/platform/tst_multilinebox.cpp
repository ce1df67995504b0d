// The multi-line box takes at most kMaxTyped characters typed or pasted, so that a huge paste
// leaves the program usable; a longer text the program puts in stays whole.
#include "platform/MultiLineBox.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

using platform::MultiLineBox;

class TestMultiLineBox : public QObject {
  Q_OBJECT

  static constexpr int kMax = MultiLineBox::kMaxTyped;

  // A box shown with the focus, holding `text` with the cursor at its end.
  static std::unique_ptr<MultiLineBox> boxWith(const QString& text) {
    auto box = std::make_unique<MultiLineBox>();
    box->show();
    box->activateWindow();
    box->setFocus();
    box->setPlainText(text);
    box->moveCursor(QTextCursor::End);
    return box;
  }
  static void paste(MultiLineBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  }

 private slots:
  // A paste is cut to what the box has room for, in place of the selection, and the box answers.
  void aPasteIsCutToTheRoomLeft_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("after");
    QTest::newRow("a million into an empty box") << QString() << false << 1'000'000 << kMax;
    QTest::newRow("one that fits") << QStringLiteral("Note: ") << false << 200 << 206;
    QTest::newRow("into a box nearly full") << QString(kMax - 10, QLatin1Char('a')) << false << 100 << kMax;
    QTest::newRow("over a selection of the whole text") << QString(kMax, QLatin1Char('a')) << true << 1'000'000
                                                        << kMax;
  }
  void aPasteIsCutToTheRoomLeft() {
    QFETCH(QString, before);
    QFETCH(bool, selectAll);
    QFETCH(int, pasted);
    QFETCH(int, after);
    auto box = boxWith(before);
    if (selectAll) box->selectAll();
    paste(*box, QString(pasted, QLatin1Char('x')));
    QCOMPARE(box->toPlainText().size(), after);
    QVERIFY(box->toPlainText().startsWith(selectAll ? QStringLiteral("x") : before));
    QCOMPARE(box->textCursor().position(), after);
  }

  // A full box types nothing more, not even a line break, while the keys that take away still work.
  void aFullBoxTypesNoMore() {
    auto box = boxWith(QString(kMax - 1, QLatin1Char('a')));
    QTest::keyClicks(box.get(), QStringLiteral("bc"));
    QCOMPARE(box->toPlainText().size(), kMax);
    QVERIFY(box->toPlainText().endsWith(QLatin1Char('b')));
    QTest::keyClick(box.get(), Qt::Key_Return);
    QCOMPARE(box->toPlainText().size(), kMax);
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QTest::keyClick(box.get(), Qt::Key_Return);
    QCOMPARE(box->toPlainText().size(), kMax);
    QVERIFY(box->toPlainText().endsWith(QLatin1Char('\n')));
    // Typing over a selection replaces it.
    box->selectAll();
    QTest::keyClicks(box.get(), QStringLiteral("new"));
    QCOMPARE(box->toPlainText(), QStringLiteral("new"));
  }

  // A longer text the program puts in is shown whole and read back unchanged; typing adds nothing
  // to it, and once the user has cut it below the limit it takes typing again.
  void aLongerStoredTextStaysWhole() {
    const QString stored = QString(kMax + 5000, QLatin1Char('s'));
    auto box = boxWith(stored);
    QCOMPARE(box->toPlainText(), stored);
    QTest::keyClicks(box.get(), QStringLiteral("x"));
    paste(*box, QStringLiteral("pasted"));
    QCOMPARE(box->toPlainText(), stored);
    QTextCursor cut = box->textCursor();
    cut.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 5001);
    box->setTextCursor(cut);
    QTest::keyClicks(box.get(), QStringLiteral("xy"));
    QCOMPARE(box->toPlainText(), QString(kMax - 1, QLatin1Char('s')) + QLatin1Char('x'));
  }
};

ZB_TEST_CLASS(TestMultiLineBox)
#include "tst_multilinebox.moc"
