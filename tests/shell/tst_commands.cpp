// The navigation form's commands: every button, menu item, context-menu item and toolbar button
// with the window it shows and the sound it plays; the Exit questions; Clear Views; the
// calculator; the tree's context menu.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "inventory/frmRecieveStock.h"
#include "orders/frmWorkorders.h"
#include "payroll/frmEmployees.h"
#include "platform/Paths.h"
#include "records/frmCompanySetup.h"
#include "records/frmCustomers.h"
#include "records/frmVendors.h"
#include "shell/MDIForm1.h"
#include "shell/frmClose.h"
#include "shell/frmDB2.h"
#include "shell/frmMaintain.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/Files.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The question shown by both the Exit button and the Exit menu item.
const QString ExitQuestion = QStringLiteral("Would you like to backup your data now before closing?");

// Where a command lives: a button on the navigation form, a menu bar item, an item of the tree's
// context menu mnucp, or a button on the frame's first or second toolbar; press() finds the
// control differently for each.
enum class Kind { Button, Menu, ContextMenu, Toolbar1, Toolbar2 };
// The sound a command must play: the configured click sound, the start sound, or none at all.
enum class Heard { Click, Start, Nothing };

}  // namespace

// Registers both enums with Qt's metatype system so they can be QTest data columns and QFETCH
// targets.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Heard)

class TestCommands : public zbtest::ProgramTest {
  Q_OBJECT

  QString clickSound() const { return fx->path(QStringLiteral("Sounds/Click.wav")); }

  // Showing the frame must also show the navigation form, which every command here lives on.
  void startProgram() {
    MDIForm1().Show();
    QVERIFY(frmTree().Visible());
  }

  // The windows on screen besides the frame and the navigation form, by name.
  static QStringList windowsShown() {
    QStringList shown;
    for (platform::Form* f : platform::registry().loadedForms()) {
      // The frame and the navigation form are on screen from the start, so they are left out of
      // the windows a command brings up.
      if (f == &MDIForm1() || f == &frmTree()) continue;
      // A form counts only if it has a window and that window is visible.
      if (f->windowIfLoaded() && f->windowIfLoaded()->isVisible()) shown << f->name();
    }
    return shown;
  }

  static void press(Kind kind, const QString& control) {
    switch (kind) {
      case Kind::Button: {
        // The button is looked up by object name under the navigation form's window.
        auto* b = frmTree().window()->findChild<QAbstractButton*>(control);
        QVERIFY2(b, qPrintable(control));
        b->click();
        break;
      }
      case Kind::Menu:
      case Kind::ContextMenu: {
        QAction* a = frmTree().menuItem(control);
        QVERIFY2(a, qPrintable(control));
        // A context-menu row must name an item of mnucp and a menu row must not, so a row filed
        // under the wrong kind fails here before anything is triggered.
        QMenu* holder = kind == Kind::Menu ? nullptr : frmTree().mnucp.get();
        if (holder) QVERIFY(holder->actions().contains(a));
        else QVERIFY(!frmTree().mnucp->actions().contains(a));
        a->trigger();
        break;
      }
      case Kind::Toolbar1:
      case Kind::Toolbar2: {
        QToolBar* bar = kind == Kind::Toolbar1 ? MDIForm1().Toolbar1.get() : MDIForm1().Toolbar2.get();
        // Toolbar buttons are found by name among their bar's actions.
        QAction* a = forms::MDIForm1::button(bar, control);
        QVERIFY2(a, qPrintable(control));
        a->trigger();
        break;
      }
    }
  }

  // An order of a customer, current on the panel.
  QString clickAnOrder() {
    const store::Database db = modMain::MainDB();
    zbtest::rows::addCustomer(db, {.id = 1, .company = "Acme"});
    zbtest::rows::addOrder(db, {.id = 7, .customer = 1});
    MDIForm1().UpdateTree();
    platform::TreeNode* order = frmTree().TvwCustomer->NodeByKey(QStringLiteral("ID7"));
    frmTree().TvwCustomer->setSelectedItem(order);
    // The node-click handler is called directly after selecting, so the panel fills for order 7 as
    // a user's click would.
    frmTree().TvwCustomer_NodeClick(order);
    // The order's id as text, the form the panel and boxes show it in.
    return QStringLiteral("7");
  }

 protected:
  void setUp() override {
    fake().setClockStep(1000);  // the boxes' waits end at once
    // A click sound of its own, told apart from the start sound.
    QVERIFY(QFile::copy(fx->path(paths::StartSound), clickSound()));
    // The settings file names the copy as the click sound.
    modMain::WriteINI(QStringLiteral("SndPath"), QStringLiteral("Path"), clickSound(), modMain::settingsFile());
  }

 private slots:
  // Rows for the entries of windows built elsewhere join this table as those windows come.
  void everyEntryShowsItsWindow_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("window");  // empty: none
    QTest::addColumn<Heard>("sound");
    // Turns the char literals into QStrings for the typed columns.
    const auto row = [](const char* name, Kind kind, const char* control, const char* caption, const char* window,
                        Heard sound) {
      QTest::newRow(name) << kind << QString::fromUtf8(control) << QString::fromUtf8(caption)
                          << QString::fromUtf8(window) << sound;
    };
    row("Command1", Kind::Button, "Command1", "&Open Customers", "frmCustomers", Heard::Click);
    row("Command2", Kind::Button, "Command2", "&Open Employees", "frmEmployees", Heard::Click);
    row("Command3", Kind::Button, "Command3", "&Open Orders", "frmWorkorders", Heard::Click);
    row("Command4", Kind::Button, "Command4", "&Open Products", "frmParts", Heard::Click);
    row("cmdVendors", Kind::Button, "cmdVendors", "&Open Vendors", "frmVendors", Heard::Click);
    row("mnuCompSetup", Kind::Menu, "mnuCompSetup", "Setup Configuration", "frmCompanySetup", Heard::Click);
    row("mnuNewCustomer", Kind::Menu, "mnuNewCustomer", "Open Customers", "frmCustomers", Heard::Click);
    row("mnuAddEmp", Kind::Menu, "mnuAddEmp", "Open Employees", "frmEmployees", Heard::Click);
    row("mnuAddNewWO", Kind::Menu, "mnuAddNewWO", "Open Orders", "frmWorkorders", Heard::Click);
    row("mnuParts", Kind::Menu, "mnuParts", "Open Products", "frmParts", Heard::Click);
    row("mnuOpenCat", Kind::Menu, "mnuOpenCat", "Product Categories", "frmCategories", Heard::Click);
    row("mnuDB", Kind::Menu, "mnuDB", "Open Maintaince", "frmMaintain", Heard::Click);
    row("mnuLoadTree", Kind::Menu, "mnuLoadTree", "Refresh Tree", "", Heard::Nothing);
    row("mnuaddOrder", Kind::ContextMenu, "mnuaddOrder", "Open Customers Order", "frmWorkorders", Heard::Click);
    row("cmdViewRPT", Kind::Button, "cmdViewRPT", "&Print Invoice", "frmBilling", Heard::Nothing);
    row("cmdClear", Kind::Button, "cmdClear", "&Clear Views", "", Heard::Click);
    row("picExpandAll", Kind::Button, "picExpandAll", "", "", Heard::Click);
    row("picHide", Kind::Button, "picHide", "", "", Heard::Click);
    row("mnuVeltrup", Kind::Menu, "mnuVeltrup", "Live Update", "frmCheckUpdates", Heard::Start);
    row("mnueBilling", Kind::Menu, "mnueBilling", "Online Billing", "frmBilling", Heard::Nothing);
    row("mnuAbout", Kind::Menu, "mnuAbout", "About Zelto Billing", "frmAbout", Heard::Click);
    // An entry whose window is not built yet shows none; its window joins the row when it is built.
    row("Command5", Kind::Button, "Command5", " &Open Payments", "frmPayments", Heard::Click);
    row("Command6", Kind::Button, "Command6", "&Add \\ View Products For Order", "frmWorkorderParts", Heard::Click);
    row("Command7", Kind::Button, "Command7", "&Add \\ View Labor For Order", "frmWorkorderLabor", Heard::Click);
    row("mnuOpenParts", Kind::Menu, "mnuOpenParts", "Add Item To Order", "frmWorkorderParts", Heard::Click);
    row("mnuOpenLabor", Kind::Menu, "mnuOpenLabor", "Add Labor To Order", "frmWorkorderLabor", Heard::Click);
    row("mnuAddPayment1", Kind::Menu, "mnuAddPayment1", "Apply Payment To Order", "frmPayments", Heard::Click);
    row("mnuPaymentAdd", Kind::Menu, "mnuPaymentAdd", "Open Payments", "frmPayments", Heard::Click);
    row("mnuPaymentMeth", Kind::Menu, "mnuPaymentMeth", "Payment Methods", "frmPaymentMethod", Heard::Click);
    row("mnuPaySum", Kind::Menu, "mnuPaySum", "Payment summary View", "frmViewPayments", Heard::Nothing);
    row("mnuAddPart", Kind::ContextMenu, "mnuAddPart", "Add Item To Order", "frmWorkorderParts", Heard::Click);
    row("mnnuAddLabor", Kind::ContextMenu, "mnnuAddLabor", "Add Labor To Order", "frmWorkorderLabor", Heard::Click);
    row("mnuAddPayment", Kind::ContextMenu, "mnuAddPayment", "Apply Payment", "frmPayments", Heard::Click);
    row("Refresh", Kind::Toolbar1, "Refresh", "Update Tree", "", Heard::Nothing);
    row("Help", Kind::Toolbar1, "Help", "Help", "frmHelp", Heard::Start);
    row("Update", Kind::Toolbar1, "Update", "Live Update", "frmCheckUpdates", Heard::Start);
    row("Setup", Kind::Toolbar1, "Setup", "Company Setup", "frmCompanySetup", Heard::Start);
    row("Vendor", Kind::Toolbar2, "Vendor", "Add Vendor", "frmVendors", Heard::Start);
    row("UpdateStock", Kind::Toolbar2, "UpdateStock", "Apply Received Stock", "frmRecieveStock", Heard::Start);
  }
  void everyEntryShowsItsWindow() {
    QFETCH(Kind, kind);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, window);
    QFETCH(Heard, sound);
    startProgram();
    // The sound box is set after the program starts, so any value loaded from settings is
    // replaced.
    frmCompanySetup().Text10->setText(clickSound());  // the configured click sound is used
    // Nothing besides the frame and the navigation form is shown before the press, so the later
    // comparison sees only what the command opened.
    QVERIFY(windowsShown().isEmpty());
    // The caption is checked before pressing: button text, menu item text, or a toolbar button's
    // tooltip.
    if (kind == Kind::Button) {
      QCOMPARE(frmTree().window()->findChild<QAbstractButton*>(control)->text(), caption);
    } else if (kind == Kind::Menu || kind == Kind::ContextMenu) {
      QVERIFY2(frmTree().menuItem(control), qPrintable(control));
      QCOMPARE(frmTree().menuItem(control)->text(), caption);
    } else {
      QToolBar* bar = kind == Kind::Toolbar1 ? MDIForm1().Toolbar1.get() : MDIForm1().Toolbar2.get();
      QCOMPARE(forms::MDIForm1::button(bar, control)->toolTip(), caption);
    }
    press(kind, control);
    // An empty window column means the command opens no window.
    const QStringList expected = window.isEmpty() ? QStringList{} : QStringList{window};
    QCOMPARE(windowsShown(), expected);
    const QString heard = sound == Heard::Click ? clickSound() : fx->path(paths::StartSound);
    // Heard::Nothing expects no sound; the other two expect exactly one, of the chosen file.
    QCOMPARE(fake().sounds(), sound == Heard::Nothing ? QStringList{} : QStringList{heard});
    QVERIFY(fake().prompts().isEmpty());
    // No command in the table asks anything or ends the program.
    QVERIFY(!fake().ended());
  }

  // The menu bar is the frame's, in its order, with its separators.
  void theMenuBarIsTheFrames() {
    startProgram();
    auto* frame = qobject_cast<QMainWindow*>(MDIForm1().window());
    // The navigation form's menu bar is the one the frame shows.
    QCOMPARE(frame->menuBar(), frmTree().mnuBar.get());
    QStringList titles;
    int items = 0;
    for (QAction* menu : frame->menuBar()->actions()) {
      titles << menu->text();
      // Separators are skipped, so items counts entries only.
      for (QAction* item : menu->menu()->actions())
        if (!item->isSeparator()) ++items;
    }
    QCOMPARE(titles, (QStringList{"File", "Setup", "Customers", "Employees", "Orders", "Products", "Payments",
                                  "Database Tools", "Software Info"}));
    // Twenty entries across the nine menus.
    QCOMPARE(items, 20);
    QCOMPARE(frmTree().mnucp->actions().size(), 6);  // four items, two separators
  }

  void refreshTreeKeepsThePanelTheToolbarBlanksIt() {
    startProgram();
    clickAnOrder();
    QVERIFY(!frmTree().Label2->text().isEmpty());
    // The menu's Refresh Tree keeps the panel's order and name.
    frmTree().menuItem(QStringLiteral("mnuLoadTree"))->trigger();
    QCOMPARE(frmTree().Label2->text(), QStringLiteral("7"));
    QVERIFY(!frmTree().lblName->text().isEmpty());
    // The toolbar's Refresh clears both.
    forms::MDIForm1::button(MDIForm1().Toolbar1.get(), QStringLiteral("Refresh"))->trigger();
    QVERIFY(frmTree().Label2->text().isEmpty());
    QVERIFY(frmTree().lblName->text().isEmpty());
  }

  // The panel goes blank and the tree collapses; the current order stays for the other windows.
  void clearViewsKeepsTheCurrentOrder() {
    startProgram();
    clickAnOrder();
    frmTree().ExpandAll();
    QVERIFY(frmTree().TvwCustomer->Node(1)->isExpanded());
    const qsizetype soundsBefore = fake().sounds().size();
    const int rowTop = frmTree().LvwOrders->y();
    frmTree().cmdClear->click();
    QTest::qWait(0);  // the layouts run
    QCOMPARE(frmTree().LvwOrders->y(), rowTop);  // the hidden bar keeps its place
    QCOMPARE(fake().sounds().size(), soundsBefore + 1);  // the collapse's click
    QVERIFY(!frmTree().TvwCustomer->Node(1)->isExpanded());
    QCOMPARE(frmTree().LvwOrders->Count(), 0);
    for (QLabel* l : {frmTree().lblName.get(), frmTree().Label2.get(), frmTree().Label7.get(), frmTree().Label8.get(),
                      frmTree().Label10.get(), frmTree().Label17.get(), frmTree().Label18.get(),
                      frmTree().Label24.get()})
      QVERIFY2(l->text().isEmpty(), qPrintable(l->text()));
    QVERIFY(!frmTree().PB->isVisible());
    // The current order survives in the hidden box and the field, so other windows can still use
    // it.
    QCOMPARE(frmTree().txtWorkorderID->text(), QStringLiteral("7"));
    QCOMPARE(frmTree().CurrentOrderID, QStringLiteral("7"));
    QCOMPARE(frmTree().Label20->text(), QStringLiteral("Amount Remaining"));
    // The orders window opened next shows that order.
    frmTree().Command3->click();
    // The orders window shows the id with a leading space.
    QCOMPARE(frmWorkorders().Text2->text(), QStringLiteral(" 7"));
  }

  void expandAndCollapseEveryNode() {
    startProgram();
    clickAnOrder();
    frmTree().picExpandAll->click();
    QVERIFY(frmTree().TvwCustomer->Node(1)->isExpanded());
    frmTree().picHide->click();
    QVERIFY(!frmTree().TvwCustomer->Node(1)->isExpanded());
    // Three sounds: the order click from clickAnOrder, then one for expanding and one for
    // collapsing.
    QCOMPARE(fake().sounds().size(), 3);  // the order's click, then one each
  }

  void exitQuestion_data() {
    QTest::addColumn<bool>("menu");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("box");  // what counts next
    for (bool menu : {false, true}) {
      const char* from = menu ? "menu" : "button";
      // Yes leads to the backup window, No to the closing box, Cancel to neither.
      QTest::addRow("%s, yes", from) << menu << int(platform::vbYes) << "frmDB2";
      QTest::addRow("%s, no", from) << menu << int(platform::vbNo) << "frmClose";
      QTest::addRow("%s, cancel", from) << menu << int(platform::vbCancel) << "";
    }
  }
  void exitQuestion() {
    QFETCH(bool, menu);
    QFETCH(int, answer);
    QFETCH(QString, box);
    startProgram();
    // Another window stays open to show that Cancel leaves everything as it was.
    frmCustomers().Show();
    fake().answerMsgBox(answer);
    if (menu) frmTree().menuItem(QStringLiteral("mnuExit"))->trigger();
    else frmTree().Command9->click();
    QCOMPARE(fake().msgBoxes().size(), 1);
    QCOMPARE(fake().msgBoxes()[0].prompt, ExitQuestion);
    // The buttons value is the sum of the Yes/No/Cancel choice and the question icon.
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbYesNoCancel + platform::vbQuestion));
    QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("Confirm"));
    // Either the backup window loaded or the backup file written counts as a backup; the equality
    // makes both forbidden for No and Cancel.
    QCOMPARE(frmDB2().isLoaded() || QFile::exists(fx->path(paths::Backup)), box == QLatin1String("frmDB2"));
    if (box.isEmpty()) {
      QVERIFY(!fake().ended());
      QVERIFY(MDIForm1().Visible());
      QVERIFY(frmCustomers().Visible());
    } else {
      // value(0, -1) gives -1 when the program was never ended, which fails the comparison.
      QCOMPARE(fake().endCodes().value(0, -1), 0);  // the closing box ended the program
      QVERIFY(frmClose().isLoaded());
    }
  }

  void calculator_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");  // empty: none
    // Whatever order the programs were listed in, gnome-calculator is preferred, then kcalc, then
    // xcalc.
    QTest::newRow("gnome first") << QStringList{"xcalc", "gnome-calculator", "kcalc"} << "gnome-calculator";
    QTest::newRow("kcalc before xcalc") << QStringList{"xcalc", "kcalc"} << "kcalc";
    QTest::newRow("xcalc alone") << QStringList{"xcalc"} << "xcalc";
    QTest::newRow("none") << QStringList{} << "";
  }
  void calculator() {
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    const QString bin = fx->path(QStringLiteral("bin"));
    {
      // The fake programs exist only until this block ends; the results are read after it.
      zbtest::ProgramsOnPath path(bin, installed);
      QVERIFY(path.ok());
      startProgram();
      if (started.isEmpty()) fake().answerMsgBox(platform::vbOK);
      frmTree().menuItem(QStringLiteral("mnuCalc"))->trigger();
    }
    if (started.isEmpty()) {
      QCOMPARE(fake().prompts(), QStringList{"Calculator not found on your system"});
      QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
      QCOMPARE(fake().msgBoxes()[0].title, QStringLiteral("ZeltoBilling"));
      QVERIFY(fake().startedPrograms().isEmpty());
    } else {
      QCOMPARE(fake().startedPrograms().size(), 1);
      // The chosen program is started from the fake bin folder by its own name, with no arguments.
      QCOMPARE(fake().startedPrograms()[0].path, bin + QLatin1Char('/') + started);
      QVERIFY(fake().startedPrograms()[0].args.isEmpty());
      QCOMPARE(fake().startedPrograms()[0].windowStyle, int(platform::vbMinimizedFocus));
      QVERIFY(fake().prompts().isEmpty());
    }
    // The calculator plays no sound, found or not.
    QVERIFY(fake().sounds().isEmpty());
  }

  void calculatorThatWillNotStartIsNotFound() {
    zbtest::ProgramsOnPath path(fx->path(QStringLiteral("bin")), {QStringLiteral("xcalc")});
    QVERIFY(path.ok());
    startProgram();
    // The program is present but fails to start, which must give the same message as none found.
    fake().setStartProgramResult(false);
    fake().answerMsgBox(platform::vbOK);
    frmTree().mnuCalc_Click();
    QCOMPARE(fake().prompts(), QStringList{"Calculator not found on your system"});
  }

  // The context menu comes only where no orders hang below the selected node; a right press
  // never selects.
  void rightPressInTheTree_data() {
    QTest::addColumn<QString>("selected");  // node key, empty: none
    QTest::addColumn<QString>("pressedOn");
    QTest::addColumn<bool>("menu");
    // Customer keys are "N1" followed by the customer's id.
    QTest::newRow("order selected") << "ID7" << "N11" << true;
    QTest::newRow("customer with orders selected") << "N11" << "ID7" << false;
    QTest::newRow("customer without orders selected") << "N12" << "N11" << true;
    // With nothing selected, a right press on a customer still opens the menu.
    QTest::newRow("nothing selected") << "" << "N11" << true;
  }
  void rightPressInTheTree() {
    QFETCH(QString, selected);
    QFETCH(QString, pressedOn);
    QFETCH(bool, menu);
    startProgram();
    const store::Database db = modMain::MainDB();
    zbtest::rows::addCustomer(db, {.id = 1, .company = "Acme"});
    zbtest::rows::addCustomer(db, {.id = 2, .company = "Bare"});
    zbtest::rows::addOrder(db, {.id = 7, .customer = 1});
    frmTree().UpdateTree();
    platform::TreeView* tree = frmTree().TvwCustomer.get();
    // The first customer is expanded so the order node has an on-screen rect to press.
    tree->Node(1)->setExpanded(true);
    platform::TreeNode* before = selected.isEmpty() ? nullptr : tree->NodeByKey(selected);
    // Passing nullptr clears the selection for the row with nothing selected.
    tree->setSelectedItem(before);
    // The window must be exposed before visualRect returns a valid rect.
    QVERIFY(QTest::qWaitForWindowExposed(MDIForm1().window()));
    const QRect at = tree->visualRect(tree->indexOf(tree->NodeByKey(pressedOn)));
    QVERIFY(at.isValid());
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at.center());
    QCOMPARE(frmTree().mnucp->isVisible(), menu);
    // Opening the menu plays one sound; no menu, no sound.
    QCOMPARE(fake().sounds().size(), menu ? 1 : 0);
    // The menu is hidden before the release so the release reaches the tree and not the menu.
    frmTree().mnucp->hide();
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at.center());
    // Neither the press nor the release changes the selection.
    QCOMPARE(tree->SelectedItem(), before);
    // No node click ran, so the order box keeps its "(Null)" text.
    QCOMPARE(frmTree().txtWorkorderID->text(), QStringLiteral("(Null)"));
  }
};

ZB_TEST_CLASS(TestCommands)
#include "tst_commands.moc"
