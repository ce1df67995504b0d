// The vendors window: the pick, add and save with its required boxes, edit and update, delete,
// cancel, and what a refused write leaves.
#include "records/frmVendors.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
// Title expected on the window's error and notice boxes; the delete confirmation is checked
// against "Confirm" instead.
const QString Title = QStringLiteral("ZeltoBilling");

// The window's seven text boxes in screen order, compared as a whole so one QCOMPARE checks every
// box at once; a default Boxes is seven empty strings, the window with no vendor shown.
struct Boxes {
  QString key, account, name, address, phone, fax, notes;
  // Defaulted equality compares the seven fields one by one; QCOMPARE needs it together with the
  // toString specialization below.
  bool operator==(const Boxes&) const = default;
};

// Joins the fields with '|' so a failed comparison prints each side on one line; an empty box
// shows as two bars side by side, e.g. "|A-1|Acme|1 Main|555||".
QString describe(const Boxes& b) {
  return QStringList{b.key, b.account, b.name, b.address, b.phone, b.fax, b.notes}.join(QLatin1Char('|'));
}
}  // namespace

namespace QTest {
// QTest calls this to print Boxes when a comparison fails and frees the result with delete[], so
// the text is copied with qstrdup instead of pointing into the temporary QByteArray that
// qPrintable reads.
template <>
char* toString(const Boxes& b) {
  return qstrdup(qPrintable(describe(b)));
}
}  // namespace QTest

// Drives the vendors window through its buttons, picker and boxes and checks both the screen and
// the Vendors table; the helpers reach the window through the frmVendors() accessor and the rows
// through db.
class TestVendors : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  // Keeps its own handle to the test database for inserting and reading rows, and opens the
  // program's database before any window is shown; a failed open stops setUp at the QVERIFY.
  void setUp() override {
    db = database();
    QVERIFY(modMain::OpenDB());
  }

  // Inserts a vendor with a fixed address and phone and an account built from the name, e.g.
  // "Acme" gives "AC-Acme"; passing vb::Value::Null() for the date, fax or notes stores a missing
  // value, which the empty-column tests use. The returned number is the row's key, used with
  // vendorRow and compared with the key box.
  qint64 addVendor(const QString& name, const vb::Value& addDate = QStringLiteral("2023-05-01"),
                   const vb::Value& fax = QStringLiteral("555-0101"), const vb::Value& notes = QStringLiteral("net 30")) {
    return zbtest::rows::addVendor(db, {.added = addDate,
                                        .account = QStringLiteral("AC-") + name,
                                        .name = name,
                                        .address = QStringLiteral("1 Main St\nSpringfield"),
                                        .phone = QStringLiteral("555-0100"),
                                        .fax = fax,
                                        .notes = notes});
  }
  store::Result vendorRow(qint64 id) {
    // The key column is spelled VenderID as the table has it; an empty Result means the row is
    // gone.
    return db.query(QStringLiteral("SELECT * FROM Vendors WHERE VenderID = ?"), {id});
  }
  // COUNT(*) yields one value, narrowed to int so it compares with plain literals.
  int vendorCount() { return static_cast<int>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Vendors")).toLong()); }

  // Shows the window and hands back the single instance, so a slot can keep the reference across
  // clicks.
  static forms::frmVendors& open() {
    frmVendors().Show();
    return frmVendors();
  }
  // Text4 and Text7, the address and notes, are read with toPlainText because they hold several
  // lines; the other five are single-line boxes.
  static Boxes boxes() {
    auto& f = frmVendors();
    return {f.Text1->text(), f.Text2->text(), f.Text3->text(), f.Text4->toPlainText(),
            f.Text5->text(),  f.Text6->text(), f.Text7->toPlainText()};
  }
  // Item texts in list order, used to check what the picker offers after add, update and delete.
  static QStringList pickerNames() {
    QStringList out;
    for (int i = 0; i < frmVendors().dcbVendor->count(); ++i) out << frmVendors().dcbVendor->itemText(i);
    return out;
  }
  // The user picks a listed name.
  static void pick(const QString& name) {
    platform::DataCombo* combo = frmVendors().dcbVendor.get();
    const int i = combo->findText(name);
    // A name the picker does not list fails the slot here instead of selecting index -1.
    QVERIFY2(i >= 0, qPrintable(name));
    combo->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, the signal of a user's pick, so it is emitted by
    // hand to run the window's pick handling.
    emit combo->activated(i);
  }
  // The user types a text into the picker.
  static void type(const QString& text) {
    QLineEdit* edit = frmVendors().dcbVendor->lineEdit();
    // Selecting first makes the typed text replace the shown name instead of being inserted into
    // it.
    edit->selectAll();
    // keyClicks sends one key press per character, so the window sees the text as typed, one
    // change per character.
    QTest::keyClicks(edit, text);
  }
  // b.key is ignored: Text1 is never set, and the date is left as the window has it.
  static void fill(const Boxes& b) {
    auto& f = frmVendors();
    f.Text2->setText(b.account);
    f.Text3->setText(b.name);
    f.Text4->setPlainText(b.address);
    f.Text5->setText(b.phone);
    f.Text6->setText(b.fax);
    f.Text7->setPlainText(b.notes);
  }
  // Browse, adding or editing, read from the buttons and boxes.
  static QString state() {
    auto& f = frmVendors();
    // Browse needs every one of these at once: Add, Delete, Close and the picker enabled, Cancel
    // disabled, Save shown but disabled, Update hidden, the boxes read-only and the date disabled.
    const bool browse = f.cmdAdd->isEnabled() && !f.cmdCancel->isEnabled() && f.cmdEdit->isVisible() &&
                        f.cmdSave->isVisible() && !f.cmdSave->isEnabled() && !f.cmdUpdate->isVisible() &&
                        f.cmdDelete->isEnabled() && f.cmdClose->isEnabled() && f.dcbVendor->isEnabled() &&
                        f.Text2->isReadOnly() && f.Text4->isReadOnly() && !f.dtpAddDate->isEnabled();
    // The part that adding and editing share; whether Save or Update is the shown, enabled button
    // tells them apart below.
    const bool editing = !f.cmdAdd->isEnabled() && f.cmdCancel->isEnabled() && !f.cmdDelete->isEnabled() &&
                         !f.cmdClose->isEnabled() && !f.dcbVendor->isEnabled() && !f.cmdEdit->isVisible() &&
                         !f.Text2->isReadOnly() && !f.Text7->isReadOnly() && f.dtpAddDate->isEnabled();
    if (browse) return QStringLiteral("browse");
    if (editing && f.cmdSave->isVisible() && f.cmdSave->isEnabled() && !f.cmdUpdate->isVisible())
      return QStringLiteral("adding");
    if (editing && !f.cmdSave->isVisible() && f.cmdUpdate->isVisible() && f.cmdUpdate->isEnabled())
      return QStringLiteral("editing");
    // Any other mix, e.g. Cancel enabled while Delete is too, reads "mixed", so a window left half
    // switched fails the comparison with a named state.
    return QStringLiteral("mixed");
  }

 private slots:
  void opensEmptyInTheBrowseState() {
    addVendor(QStringLiteral("Acme"));
    auto& f = open();
    // The leading spaces are part of the expected caption.
    QCOMPARE(f.Caption(), QStringLiteral("    Vendor Accounts"));
    QCOMPARE(state(), QStringLiteral("browse"));
    // Opening fills the picker but shows no vendor in the boxes.
    QCOMPARE(boxes(), Boxes{});
    QCOMPARE(pickerNames(), QStringList{QStringLiteral("Acme")});
    // The key box is hidden; boxes() still reads its text.
    QVERIFY(!f.Text1->isVisible());
  }

  void pickShowsTheVendor() {
    addVendor(QStringLiteral("Acme"));
    const qint64 bolt = addVendor(QStringLiteral("Bolt Supply"), QStringLiteral("2022-11-30"));
    open();
    pick(QStringLiteral("Bolt Supply"));
    QCOMPARE(boxes(), (Boxes{QString::number(bolt), QStringLiteral("AC-Bolt Supply"), QStringLiteral("Bolt Supply"),
                             QStringLiteral("1 Main St\nSpringfield"), QStringLiteral("555-0100"),
                             QStringLiteral("555-0101"), QStringLiteral("net 30")}));
    // The stored date "2022-11-30" reaches the date picker as a date.
    QCOMPARE(frmVendors().dtpAddDate->Value().toDate().date(), QDate(2022, 11, 30));
  }

  // Columns without a value show empty boxes (and no date); the boxes after them are filled.
  void pickOfAVendorWithEmptyColumns() {
    const qint64 acme = addVendor(QStringLiteral("Acme"));
    const qint64 bare = addVendor(QStringLiteral("Bare"), vb::Value::Null(), vb::Value::Null(), vb::Value::Null());
    open();
    // Acme is shown first so that picking Bare has filled boxes to clear.
    pick(QStringLiteral("Acme"));
    QCOMPARE(frmVendors().Text1->text(), QString::number(acme));
    pick(QStringLiteral("Bare"));
    QCOMPARE(boxes(), (Boxes{QString::number(bare), QStringLiteral("AC-Bare"), QStringLiteral("Bare"),
                             QStringLiteral("1 Main St\nSpringfield"), QStringLiteral("555-0100"), QString(), QString()}));
    QVERIFY(frmVendors().dtpAddDate->Value().isNull());
    // A null date shows as blank text rather than a default date.
    QVERIFY(frmVendors().dtpAddDate->text().trimmed().isEmpty());
  }

  // A typed name that is no vendor's shows no vendor, so there is nothing to delete.
  void pickOfNoVendorEmptiesTheBoxes() {
    addVendor(QStringLiteral("Acme"));
    open();
    pick(QStringLiteral("Acme"));
    // The typed name replaces "Acme" character by character, so the boxes empty as soon as the
    // text matches no vendor.
    type(QStringLiteral("Nobody Here"));
    QCOMPARE(boxes(), Boxes{});
    QVERIFY(frmVendors().dtpAddDate->Value().isNull());
    // The reply is queued before the click, so the delete's message box is answered OK.
    fake().answerMsgBox(platform::vbOK);
    frmVendors().cmdDelete->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No vendor selected to delete")});
    QCOMPARE(fake().msgBoxes().first().title, Title);
    // Nothing is shown, so the one stored vendor survives the delete.
    QCOMPARE(vendorCount(), 1);
  }

  void saveNeedsEachRequiredBox_data() {
    QTest::addColumn<int>("blank");  // 0 name, 1 account, 2 address, 3 phone
    QTest::addColumn<QString>("message");
    QTest::newRow("name") << 0 << "Supplier Name must not be blank";
    QTest::newRow("account") << 1 << "Account Number must not be blank";
    QTest::newRow("address") << 2 << "Address must not be blank";
    QTest::newRow("phone") << 3 << "Phone Number must not be blank";
  }
  void saveNeedsEachRequiredBox() {
    QFETCH(int, blank);
    QFETCH(QString, message);
    auto& f = open();
    f.cmdAdd->click();
    // Fax and notes stay blank in every row; they are not required, so only the blanked box can
    // cause the message.
    Boxes b{QString(), QStringLiteral("A-1"), QStringLiteral("Acme"), QStringLiteral("1 Main"), QStringLiteral("555"),
            QString(), QString()};
    // The box left blank, where the window must put focus after its message so the user can type
    // there.
    QWidget* box = nullptr;
    switch (blank) {
      case 0: b.name.clear(); box = f.Text3.get(); break;
      case 1: b.account.clear(); box = f.Text2.get(); break;
      case 2: b.address.clear(); box = f.Text4.get(); break;
      default: b.phone.clear(); box = f.Text5.get(); break;
    }
    fill(b);
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    QCOMPARE(fake().prompts(), QStringList{message});
    // The message is a plain notice, OK only.
    QCOMPARE(fake().msgBoxes().first().buttons, int(platform::vbOKOnly));
    QCOMPARE(fake().msgBoxes().first().title, Title);
    QCOMPARE(f.window()->focusWidget(), box);
    // The refused save writes no row, and the window stays in the adding state.
    QCOMPARE(vendorCount(), 0);
    QCOMPARE(state(), QStringLiteral("adding"));
  }

  // Stored exactly as typed (fax and notes may be empty), shown at once with its new key and
  // listed by the picker.
  void addAndSave_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Acme Parts";
    // An apostrophe in the name must be stored as typed.
    QTest::newRow("quotes") << "O'Neil's";
    // A name that reads as SQL must be stored as plain text, and the old vendor must still be
    // there after the save.
    QTest::newRow("sql") << "'); DELETE FROM Vendors; --";
  }
  void addAndSave() {
    QFETCH(QString, name);
    const qint64 old = addVendor(QStringLiteral("Old One"));
    // The clock is fixed so the date Add puts in the picker can be compared, 2024-07-04 here.
    fake().setNow(QDateTime(QDate(2024, 7, 4), QTime(9, 0)));
    auto& f = open();
    f.cmdAdd->click();
    QCOMPARE(state(), QStringLiteral("adding"));
    QCOMPARE(f.dtpAddDate->Value().toDate().date(), QDate(2024, 7, 4));
    // Add puts focus on the account box, the first one to type in.
    QCOMPARE(f.window()->focusWidget(), f.Text2.get());
    // The spaces around " A-7 " check that the account is stored untrimmed; the stored row and the
    // boxes must both keep them.
    const Boxes typed{QString(), QStringLiteral(" A-7 "), name, QStringLiteral("9 Elm\nShelbyville"),
                      QStringLiteral("555-0199"), QString(), QString()};
    fill(typed);
    f.cmdSave->click();
    // No message box at all: fax and notes may be blank.
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(state(), QStringLiteral("browse"));
    QCOMPARE(vendorCount(), 2);
    QVERIFY(!vendorRow(old).empty());
    // The hidden key box shows the new row's key after the save.
    const qint64 key = f.Text1->text().toLongLong();
    // The new key is larger than the key of the vendor stored before it.
    QVERIFY(key > old);
    const store::Result row = vendorRow(key);
    QCOMPARE(row.size(), std::size_t(1));
    QCOMPARE(row.value(0, QStringLiteral("SupplierName")).toText(), name);
    QCOMPARE(row.value(0, QStringLiteral("AccountNum")).toText(), QStringLiteral(" A-7 "));
    QCOMPARE(row.value(0, QStringLiteral("Address")).toText(), QStringLiteral("9 Elm\nShelbyville"));
    QCOMPARE(row.value(0, QStringLiteral("Fax")).toText(), QString());
    QCOMPARE(row.value(0, QStringLiteral("AddDate")).toDate().date(), QDate(2024, 7, 4));
    Boxes shown = typed;
    shown.key = QString::number(key);
    QCOMPARE(boxes(), shown);
    // In every row the new name comes after the existing vendor, whatever its first character.
    QCOMPARE(pickerNames(), (QStringList{QStringLiteral("Old One"), name}));
    QCOMPARE(f.dcbVendor->Text(), name);
  }

  // The update is read again: the picker lists the new name and picking it shows what was stored.
  void editAndUpdate() {
    const qint64 acme = addVendor(QStringLiteral("Acme"));
    addVendor(QStringLiteral("Bolt"));
    auto& f = open();
    pick(QStringLiteral("Acme"));
    f.cmdEdit->click();
    QCOMPARE(state(), QStringLiteral("editing"));
    f.Text3->setText(QStringLiteral("Acme Renamed"));
    // A cleared fax is written as empty text.
    f.Text6->clear();
    f.cmdUpdate->click();
    QCOMPARE(state(), QStringLiteral("browse"));
    const store::Result row = vendorRow(acme);
    QCOMPARE(row.value(0, QStringLiteral("SupplierName")).toText(), QStringLiteral("Acme Renamed"));
    QCOMPARE(row.value(0, QStringLiteral("Fax")).toText(), QString());
    // Boxes the user did not touch are written back unchanged.
    QCOMPARE(row.value(0, QStringLiteral("Phone")).toText(), QStringLiteral("555-0100"));
    QCOMPARE(pickerNames(), (QStringList{QStringLiteral("Acme Renamed"), QStringLiteral("Bolt")}));
    QCOMPARE(f.Text1->text(), QString::number(acme));
    pick(QStringLiteral("Bolt"));
    // Picking away and back reads the row again from the table, so this checks what was stored,
    // not what was typed.
    pick(QStringLiteral("Acme Renamed"));
    QCOMPARE(f.Text3->text(), QStringLiteral("Acme Renamed"));
    QCOMPARE(f.Text6->text(), QString());
  }

  // A vendor without a date keeps none unless one is picked.
  void updateKeepsAMissingDate() {
    // Only the date is missing; fax and notes keep their defaults.
    const qint64 bare = addVendor(QStringLiteral("Bare"), vb::Value::Null());
    auto& f = open();
    pick(QStringLiteral("Bare"));
    f.cmdEdit->click();
    f.Text5->setText(QStringLiteral("555-0000"));
    f.cmdUpdate->click();
    QCOMPARE(state(), QStringLiteral("browse"));
    // An update that leaves the date alone stores no date rather than today's.
    QVERIFY(vendorRow(bare).value(0, QStringLiteral("AddDate")).isNull());
    QCOMPARE(vendorRow(bare).value(0, QStringLiteral("Phone")).toText(), QStringLiteral("555-0000"));
    f.cmdEdit->click();
    // Setting a date while editing stores it with the next update.
    f.dtpAddDate->setValue(QDateTime(QDate(2024, 1, 2), QTime()));
    f.cmdUpdate->click();
    QCOMPARE(vendorRow(bare).value(0, QStringLiteral("AddDate")).toDate().date(), QDate(2024, 1, 2));
  }

  // Edit works with nothing picked, but Update then has no row to write.
  void updateWithNoVendorOnScreenWritesNothing() {
    addVendor(QStringLiteral("Acme"));
    auto& f = open();
    f.cmdEdit->click();
    f.Text3->setText(QStringLiteral("Typed"));
    f.cmdUpdate->click();
    // The window stays editing, shows no message, and the stored name is unchanged.
    QCOMPARE(state(), QStringLiteral("editing"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT SupplierName FROM Vendors")).toText(), QStringLiteral("Acme"));
    QVERIFY(fake().prompts().isEmpty());
  }

  // A vendor removed by another program while it was edited: the update says so, writes nothing
  // and the window browses the vendors left, none shown.
  void updateOfAVendorGone_data() {
    QTest::addColumn<bool>("another");  // another vendor stays
    QTest::newRow("the only vendor") << false;
    QTest::newRow("one of two") << true;
  }
  void updateOfAVendorGone() {
    QFETCH(bool, another);
    const qint64 acme = addVendor(QStringLiteral("Acme"));
    if (another) addVendor(QStringLiteral("Bolt"));
    auto& f = open();
    pick(QStringLiteral("Acme"));
    f.cmdEdit->click();
    f.Text3->setText(QStringLiteral("Acme Renamed"));
    // The row goes through the test's own connection after Edit and before Update, so the window
    // still holds the vendor it read.
    db.execute(QStringLiteral("DELETE FROM Vendors WHERE VenderID = ?"), {acme});
    fake().answerMsgBox(platform::vbOK);
    f.cmdUpdate->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("This vendor no longer exists")});
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
    QCOMPARE(state(), QStringLiteral("browse"));
    QCOMPARE(boxes(), Boxes{});
    // The picker is read again: it lists the vendors left, and none when Acme was the only one.
    QCOMPARE(pickerNames(), another ? QStringList{QStringLiteral("Bolt")} : QStringList{});
    QCOMPARE(vendorCount(), another ? 1 : 0);
  }

  void deleteAnswered_data() {
    QTest::addColumn<int>("answer");
    // The two answers of the confirmation; only Yes removes the row.
    QTest::newRow("yes") << int(platform::vbYes);
    QTest::newRow("no") << int(platform::vbNo);
  }
  void deleteAnswered() {
    QFETCH(int, answer);
    const qint64 acme = addVendor(QStringLiteral("Acme"));
    const qint64 bolt = addVendor(QStringLiteral("Bolt"));
    auto& f = open();
    pick(QStringLiteral("Bolt"));
    const Boxes before = boxes();
    fake().answerMsgBox(answer);
    f.cmdDelete->click();
    // Only the confirmation is shown, with no notice after it.
    QCOMPARE(fake().msgBoxes().size(), 1);
    // The prompt has the vendor's name after "Remove ? ".
    QCOMPARE(fake().msgBoxes().first().prompt, QStringLiteral("Are you sure you want to Remove ? Bolt"));
    QCOMPARE(fake().msgBoxes().first().buttons, int(platform::vbYesNo));
    QCOMPARE(fake().msgBoxes().first().title, QStringLiteral("Confirm"));
    // Whatever the answer, the vendor that was not picked is left alone.
    QVERIFY(!vendorRow(acme).empty());
    if (answer == platform::vbNo) {
      QVERIFY(!vendorRow(bolt).empty());
      // No leaves both the row and the boxes as they were.
      QCOMPARE(boxes(), before);
      return;
    }
    QVERIFY(vendorRow(bolt).empty());
    QCOMPARE(boxes(), Boxes{});
    QCOMPARE(pickerNames(), QStringList{QStringLiteral("Acme")});
    fake().answerMsgBox(platform::vbOK);
    // With the boxes empty after the delete, a second press finds nothing to delete.
    f.cmdDelete->click();
    QCOMPARE(fake().prompts().last(), QStringLiteral("No vendor selected to delete"));
  }

  // Cancel shows the record set's current vendor again: the first one before any pick.
  void cancelShowsTheCurrentVendor() {
    addVendor(QStringLiteral("Acme"));
    auto& f = open();
    f.cmdAdd->click();
    // A partly filled form is enough; Cancel asks nothing about missing boxes.
    fill({QString(), QStringLiteral("X"), QStringLiteral("Typed"), QString(), QString(), QString(), QString()});
    f.cmdCancel->click();
    QCOMPARE(state(), QStringLiteral("browse"));
    // Acme is shown because it is the only vendor, the record set's first.
    QCOMPARE(f.Text3->text(), QStringLiteral("Acme"));
    QCOMPARE(vendorCount(), 1);
  }

  // A refused row is not added; the window says why in the database's own words and stays
  // adding with what was typed, so Save can be pressed again.
  void refusedSaveStaysAdding() {
    // The trigger makes every insert into Vendors fail with the text given to RAISE, which the
    // window must show as the database gives it.
    db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON Vendors BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    auto& f = open();
    f.cmdAdd->click();
    const Boxes typed{QString(), QStringLiteral("A-1"), QStringLiteral("Acme"), QStringLiteral("1 Main"),
                      QStringLiteral("555"), QString(), QString()};
    fill(typed);
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("database or disk is full")});
    QCOMPARE(fake().msgBoxes()[0].buttons, int(platform::vbOKOnly));
    QCOMPARE(fake().msgBoxes()[0].title, Title);
    QCOMPARE(state(), QStringLiteral("adding"));
    // The typed boxes survive the refusal.
    QCOMPARE(boxes(), typed);
    QCOMPARE(vendorCount(), 0);
    // Without the trigger the same boxes save at the second press.
    db.execute(QStringLiteral("DROP TRIGGER refuse"));
    f.cmdSave->click();
    QCOMPARE(state(), QStringLiteral("browse"));
    QCOMPARE(vendorCount(), 1);
  }

  // A refused update says why and stays editing with what was typed; nothing is written.
  void refusedUpdateStaysEditing() {
    const qint64 acme = addVendor(QStringLiteral("Acme"));
    // This trigger refuses updates only, so the vendor added above is stored.
    db.execute(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON Vendors BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    auto& f = open();
    pick(QStringLiteral("Acme"));
    f.cmdEdit->click();
    f.Text3->setText(QStringLiteral("Acme Renamed"));
    // The boxes as typed, compared again after the refused update.
    const Boxes typed = boxes();
    fake().answerMsgBox(platform::vbOK);
    f.cmdUpdate->click();
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("database or disk is full")});
    QCOMPARE(state(), QStringLiteral("editing"));
    QCOMPARE(boxes(), typed);
    // The stored name is still the old one.
    QCOMPARE(vendorRow(acme).value(0, QStringLiteral("SupplierName")).toText(), QStringLiteral("Acme"));
  }

  // With no vendor stored, Cancel drops what was typed all the same.
  void cancelOnAnEmptyTableDropsTheTyping_data() {
    QTest::addColumn<bool>("adding");
    // Both rows start from a table with no vendors, so Cancel has no vendor to show again.
    QTest::newRow("add") << true;
    QTest::newRow("edit") << false;
  }
  void cancelOnAnEmptyTableDropsTheTyping() {
    QFETCH(bool, adding);
    auto& f = open();
    (adding ? f.cmdAdd : f.cmdEdit)->click();
    fill({QString(), QStringLiteral("A-1"), QStringLiteral("Typed"), QStringLiteral("1 Main"), QStringLiteral("555"),
          QStringLiteral("556"), QStringLiteral("notes")});
    f.cmdCancel->click();
    QCOMPARE(state(), QStringLiteral("browse"));
    QCOMPARE(boxes(), Boxes{});
    // The picker text is empty as well as the boxes.
    QCOMPARE(f.dcbVendor->Text(), QString());
    QVERIFY(fake().prompts().isEmpty());
  }

  // Closing from the title bar while adding asks nothing and stores nothing.
  void closingWhileAddingDiscardsTheInput() {
    auto& f = open();
    f.cmdAdd->click();
    fill({QString(), QStringLiteral("A-1"), QStringLiteral("Acme"), QStringLiteral("1 Main"), QStringLiteral("555"),
          QString(), QString()});
    f.window()->close();  // the title bar's close box
    // The window unloads and asks nothing before it goes.
    QVERIFY(!f.isLoaded());
    QCOMPARE(vendorCount(), 0);
    QVERIFY(fake().prompts().isEmpty());
  }

  void closePlaysTheClickSound() {
    auto& f = open();
    f.cmdClose->click();
    QVERIFY(!f.isLoaded());
    // Exactly one sound is played, the one for the Close click.
    QCOMPARE(fake().sounds().size(), 1);
  }
};

ZB_TEST_CLASS(TestVendors)
#include "tst_vendors.moc"
