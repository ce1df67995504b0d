// The payment methods window: its count, add, change through Update and through the navigation
// bar, the refusals of a blank and of a taken name, delete with the method's payments guarded.
#include "OrdersTest.h"
#include "orders/frmPaymentMethod.h"
#include "orders/frmPayments.h"
#include "support/TestMain.h"

using zbtest::dollars;

// Each test seeds methods on the test's connection, shows the payment methods window and drives it
// through its buttons and Adodc1_Move, then checks the stored rows, the list, the boxes and the
// message boxes answered through the fake.
class TestFrmPaymentMethod : public zbtest::OrdersTest {
  Q_OBJECT

  qint64 addMethod(const QString& name, bool card = false) {
    return zbtest::rows::addPaymentMethod(db, {.name = name, .card = card});
  }
  // Rows in PaymentMethodID order, each name with "*" appended when CreditCard is set, so
  // threeMethods() reads back as Cash, Check, Visa*.
  QStringList stored() {
    QStringList out;
    for (const auto& row : db.query(QStringLiteral("SELECT PaymentMethod, CreditCard FROM [Payment Methods] "
                                                   "ORDER BY PaymentMethodID")).rows)
      out << row[0].toDisplayText() + (row[1].toBool() ? QStringLiteral("*") : QString());
    return out;
  }
  static forms::frmPaymentMethod& show() {
    frmPaymentMethod().Show();
    return frmPaymentMethod();
  }
  static QStringList listed() {
    QStringList out;
    // The list's items in the order the window shows them.
    for (int i = 0; i < frmPaymentMethod().DataList1->count(); ++i) out << frmPaymentMethod().DataList1->item(i)->text();
    return out;
  }
  // Browsing and editing test the same seven controls with opposite states, so a mix of the two
  // makes both false.
  static bool browsing() {
    auto& f = frmPaymentMethod();
    return f.navigationBar->isEnabled() && f.cmdAdd->isEnabled() && f.cmdDelete->isEnabled() &&
           f.cmdRequery->isEnabled() && f.cmdClose->isEnabled() && !f.cmdUpdate->isEnabled() &&
           !f.cmdCancel->isEnabled();
  }
  static bool editing() {
    auto& f = frmPaymentMethod();
    return !f.navigationBar->isEnabled() && !f.cmdAdd->isEnabled() && !f.cmdDelete->isEnabled() &&
           !f.cmdRequery->isEnabled() && !f.cmdClose->isEnabled() && f.cmdUpdate->isEnabled() &&
           f.cmdCancel->isEnabled();
  }
  // Added in this order they get ids 1, 2 and 3; only Visa is a card.
  void threeMethods() {
    addMethod(QStringLiteral("Cash"));
    addMethod(QStringLiteral("Check"));
    addMethod(QStringLiteral("Visa"), true);
  }

 private slots:
  void loadShowsTheFirstRowAndTheCount() {
    threeMethods();
    auto& f = show();
    // The caption keeps its two leading spaces.
    QCOMPARE(f.Caption(), QStringLiteral("  Payment Methods"));
    QCOMPARE(f.Label2->text(), QStringLiteral("3 Existing Categories"));
    QCOMPARE(listed(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Check"), QStringLiteral("Visa")}));
    QCOMPARE(f.Text1->text(), QStringLiteral("Cash"));
    QCOMPARE(f.txtPaymentMethodID->text(), QStringLiteral("1"));
    QVERIFY(!f.txtPaymentMethodID->isEnabled());
    QVERIFY(browsing());
  }

  void navigationBarStopsAtBothEnds() {
    threeMethods();
    auto& f = show();
    // Move 1 steps back, 2 forward and 3 to the last row, as traced here: 1 on Cash stays on Cash,
    // 3 reaches Visa, 2 on the last row stays on Visa (id 3), and 1 returns to Check.
    f.Adodc1_Move(1);
    QCOMPARE(f.Text1->text(), QStringLiteral("Cash"));
    f.Adodc1_Move(3);
    QCOMPARE(f.Text1->text(), QStringLiteral("Visa"));
    QVERIFY(f.chkCreditCard->isChecked());
    f.Adodc1_Move(2);
    QCOMPARE(f.txtPaymentMethodID->text(), QStringLiteral("3"));
    f.Adodc1_Move(1);
    QCOMPARE(f.Text1->text(), QStringLiteral("Check"));
    QVERIFY(!f.chkCreditCard->isChecked());
  }

  void addAndUpdateStoresTheMethodAndRaisesTheCount() {
    threeMethods();
    auto& f = show();
    // Add empties all three boxes, the id box included, and enters the editing state.
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    QVERIFY(editing());
    QVERIFY(f.Text1->text().isEmpty() && !f.chkCreditCard->isChecked() && f.txtPaymentMethodID->text().isEmpty());
    f.Text1->setText(QStringLiteral("Amex"));
    f.chkCreditCard->setChecked(true);
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QVERIFY(browsing());
    QCOMPARE(stored(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Check"), QStringLiteral("Visa*"),
                                    QStringLiteral("Amex*")}));
    QCOMPARE(f.Label2->text(), QStringLiteral("4 Existing Categories"));
    QCOMPARE(f.Text1->text(), QStringLiteral("Cash"));  // the first row again
    QCOMPARE(listed().last(), QStringLiteral("Amex"));
    // Amex, added last, gets id 4 and is the last row in id order, so Move 3 lands on it.
    f.Adodc1_Move(3);
    QCOMPARE(f.txtPaymentMethodID->text(), QStringLiteral("4"));
    // No message box is shown for a name that is neither blank nor taken.
    QVERIFY(fake().prompts().isEmpty());
  }

  void cancelDropsTheNewRow() {
    threeMethods();
    auto& f = show();
    f.Adodc1_Move(2);
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.Text1->setText(QStringLiteral("Amex"));
    // Cancel drops the typed row and goes back to Check, the row shown when Add was pressed.
    QTest::mouseClick(f.cmdCancel.get(), Qt::LeftButton);
    QVERIFY(browsing());
    QCOMPARE(f.Text1->text(), QStringLiteral("Check"));
    QCOMPARE(stored().size(), 3);
  }

  // Adding, and changing a name then leaving it through the navigation bar, are refused alike:
  // nothing stored, the window stays where it was.
  void refusedNames_data() {
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString blank = QStringLiteral("PaymentMethod must not be blank.");
    const QString taken = QStringLiteral("This payment method already exists");
    QTest::newRow("new, blank") << true << QString() << blank;
    QTest::newRow("new, taken") << true << QStringLiteral("Visa") << taken;
    // The taken check ignores case: cHECK matches Check.
    QTest::newRow("new, taken in other case") << true << QStringLiteral("cHECK") << taken;
    QTest::newRow("changed, blank") << false << QString() << blank;
    // Changing Check to visa clashes with another row's name in other case, not with the row's
    // own.
    QTest::newRow("changed, taken") << false << QStringLiteral("visa") << taken;
  }
  void refusedNames() {
    QFETCH(bool, adding);
    QFETCH(QString, name);
    QFETCH(QString, message);
    threeMethods();
    auto& f = show();
    f.Adodc1_Move(2);  // on "Check"
    if (adding) QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.Text1->setText(name);
    // One OK is queued for the single refusal message each row expects.
    fake().answerMsgBox(platform::vbOK);
    if (adding)
      QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    else
      f.Adodc1_Move(2);
    QCOMPARE(fake().prompts(), QStringList{message});
    QCOMPARE(stored(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Check"), QStringLiteral("Visa*")}));
    // The refused name stays in the box, and the window is in the editing state after a refused
    // add but not after a refused move.
    QCOMPARE(f.Text1->text(), name);
    QCOMPARE(editing(), adding);
    if (!adding) QCOMPARE(f.txtPaymentMethodID->text(), QStringLiteral("2"));
    QCOMPARE(f.Label2->text(), QStringLiteral("3 Existing Categories"));
  }

  void changedNameIsStoredWhenLeftThroughTheBar() {
    threeMethods();
    auto& f = show();
    f.Adodc1_Move(2);
    f.Text1->setText(QStringLiteral("Cheque"));
    f.chkCreditCard->setChecked(true);
    // Leaving Check with Next stores both the new name and the card flag without asking, and shows
    // Visa.
    f.Adodc1_Move(2);
    QCOMPARE(f.Text1->text(), QStringLiteral("Visa"));
    QCOMPARE(stored(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Cheque*"), QStringLiteral("Visa*")}));
    QCOMPARE(listed()[1], QStringLiteral("Cheque"));
    QVERIFY(fake().prompts().isEmpty());
  }

  void deleteMovesToTheNextRowOrTheLast_data() {
    QTest::addColumn<int>("moves");  // Next presses before the delete
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("left");
    // One Next deletes Check and shows Visa after it; two Nexts delete Visa, the last row, and
    // show Check, now the last.
    QTest::newRow("middle") << 1 << QStringLiteral("Visa")
                            << QStringList{QStringLiteral("Cash"), QStringLiteral("Visa*")};
    QTest::newRow("last") << 2 << QStringLiteral("Check")
                          << QStringList{QStringLiteral("Cash"), QStringLiteral("Check")};
  }
  void deleteMovesToTheNextRowOrTheLast() {
    QFETCH(int, moves);
    QFETCH(QString, shown);
    QFETCH(QStringList, left);
    threeMethods();
    start();
    auto& f = show();
    for (int i = 0; i < moves; ++i) f.Adodc1_Move(2);
    const QString name = f.Text1->text();
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().msgBoxes().size(), 1);
    // The method's name follows the question mark and its space, e.g. "Are you sure you want to
    // Remove ? Visa".
    QCOMPARE(fake().msgBoxes().first().prompt, QStringLiteral("Are you sure you want to Remove ? ") + name);
    QCOMPARE(fake().msgBoxes().first().buttons, int(platform::vbYesNo));
    QCOMPARE(fake().msgBoxes().first().title, QStringLiteral("Confirm"));
    QCOMPARE(stored(), left);
    QCOMPARE(f.Text1->text(), shown);
    QCOMPARE(f.Label2->text(), QStringLiteral("2 Existing Categories"));
  }

  // The only row can go too: the count says so and the boxes empty.
  void deleteOfTheOnlyRow() {
    addMethod(QStringLiteral("Cash"));
    start();
    auto& f = show();
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QVERIFY(stored().isEmpty());
    QCOMPARE(f.Label2->text(), QStringLiteral("0 Existing Categories"));
    QVERIFY(f.Text1->text().isEmpty() && f.txtPaymentMethodID->text().isEmpty());
  }

  void deleteAnsweredNoOrOfAMethodInUseKeepsIt_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("prompts");
    const QString ask = QStringLiteral("Are you sure you want to Remove ? Cash");
    // No leaves only the question; Yes reaches the in-use check, whose refusal is a second box
    // answered with the OK queued below.
    QTest::newRow("No") << int(platform::vbNo) << QStringList{ask};
    QTest::newRow("Yes, used by a payment")
        << int(platform::vbYes)
        << QStringList{ask, QStringLiteral("This payment method is used by payments and cannot be deleted")};
  }
  void deleteAnsweredNoOrOfAMethodInUseKeepsIt() {
    QFETCH(int, answer);
    QFETCH(QStringList, prompts);
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 10.0);
    const qint64 cash = addMethod(QStringLiteral("Cash"));
    addMethod(QStringLiteral("Check"));
    // The $5 payment references Cash, so Cash is in use while Check is not.
    zbtest::rows::addPayment(db, {.order = order, .method = cash, .amount = dollars(5)});
    start();
    auto& f = show();
    fake().answerMsgBox(answer);
    if (answer == platform::vbYes) fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), prompts);
    QCOMPARE(stored(), (QStringList{QStringLiteral("Cash"), QStringLiteral("Check")}));
    QCOMPARE(f.Text1->text(), QStringLiteral("Cash"));
    QCOMPARE(f.Label2->text(), QStringLiteral("2 Existing Categories"));
    // After either answer the focus ends in the tree form's TvwCustomer.
    QCOMPARE(frmTree().window()->focusWidget(), frmTree().TvwCustomer.get());
  }

  void requeryReadsAnotherConnectionsRows() {
    threeMethods();
    auto& f = show();
    f.Adodc1_Move(3);
    // Added on the test's connection while the window is on Visa; Requery lists it and returns to
    // the first row.
    addMethod(QStringLiteral("Amex"));
    QTest::mouseClick(f.cmdRequery.get(), Qt::LeftButton);
    QCOMPARE(f.Text1->text(), QStringLiteral("Cash"));
    QCOMPARE(listed().size(), 4);
  }

  void closeMakesThePaymentsWindowListTheMethods() {
    threeMethods();
    start();
    frmPayments().Show();
    // The payments window's method box holds the three methods before the payment methods window
    // adds Amex.
    QCOMPARE(frmPayments().dcbPaymentMeth->count(), 3);
    auto& f = show();
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.Text1->setText(QStringLiteral("Amex"));
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QTest::mouseClick(f.cmdClose.get(), Qt::LeftButton);
    // After Update and Close the box lists Amex too, at index 3 after the first three.
    QCOMPARE(frmPayments().dcbPaymentMeth->count(), 4);
    QCOMPARE(frmPayments().dcbPaymentMeth->itemText(3), QStringLiteral("Amex"));
  }

  void closeUnloadsWithTheDefaultPointer() {
    threeMethods();
    auto& f = show();
    QTest::mouseClick(f.cmdClose.get(), Qt::LeftButton);
    QVERIFY(!f.isLoaded());
    // The last pointer set on the way out is vbDefault.
    QCOMPARE(fake().mousePointerHistory().last(), int(platform::vbDefault));
  }
};

ZB_TEST_CLASS(TestFrmPaymentMethod)
#include "tst_frmpaymentmethod.moc"
