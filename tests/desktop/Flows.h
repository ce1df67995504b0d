#pragma once
// A flow is what a user does with one window over the frame: open it from the navigation form,
// bring up its boxes and answer each by a key, type on, click in the tree. FlowTest runs a flow
// on the desktop and lists every check that did not hold, so that one run shows them all.
#include "desktop/Input.h"
#include "desktop/ScreenSeams.h"
#include "platform/Form.h"
#include "support/ProgramTest.h"
#include "support/TestMain.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace zbtest::desktop {

// One thing the user does: a click on a widget (or the first row of a list), a key, typed text,
// or a menu item of the frame's menu bar.
struct Action {
  enum Kind { Click, ClickRow, Key, Type, Menu } kind = Key;
  std::function<QWidget*()> target{};
  QString text{};  // the key, the text, the menu's title
  QString item{};  // the menu's item
};
Action clickOn(std::function<QWidget*()> target);
Action clickRow(std::function<QWidget*()> list);
Action press(const QString& key);
Action typeText(const QString& text);
Action fromMenu(const QString& menu, const QString& item);

// A box (or a box and the one its answer brings) caused by `trigger` after `before`.
struct BoxStep {
  QString name{};
  QList<Action> before{};
  Action trigger{};
  QStringList prompts{};  // each box, exactly
  QStringList answers{};  // the key that answers each
  // Where the keyboard is after the boxes; by default where it was when the trigger came.
  std::function<QWidget*()> focusAfter{};
  // The keyboard is anywhere in the window afterwards (a timed box's follow-up places it).
  bool focusInWindow = false;
  // A further check of the window afterwards: empty when it holds, else what is wrong.
  std::function<QString()> afterwards{};
};

struct Flow {
  Action open{};                            // how the user opens the window
  std::function<platform::Form&()> form{};  // the window
  QList<BoxStep> boxes{};
  bool fixed = true;                       // a fixed window: no maximise action
};

class FlowTest : public ProgramTest {

 protected:
  std::unique_ptr<FakeSeams> makeSeams() override { return std::make_unique<ScreenSeams>(); }
  ScreenSeams& screen() { return static_cast<ScreenSeams&>(fake()); }
  void setUp() override;
  void tearDown() override;

  // The sample every flow works on: one customer with one order made current, its parts and
  // labour lines and a payment, one employee, one product, one payment method.
  void addSample();
  // The frame with the navigation form, as the program shows it, active on the desktop.
  void showFrame();
  void runFlow(const Flow& flow);

  // A check that did not hold is listed; the test fails at its end with the whole list.
  void expect(bool holds, const QString& what);
  bool perform(const Action& action);
  void runBoxStep(const Flow& flow, const BoxStep& step);
  void clickInTree(QWidget* window);
  // The window lies above the frame in the window manager's stacking.
  bool aboveFrame(QWidget* window);
  QString describe(QWidget* widget) const;

  XSession& x();
  QStringList failures_;

 private:
  bool begunBefore();
};

// The area's desktop, started before its application.
int startDesktop();

}  // namespace zbtest::desktop

Q_DECLARE_METATYPE(zbtest::desktop::Flow)
