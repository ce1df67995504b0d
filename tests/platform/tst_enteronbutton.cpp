// Enter on a focused button presses it in a window as Space does; Enter in a box keeps its own
// meaning and presses no button; a dialog keeps its default button; a letter two buttons share
// moves the focus between them and presses neither.
#include "platform/AltLetters.h"
#include "platform/EnterOnButton.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A window of the program's kind: a box, two buttons that share the letter A, a check box and a
// tool button; each press is counted under the control's name.
struct Window {
  QWidget top{nullptr, Qt::Dialog};
  QLineEdit* box = new QLineEdit(&top);
  QPushButton* add = new QPushButton(QStringLiteral("&Add"), &top);
  QPushButton* apply = new QPushButton(QStringLiteral("&Apply"), &top);
  QCheckBox* check = new QCheckBox(QStringLiteral("&Card"), &top);
  QToolButton* tool = new QToolButton(&top);
  QStringList pressed;

  Window() {
    auto* row = new QHBoxLayout(&top);
    for (QWidget* w : {static_cast<QWidget*>(box), static_cast<QWidget*>(add), static_cast<QWidget*>(apply),
                       static_cast<QWidget*>(check), static_cast<QWidget*>(tool)})
      row->addWidget(w);
    tool->setFocusPolicy(Qt::StrongFocus);
    QObject::connect(box, &QLineEdit::returnPressed, [this] { pressed << QStringLiteral("box's Enter"); });
    QObject::connect(add, &QPushButton::clicked, [this] { pressed << QStringLiteral("&Add"); });
    QObject::connect(apply, &QPushButton::clicked, [this] { pressed << QStringLiteral("&Apply"); });
    QObject::connect(check, &QCheckBox::clicked, [this] { pressed << QStringLiteral("&Card"); });
    QObject::connect(tool, &QToolButton::clicked, [this] { pressed << QStringLiteral("tool"); });
  }
  bool show() {
    top.show();
    top.activateWindow();
    return QTest::qWaitForWindowActive(&top);
  }
  QWidget* focus() const { return QApplication::focusWidget(); }
};

}  // namespace

class TestEnterOnButton : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    platform::installAltLetterRule();
    platform::installEnterOnButtonRule();
  }

  // The key goes to the control that has the focus; what it pressed is listed.
  void keyOnAFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("pressed");
    const int none = Qt::NoModifier;
    QTest::newRow("Enter on a button") << "add" << int(Qt::Key_Return) << none << QStringList{"&Add"};
    QTest::newRow("keypad Enter on a button") << "add" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                              << QStringList{"&Add"};
    QTest::newRow("Space on a button") << "add" << int(Qt::Key_Space) << none << QStringList{"&Add"};
    QTest::newRow("Enter on a tool button") << "tool" << int(Qt::Key_Return) << none << QStringList{"tool"};
    QTest::newRow("Ctrl+Enter on a button") << "add" << int(Qt::Key_Return) << int(Qt::ControlModifier)
                                            << QStringList{};
    QTest::newRow("Enter in a box") << "box" << int(Qt::Key_Return) << none << QStringList{"box's Enter"};
    QTest::newRow("Enter on a check box") << "check" << int(Qt::Key_Return) << none << QStringList{};
  }
  void keyOnAFocusedControl() {
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QStringList, pressed);
    Window w;
    QVERIFY(w.show());
    QWidget* target = nullptr;
    if (control == QLatin1String("add")) target = w.add;
    if (control == QLatin1String("tool")) target = w.tool;
    if (control == QLatin1String("box")) target = w.box;
    if (control == QLatin1String("check")) target = w.check;
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.focus(), target);
    QTest::keyClick(w.focus(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.pressed, pressed);
    QVERIFY(!w.check->isChecked());
  }

  // Tab from the box to "&Add", Enter: the button the focus stands on is pressed, once.
  void tabToAButtonAndEnter() {
    Window w;
    QVERIFY(w.show());
    w.box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w.focus(), QStringLiteral("Oil"));
    QTest::keyClick(w.focus(), Qt::Key_Tab);
    QCOMPARE(w.focus(), w.add);
    QTest::keyClick(w.focus(), Qt::Key_Return);
    QCOMPARE(w.pressed, QStringList{"&Add"});
    QCOMPARE(w.box->text(), QStringLiteral("Oil"));
  }

  // Alt+A, which "&Add" and "&Apply" share, moves the focus between them and presses neither;
  // Enter then presses the one it stands on.
  void aSharedLetterMovesTheFocus() {
    Window w;
    QVERIFY(w.show());
    w.box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.focus(), Qt::Key_A, Qt::AltModifier);
    QWidget* first = w.focus();
    QTest::keyClick(w.focus(), Qt::Key_A, Qt::AltModifier);
    QWidget* second = w.focus();
    QCOMPARE(QSet<QWidget*>({first, second}), QSet<QWidget*>({w.add, w.apply}));
    QCOMPARE(w.pressed, QStringList{});
    QTest::keyClick(w.focus(), Qt::Key_Return);
    QCOMPARE(w.pressed, QStringList{second == w.add ? "&Add" : "&Apply"});
    QCOMPARE(w.box->text(), QString());
  }

  // A dialog keeps Qt's rule: Enter in its box presses its default button, and Enter on another
  // of its buttons presses that one.
  void aDialogKeepsItsDefaultButton_data() {
    QTest::addColumn<bool>("onOther");
    QTest::addColumn<QStringList>("pressed");
    QTest::newRow("Enter in the box") << false << QStringList{"OK"};
    QTest::newRow("Enter on the other button") << true << QStringList{"Other"};
  }
  void aDialogKeepsItsDefaultButton() {
    QFETCH(bool, onOther);
    QFETCH(QStringList, pressed);
    QDialog dialog;
    auto* row = new QHBoxLayout(&dialog);
    auto* box = new QLineEdit(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    auto* other = new QPushButton(QStringLiteral("Other"), &dialog);
    for (QWidget* c : {static_cast<QWidget*>(box), static_cast<QWidget*>(ok), static_cast<QWidget*>(other)})
      row->addWidget(c);
    ok->setDefault(true);
    QStringList seen;
    connect(ok, &QPushButton::clicked, [&] { seen << QStringLiteral("OK"); });
    connect(other, &QPushButton::clicked, [&] { seen << QStringLiteral("Other"); });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    (onOther ? static_cast<QWidget*>(other) : box)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(seen, pressed);
  }
};

ZB_TEST_CLASS(TestEnterOnButton)
#include "tst_enteronbutton.moc"
