#pragma once
// The list of every payment, shared by the payments window's "View Payments" tab and the
// payments summary: one fill of each window's own column table. A list keeps its rows across
// this program's own writes of payments, which change only the rows they wrote when it is shown
// next; any other change of the file reads every payment again.
#include "platform/ListColumns.h"
#include "platform/Money.h"
#include "store/ChangeMark.h"
#include "store/Payments.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

namespace orders {

// One list view's rows of every listed payment, by the list's table (its sources among the
// listed payment's columns: WorkorderID, CompanyName, PaymentDate, PaymentMethod, PaymentAmount,
// Item), with the mark of the file they are true for and the payments written since by
// writePayments.
class PaymentList {
 public:
  explicit PaymentList(platform::ListColumns columns);
  ~PaymentList();
  PaymentList(const PaymentList&) = delete;
  PaymentList& operator=(const PaymentList&) = delete;

  // Makes `list` hold what a fresh fill gives now: the rows in key order (the user's sort kept),
  // the first of them selected and the top shown; then reopens the database ("Could not connect
  // database" when that fails; the rows stay listed). When `list` is the one shown last and the
  // file shows no change since but this program's payment writes, only the payments written are
  // read again (a changed row re-placed among rows of the same sorted text excepted); else every
  // payment is. Gives the sum of the amounts (the table's PaymentAmount column) as their cells
  // show them; nothing when that sum cannot be held. A query that cannot be read raises with the
  // list left empty, and the next showing reads every payment.
  std::optional<vb::Currency> show(platform::ListView& list);

  // Runs `write`, this program's write of the payments `ids` (none: the one it inserts), on
  // modMain::MainDB, and gives its outcome; a write done is noted in every list kept true up to
  // it, the others read every payment at their next showing.
  static store::payments::Outcome writePayments(const std::function<store::payments::Outcome()>& write,
                                                const std::vector<vb::Value>& ids = {});

 private:
  struct Row {
    qint64 id;
    platform::ListItem* item;  // null once the payment has left the list
    std::optional<vb::Currency> amount;
  };
  void fill(platform::ListView& list);
  // Reads the payments written since and changes their rows; false when a fill must be made
  // instead.
  bool follow(platform::ListView& list);
  // The row of the payment as now listed, or none; false as for follow.
  bool refresh(platform::ListView& list, qint64 id);
  void count(const Row& row, bool in);

  platform::ListColumns columns_;
  QStringList fields_;  // the table's sources, then PaymentID
  std::size_t amountAt_;
  std::size_t idAt_;
  QPointer<platform::ListView> list_;  // the list the rows are in
  store::ChangeMark mark_;
  std::vector<Row> rows_;      // by key
  std::vector<qint64> written_;  // payments written since the mark was taken
  vb::MoneySum total_;
};

}  // namespace orders
