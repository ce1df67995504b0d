// The payments window: a payment applied steps the order's progress against its total, the
// checks with their messages and the box each sends the keys back to, delete, requery, browsing at
// both ends, a payment stored without an amount, and the card number kept secret.
#include "OrdersTest.h"
#include "orders/frmPayments.h"
#include "support/TestMain.h"

#include <QApplication>
#include <limits>

using zbtest::dollars;
using zbtest::Money;

class TestFrmPayments : public zbtest::OrdersTest {
  Q_OBJECT

  // An order of $100.00 (no tax) at the given progress, made current, and a "Cash" method.
  qint64 hundredDollarOrder(int status) {
    addPeople();
    const qint64 order = addOrder(1, 1, QStringLiteral("30 Days"), 0.0);
    zbtest::rows::addPartLine(db, {.order = order, .quantity = 2, .price = dollars(50)});
    zbtest::rows::addPaymentMethod(db, {.name = "Cash"});
    start();
    makeCurrent(order);
    // After the click, whose panel stores a progress of its own.
    exec(QStringLiteral("UPDATE Workorders SET Status = ? WHERE WorkorderID = ?"), {status, order});
    return order;
  }
  static forms::frmPayments& show() {
    frmPayments().Show();
    return frmPayments();
  }
  // A payment of the method "Cash" with its date and time but no amount, as an earlier version
  // could leave one.
  void addPaymentWithoutAmount(qint64 order) {
    const qint64 id = zbtest::rows::addPayment(
        db, {.order = order, .method = 1, .date = "2024-07-04", .time = "1899-12-30 10:15:00"});
    exec(QStringLiteral("UPDATE Payments SET PaymentAmount = NULL WHERE PaymentID = ?"), {id});
  }
  // The window made the active one, so that its focus is the application's.
  // Not qWaitForWindowActive: a window of the active frame's reads as active before it is.
  static bool activated(forms::frmPayments& f) {
    f.window()->activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == f.window(); });
  }
  static void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
  static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
  static void add(const QString& amount, const QString& card = QString(), bool method = true) {
    auto& f = frmPayments();
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    if (method) f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(amount);
    if (!card.isEmpty()) {
      f.Text3->setText(card);
      f.Text3->setModified(true);
    }
  }

 private slots:
  void applyStepsTheProgress_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<int>("after");
    QTest::newRow("$90.00 unchanged") << 20 << QStringLiteral("$90.00") << 20;
    QTest::newRow("$90.01 +12") << 20 << QStringLiteral("$90.01") << 32;
    QTest::newRow("$89.99 +6") << 20 << QStringLiteral("$89.99") << 26;
    QTest::newRow("at 95, 107 refused") << 95 << QStringLiteral("$95.00") << 95;
  }
  void applyStepsTheProgress() {
    QFETCH(int, status);
    QFETCH(QString, amount);
    QFETCH(int, after);
    const qint64 order = hundredDollarOrder(status);
    auto& f = show();
    add(amount);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), after);
    QCOMPARE(f.Text4->text(), amount);
    QVERIFY(!f.cmdSave->isEnabled());
  }

  void checksInOrder_data() {
    QTest::addColumn<bool>("noOrder");
    QTest::addColumn<bool>("noLines");
    QTest::addColumn<bool>("method");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::newRow("no order") << true << false << true << QStringLiteral("$5.00")
                              << QStringLiteral("No Workorder ID Provided");
    QTest::newRow("no lines") << false << true << true << QStringLiteral("$5.00")
                              << QStringLiteral("This customer has no amount to apply payment to");
    const QString missing = QStringLiteral("You must enter the type of payment and the amount");
    const QString notANumber = QStringLiteral("PaymentAmount must be a number above 0");
    QTest::newRow("no amount") << false << false << true << QString() << missing;
    QTest::newRow("no method") << false << false << false << QStringLiteral("$5.00") << missing;
    QTest::newRow("no method, not an amount") << false << false << false << QStringLiteral("12p3") << missing;
    QTest::newRow("not an amount") << false << false << true << QStringLiteral("five") << notANumber;
    QTest::newRow("letter inside") << false << false << true << QStringLiteral("12p3") << notANumber;
    QTest::newRow("zero") << false << false << true << QStringLiteral("$0.00") << notANumber;
    QTest::newRow("below zero") << false << false << true << QStringLiteral("($5.00)") << notANumber;
  }
  void checksInOrder() {
    QFETCH(bool, noOrder);
    QFETCH(bool, noLines);
    QFETCH(bool, method);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    const qint64 order = hundredDollarOrder(20);
    if (noLines) exec(QStringLiteral("DELETE FROM [Workorder Parts]"));
    if (noOrder) frmTree().clearCurrentOrder();
    auto& f = show();
    add(amount, QString(), method);
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{message});
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
    QVERIFY(f.cmdSave->isEnabled());  // still adding
  }

  // With a method and an amount, a date or time that does not read as one has its own message,
  // checked from the top; on "&Update" as on "&Apply". Nothing is stored and the edit goes on.
  void refusedDateOrTime_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("method");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    const QString date = QStringLiteral("7/4/2024");
    const QString time = QStringLiteral("10:15:00 AM");
    const QString notADate = QStringLiteral("PaymentDate must be a date");
    const QString notATime = QStringLiteral("PaymentTime must be a time");
    const QString missing = QStringLiteral("You must enter the type of payment and the amount");
    QTest::newRow("Apply, not a date") << false << true << "soon" << time << "$5.00" << notADate;
    QTest::newRow("Apply, no date") << false << true << "" << time << "$5.00" << notADate;
    QTest::newRow("Apply, not a time") << false << true << date << "noon" << "$5.00" << notATime;
    QTest::newRow("Apply, no time") << false << true << date << "" << "$5.00" << notATime;
    QTest::newRow("Apply, date and amount wrong: the date") << false << true << "soon" << time << "five" << notADate;
    QTest::newRow("Apply, time and amount wrong: the time") << false << true << date << "noon" << "five" << notATime;
    QTest::newRow("Apply, no method, not a date") << false << false << "soon" << time << "$5.00" << missing;
    QTest::newRow("Apply, no amount, not a time") << false << true << date << "noon" << "" << missing;
    QTest::newRow("Update, not a date") << true << true << "soon" << time << "$5.00" << notADate;
    QTest::newRow("Update, not a time") << true << true << date << "noon" << "$5.00" << notATime;
  }
  void refusedDateOrTime() {
    QFETCH(bool, update);
    QFETCH(bool, method);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    const qint64 order = hundredDollarOrder(20);
    if (update)
      zbtest::rows::addPayment(db, {.order = order, .method = 1, .amount = dollars(40), .date = "2024-07-04",
                                    .time = "1899-12-30 10:15:00"});
    auto& f = show();
    if (update) {
      QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
      f.Text4->setText(amount);
    } else {
      add(amount, QString(), method);
    }
    f.Text5->setText(date);
    f.Text8->setText(time);
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(update ? f.cmdUpdate.get() : f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{message});
    QCOMPARE(count(QStringLiteral("Payments"), order), update ? 1 : 0);
    if (update)
      QCOMPARE(db.scalar(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order}).toDouble(),
               40.0);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
    QVERIFY(f.cmdCancel->isEnabled());  // still in the edit
  }

  // A box refused for what it holds takes the next keys: after the message the focus is in it
  // with its text selected, so what is typed replaces it; the payment is then stored with it.
  void aRefusedBoxTakesTheNextKeys_data() {
    QTest::addColumn<int>("tabs");  // from the method to the box
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");  // the column's text in the file
    QTest::newRow("date") << 2 << "soon" << "7/4/2024" << "PaymentDate must be a date" << "PaymentDate" << "2024-07-04";
    QTest::newRow("time") << 3 << "noon" << "10:15 AM" << "PaymentTime must be a time" << "PaymentTime"
                          << "1899-12-30 10:15:00";
    QTest::newRow("amount") << 4 << "five" << "12" << "PaymentAmount must be a number above 0" << "PaymentAmount"
                            << "120000";
  }
  void aRefusedBoxTakesTheNextKeys() {
    QFETCH(int, tabs);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    QFETCH(QString, message);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    const qint64 order = hundredDollarOrder(20);
    auto& f = show();
    QVERIFY(activated(f));
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    type(QStringLiteral("C"));  // picks "Cash"
    for (int i = 0; i < tabs; ++i) press(Qt::Key_Tab);
    type(wrong);  // over the preset text, selected by the Tab
    for (int i = tabs; i < 4; ++i) press(Qt::Key_Tab);
    if (tabs < 4) type(QStringLiteral("$40.00"));
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{message});
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(box, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "no focus");
    QCOMPARE(box->text(), wrong);
    QCOMPARE(box->selectedText(), wrong);
    type(right);
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().size(), 1);
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT %1 || '' FROM Payments WHERE WorkorderID = ?").arg(column), {order}).toText(),
             stored);
  }

  // "&Add" takes the window into the edit state and keeps it there while the payment is typed:
  // "&Edit" and the other browse buttons stay disabled, and "&Apply" stores the payment.
  void addKeepsTheEditStateWhileTyping() {
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    auto& f = show();
    QVERIFY(activated(f));
    QVERIFY(f.cmdEdit->isEnabled());
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    type(QStringLiteral("C"));
    for (int i = 0; i < 4; ++i) press(Qt::Key_Tab);
    type(QStringLiteral("$12.00"));
    press(Qt::Key_Tab);
    type(QStringLiteral("1001"));  // the check number
    for (QPushButton* b : {f.cmdAdd.get(), f.cmdEdit.get(), f.cmdDelete.get(), f.cmdRequery.get(), f.cmdBrowse[0],
                           f.cmdBrowse[1], f.cmdBrowse[2], f.cmdBrowse[3]})
      QVERIFY2(!b->isEnabled(), qPrintable(b->text()));
    QVERIFY(f.cmdSave->isEnabled());
    QVERIFY(f.cmdCancel->isEnabled());
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT CheckNumber FROM Payments WHERE WorkorderID = ? ORDER BY PaymentID DESC"),
                       {order})
                 .toText(),
             QStringLiteral("1001"));
    QVERIFY(f.cmdEdit->isEnabled());
  }

  // A payment stored without an amount is shown with an empty amount box: "&Delete" refuses it,
  // "&Edit" takes it, "&Update" refuses it while the amount is empty and stores one typed; it
  // can then be deleted.
  void paymentWithoutAnAmountIsMendedByEdit() {
    const qint64 order = hundredDollarOrder(20);
    addPaymentWithoutAmount(order);
    auto& f = show();
    QCOMPARE(f.Text4->text(), QString());
    QVERIFY(!f.Text9->text().isEmpty());
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("No record selected to delete")});
    QVERIFY(f.cmdEdit->isEnabled());
    QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
    QVERIFY(f.cmdUpdate->isVisible());
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().last(), QStringLiteral("You must enter the type of payment and the amount"));
    QVERIFY(db.scalar(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order}).isNull());
    f.Text4->setText(QStringLiteral("$15.00"));
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().size(), 2);
    QCOMPARE(db.scalar(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order}).toDouble(),
             15.0);
    QCOMPARE(f.Text4->text(), QStringLiteral("$15.00"));
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().last(), QStringLiteral("Are you sure you want to Remove ? This Payment"));
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
  }

  // "&Requery" reads the payments again on the one shown, or the first when it has gone: the
  // browse buttons then move from it.
  void requeryStaysOnTheShownPayment_data() {
    QTest::addColumn<int>("moves");     // ">" pressed before the Requery
    QTest::addColumn<bool>("removed");  // the shown payment deleted by another hand meanwhile
    QTest::addColumn<QString>("next");  // shown after ">" following the Requery
    QTest::addColumn<int>("beeps");
    QTest::newRow("on the first") << 0 << false << "$21.00" << 0;
    QTest::newRow("on the second") << 1 << false << "$31.00" << 0;
    QTest::newRow("on the last") << 2 << false << "$31.00" << 1;
    QTest::newRow("the shown one gone: the first") << 1 << true << "$31.00" << 0;
  }
  void requeryStaysOnTheShownPayment() {
    QFETCH(int, moves);
    QFETCH(bool, removed);
    QFETCH(QString, next);
    QFETCH(int, beeps);
    const qint64 order = hundredDollarOrder(20);
    for (const int amount : {10, 20, 30}) addPayment(order, dollars(amount));
    auto& f = show();
    for (int i = 0; i < moves; ++i) f.cmdBrowse_Click(2);
    const QString shown = f.Text4->text();
    exec(QStringLiteral("UPDATE Payments SET PaymentAmount = PaymentAmount + ?"), {dollars(1)});  // by another hand
    if (removed) exec(QStringLiteral("DELETE FROM Payments WHERE PaymentID = ?"), {f.Text9->text().toLongLong()});
    QTest::mouseClick(f.cmdRequery.get(), Qt::LeftButton);
    QCOMPARE(f.Text4->text(), shown);  // not filled again
    f.cmdBrowse_Click(2);
    QCOMPARE(f.Text4->text(), next);
    QCOMPARE(fake().beeps(), beeps);
  }

  // What changes in the shown window is laid out whole and in its place, and the window keeps
  // its size: "&Update" shown by "&Edit" in Edit's place, the total captions given the widest
  // amounts the panel shows.
  void changesAreLaidOutWhole_data() {
    QTest::addColumn<bool>("totals");
    QTest::newRow("Update shown by Edit") << false;
    QTest::newRow("the widest totals") << true;
  }
  void changesAreLaidOutWhole() {
    QFETCH(bool, totals);
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    auto& f = show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    const QSize size = f.window()->size();
    const auto place = [&](const QWidget* w) { return QRect(w->mapTo(f.window(), QPoint()), w->size()); };
    const QRect editPlace = place(f.cmdEdit.get());
    std::vector<QWidget*> row;
    if (totals) {
      f.showTotals(QStringLiteral(" $922,337,203,685,477.58"), QStringLiteral(" (922,337,203,685,477.58)"));
      row = {f.Label7.get(), f.Label10.get(), f.Label4.get()};
    } else {
      QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
      row = {f.cmdAdd.get(), f.cmdSave.get(), f.cmdCancel.get(), f.cmdDelete.get(), f.cmdRequery.get(),
             f.cmdUpdate.get(), f.Command1.get()};
    }
    QCoreApplication::sendPostedEvents();
    QCOMPARE(f.window()->size(), size);
    if (!totals) QCOMPARE(place(f.cmdUpdate.get()), editPlace);
    for (std::size_t i = 0; i < row.size(); ++i) {
      QVERIFY2(row[i]->isVisible(), qPrintable(QString::number(i)));
      QVERIFY2(row[i]->width() >= row[i]->sizeHint().width(), qPrintable(QString::number(i)));
      QVERIFY(f.window()->rect().contains(place(row[i])));
      if (i > 0) QVERIFY2(place(row[i - 1]).right() < place(row[i]).left(), qPrintable(QString::number(i)));
    }
  }

  // "&Add" leaves the focus in the first box that is not preset, so the first keys go there.
  void addPutsTheFocusInThePaymentMethod() {
    hundredDollarOrder(20);
    auto& f = show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window()));
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    QWidget* focused = f.window()->focusWidget();
    QVERIFY2(focused == f.dcbPaymentMeth.get() || f.dcbPaymentMeth->isAncestorOf(focused),
             focused ? focused->metaObject()->className() : "no focus");
  }

  // The order's payments summed must stay an amount: a payment that would take them past it is
  // refused with its message, nothing is stored and the window stays in its edit.
  void paymentsPastTheMoneyRangeAreRefused_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Apply to the last cent") << false << QStringLiteral("$1.00") << true;
    QTest::newRow("Apply past it") << false << QStringLiteral("$1.01") << false;
    QTest::newRow("Update to the last cent") << true << QStringLiteral("$1.00") << true;
    QTest::newRow("Update past it") << true << QStringLiteral("$2.00") << false;
  }
  void paymentsPastTheMoneyRangeAreRefused() {
    QFETCH(bool, update);
    QFETCH(QString, amount);
    QFETCH(bool, stored);
    const qint64 order = hundredDollarOrder(20);
    const Money nearlyAll = std::numeric_limits<qint64>::max() - 7 - dollars(1);  // $922,337,203,685,476.58
    const auto pay = [&](Money amount) {
      zbtest::rows::addPayment(db, {.order = order, .method = 1, .amount = amount, .date = "2024-07-04",
                                    .time = "1899-12-30 10:15:00"});
    };
    pay(nearlyAll);
    if (update) pay(dollars(0.5));
    auto& f = show();
    if (update) {
      f.cmdBrowse_Click(3);
      QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
      f.Text4->setText(amount);
    } else {
      add(amount);
    }
    if (!stored) fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(update ? f.cmdUpdate.get() : f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(),
             stored ? QStringList{} : QStringList{QStringLiteral("Too much paid: the order's payments would be too large")});
    const vb::Value sum =
        db.scalar(QStringLiteral("SELECT SUM(PaymentAmount) FROM Payments WHERE WorkorderID = ?"), {order}, store::Kind::Long);
    const Money expected = stored ? nearlyAll + dollars(1) : nearlyAll + (update ? dollars(0.5) : 0);
    QCOMPARE(sum.toLong(), expected);
    QCOMPARE(count(QStringLiteral("Payments"), order), update ? 2 : stored ? 2 : 1);
    QCOMPARE(f.cmdCancel->isEnabled(), !stored);  // a refusal keeps the edit
    if (!stored) QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
  }

  // "&Cancel" empties the boxes and "&Requery" leaves them as they are; while the amount box is
  // empty "&Edit" is disabled, and the current payment stays the one browsing moves from.
  void cancelEmptiesAndRequeryKeepsTheBoxes_data() {
    QTest::addColumn<QString>("before");  // "Add" or "Edit" before the Cancel; empty: none
    QTest::addColumn<bool>("requery");
    QTest::addColumn<QString>("amount");  // the amount box afterwards
    QTest::newRow("Add, Cancel") << "Add" << false << "";
    QTest::newRow("Edit, Cancel") << "Edit" << false << "";
    QTest::newRow("Add, Cancel, Requery") << "Add" << true << "";
    QTest::newRow("Requery") << "" << true << "$40.00";
  }
  void cancelEmptiesAndRequeryKeepsTheBoxes() {
    QFETCH(QString, before);
    QFETCH(bool, requery);
    QFETCH(QString, amount);
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    addPayment(order, dollars(10));
    auto& f = show();
    QCOMPARE(f.Text4->text(), QStringLiteral("$40.00"));
    if (!before.isEmpty()) {
      QTest::mouseClick(before == "Add" ? f.cmdAdd.get() : f.cmdEdit.get(), Qt::LeftButton);
      f.Text15->setText(QStringLiteral("typed"));
      QTest::mouseClick(f.cmdCancel.get(), Qt::LeftButton);
    }
    exec(QStringLiteral("UPDATE Payments SET PaymentAmount = ?"), {dollars(55)});  // by another hand
    if (requery) QTest::mouseClick(f.cmdRequery.get(), Qt::LeftButton);
    QCOMPARE(f.Text4->text(), amount);
    if (amount.isEmpty())
      for (QLineEdit* box : {f.Text9.get(), f.Text5.get(), f.Text8.get(), f.Text15.get()}) QCOMPARE(box->text(), QString());
    QCOMPARE(f.cmdEdit->isEnabled(), !amount.isEmpty());
    QVERIFY(f.cmdEdit->isVisible());
    QVERIFY(f.cmdAdd->isEnabled());
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(count(QStringLiteral("Payments"), order), 2);
    f.cmdBrowse_Click(2);  // from the first payment, still current
    QCOMPARE(f.Text4->text(), requery ? QStringLiteral("$55.00") : QStringLiteral("$10.00"));
    QCOMPARE(fake().beeps(), 0);
    QVERIFY(f.cmdEdit->isEnabled());
  }

  void deleteStepsDownAndRefreshes() {
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    addPayment(order, dollars(10));
    auto& f = show();
    QCOMPARE(f.Text4->text(), QStringLiteral("$40.00"));
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts(), QStringList{QStringLiteral("Are you sure you want to Remove ? This Payment")});
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 11);
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    QTest::mouseClick(f.cmdCancel.get(), Qt::LeftButton);
    f.Text4->clear();
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(fake().prompts().last(), QStringLiteral("No record selected to delete"));
  }

  // Once the order's last payment is gone, "&Edit" has nothing to edit and is disabled.
  void editDisabledWithoutPayments_data() {
    QTest::addColumn<bool>("clear");
    QTest::addColumn<int>("payments");
    QTest::newRow("Delete of the only payment") << false << 1;
    QTest::newRow("Clear of two") << true << 2;
  }
  void editDisabledWithoutPayments() {
    QFETCH(bool, clear);
    QFETCH(int, payments);
    const qint64 order = hundredDollarOrder(20);
    for (int i = 0; i < payments; ++i) addPayment(order, dollars(10));
    auto& f = show();
    QVERIFY(f.cmdEdit->isEnabled());
    fake().answerMsgBox(platform::vbYes);
    QTest::mouseClick(clear ? f.cmdClear.get() : f.cmdDelete.get(), Qt::LeftButton);
    QCOMPARE(count(QStringLiteral("Payments"), order), 0);
    QVERIFY(f.cmdEdit->isVisible());
    QVERIFY(!f.cmdEdit->isEnabled());
    QVERIFY(f.cmdAdd->isEnabled());
  }

  // Delete and Clear that the database refuses say its reason and keep the payments and the
  // payment shown.
  void refusedRemovalSaysWhyAndKeepsThePayments_data() {
    QTest::addColumn<bool>("clear");
    QTest::newRow("Delete") << false;
    QTest::newRow("Clear") << true;
  }
  void refusedRemovalSaysWhyAndKeepsThePayments() {
    QFETCH(bool, clear);
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(40));
    exec(QStringLiteral("CREATE TRIGGER KeepPayments BEFORE DELETE ON Payments BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    auto& f = show();
    fake().answerMsgBox(platform::vbYes);
    fake().answerMsgBox(platform::vbOK);
    QTest::mouseClick(clear ? f.cmdClear.get() : f.cmdDelete.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().last().contains(QStringLiteral("kept")));
    QCOMPARE(count(QStringLiteral("Payments"), order), 1);
    QCOMPARE(cell(order, QStringLiteral("Status")).toLong(), 20);
    QCOMPARE(f.Text4->text(), QStringLiteral("$40.00"));
  }

  // The hidden payment-key box as Delete and Update read it: the payment's key finds it,
  // anything else finds no payment and removes or changes nothing.
  void paymentBoxKey_data() {
    QTest::addColumn<bool>("update");
    QTest::addColumn<QString>("box");  // empty: the payment's own key
    QTest::addColumn<bool>("found");
    QTest::newRow("Delete, key") << false << "" << true;
    QTest::newRow("Delete, letters") << false << "abc" << false;
    QTest::newRow("Delete, no such key") << false << "99" << false;
    QTest::newRow("Update, key") << true << "" << true;
    QTest::newRow("Update, letters") << true << "abc" << false;
  }
  void paymentBoxKey() {
    QFETCH(bool, update);
    QFETCH(QString, box);
    QFETCH(bool, found);
    const qint64 order = hundredDollarOrder(20);
    auto& f = show();
    add(QStringLiteral("$40.00"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    if (update) {
      QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
      if (!box.isEmpty()) f.Text9->setText(box);
      f.Text4->setText(QStringLiteral("$12.00"));
      if (!found) fake().answerMsgBox(platform::vbOK);
      QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
      QCOMPARE(fake().prompts(), found ? QStringList{} : QStringList{"No record selected to delete"});
      QCOMPARE(db.scalar(QStringLiteral("SELECT PaymentAmount FROM Payments WHERE WorkorderID = ?"), {order}).toDouble(),
               found ? 12.0 : 40.0);
    } else {
      if (!box.isEmpty()) f.Text9->setText(box);
      fake().answerMsgBox(platform::vbYes);
      QTest::mouseClick(f.cmdDelete.get(), Qt::LeftButton);
      QCOMPARE(count(QStringLiteral("Payments"), order), found ? 0 : 1);
    }
  }

  void browsingBeepsAtBothEnds() {
    const qint64 order = hundredDollarOrder(20);
    addPayment(order, dollars(10));
    addPayment(order, dollars(20));
    auto& f = show();
    f.cmdBrowse_Click(1);
    QCOMPARE(fake().beeps(), 1);
    QCOMPARE(f.Text4->text(), QStringLiteral("$10.00"));
    f.cmdBrowse_Click(2);
    QCOMPARE(f.Text4->text(), QStringLiteral("$20.00"));
    f.cmdBrowse_Click(2);
    QCOMPARE(fake().beeps(), 2);
    QCOMPARE(f.Text4->text(), QStringLiteral("$20.00"));
  }

  // The window switches to the order the navigation form made current since.
  void addFollowsTheCurrentOrder() {
    const qint64 first = hundredDollarOrder(20);
    const qint64 second = addOrder(2, 2, QStringLiteral("30 Days"), 0.0);
    addLines(second);
    auto& f = show();
    QCOMPARE(f.Label4->text(), QStringLiteral("  %1").arg(first));
    makeCurrent(second);
    add(QStringLiteral("$5.00"));
    QCOMPARE(f.Label4->text(), QStringLiteral("  %1").arg(second));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(count(QStringLiteral("Payments"), second), 1);
    QCOMPARE(count(QStringLiteral("Payments"), first), 0);
  }

  void cardNumberShownMaskedAndKeptByEditAndUpdate() {
    const qint64 order = hundredDollarOrder(20);
    auto& f = show();
    add(QStringLiteral("$10.00"), QStringLiteral("4111111111111234"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
    QCOMPARE(f.Text3->text(), QStringLiteral("************1234"));
    QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
    QCOMPARE(f.Text3->text(), QStringLiteral("4111111111111234"));
    f.Text4->setText(QStringLiteral("$12.00"));
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
    QVERIFY(fake().prompts().isEmpty());
    QCOMPARE(db.scalar(QStringLiteral("SELECT CreditCardNumber FROM Payments WHERE WorkorderID = ?"), {order}).toText(),
             QStringLiteral("4111111111111234"));
    QCOMPARE(f.Text4->text(), QStringLiteral("$12.00"));
    QVERIFY(!f.cmdSave->isEnabled());
  }
};

ZB_TEST_CLASS(TestFrmPayments)
#include "tst_frmpayments.moc"
