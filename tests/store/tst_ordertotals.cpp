// An order's totals as the navigation form reads them from the shipped views: each line's amount
// rounded half away from zero to the cent once, by the labour window's rule (vb::hoursTimesRate),
// the tax on the rounded amount to the cent, exact in integers even where a product leaves 64 bits.
#include <QTest>
#include <limits>
#include <map>

#include "platform/Money.h"
#include "store/Database.h"
#include "store/OrderTotals.h"
#include "store/Table.h"
#include "support/ProgramTest.h"
#include "support/Rows.h"
#include "support/TestMain.h"

namespace {

using Ticks = qint64;
namespace rows = zbtest::rows;

// "hours x rate" pairs, the rate in ten-thousandths: "2.3x187500,0.58x187500".
std::vector<std::pair<double, Ticks>> labourOf(const QString& lines) {
  std::vector<std::pair<double, Ticks>> out;
  for (const QString& line : lines.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    const QStringList f = line.split(QLatin1Char('x'));
    out.emplace_back(f[0].toDouble(), f[1].toLongLong());
  }
  return out;
}

Ticks ticks(const vb::Value& v) { return v.isNull() ? -1 : v.toCurrency().ticks; }

}  // namespace

class TestOrderTotals : public zbtest::ProgramTest {
  Q_OBJECT

  vb::Value laborTotal(qint64 order) {
    return database().scalar(
        QStringLiteral("SELECT [Labor Total] FROM [Labor Totals by Workorder] WHERE WorkorderID = ?"), {order},
        store::Kind::Currency);
  }
  vb::Value partsTotal(qint64 order) {
    return database().scalar(
        QStringLiteral("SELECT [Parts Total] FROM [Parts Totals by Workorder] WHERE WorkorderID = ?"), {order},
        store::Kind::Currency);
  }
  // Total and [Grand Total] as the navigation form reads them.
  std::pair<vb::Value, vb::Value> tax(qint64 order) {
    const store::Result r = store::orders::tax(database(), order);
    if (r.size() != 1) return {};
    return {r.value(0, QStringLiteral("Total")), r.value(0, QStringLiteral("Grand Total"))};
  }
  vb::Value amountDue(qint64 order) {
    const store::Result r = store::orders::amountDue(database(), order);
    return r.size() == 1 ? r.value(0, QStringLiteral("Amount Due")) : vb::Value::Null();
  }

 private slots:
  // Exact half cents round up, as the labour window rounds them; the tax is taken on the rounded
  // amount. Another order's lines never reach this one.
  void tiesRoundHalfAwayFromZero_data() {
    QTest::addColumn<QString>("labour");
    QTest::addColumn<double>("taxRate");
    QTest::addColumn<Ticks>("paid");
    QTest::addColumn<Ticks>("labourTotal");
    QTest::addColumn<Ticks>("taxTotal");
    QTest::addColumn<Ticks>("grandTotal");
    QTest::addColumn<Ticks>("due");
    QTest::newRow("2.3 h at $18.75 = $43.125")
        << "2.3x187500" << 0.0 << Ticks(0) << Ticks(431300) << Ticks(0) << Ticks(431300) << Ticks(431300);
    QTest::newRow("0.58 h at $18.75 = $10.875")
        << "0.58x187500" << 0.0 << Ticks(0) << Ticks(108800) << Ticks(0) << Ticks(108800) << Ticks(108800);
    QTest::newRow("0.29 h at $22.50 = $6.525")
        << "0.29x225000" << 0.0 << Ticks(0) << Ticks(65300) << Ticks(0) << Ticks(65300) << Ticks(65300);
    QTest::newRow("two lines on one order, $43.125 and $10.875")
        << "2.3x187500,0.58x187500" << 0.0 << Ticks(0) << Ticks(540100) << Ticks(0) << Ticks(540100)
        << Ticks(540100);
    // $49.245 -> $49.25; 10% of it is $4.925 -> $4.93; $20.00 paid.
    QTest::newRow("10% tax on 4.02 h at $12.25 = $49.245")
        << "4.02x122500" << 10.0 << Ticks(200000) << Ticks(492500) << Ticks(49300) << Ticks(541800)
        << Ticks(341800);
  }
  void tiesRoundHalfAwayFromZero() {
    QFETCH(QString, labour);
    QFETCH(double, taxRate);
    QFETCH(Ticks, paid);
    QFETCH(Ticks, labourTotal);
    QFETCH(Ticks, taxTotal);
    QFETCH(Ticks, grandTotal);
    QFETCH(Ticks, due);
    const qint64 other = rows::addOrder(database(), {.taxRate = 5.0});
    rows::addLaborLine(database(), {.order = other, .hours = 2.3, .rate = zbtest::dollars(18.75)});
    const qint64 order = rows::addOrder(database(), {.taxRate = taxRate});
    vb::Currency expected;
    for (const auto& [hours, rate] : labourOf(labour)) {
      rows::addLaborLine(database(), {.order = order, .hours = hours, .rate = rate});
      expected += vb::hoursTimesRate(hours, vb::Currency::fromTicks(rate));
    }
    if (paid != 0) rows::addPayment(database(), {.order = order, .amount = paid});
    // The figures are the labour window's.
    QCOMPARE(expected.ticks, labourTotal);

    QCOMPARE(ticks(laborTotal(order)), labourTotal);
    const auto [total, grand] = tax(order);
    QCOMPARE(ticks(total), taxTotal);
    QCOMPARE(ticks(grand), grandTotal);
    QCOMPARE(ticks(amountDue(order)), due);
  }

  // Amounts whose product, or whose binary image, leaves what a REAL holds exactly are still
  // rounded on their decimal figures, and a line that 64 bits cannot hold gives Null totals,
  // never a clamped figure.
  void largeAmountsAreExact() {
    // 1 x $1,801,439,850,948.2050 (past 2^54 ten-thousandths) is $1,801,439,850,948.21.
    const qint64 parts = rows::addOrder(database());
    rows::addPartLine(database(), {.order = parts, .part = 1, .quantity = 1, .price = Ticks(18014398509482050)});
    QCOMPARE(ticks(partsTotal(parts)), Ticks(18014398509482100));
    QCOMPARE(ticks(tax(parts).second), Ticks(18014398509482100));

    // 1,000,000,000.01 h at $12,346.332 an hour: hundredths times rate is past 64 bits, the
    // amount ($12,346,332,000,123.46) is not.
    const qint64 labour = rows::addOrder(database());
    const Ticks rate = 123463320;
    rows::addLaborLine(database(), {.order = labour, .hours = 1000000000.01, .rate = rate});
    const vb::Currency expected = vb::hoursTimesRate(1000000000.01, vb::Currency::fromTicks(rate));
    QCOMPARE(expected.ticks, Ticks(123463320001234600));
    QCOMPARE(ticks(laborTotal(labour)), expected.ticks);
    QCOMPARE(ticks(tax(labour).second), expected.ticks);

    // 8.25% of $5,783,381,702.00 is exactly $477,128,990.415: $477,128,990.42.
    const qint64 taxed = rows::addOrder(database(), {.taxRate = 8.25});
    const vb::Currency amount = vb::Currency::fromTicks(57833817020000);
    rows::addPartLine(database(), {.order = taxed, .part = 1, .quantity = 1, .price = Ticks(amount.ticks)});
    QCOMPARE(ticks(tax(taxed).first), Ticks(4771289904200));
    QCOMPARE(ticks(tax(taxed).second), amount.ticks + 4771289904200);
    QCOMPARE(ticks(amountDue(taxed)), amount.ticks + 4771289904200);

    // Rows no write of the program lets through.
    const qint64 beyond = rows::addOrder(database());
    rows::addLaborLine(database(), {.order = beyond, .hours = 2.0, .rate = zbtest::dollars(10)});
    rows::addLaborLine(database(), {.order = beyond, .hours = 1e300, .rate = zbtest::dollars(10)});
    QVERIFY(laborTotal(beyond).isNull());
    QVERIFY(tax(beyond).first.isNull());
    QVERIFY(tax(beyond).second.isNull());
    QVERIFY(amountDue(beyond).isNull());
    const qint64 wide = rows::addOrder(database());
    rows::addPartLine(
        database(), {.order = wide, .part = 1, .quantity = 2, .price = std::numeric_limits<Ticks>::max() / 2 + 1});
    QVERIFY(partsTotal(wide).isNull());
    QVERIFY(tax(wide).second.isNull());
  }

  // Every labour line of 0.01 to 60.00 hours at several rates, one an order, stored as the labour
  // window stores them (the nearest REAL to the hundredths), against the labour window's amount.
  void sweepOfHoursMatchesHoursTimesRate() {
    const Ticks rates[] = {187500, 122500, 225000, 375000, 155500, 103300, 1, 12345678};
    std::map<qint64, std::pair<qint64, Ticks>> lines;  // order: hundredths, rate
    std::vector<std::vector<vb::Value>> values;
    for (const Ticks rate : rates)
      for (qint64 h = 1; h <= 6000; ++h) {
        const qint64 order = qint64(lines.size()) + 1;
        lines[order] = {h, rate};
        values.push_back({order, double(h) / 100, vb::Currency::fromTicks(rate)});
      }
    store::insertRows(
        database(), QStringLiteral("Workorder Labor"),
        {QStringLiteral("WorkorderID"), QStringLiteral("BillableHours"), QStringLiteral("BillingRate")}, values);
    int differences = 0, read = 0;
    QStringList first;
    database().forEachRow(QStringLiteral("SELECT WorkorderID, [Labor Total] FROM [Labor Totals by Workorder]"), {},
                          {QStringLiteral("WorkorderID"), QStringLiteral("Labor Total")},
                          [&](const store::ForwardRow& r) {
                            ++read;
                            const auto [hundredths, rate] = lines.at(r.value(0).toLong());
                            const Ticks want =
                                vb::hoursTimesRate(double(hundredths) / 100, vb::Currency::fromTicks(rate)).ticks;
                            if (ticks(r.value(1)) != want && ++differences <= 5)
                              first << QStringLiteral("%1 h at %2").arg(double(hundredths) / 100).arg(rate);
                          },
                          {{QStringLiteral("Labor Total"), store::Kind::Currency}});
    QCOMPARE(read, int(lines.size()));
    QVERIFY2(differences == 0, qPrintable(QString::number(differences) + ": " + first.join(", ")));
  }
};

ZB_TEST_CLASS(TestOrderTotals)
#include "tst_ordertotals.moc"
