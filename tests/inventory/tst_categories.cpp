// The categories window: the current category across moves, saves, additions and deletes, the
// delete question, the search of the list, and its Close beside the products window.
#include "inventory/frmCategories.h"
#include "inventory/frmParts.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
// The three boxes of the window as text, in the order key, name, description. The defaulted ==
// compares them field by field, and Shown{} stands for every box being empty.
struct Shown {
  QString id, name, description;
  bool operator==(const Shown&) const = default;
};
// QCOMPARE finds this overload when it prints a Shown that differs, and shows it as
// "id|name|description".
char* toString(const Shown& s) {
  return QTest::toString(QStringLiteral("%1|%2|%3").arg(s.id, s.name, s.description));
}
}  // namespace

// Each test drives the categories window through ProgramTest's fakes, which hold scripted message
// box answers, beeps, prompts and sounds. It then checks the boxes, the list and the Categories
// table against one another.
class TestCategories : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  forms::frmCategories& win() { return frmCategories(); }
  // The keys 1, 2, 5 and 7 leave gaps, so the arrows are seen to move by position and not by key.
  // Tools is given an empty description, which stored() shows as nothing after the last '|'.
  void addCategories() {
    namespace rows = zbtest::rows;
    rows::addCategory(db, {.id = 1, .name = "Valves", .description = "Brass valves"});
    rows::addCategory(db, {.id = 2, .name = "Pumps", .description = "Water pumps and seals"});
    rows::addCategory(db, {.id = 5, .name = "Hoses", .description = "Rubber hoses"});
    rows::addCategory(db, {.id = 7, .name = "Tools", .description = QString()});
  }
  Shown shown() {
    return {win().txtFields0->text(), win().txtFields1->text(), win().txtFields2->toPlainText()};
  }
  // Builds the same "key|name|description" format as listed(), so a single QCOMPARE shows whether
  // the list mirrors the table. toDisplayText turns a Null into empty text.
  QStringList stored() {
    QStringList out;
    for (const auto& r : db.query(QStringLiteral("SELECT * FROM Categories ORDER BY CategoryID")).rows)
      out << r[0].toText() + QLatin1Char('|') + r[1].toDisplayText() + QLatin1Char('|') + r[2].toDisplayText();
    return out;
  }
  // The list's items are numbered from 1, so the loop runs from 1 through Count(). Sub-items 1 and
  // 2 hold the name and the description.
  QStringList listed() {
    QStringList out;
    platform::ListView* list = win().LvwCat.get();
    for (int i = 1; i <= list->Count(); ++i)
      out << list->Item(i)->Text() + QLatin1Char('|') + list->Item(i)->SubItems(1) + QLatin1Char('|') +
                 list->Item(i)->SubItems(2);
    return out;
  }
  // Going by arrows_data, index 0 is First, 1 is Previous, 2 is Next and 3 is Last.
  void arrow(int index) { win().cmdBrowse[static_cast<std::size_t>(index)]->click(); }

 protected:
  // Every test reads and writes the table through this connection, taken afresh before each test.
  void setUp() override { db = database(); }
  // Fails any test that scripted a message box answer that no box used up.
  void tearDown() override { QCOMPARE(fake().pendingMsgBoxAnswers(), 0); }

 private slots:
  void loadShowsTheFirstCategoryAndListsAll() {
    addCategories();
    win().Show();
    // The leading spaces are part of the expected caption.
    QCOMPARE(win().Caption(), QStringLiteral("     Product Categories"));
    QCOMPARE(shown(), (Shown{"1", "Valves", "Brass valves"}));
    QVERIFY(win().txtFields1->isReadOnly());
    QVERIFY(win().cmdEdit->isEnabled());
    QVERIFY(win().cmdDelete->isEnabled());
    QVERIFY(!win().cmdUpdate->isEnabled());
    // isVisibleTo is relative to the window, so the check holds whether or not the window itself
    // is on screen.
    QVERIFY(!win().cmdSave->isVisibleTo(win().window()));
    QCOMPARE(listed(), stored());
    QCOMPARE(win().LvwCat->ColumnText(2), QStringLiteral("Categories"));
  }

  // With no rows, First and Last still beep but Next does not, so three presses give two beeps.
  void emptyTable() {
    win().Show();
    QCOMPARE(shown(), Shown{});
    QVERIFY(!win().cmdEdit->isEnabled());
    QVERIFY(!win().cmdDelete->isEnabled());
    QCOMPARE(win().LvwCat->Count(), 0);
    arrow(0);
    arrow(3);
    arrow(2);
    QCOMPARE(fake().beeps(), 2);
    QCOMPARE(shown(), Shown{});
    // Refresh enables Delete even with an empty table. Delete then only shows an OK prompt and
    // asks nothing.
    win().cmdRefresh->click();
    QVERIFY(win().cmdDelete->isEnabled());
    fake().answerMsgBox(platform::vbOK);
    win().cmdDelete->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No records to remove")});
  }

  // With four categories, First and Last each beep once. Next at the end and Previous at the start
  // stay silent. For example, {3, 2} goes to Tools, and only the Last beeps.
  void arrows_data() {
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("beeps");
    QTest::newRow("next") << QList<int>{2} << "Pumps" << 0;
    QTest::newRow("previous at the first") << QList<int>{1} << "Valves" << 0;
    QTest::newRow("last") << QList<int>{3} << "Tools" << 1;
    QTest::newRow("next at the last") << QList<int>{3, 2} << "Tools" << 1;
    QTest::newRow("last, previous") << QList<int>{3, 1} << "Hoses" << 1;
    QTest::newRow("first after next") << QList<int>{2, 2, 0} << "Valves" << 1;
  }
  // Each row starts from the first category, Valves, and applies its moves in order.
  void arrows() {
    QFETCH(QList<int>, moves);
    QFETCH(QString, name);
    QFETCH(int, beeps);
    addCategories();
    win().Show();
    for (int m : moves) arrow(m);
    QCOMPARE(win().txtFields1->text(), name);
    QCOMPARE(fake().beeps(), beeps);
  }

  // The third category stays current across the save's re-read: only it changes, and the next
  // arrow goes on from it.
  void savingTheThirdChangesOnlyIt() {
    // Two presses of Next from Valves reach Hoses, key 5, the third row.
    addCategories();
    win().Show();
    arrow(2);
    arrow(2);
    // Edit swaps the Edit button for Save and disables the arrows until the save.
    win().cmdEdit->click();
    QVERIFY(win().cmdSave->isVisibleTo(win().window()));
    QVERIFY(!win().cmdEdit->isVisibleTo(win().window()));
    QVERIFY(!win().cmdBrowse[2]->isEnabled());
    // The surrounding spaces and the apostrophes must be stored exactly as typed, neither trimmed
    // nor cut at the quote.
    win().txtFields1->setText(QStringLiteral("  Hoses & Clamps "));
    win().txtFields2->setPlainText(QStringLiteral("O'Brien's rubber hoses"));
    win().cmdSave->click();
    QCOMPARE(stored(), (QStringList{"1|Valves|Brass valves", "2|Pumps|Water pumps and seals",
                                    "5|  Hoses & Clamps |O'Brien's rubber hoses", "7|Tools|"}));
    QCOMPARE(shown(), (Shown{"5", "  Hoses & Clamps ", "O'Brien's rubber hoses"}));
    QVERIFY(win().txtFields1->isReadOnly());
    QVERIFY(win().cmdEdit->isVisibleTo(win().window()));
    QCOMPARE(listed(), stored());
    // Previous from the saved row reaches Pumps, so the position stayed on the third row through
    // the save.
    arrow(1);
    QCOMPARE(win().txtFields1->text(), QStringLiteral("Pumps"));
  }

  // The added category takes key 8, one past the largest key 7. Previous from it shows Tools, so
  // it sits last in the order.
  void addedCategoryBecomesCurrent() {
    addCategories();
    win().Show();
    arrow(2);
    win().cmdAdd->click();
    QCOMPARE(shown(), Shown{});
    QVERIFY(!win().txtFields1->isReadOnly());
    QVERIFY(win().cmdUpdate->isEnabled());
    QVERIFY(!win().cmdEdit->isEnabled());
    win().txtFields1->setText(QStringLiteral("Gaskets"));
    win().cmdUpdate->click();
    QCOMPARE(shown(), (Shown{"8", "Gaskets", ""}));
    QCOMPARE(stored().last(), QStringLiteral("8|Gaskets|"));
    QCOMPARE(listed(), stored());
    arrow(1);
    QCOMPARE(win().txtFields1->text(), QStringLiteral("Tools"));
  }

  // A refused addition keeps the window adding: the typed boxes stay open for another Update
  // or Cancel, and nothing is appended.
  void refusedAdditionStaysAdding() {
    // The trigger aborts every insert with its own message, which the error prompt must carry.
    addCategories();
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Categories BEGIN "
                              "SELECT RAISE(ABORT, 'category refused'); END"));
    win().Show();
    arrow(2);
    const QStringList before = stored();
    win().cmdAdd->click();
    win().txtFields1->setText(QStringLiteral("Gaskets"));
    // One OK answer is scripted for the box that reports the refusal.
    fake().answerMsgBox(platform::vbOK);
    win().cmdUpdate->click();
    QCOMPARE(fake().prompts().size(), 1);
    QVERIFY2(fake().prompts().first().contains(QStringLiteral("category refused")), qPrintable(fake().prompts().first()));
    QCOMPARE(stored(), before);
    QCOMPARE(win().txtFields1->text(), QStringLiteral("Gaskets"));
    QVERIFY(!win().txtFields1->isReadOnly());
    QVERIFY(win().cmdUpdate->isEnabled());
    QVERIFY(win().cmdCancel->isEnabled());
    QVERIFY(!win().cmdAdd->isEnabled());
    QVERIFY(!win().cmdDelete->isEnabled());

    // With the trigger gone, Update is pressed again on the name still typed, and this time the
    // row is stored.
    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    win().cmdUpdate->click();
    QCOMPARE(shown(), (Shown{"8", "Gaskets", ""}));
    QVERIFY(win().txtFields1->isReadOnly());
    QVERIFY(win().cmdAdd->isEnabled());
  }

  // Cancel shows Pumps again after both an Add and an Edit, and the table keeps its four rows
  // unchanged.
  void cancelShowsTheCurrentAgain() {
    addCategories();
    win().Show();
    arrow(2);
    win().cmdAdd->click();
    win().txtFields1->setText(QStringLiteral("Half typed"));
    win().cmdCancel->click();
    QCOMPARE(shown(), (Shown{"2", "Pumps", "Water pumps and seals"}));
    win().cmdEdit->click();
    win().txtFields1->setText(QStringLiteral("Changed"));
    win().cmdCancel->click();
    QCOMPARE(shown(), (Shown{"2", "Pumps", "Water pumps and seals"}));
    QVERIFY(win().txtFields1->isReadOnly());
    QCOMPARE(stored().size(), 4);
    QCOMPARE(stored()[1], QStringLiteral("2|Pumps|Water pumps and seals"));
  }

  void deleteAsksAndRemovesTheShownCategory() {
    addCategories();
    win().Show();
    arrow(2);
    const QStringList before = stored();
    // Answering No leaves both the table and the boxes as they were.
    fake().answerMsgBox(platform::vbNo);
    win().cmdDelete->click();
    QCOMPARE(stored(), before);
    QCOMPARE(shown(), (Shown{"2", "Pumps", "Water pumps and seals"}));
    // The name of the current category follows the question mark in the prompt.
    QCOMPARE(fake().msgBoxes().last().prompt, QStringLiteral("Are you sure you want to Remove ? Pumps"));
    QCOMPARE(fake().msgBoxes().last().title, QStringLiteral("Confirm"));
    QCOMPARE(fake().msgBoxes().last().buttons, int(platform::vbYesNo));

    // Answering Yes removes key 2, and the boxes are left empty afterwards.
    fake().answerMsgBox(platform::vbYes);
    win().cmdDelete->click();
    QCOMPARE(stored(), (QStringList{"1|Valves|Brass valves", "5|Hoses|Rubber hoses", "7|Tools|"}));
    QCOMPARE(listed(), stored());
    QCOMPARE(shown(), Shown{});
    // Nothing is shown: Edit waits for a category, Delete has none to remove.
    QVERIFY(!win().cmdEdit->isEnabled());
    fake().answerMsgBox(platform::vbOK);
    win().cmdDelete->click();
    QCOMPARE(fake().prompts().last(), QStringLiteral("No records to remove"));
    QCOMPARE(stored().size(), 3);
    // The arrows go on from the first category.
    arrow(2);
    QCOMPARE(win().txtFields1->text(), QStringLiteral("Hoses"));
    QVERIFY(win().cmdEdit->isEnabled());
  }

  // Null values for the name and the description show as empty text in the boxes and in the list.
  void nullValuesShowEmpty() {
    zbtest::rows::addCategory(db, {.id = 3, .name = vb::Value::Null(), .description = vb::Value::Null()});
    zbtest::rows::addCategory(db, {.id = 4, .name = "Belts", .description = vb::Value::Null()});
    win().Show();
    QCOMPARE(shown(), (Shown{"3", "", ""}));
    QCOMPARE(listed(), (QStringList{"3||", "4|Belts|"}));
  }

  // A hit here needs whole words, matched without regard to case, in a name or a description.
  // "Rub" matches no whole word, and a miss leaves no row selected.
  void search_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("selected");  // the row's key, "" for none
    const QString found = QStringLiteral("Searched Record Found");
    const QString missing = QStringLiteral("Searched Record Not Found");
    QTest::newRow("a name") << "pumps" << found << "2";
    QTest::newRow("first word of a description") << "Rubber" << found << "5";
    QTest::newRow("two words") << "water pumps" << found << "2";
    QTest::newRow("part of a word") << "Rub" << missing << "";
    QTest::newRow("a later word") << "hoses" << found << "5";
    QTest::newRow("nothing") << "Gaskets" << missing << "";
  }
  void search() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QFETCH(QString, selected);
    addCategories();
    win().Show();
    win().SSTab1->setCurrentIndex(1);
    // Clearing the selection first means that a stale selection cannot pass for a find.
    win().LvwCat->setSelectedItem(nullptr);
    win().Text1->setText(text);
    // Pressing Return in the search box runs the search.
    QTest::keyClick(win().Text1.get(), Qt::Key_Return);
    QCOMPARE(win().Label4->text(), result);
    platform::ListItem* row = win().LvwCat->SelectedItem();
    QCOMPARE(row ? row->Text() : QString(), selected);
    QCOMPARE(shown().name, QStringLiteral("Valves"));  // the search leaves the current category
  }

  // The window is opened from the products window's cmdCats. Close then unloads it and shows the
  // products window again.
  void closeShowsTheProductsWindowAgain() {
    addCategories();
    frmParts().Show();
    frmParts().cmdCats->click();
    QVERIFY(win().Visible());
    win().cmdClose->click();
    QVERIFY(!win().isLoaded());
    QVERIFY(frmParts().Visible());
    QCOMPARE(fake().sounds().size(), 2);
  }

  // With no products window open beforehand, Close leaves the products window loaded but hidden.
  void closeWithoutProductsLeavesThemLoadedHidden() {
    win().Show();
    win().cmdClose->click();
    QVERIFY(!win().isLoaded());
    QVERIFY(frmParts().isLoaded());
    QVERIFY(!frmParts().window()->isVisible());
  }
};

ZB_TEST_CLASS(TestCategories)
#include "tst_categories.moc"
