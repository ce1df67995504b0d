#pragma once
// The payments window's writes as the user makes them, by name, on the payment it shows:
// "Apply" ($25.50 cash), "Update" (to $12.00 at 10:15:00 AM), "Update-method" (to Card),
// "Update-cent" (to $10.005), "Delete" and "Clear" (each confirmed).
#include "orders/frmPayments.h"
#include "support/FakeSeams.h"

#include <QTest>

namespace zbtest {

// False for a name that is none of these (nothing done).
inline bool makePaymentWrite(forms::frmPayments& f, FakeSeams& fake, const QString& write) {
  if (write == "Apply") {
    QTest::mouseClick(f.cmdAdd.get(), Qt::LeftButton);
    f.dcbPaymentMeth->setText(QStringLiteral("Cash"));
    f.Text4->setText(QStringLiteral("$25.50"));
    QTest::mouseClick(f.cmdSave.get(), Qt::LeftButton);
  } else if (write.startsWith(QStringLiteral("Update"))) {
    QTest::mouseClick(f.cmdEdit.get(), Qt::LeftButton);
    if (write == "Update-method") f.dcbPaymentMeth->setText(QStringLiteral("Card"));
    else f.Text4->setText(write == "Update-cent" ? QStringLiteral("$10.005") : QStringLiteral("$12.00"));
    f.Text8->setText(QStringLiteral("10:15:00 AM"));
    QTest::mouseClick(f.cmdUpdate.get(), Qt::LeftButton);
  } else if (write == "Delete" || write == "Clear") {
    fake.answerMsgBox(platform::vbYes);
    QTest::mouseClick(write == "Delete" ? f.cmdDelete.get() : f.cmdClear.get(), Qt::LeftButton);
  } else {
    return false;
  }
  return true;
}

}  // namespace zbtest
