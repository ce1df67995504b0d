#pragma once
// The stock-receipts list: every receipt, sortable by any column as text; one receipt can be
// handed back to the receiving window for its reversal.
#include "platform/Form.h"
#include "platform/ListView.h"

#include <QPushButton>

namespace forms {

class frmViewStock : public platform::Form {
  Q_OBJECT
 public:
  frmViewStock();

  platform::Ctl<platform::ListView> lvwStock{this};
  platform::Ctl<QPushButton> cmdLoadStock{this};
  platform::Ctl<QPushButton> cmdClose{this};

  void setUpListView();
  void LoadStockList();

  void cmdLoadStock_Click();
  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

}  // namespace forms

forms::frmViewStock& frmViewStock();
