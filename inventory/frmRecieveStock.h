#pragma once
// The stock-receiving window: stock that arrives from a vendor is stored as one receipt row
// together with the part's new count; a receipt loaded from the receipts list can be reversed.
// After either the window closes and the stock box opens it again, loaded afresh. The pickers
// read modMain::MainDB(); receipts and reversals are stored on the window's own connection.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "store/Database.h"
#include "store/StockReceipts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmRecieveStock : public platform::Form {
  Q_OBJECT
 public:
  frmRecieveStock();

  platform::Ctl<QLabel> Label2{this};  // banner across the top
  platform::Ctl<QGroupBox> Frame1{this};
  platform::Ctl<platform::DataCombo> dcbVendor{this};
  platform::Ctl<platform::DataCombo> dcbPart{this};
  platform::Ctl<QLineEdit> Text2{this};  // SKU
  platform::Ctl<QLineEdit> Text3{this};  // part name
  platform::Ctl<QLineEdit> Text4{this};  // part description
  platform::Ctl<QLineEdit> Text6{this};  // date added
  platform::Ctl<QLineEdit> Text7{this};  // current stock
  platform::Ctl<QLineEdit> Text5{this};  // stock received: the one box for typing
  platform::Ctl<QLineEdit> Text1{this};  // hidden: the picked part's key
  platform::Ctl<QLineEdit> Text9{this};  // hidden: the picked vendor's account number
  platform::Ctl<QLineEdit> Text10{this};  // hidden: the key of a receipt loaded from the list
  platform::Ctl<QLineEdit> Text8{this};  // hidden: the new stock count, as stored
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdView{this};
  platform::Ctl<QPushButton> cmdAddStock{this};
  platform::Ctl<QPushButton> cmdClose{this};
  // The pickers' rows, read on modMain::MainDB() at load.
  platform::Ctl<platform::DataControl> rs{this};
  platform::Ctl<platform::DataControl> rsPart{this};

  // The receipts list has put a receipt into the boxes: only its reversal is offered, and the
  // amount and the part stay as loaded.
  void holdReceipt();

  void dcbVendor_Change();
  void dcbPart_Change();
  void cmdAddStock_Click();
  void cmdDelete_Click();
  void cmdView_Click();
  void cmdClose_Click();

  // The connection the receipts and reversals are stored on.
  const store::Database& connection() const { return connection_; }

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeFields(QWidget* parent);
  QWidget* makeButtons(QWidget* parent);
  void refuseAmount(const QString& prompt);
  // Shows why a receipt or reversal stored nothing; true when it was stored.
  bool stored(const store::receipts::StockResult& result, const QString& belowZero);
  // After a stored change: the window closes and the stock box brings it back.
  void closeAndCount();
  // "Current Stock :" read from the file for the part in Text1.
  void showStoredCount();
  void OpenConnection();
  void CloseConnection();

  store::Database connection_;  // the window's own connection, from load to unload
};

}  // namespace forms

forms::frmRecieveStock& frmRecieveStock();
