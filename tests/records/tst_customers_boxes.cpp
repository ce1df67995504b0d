// The customers window's progress box and banners, and the writes the database refuses.
#include "platform/MousePointer.h"
#include "records/frmCusErr.h"
#include "tst_customers.h"

#include <QMap>
#include "support/TestMain.h"

class TestCustomerBoxes : public zbtest::CustomersTest {
  Q_OBJECT

  void refuse(const char* what) {
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE %1 ON Customers BEGIN SELECT RAISE(ABORT, 'refused here'); END")
             .arg(QLatin1String(what)));
  }
  // The failure banner's text in each of its steps (the step's own yield and any other one).
  QMap<int, QString> bannerSteps;
  // Edit of the selected customer, its name changed, saved.
  void saveRename(const QString& name) {
    auto& f = frmCustomers();
    f.cmdUpdate->click();
    f.txtCompanyName->setText(name);
    f.cmdSave->click();
  }
  void recordBanner() {
    fake().onDoEvents([this] {
      if (frmCusErr().isLoaded()) bannerSteps[frmCusErr().PB->value()] = frmCusErr().Label1->text();
    });
  }

 private slots:
  void refusedInsertKeepsTheRecordOnScreen() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    refuse("INSERT");
    recordBanner();
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    f.txtCompanyName->setText(QStringLiteral("Newco"));
    const int doEvents = fake().doEventsCount();
    f.cmdSave->click();
    QCOMPARE(f.Label9->text(), QStringLiteral("Account Not Added...Account Number Assigned"));
    QCOMPARE(bannerSteps.size(), 100);
    QCOMPARE(bannerSteps.value(100), f.Label9->text());
    QVERIFY(!frmCusErr().isLoaded());
    QCOMPARE(fake().doEventsCount(), doEvents + 100);  // the banner only: no progress box
    QCOMPARE(customerCount(), 1);
    QCOMPARE(f.lvwCustomer->Count(), 1);
    QVERIFY(editing());
    QVERIFY(f.unsaved);
    QCOMPARE(f.mode, QStringLiteral("ADD"));
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Newco"));
    // Corrected, the same record goes in.
    exec(QStringLiteral("DROP TRIGGER refuse"));
    f.cmdSave->click();
    QCOMPARE(customerCount(), 2);
    QVERIFY(browsing());
    QVERIFY(treeCustomers().contains(QStringLiteral("Newco")));
  }

  void refusedUpdateKeepsTheEditedRow() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    const QStringList before = stored(a);
    refuse("UPDATE");
    recordBanner();
    saveRename(QStringLiteral("Renamed"));
    QCOMPARE(f.Label9->text(), QStringLiteral("Account Not Updated...Account Number Assigned"));
    QCOMPARE(bannerSteps.size(), 100);
    QCOMPARE(bannerSteps.value(1), f.Label9->text());
    QCOMPARE(stored(a), before);
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("Renamed"));
    QVERIFY(editing());
    QVERIFY(f.unsaved);
    QCOMPARE(f.mode, QStringLiteral("EDIT"));
    QCOMPARE(treeCustomers(), QStringList({"Acme"}));
  }

  void refusedDeleteChangesNothing() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    const qint64 order = addOrder(a);
    start();
    auto& f = frmCustomers();
    auto& tree = frmTree();
    tree.Label2->setText(QString::number(order));
    tree.lblName->setText(QStringLiteral("  Acme"));
    tree.txtWorkorderID->setText(QString::number(order));
    refuse("DELETE");
    const int doEvents = fake().doEventsCount();
    fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    f.cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 2);
    QCOMPARE(fake().msgBoxes()[1].prompt, QStringLiteral("Customer Not Deleted: refused here"));
    QCOMPARE(customerCount(), 1);
    QCOMPARE(f.lvwCustomer->Count(), 1);
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Acme"));
    QCOMPARE(tree.Label2->text(), QString::number(order));
    QCOMPARE(tree.lblName->text(), QStringLiteral("  Acme"));
    QCOMPARE(tree.txtWorkorderID->text(), QString::number(order));
    QVERIFY(tree.TvwCustomer->NodeByKey(QStringLiteral("ID%1").arg(order)));
    QCOMPARE(fake().doEventsCount(), doEvents);
    QVERIFY(browsing());
  }

  // While the box counts the window takes no command and no row click; its end gives the
  // browse state back. Captions by step; more than 30 ms a step; hourglass while loaded.
  void progressBoxHoldsTheWindowWhileItCounts() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    QMap<int, QString> captions;
    bool anyCommand = false;
    fake().onDoEvents([&] {
      if (!frmCustProg().isLoaded()) return;
      captions[frmCustProg().PB->Value()] = frmCustProg().Label1->text();
      anyCommand = anyCommand || f.cmdAdd->isEnabled() || f.cmdUpdate->isEnabled() || f.cmdDelete->isEnabled() ||
                   f.cmdClose->isEnabled() || f.lvwCustomer->isEnabled();
    });
    f.cmdUpdate->click();
    const std::uint32_t clockBefore = fake().peekTime();
    f.cmdSave->click();
    QCOMPARE(captions.size(), 100);
    QCOMPARE(captions[1], QStringLiteral("Please Wait...."));
    QCOMPARE(captions[5], QStringLiteral("Please Wait...."));
    QCOMPARE(captions[6], QStringLiteral("Please Wait..Updating Records...."));
    QCOMPARE(captions[70], QStringLiteral("Please Wait..Updating Records...."));
    QCOMPARE(captions[71], QStringLiteral("ReLoading Customers Records..."));
    QCOMPARE(captions[100], QStringLiteral("ReLoading Customers Records..."));
    QVERIFY(!anyCommand);
    QVERIFY(fake().peekTime() - clockBefore > 100u * 30u);
    QVERIFY(!frmCustProg().isLoaded());
    QVERIFY(browsing());
    QVERIFY(f.txtFind->isEnabled());
    const QList<int>& pointers = fake().mousePointerHistory();
    QVERIFY(pointers.contains(platform::vbHourglass));
    QCOMPARE(pointers.last(), int(platform::vbDefault));
  }

  // A customers window closed between the steps stays closed; the box still counts to its end.
  void progressBoxNeverOpensTheCustomersWindow() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    int steps = 0;
    fake().onDoEvents([&] {
      if (!frmCustProg().isLoaded() || frmCustProg().PB->Value() == steps) return;
      steps = frmCustProg().PB->Value();
      if (steps == 10) QVERIFY(frmCustomers().Unload());
    });
    frmCustomers().cmdUpdate->click();
    frmCustomers().txtCity->setText(QStringLiteral("Ames"));
    frmCustomers().cmdSave->click();
    QCOMPARE(steps, 100);
    QVERIFY(!forms::frmCustomers::isOpen());
    QCOMPARE(db.scalar(QStringLiteral("SELECT City FROM Customers")).toText(), QStringLiteral("Ames"));
  }

  // Closed and opened again while the box counts: the new window waits for the count's end too.
  void reopenedWindowWaitsForTheCount() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    start();
    int steps = 0;
    bool anyCommand = false;
    fake().onDoEvents([&] {
      if (!frmCustProg().isLoaded() || frmCustProg().PB->Value() == steps) return;
      steps = frmCustProg().PB->Value();
      if (steps == 10) QVERIFY(frmCustomers().Unload());
      if (steps == 20) frmCustomers().Show();
      if (steps > 20 && forms::frmCustomers::isOpen()) {
        auto& f = frmCustomers();
        anyCommand = anyCommand || f.cmdAdd->isEnabled() || f.cmdUpdate->isEnabled() || f.cmdDelete->isEnabled() ||
                     f.cmdClose->isEnabled() || f.lvwCustomer->isEnabled();
      }
    });
    frmCustomers().cmdUpdate->click();
    frmCustomers().cmdSave->click();
    QCOMPARE(steps, 100);
    QVERIFY(!anyCommand);
    QVERIFY(browsing());
    QVERIFY(!frmCustomers().unsaved);
  }

  // A delete that removes no row (a trigger passes it over) is refused like any other.
  void deleteOfNoRowChangesNothing() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    db.execute(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON Customers BEGIN SELECT RAISE(IGNORE); END"));
    start();
    fake().answerMsgBoxes({platform::vbYes, platform::vbOK});
    frmCustomers().cmdDelete->click();
    QCOMPARE(fake().msgBoxes().size(), 2);
    QCOMPARE(fake().msgBoxes()[1].prompt, QStringLiteral("Customer Not Deleted: No current record."));
    QCOMPARE(customerCount(), 1);
    QCOMPARE(frmCustomers().lvwCustomer->Count(), 1);
    QVERIFY(!frmCustProg().isLoaded());
  }

  // The orders window not loaded: the first step's requery is passed over, its picker loads it
  // hidden, and it follows the change.
  // The box's refreshes read what another program wrote while it counts.
  void customerAddedElsewhereDuringTheCountIsListed() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    bool added = false;
    fake().onDoEvents([&] {
      if (added || !frmCustProg().isLoaded() || frmCustProg().PB->Value() < 50) return;
      added = true;
      addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    });
    saveRename(QStringLiteral("Acme Two"));
    QVERIFY(added);
    QVERIFY(!frmCustProg().isLoaded());
    QCOMPARE(f.lvwCustomer->Count(), 2);
    QStringList listed;
    for (int i = 1; i <= f.lvwCustomer->Count(); ++i) listed << f.lvwCustomer->Item(i)->SubItems(1);
    listed.sort();
    QCOMPARE(listed, QStringList({"Acme Two", "Bolt"}));
    QCOMPARE(pickerNames(), QStringList({"Acme Two", "Bolt"}));
    QCOMPARE(treeCustomers(), QStringList({"Acme Two", "Bolt"}));
  }

  // Cancel reads the list again: the refused edit's row gives way to the stored values.
  void cancelAfterARefusedEditShowsTheStoredValues() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    const QStringList before = stored(a);
    refuse("UPDATE");
    recordBanner();
    saveRename(QStringLiteral("Renamed"));
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("Renamed"));
    f.cmdCancel->click();
    QCOMPARE(stored(a), before);
    QVERIFY(browsing());
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("Acme"));
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Acme"));
  }

  // The orders window, loaded before the save, hears of the new name in its picker.
  void ordersPickerHearsOfARenamedCustomer() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    addCustomer(QStringLiteral("Bolt"), QStringLiteral("Brown"), QStringLiteral("6"));
    start();
    frmWorkorders().Load();
    QCOMPARE(pickerNames(), QStringList({"Acme", "Bolt"}));
    saveRename(QStringLiteral("Acme Two"));
    QVERIFY(!frmCustProg().isLoaded());
    QCOMPARE(pickerNames(), QStringList({"Acme Two", "Bolt"}));
  }

  // After every step, read again or kept, the list shows row 1 of its sort selected and in the
  // record boxes, whatever was selected or typed before the step's refresh.
  void eachStepShowsRowOneOfTheSort() {
    addThreeCustomers();
    start();
    auto& f = frmCustomers();
    f.lvwCustomer->SortByColumn(2);
    f.lvwCustomer->SortByColumn(2);  // by name, descending: Cole first
    QStringList afterStep;
    int step = 0;
    fake().onDoEvents([&] {
      if (!frmCustProg().isLoaded() || frmCustProg().PB->Value() == step) return;
      if (step > 0) afterStep << selectedName() + QLatin1Char('/') + f.txtCompanyName->text();
      step = frmCustProg().PB->Value();
      f.lvwCustomer->setSelectedItem(f.lvwCustomer->Item(3));
      f.txtCompanyName->setText(QStringLiteral("typed"));
    });
    f.cmdUpdate->click();
    f.txtCity->setText(QStringLiteral("Ames"));
    f.cmdSave->click();
    QCOMPARE(step, 100);
    afterStep << selectedName() + QLatin1Char('/') + f.txtCompanyName->text();
    QCOMPARE(afterStep.size(), 100);
    QCOMPARE(afterStep.count(QStringLiteral("Cole/Cole")), 100);
    QCOMPARE(f.lvwCustomer->Item(3)->SubItems(1), QStringLiteral("Acme"));
    QCOMPARE(f.lvwCustomer->Item(3)->SubItems(3), QStringLiteral("Ames"));
  }

  // The added row as the list reads it from the file: the phone formatted, the account's copy in
  // its hidden column, the key stored.
  void addedRowIsShownAsStoredAfterTheCount() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    fake().scriptRnd(0.5);
    f.cmdAdd->click();
    f.txtCompanyName->setText(QStringLiteral("Newco"));
    f.txtLast->setText(QStringLiteral("Nash"));
    f.txtPhone->setText(QStringLiteral("5559876543"));
    f.cmdSave->click();
    QVERIFY(!frmCustProg().isLoaded());
    const qint64 key = db.scalar(QStringLiteral("SELECT CustomerID FROM Customers WHERE CompanyName = 'Newco'")).toLong();
    const QStringList rows = listed();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[1], QStringLiteral("4999999|Newco|||||555-987-6543|4999999| |Nash|%1").arg(key));
    QCOMPARE(selectedName(), QStringLiteral("Acme"));
  }

  // A count that follows a refused edit reads the list again, though nothing was written: the
  // refused row gives way to the stored values.
  void countAfterARefusedEditShowsTheStoredRow() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    auto& f = frmCustomers();
    refuse("UPDATE");
    recordBanner();
    frmCustProg().Show();  // one count, so that the list was read since the write of the trigger
    saveRename(QStringLiteral("Renamed"));
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("Renamed"));
    frmCustProg().Show();
    QCOMPARE(f.lvwCustomer->Item(1)->SubItems(1), QStringLiteral("Acme"));
    QCOMPARE(f.txtCompanyName->text(), QStringLiteral("Acme"));
  }

  // The orders window's order, changed by another program while the box counts, is read again.
  void ordersWindowReadsTheOrderWrittenElsewhere() {
    const qint64 a = addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    const qint64 order = addOrder(a);
    start();
    frmTree().txtWorkorderID->setText(QString::number(order));
    frmWorkorders().Load();
    QVERIFY(frmWorkorders().rsOrder.Fields(QStringLiteral("PurchaseOrderNumber")).isNull());
    bool written = false;
    fake().onDoEvents([&] {
      if (written || !frmCustProg().isLoaded() || frmCustProg().PB->Value() < 50) return;
      written = true;
      exec(QStringLiteral("UPDATE Workorders SET PurchaseOrderNumber = 'P-9' WHERE WorkorderID = ?"), {order});
    });
    saveRename(QStringLiteral("Acme Two"));
    QVERIFY(written);
    QCOMPARE(frmWorkorders().rsOrder.Fields(QStringLiteral("PurchaseOrderNumber")).toText(), QStringLiteral("P-9"));
  }

  void progressBoxRefreshesTheOrdersWindow() {
    addCustomer(QStringLiteral("Acme"), QStringLiteral("Adams"), QStringLiteral("5"));
    start();
    QVERIFY(!frmWorkorders().isLoaded());
    frmCustomers().cmdUpdate->click();
    frmCustomers().txtCompanyName->setText(QStringLiteral("Acme Two"));
    frmCustomers().cmdSave->click();
    QVERIFY(frmWorkorders().isLoaded());
    QVERIFY(!frmWorkorders().window()->isVisible());
    QCOMPARE(pickerNames(), QStringList({"Acme Two"}));
    QCOMPARE(treeCustomers(), QStringList({"Acme Two"}));
  }
};

ZB_TEST_CLASS(TestCustomerBoxes)
#include "tst_customers_boxes.moc"
