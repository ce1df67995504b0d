// The company-setup window's record part: the states, the arrows, add and update, edit and save,
// cancel, requery, delete through its box, the logo through the binary-object store, and the two
// path buttons.
#include "platform/Paths.h"
#include "records/frmCoAddProg.h"
#include "records/frmCoMsg.h"
#include "records/frmCompanySetup.h"
#include "shell/frmTree.h"
#include "shell/modMain.h"
#include "store/Database.h"
#include "support/Files.h"
#include "support/Grab.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

#include <QAction>
#include <QImage>
#include <QTest>
#include <functional>

namespace {
// One typed entry for fill(), which puts the fields into Text2, Text3, Text4, Text5 and Text7 in
// the order declared, so the brace lists in the tests go by position.
struct Company {
  QString name, address, phone, fax, message;
};
}  // namespace

class TestCompany : public zbtest::ProgramTest {
  Q_OBJECT
  store::Database db;  // the test's own connection (ProgramTest::database())

  void setUp() override {
    db = database();
    fake().setClockStep(50);  // each box step ends at its first clock reading
  }

  // Inserts a company straight into the table with a fixed address, phone, tax rate 7.5 and terms
  // "Net 30", and returns its key. Passing vb::Value::Null() as fax stores a Null fax. The invoice
  // text "Thanks from " plus the name is what Text7 shows.
  qint64 addCompany(const QString& name, const vb::Value& fax = QStringLiteral("555-0199")) {
    return zbtest::rows::addCompany(db, {.name = name,
                                         .address = QStringLiteral("1 Main St\nSpringfield"),
                                         .phone = QStringLiteral("555-0100"),
                                         .fax = fax,
                                         .taxRate = 7.5,
                                         .invoiceText = QStringLiteral("Thanks from ") + name,
                                         .terms = "Net 30"});
  }
  // Returns the row with this key, or an empty result once it has been deleted, which the delete
  // tests check with empty().
  store::Result company(qint64 id) {
    return db.query(QStringLiteral("SELECT * FROM CompanySetup WHERE SetupID = ?"), {id});
  }
  int companyCount() { return static_cast<int>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CompanySetup")).toLong()); }
  // Writes a 40 by 30 image of one colour under the fixture's folder, in the format the file
  // name's suffix selects, so the logo tests can check the colour of its first pixel once shown.
  QString pictureFile(const QString& name, const QColor& color) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(color);
    const QString path = fx->path(name);
    image.save(path);
    return path;
  }

  static forms::frmCompanySetup& open() {
    frmCompanySetup().Show();
    return frmCompanySetup();
  }
  // Overwrites only the five boxes a user types in; the key, tax rate and terms keep what the form
  // put there.
  static void fill(const Company& c) {
    auto& f = frmCompanySetup();
    f.Text2->setText(c.name);
    f.Text3->setPlainText(c.address);
    f.Text4->setText(c.phone);
    f.Text5->setText(c.fax);
    f.Text7->setPlainText(c.message);
  }
  // Browsing, adding or editing, read from the buttons and boxes (Cancel hides Edit when no
  // record is left to show).
  static QString state() {
    auto& f = frmCompanySetup();
    // Locked means the name, address and message boxes are read-only and the tax rate box is
    // disabled; Text4 and Text5 are not checked.
    const bool locked = f.Text2->isReadOnly() && f.Text3->isReadOnly() && f.Text7->isReadOnly() && !f.Text6->isEnabled();
    // Both logo buttons must agree, since one on and one off sets neither flag and so ends in
    // "mixed".
    const bool logo = f.cmdAddPhoto->isEnabled() && f.cmdClearPhoto->isEnabled();
    const bool noLogo = !f.cmdAddPhoto->isEnabled() && !f.cmdClearPhoto->isEnabled();
    // A record counts as shown exactly when the key box holds text.
    const bool shown = !f.Text1->text().isEmpty();
    // Browsing: Edit and Delete are enabled only while a record is shown, and Edit stays visible
    // unless none is. Save is hidden, Update and Cancel are off, and Add, Refresh and Close are
    // on.
    if (locked && noLogo && f.cmdAdd->isEnabled() && !f.cmdUpdate->isEnabled() && !f.cmdCancel->isEnabled() &&
        (f.cmdEdit->isVisible() || !shown) && f.cmdEdit->isEnabled() == shown && !f.cmdSave->isVisible() &&
        f.cmdDelete->isEnabled() == shown && f.cmdRefresh->isEnabled() && f.cmdClose->isEnabled())
      return QStringLiteral("browsing");
    // Shared by adding and editing: the boxes are open, Cancel is on, the key box stays read-only,
    // and Add, Delete, Refresh and Close are off.
    const bool open = !locked && !f.cmdAdd->isEnabled() && f.cmdCancel->isEnabled() && !f.cmdDelete->isEnabled() &&
                      !f.cmdRefresh->isEnabled() && !f.cmdClose->isEnabled() && f.Text1->isReadOnly();
    // Adding keeps the logo buttons off and uses Update. Editing, tested next, turns the logo
    // buttons on and swaps the hidden Edit for a visible, enabled Save.
    if (open && noLogo && f.cmdUpdate->isEnabled() && !f.cmdEdit->isEnabled() && !f.cmdSave->isVisible())
      return QStringLiteral("adding");
    if (open && logo && !f.cmdUpdate->isEnabled() && !f.cmdEdit->isVisible() && f.cmdSave->isVisible() &&
        f.cmdSave->isEnabled())
      return QStringLiteral("editing");
    // Any other mix of settings returns "mixed", so a form left half-switched fails every
    // comparison with a named state.
    return QStringLiteral("mixed");
  }
  static QString shownName() { return frmCompanySetup().Text2->text(); }
  // Delete pressed and answered Yes; `during` runs once while the box counts, at its step 50.
  void deleteConfirmed(const std::function<void()>& during) {
    // The Yes answer is queued before the click, so the delete question is answered without a real
    // box.
    fake().answerMsgBox(platform::vbYes);
    bool done = false;
    // The hook runs on every DoEvents call. It waits until the box is loaded and its bar reads 50,
    // and done stops it from running during() a second time.
    fake().onDoEvents([&] {
      if (done || !frmCoMsg().isLoaded() || frmCoMsg().PB->Value() != 50) return;
      done = true;
      during();
    });
    frmCompanySetup().cmdDelete->click();
    // The hook captures done and during by reference, so it is cleared before they go out of
    // scope.
    fake().onDoEvents({});
    // Fails if the box was never seen loaded with its bar at 50.
    QVERIFY(done);
  }

 private slots:
  void loadShowsTheFirstRecord() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    addCompany(QStringLiteral("Second Co"));
    auto& f = open();
    // The caption starts with five spaces and is compared exactly.
    QCOMPARE(f.Caption(), QStringLiteral("     Setup Configuration"));
    QCOMPARE(state(), QStringLiteral("browsing"));
    QCOMPARE(f.Text1->text(), QString::number(first));
    QCOMPARE(f.Text2->text(), QStringLiteral("First Co"));
    QCOMPARE(f.Text3->toPlainText(), QStringLiteral("1 Main St\nSpringfield"));
    // The stored tax rate 7.5 is shown as "7.5".
    QCOMPARE(f.Text6->text(), QStringLiteral("7.5"));
    QCOMPARE(f.Text8->text(), QStringLiteral("Net 30"));
    QVERIFY(f.cmdEdit->isEnabled() && f.cmdDelete->isEnabled());
  }

  void emptyTableLeavesEditAndDeleteOff() {
    auto& f = open();
    QCOMPARE(state(), QStringLiteral("browsing"));
    QVERIFY(f.Text1->text().isEmpty());
    QVERIFY(!f.cmdEdit->isEnabled());
    QVERIFY(!f.cmdDelete->isEnabled());
  }

  // A Null shows as an empty box and the boxes after it are filled; saving then writes the
  // boxes as they read, so the other columns stay as they were.
  void nullColumnShowsEmptyAndTheFillGoesOn() {
    addCompany(QStringLiteral("With Fax"));
    const qint64 bare = addCompany(QStringLiteral("No Fax"), vb::Value::Null());
    auto& f = open();
    QCOMPARE(f.Text5->text(), QStringLiteral("555-0199"));
    // cmdBrowse holds First, Previous, Next and Last in that order, as the arrow rows show; Next
    // moves to the Null-fax record.
    f.cmdBrowse[2]->click();
    QCOMPARE(f.Text2->text(), QStringLiteral("No Fax"));
    QCOMPARE(f.Text5->text(), QString());
    QCOMPARE(f.Text7->toPlainText(), QStringLiteral("Thanks from No Fax"));
    QCOMPARE(f.Text8->text(), QStringLiteral("Net 30"));
    const store::Result before = company(bare);
    f.cmdEdit->click();
    f.cmdSave->click();
    const store::Result after = company(bare);
    // Each column other than FaxNumber must read the same before and after Edit then Save. The fax
    // box was empty, so FaxNumber comes back empty.
    for (const char* column : {"CompanyName", "Address", "PhoneNumber", "SalesTaxRate", "DefaultInvoiceDescription",
                               "DefaultPaymentTerms", "Logo", "FileName"}) {
      const QString name = QString::fromLatin1(column);
      QCOMPARE(after.value(0, name).toDisplayText(), before.value(0, name).toDisplayText());
    }
    QCOMPARE(after.value(0, QStringLiteral("FaxNumber")).toDisplayText(), QString());
  }

  void arrows_data() {
    QTest::addColumn<int>("from");  // 0, 1 or 2: the record shown first
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("beeps");
    // First and Last beep once even when already at that end, while Previous and Next at an end
    // stay put without a beep. For example, from the middle (1), Last (3) goes to record 2 and
    // beeps once.
    QTest::newRow("first from the middle") << 1 << 0 << 0 << 1;
    QTest::newRow("first at the first") << 0 << 0 << 0 << 1;
    QTest::newRow("previous") << 1 << 1 << 0 << 0;
    QTest::newRow("previous at the first") << 0 << 1 << 0 << 0;
    QTest::newRow("next") << 1 << 2 << 2 << 0;
    QTest::newRow("next at the last") << 2 << 2 << 2 << 0;
    QTest::newRow("last from the middle") << 1 << 3 << 2 << 1;
    QTest::newRow("last at the last") << 2 << 3 << 2 << 1;
  }
  void arrows() {
    QFETCH(int, from);
    QFETCH(int, arrow);
    QFETCH(int, to);
    QFETCH(int, beeps);
    const QStringList names{QStringLiteral("A Co"), QStringLiteral("B Co"), QStringLiteral("C Co")};
    for (const QString& n : names) addCompany(n);
    auto& f = open();
    // Record `from` is reached by pressing Next from the first record, which must not beep.
    for (int i = 0; i < from; ++i) f.cmdBrowse[2]->click();
    QCOMPARE(shownName(), names[from]);
    QCOMPARE(fake().beeps(), 0);
    f.cmdBrowse[static_cast<std::size_t>(arrow)]->click();
    QCOMPARE(shownName(), names[to]);
    QCOMPARE(fake().beeps(), beeps);
  }

  void firstAndLastBeepOnAnEmptyTable() {
    auto& f = open();
    f.cmdBrowse[0]->click();
    f.cmdBrowse[3]->click();
    f.cmdBrowse[1]->click();
    // First and Last beep once each with no record to go to, and Previous is silent, giving 2.
    QCOMPARE(fake().beeps(), 2);
    QVERIFY(f.Text1->text().isEmpty());
  }

  // The new record gets the database's key, "0" and "Cash", the blank logo's bytes and path;
  // the addition box counts with its captions and brings the window back.
  void addAndUpdate_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Zelto Repairs";
    // Names holding quotes or SQL text are stored verbatim, and the count of 2 after the update
    // shows no row was removed.
    QTest::newRow("quotes") << "O'Neil's";
    QTest::newRow("sql") << "'); DELETE FROM CompanySetup; --";
  }
  void addAndUpdate() {
    QFETCH(QString, name);
    const qint64 old = addCompany(QStringLiteral("Old Co"));
    auto& f = open();
    f.cmdAdd->click();
    QCOMPARE(state(), QStringLiteral("adding"));
    QVERIFY(f.Text1->text().isEmpty());
    QCOMPARE(f.Text6->text(), QStringLiteral("0"));
    QCOMPARE(f.Text8->text(), QStringLiteral("Cash"));
    QCOMPARE(f.window()->focusWidget(), f.Text2.get());
    // The fax is left empty and the message keeps its spaces; both are stored as typed.
    fill({name, QStringLiteral("9 Elm\nShelbyville"), QStringLiteral("555-0111"), QString(), QStringLiteral(" Bye ")});
    QMap<int, QString> captions;
    fake().onDoEvents([&] {
      if (!frmCoAddProg().isLoaded()) return;
      // One caption is kept for each bar value, the last one seen, and a picture of the box is
      // kept at 50.
      captions[frmCoAddProg().PB->Value()] = frmCoAddProg().Label1->text();
      if (frmCoAddProg().PB->Value() == 50) zbtest::keepGrab(frmCoAddProg().window(), QStringLiteral("frmCoAddProg"));
    });
    f.cmdUpdate->click();
    // The hook refers to captions, a local, so it is cleared before the test goes on.
    fake().onDoEvents({});
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(companyCount(), 2);
    // The new key is read from the key box the update filled, and it must be larger than the
    // existing record's.
    const qint64 key = f.Text1->text().toLongLong();
    QVERIFY(key > old);
    const store::Result row = company(key);
    QCOMPARE(row.value(0, QStringLiteral("CompanyName")).toText(), name);
    QCOMPARE(row.value(0, QStringLiteral("FaxNumber")).toText(), QString());
    QCOMPARE(row.value(0, QStringLiteral("DefaultInvoiceDescription")).toText(), QStringLiteral(" Bye "));
    QCOMPARE(row.value(0, QStringLiteral("SalesTaxRate")).toDouble(), 0.0);
    QCOMPARE(row.value(0, QStringLiteral("DefaultPaymentTerms")).toText(), QStringLiteral("Cash"));
    // With no logo chosen, the new record gets the blank logo file's path and its bytes.
    const QString blank = fx->path(paths::BlankLogo);
    QCOMPARE(row.value(0, QStringLiteral("FileName")).toText(), blank);
    QCOMPARE(row.value(0, QStringLiteral("Logo")).toBytes(), zbtest::readFile(blank));
    QCOMPARE(f.Text2->text(), name);
    QCOMPARE(f.Label7->text(), QStringLiteral("Logo Cleared"));
    const QString size = QString::number(zbtest::readFile(blank).size());
    // The status line gives the byte count twice, both equal to the blank logo's size, at 100%.
    QCOMPARE(f.lblStatus->text(), QStringLiteral("3:  Save progress 100% ") + size + QStringLiteral(" of ") + size);
    QCOMPARE(state(), QStringLiteral("browsing"));
    // 100 different bar values were seen. The caption is "Please Wait...." at 5, "Updating New
    // Company..." from 6 to 45, and "Completed.." from 46 to 100.
    QCOMPARE(captions.size(), 100);
    QCOMPARE(captions[5], QStringLiteral("Please Wait...."));
    QCOMPARE(captions[6], QStringLiteral("Updating New Company..."));
    QCOMPARE(captions[45], QStringLiteral("Updating New Company..."));
    QCOMPARE(captions[46], QStringLiteral("Completed.."));
    QCOMPARE(captions[100], QStringLiteral("Completed.."));
    // By the end the addition box is unloaded and the setup window is visible again.
    QVERIFY(!frmCoAddProg().isLoaded());
    QVERIFY(f.Visible());
    QCOMPARE(frmCoAddProg().waitMs(), 10u);
  }

  // A refused record is reported and stays typed, still being added.
  void refusedUpdateStaysAdding() {
    // The trigger aborts every insert with the message "company refused", which the error box must
    // quote.
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CompanySetup BEGIN "
                              "SELECT RAISE(ABORT, 'company refused'); END"));
    auto& f = open();
    f.cmdAdd->click();
    fill({QStringLiteral("Typed Co"), QString(), QString(), QString(), QString()});
    // The error box is answered OK in advance.
    fake().answerMsgBox(platform::vbOK);
    f.cmdUpdate->click();
    QCOMPARE(fake().prompts().size(), 1);
    QVERIFY2(fake().prompts().first().contains(QStringLiteral("company refused")), qPrintable(fake().prompts().first()));
    QCOMPARE(state(), QStringLiteral("adding"));
    QCOMPARE(f.Text2->text(), QStringLiteral("Typed Co"));
    // Nothing was inserted, and the addition box is not left loaded.
    QCOMPARE(companyCount(), 0);
    QVERIFY(!frmCoAddProg().isLoaded());
  }

  // The edit goes into the record edited; the window then shows the last record.
  void editTheFirstAndSave() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    const qint64 second = addCompany(QStringLiteral("Second Co"));
    auto& f = open();
    f.cmdEdit->click();
    QCOMPARE(state(), QStringLiteral("editing"));
    // The phone keeps its spaces and the emptied address reads back as empty text. The Logo stays
    // Null because no logo was chosen before Save.
    f.Text4->setText(QStringLiteral(" 555-7777 "));
    f.Text3->setPlainText(QString());
    f.cmdSave->click();
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(company(first).value(0, QStringLiteral("PhoneNumber")).toText(), QStringLiteral(" 555-7777 "));
    QCOMPARE(company(first).value(0, QStringLiteral("Address")).toText(), QString());
    QVERIFY(company(first).value(0, QStringLiteral("Logo")).isNull());
    QCOMPARE(company(second).value(0, QStringLiteral("PhoneNumber")).toText(), QStringLiteral("555-0100"));
    // After the save the window shows the second, last record, not the one edited.
    QCOMPARE(f.Text1->text(), QString::number(second));
    QCOMPARE(state(), QStringLiteral("browsing"));
  }

  void refusedSaveStaysEditing() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    // The trigger aborts every update, and unlike a refused insert, no box is shown.
    db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON CompanySetup BEGIN "
                              "SELECT RAISE(ABORT, 'no'); END"));
    auto& f = open();
    f.cmdEdit->click();
    f.Text2->setText(QStringLiteral("Changed"));
    f.cmdSave->click();
    QVERIFY(fake().prompts().isEmpty());
    // The form stays in editing with the changed name, and the stored name is unchanged.
    QCOMPARE(state(), QStringLiteral("editing"));
    QCOMPARE(f.Text2->text(), QStringLiteral("Changed"));
    QCOMPARE(company(first).value(0, QStringLiteral("CompanyName")).toText(), QStringLiteral("First Co"));
  }

  // A chosen logo is shown at once and stored with its record by Save, and only then.
  void addLogoThenSave() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    const QString logo = pictureFile(QStringLiteral("logo.png"), Qt::red);
    auto& f = open();
    f.cmdEdit->click();
    // A cancelled file dialog, answered with an empty path, leaves the label and the remembered
    // logo path empty.
    fake().answerFileDialog(QString());  // cancelled
    f.cmdAddPhoto->click();
    QVERIFY(f.Label7->text().isEmpty());
    QVERIFY(f.logoPath.isEmpty());
    fake().answerFileDialog(logo);
    f.cmdAddPhoto->click();
    QCOMPARE(fake().fileDialogs().last().title, QStringLiteral("Add Logo"));
    // The file to use is asked for with a Save dialog that has no filter.
    QCOMPARE(fake().fileDialogs().last().kind, platform::FileDialogRequest::Save);
    QVERIFY(fake().fileDialogs().last().filter.isEmpty());
    QVERIFY(!fake().fileDialogs().last().confirmReplace);  // the logo is read, not written
    QCOMPARE(f.Label7->text(), QStringLiteral("File Path : ") + logo);
    // The logo is shown at once, before anything is stored.
    QCOMPARE(f.imgLogo->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(company(first).value(0, QStringLiteral("Logo")).isNull());
    f.cmdSave->click();
    QCOMPARE(company(first).value(0, QStringLiteral("Logo")).toBytes(), zbtest::readFile(logo));
    QCOMPARE(company(first).value(0, QStringLiteral("FileName")).toText(), logo);
    QCOMPARE(f.imgLogo->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
  }

  // The chosen logo belongs to the record it was chosen for: a move forgets it, and a later
  // save of another record stores nothing.
  void aLogoIsStoredOnlyWithItsRecord_data() {
    QTest::addColumn<bool>("moveFirst");
    QTest::newRow("saved, then another record saved") << false;
    QTest::newRow("moved before saving") << true;
  }
  void aLogoIsStoredOnlyWithItsRecord() {
    QFETCH(bool, moveFirst);
    const qint64 first = addCompany(QStringLiteral("First Co"));
    const qint64 second = addCompany(QStringLiteral("Second Co"));
    const QString logo = pictureFile(QStringLiteral("logo.png"), Qt::blue);
    auto& f = open();
    f.cmdEdit->click();
    fake().answerFileDialog(logo);
    f.cmdAddPhoto->click();
    // Pressing Last while editing drops the chosen logo before the Save that follows.
    if (moveFirst) f.cmdBrowse[3]->click();
    f.cmdSave->click();
    // The first record gets the logo only when Save came before any move, and the second never
    // gets it.
    QCOMPARE(company(first).value(0, QStringLiteral("Logo")).isNull(), moveFirst);
    QVERIFY(company(second).value(0, QStringLiteral("Logo")).isNull());
    // Editing and saving the second record afterwards must not store the logo chosen earlier.
    f.cmdBrowse[3]->click();
    f.cmdEdit->click();
    f.cmdSave->click();
    QVERIFY(company(second).value(0, QStringLiteral("Logo")).isNull());
  }

  void clearLogoStoresTheBlankLogoAtOnce() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    auto& f = open();
    f.cmdEdit->click();
    // Clear Logo writes the blank logo's path and bytes to the record at once, with no Save, and
    // the form stays in editing.
    f.cmdClearPhoto->click();
    QCOMPARE(f.Label7->text(), QStringLiteral("Logo Cleared"));
    QCOMPARE(state(), QStringLiteral("editing"));
    const QString blank = fx->path(paths::BlankLogo);
    QCOMPARE(company(first).value(0, QStringLiteral("FileName")).toText(), blank);
    QCOMPARE(company(first).value(0, QStringLiteral("Logo")).toBytes(), zbtest::readFile(blank));
    QVERIFY(f.logoPath.isEmpty());
  }

  // A record deleted elsewhere since it was shown is not made again by Clear Logo.
  void clearLogoOfARecordGoneAddsNoRecord() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    auto& f = open();
    f.cmdEdit->click();
    // The record is deleted behind the form while it is being edited.
    db.execute(QStringLiteral("DELETE FROM CompanySetup WHERE SetupID = ?"), {first});
    f.cmdClearPhoto->click();
    // The table stays empty and no box is shown.
    QCOMPARE(companyCount(), 0);
    QVERIFY(fake().prompts().isEmpty());
    QVERIFY(f.logoPath.isEmpty());
  }

  // The store's error reaches the user as a plain box; the other columns are stored already.
  void aMissingLogoFileIsReported() {
    const qint64 first = addCompany(QStringLiteral("First Co"));
    // The path names a file that does not exist; the dialog still returns it and the label shows
    // it.
    const QString missing = fx->path(QStringLiteral("gone.png"));
    auto& f = open();
    f.cmdEdit->click();
    fake().answerFileDialog(missing);
    f.cmdAddPhoto->click();
    QCOMPARE(f.Label7->text(), QStringLiteral("File Path : ") + missing);
    f.Text2->setText(QStringLiteral("Renamed Co"));
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    // The store's message is passed on as given, in a box with only an OK button.
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("0:  No Such File: - ") + missing});
    QCOMPARE(fake().msgBoxes().first().buttons, int(platform::vbOKOnly));
    // The rename was stored even though the logo failed.
    QCOMPARE(company(first).value(0, QStringLiteral("CompanyName")).toText(), QStringLiteral("Renamed Co"));
  }

  // Cancel drops what was typed and shows the first record; with none, the boxes are empty.
  void cancel_data() {
    QTest::addColumn<bool>("records");
    QTest::addColumn<bool>("adding");
    QTest::newRow("adding, with records") << true << true;
    QTest::newRow("editing") << true << false;
    QTest::newRow("adding, no record") << false << true;
  }
  void cancel() {
    QFETCH(bool, records);
    QFETCH(bool, adding);
    if (records) {
      addCompany(QStringLiteral("First Co"));
      addCompany(QStringLiteral("Second Co"));
    }
    auto& f = open();
    (adding ? f.cmdAdd : f.cmdEdit)->click();
    fill({QStringLiteral("Typed"), QString(), QString(), QString(), QString()});
    f.cmdCancel->click();
    QCOMPARE(state(), QStringLiteral("browsing"));
    // With records the first is shown again. Without any, the boxes are empty and Edit is hidden,
    // which state() still counts as browsing.
    QCOMPARE(shownName(), records ? QStringLiteral("First Co") : QString());
    QCOMPARE(f.cmdEdit->isVisible(), records);
    // Cancel stores nothing, so the count is unchanged.
    QCOMPARE(companyCount(), records ? 2 : 0);
    // Focus goes back to the name box.
    QCOMPARE(f.window()->focusWidget(), f.Text2.get());
  }

  // The box counts first; the record set is then read again and shows its first record.
  void requeryReadsTheRecordsAgain() {
    addCompany(QStringLiteral("Second Co"));
    auto& f = open();
    f.cmdBrowse[3]->click();
    // The name changes behind the form, which still shows the old text.
    db.execute(QStringLiteral("UPDATE CompanySetup SET CompanyName = 'Changed Elsewhere'"));
    int steps = 0;
    // Counts the DoEvents calls made while the addition box is loaded.
    fake().onDoEvents([&] { if (frmCoAddProg().isLoaded()) ++steps; });
    f.cmdRefresh->click();
    fake().onDoEvents({});
    // The box takes 100 steps before the record set is read again, and the first record then shows
    // the new name.
    QCOMPARE(steps, 100);
    QCOMPARE(shownName(), QStringLiteral("Changed Elsewhere"));
    QCOMPARE(state(), QStringLiteral("browsing"));
  }

  void deleteAnswered_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("records");
    QTest::newRow("yes, two records") << int(platform::vbYes) << 2;
    QTest::newRow("yes, the only record") << int(platform::vbYes) << 1;
    QTest::newRow("no") << int(platform::vbNo) << 2;
  }
  void deleteAnswered() {
    QFETCH(int, answer);
    QFETCH(int, records);
    const qint64 first = addCompany(QStringLiteral("First Co"));
    // second stays 0 when only one record is made, and it is compared only when two exist.
    const qint64 second = records > 1 ? addCompany(QStringLiteral("Second Co")) : 0;
    auto& f = open();
    fake().answerMsgBox(answer);
    QMap<int, QString> captions;
    fake().onDoEvents([&] {
      if (!frmCoMsg().isLoaded()) return;
      captions[frmCoMsg().PB->Value()] = frmCoMsg().Label1->text();
      if (frmCoMsg().PB->Value() == 50) zbtest::keepGrab(frmCoMsg().window(), QStringLiteral("frmCoMsg"));
    });
    f.cmdDelete->click();
    fake().onDoEvents({});
    QCOMPARE(fake().msgBoxes().size(), 1);
    // The question names the record shown, the first, in one box with Yes, No and the question
    // icon.
    QCOMPARE(fake().msgBoxes().first().prompt, QStringLiteral("Are you sure you want to Remove ? First Co"));
    QCOMPARE(fake().msgBoxes().first().buttons, int(platform::vbYesNo + platform::vbQuestion));
    QCOMPARE(fake().msgBoxes().first().title, QStringLiteral("Confirm"));
    // No deletes nothing and the box never loads, so no caption is recorded.
    if (answer == platform::vbNo) {
      QCOMPARE(companyCount(), 2);
      QVERIFY(captions.isEmpty());
      return;
    }
    QVERIFY(company(first).empty());
    QCOMPARE(companyCount(), records - 1);
    // The caption is "Please Wait...." at 5 and "Updating Company Records.." at 65 and 100.
    QCOMPARE(captions[5], QStringLiteral("Please Wait...."));
    QCOMPARE(captions[65], QStringLiteral("Updating Company Records.."));
    QCOMPARE(captions[100], QStringLiteral("Updating Company Records.."));
    QVERIFY(!frmCoMsg().isLoaded());
    QVERIFY(frmCompanySetup().Visible());
    // The window then shows the second record, or empty boxes if the deleted record was the only
    // one.
    QCOMPARE(frmCompanySetup().Text1->text(), records > 1 ? QString::number(second) : QString());
    QCOMPARE(state(), QStringLiteral("browsing"));
  }

  // The box deletes the record the question named, once, whatever happens while it counts: a
  // second activation, or a Delete pressed on another record (which does nothing).
  void deleteBoxDeletesTheConfirmedRecordOnce_data() {
    QTest::addColumn<bool>("pressDelete");
    QTest::newRow("box activated again") << false;
    QTest::newRow("Delete pressed again") << true;
  }
  void deleteBoxDeletesTheConfirmedRecordOnce() {
    QFETCH(bool, pressDelete);
    const qint64 first = addCompany(QStringLiteral("First Co"));
    const qint64 second = addCompany(QStringLiteral("Second Co"));
    open();
    deleteConfirmed([&] {
      // While the box counts, the window is shown and moved to the second record, and then Delete
      // is pressed on it or the box is activated again.
      frmCompanySetup().Show();
      frmCompanySetup().cmdBrowse[3]->click();
      if (pressDelete) frmCompanySetup().cmdDelete->click();
      else platform::registry().activate(&frmCoMsg());
    });
    // Only the first question was asked, so Delete on the second record did nothing.
    QCOMPARE(fake().msgBoxes().size(), 1);
    // The first record is gone, the second is still stored, and the box holds no key afterwards.
    QVERIFY(company(first).empty());
    QVERIFY(!company(second).empty());
    QVERIFY(frmCoMsg().setupId.isNull());
    QCOMPARE(frmCoMsg().waitMs(), 15u);
  }

  // However the company window came back while the delete box counted (shown by the navigation
  // form's menu item, or loaded hidden by a click sound), the box ends with it loaded anew,
  // shown, on the first record still stored.
  void deleteBoxShowsTheWindowLoadedAnew_data() {
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("records");
    QTest::newRow("Setup Configuration, two records") << "menu" << 2;
    QTest::newRow("Setup Configuration, the only record") << "menu" << 1;
    QTest::newRow("a click sound loads it hidden") << "sound" << 2;
  }
  void deleteBoxShowsTheWindowLoadedAnew() {
    QFETCH(QString, during);
    QFETCH(int, records);
    addCompany(QStringLiteral("First Co"));
    const qint64 second = records > 1 ? addCompany(QStringLiteral("Second Co")) : 0;
    // The menu item is looked up before the window opens.
    QAction* setup = frmTree().menuItem(QStringLiteral("mnuCompSetup"));
    auto& f = open();
    deleteConfirmed([&] {
      // Either path leaves the setup window loaded again while the box is still counting.
      if (during == "menu") setup->trigger();
      else modMain::PlayClickSound();
      QVERIFY(frmCompanySetup().isLoaded());
    });
    QVERIFY(!frmCoMsg().isLoaded());
    QVERIFY(frmCompanySetup().Visible());
    // Afterwards the window shows the first record still stored (the second), or nothing.
    QCOMPARE(f.Text1->text(), records > 1 ? QString::number(second) : QString());
    QCOMPARE(shownName(), records > 1 ? QStringLiteral("Second Co") : QString());
    QCOMPARE(state(), QStringLiteral("browsing"));
    // No box appeared beyond the delete question.
    QVERIFY(fake().prompts().mid(1).isEmpty());
  }

  // A Save of a record deleted since it was shown says so and stores nothing; the window then
  // browses the records still stored.
  void saveOfARecordGoneSaysSo_data() {
    QTest::addColumn<int>("records");
    QTest::newRow("another record left") << 2;
    QTest::newRow("none left") << 1;
  }
  void saveOfARecordGoneSaysSo() {
    QFETCH(int, records);
    const qint64 first = addCompany(QStringLiteral("First Co"));
    const qint64 second = records > 1 ? addCompany(QStringLiteral("Second Co")) : 0;
    auto& f = open();
    f.cmdEdit->click();
    f.Text2->setText(QStringLiteral("Changed"));
    // The record being edited is deleted behind the form before Save.
    db.execute(QStringLiteral("DELETE FROM CompanySetup WHERE SetupID = ?"), {first});
    fake().answerMsgBox(platform::vbOK);
    f.cmdSave->click();
    // Save shows exactly this message and stores no row with the new name.
    QCOMPARE(fake().prompts(), QStringList{"This company record no longer exists"});
    QCOMPARE(companyCount(), records - 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM CompanySetup WHERE CompanyName = 'Changed'")).toLong(),
             qint64(0));
    // The window then browses what is left: the second record, or nothing.
    QCOMPARE(f.Text1->text(), records > 1 ? QString::number(second) : QString());
    QCOMPARE(shownName(), records > 1 ? QStringLiteral("Second Co") : QString());
    QCOMPARE(state(), QStringLiteral("browsing"));
  }

  void pathButtons_data() {
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("section");
    QTest::newRow("database") << false << "Set Database" << "DBPath";
    QTest::newRow("click sound") << true << "Set Click Sound" << "SndPath";
  }
  void pathButtons() {
    QFETCH(bool, sound);
    QFETCH(QString, title);
    QFETCH(QString, section);
    auto& f = open();
    // The database path uses Text9 and cmdOpen, and the click sound uses Text10 and cmdOpen1.
    QLineEdit* box = sound ? f.Text10.get() : f.Text9.get();
    QPushButton* button = sound ? f.cmdOpen1.get() : f.cmdOpen.get();
    const QString before = box->text();
    // A cancelled dialog leaves the box as it was.
    fake().answerFileDialog(QString());
    button->click();
    QCOMPARE(box->text(), before);
    const QString chosen = fx->path(QStringLiteral("elsewhere/chosen.file"));
    fake().answerFileDialog(chosen);
    button->click();
    QCOMPARE(fake().fileDialogs().last().title, title);
    QCOMPARE(fake().fileDialogs().last().kind, platform::FileDialogRequest::Open);
    QCOMPARE(box->text(), chosen);
    // The chosen path comes from an Open dialog with the row's title. It is shown in the box and
    // written as Path under the row's section of the settings file.
    QCOMPARE(modMain::ReadINI(section, QStringLiteral("Path"), modMain::settingsFile()), chosen);
  }

  void closePlaysTheClickSoundAndForgetsTheLogo() {
    addCompany(QStringLiteral("First Co"));
    auto& f = open();
    f.cmdEdit->click();
    fake().answerFileDialog(pictureFile(QStringLiteral("logo.png"), Qt::green));
    f.cmdAddPhoto->click();
    // Closing by the title bar while editing unloads the form and forgets the chosen logo.
    f.window()->close();  // the title bar, while editing
    QVERIFY(!f.isLoaded());
    QVERIFY(f.logoPath.isEmpty());
    // Opening again and pressing Close unloads it too, and across both closes exactly one click
    // sound is recorded.
    open().cmdClose->click();
    QVERIFY(!f.isLoaded());
    QCOMPARE(fake().sounds().size(), 1);
  }
};

ZB_TEST_CLASS(TestCompany)
#include "tst_company.moc"
