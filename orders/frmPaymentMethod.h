#pragma once
// The payment methods window: the methods one at a time through its navigation bar, added,
// changed and deleted, their names listed with their count. It keeps its own connection to the
// database file from load to unload for its reads and writes. A name must be given and must not
// be another method's; a method that payments use stays.
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "store/Database.h"
#include "store/Payments.h"
#include "store/Recordset.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

namespace forms {

class frmPaymentMethod : public platform::Form {
  Q_OBJECT
 public:
  frmPaymentMethod();

  platform::CtlArray<QLabel, 2> lblFieldLabel{this};  // (1): "PaymentMethod:"
  platform::Ctl<QLineEdit> Text1{this};               // the name
  platform::Ctl<QCheckBox> chkCreditCard{this};
  platform::Ctl<QLineEdit> txtPaymentMethodID{this};  // the key, disabled
  platform::Ctl<QLabel> Label1{this};                 // "Current Pay Methods"
  platform::Ctl<QListWidget> DataList1{this};         // the names of Adodc1's rows
  platform::Ctl<QLabel> Label2{this};                 // the row count
  platform::Ctl<QPushButton> cmdRequery{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<platform::DataControl> Adodc1{this};  // every method, on the window's connection
  platform::Ctl<QWidget> navigationBar{this};          // Adodc1's bar: first, previous, next, last
  platform::CtlArray<QPushButton, 4> moveButtons{this};

  // Every method; its current row is the one the boxes show.
  store::Recordset rs;

  void SetEditMode();
  void SetBrowseMode();

  void cmdAdd_Click();
  void cmdUpdate_Click();
  void cmdCancel_Click();
  void cmdRequery_Click();
  void cmdDelete_Click();
  void cmdClose_Click();
  // A move of the navigation bar (0 first, 1 previous, 2 next, 3 last). A changed name or check
  // is stored first; when refused the bar stays on that row.
  void Adodc1_Move(int move);

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  QWidget* makeFields(QWidget* w);
  QWidget* makeList(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  QWidget* makeNavigationBar(QWidget* w);
  void enableBrowsing(bool on);
  // Reads the methods again; the first row becomes current.
  void requery();
  // Reads them again and stands on the row with that key or the first after it, else the last.
  void requeryAt(qint64 key);
  void showCount();
  void showRow();
  store::payments::methods::Method typed() const;
  bool rowChanged() const;
  // Writes the typed method (a new one for a Null key): the required name, then the store's
  // answer; false (with its message) when refused, so the edit stays.
  bool writeTyped(const vb::Value& id);

  store::Database connection_;
  bool adding_ = false;
};

}  // namespace forms

forms::frmPaymentMethod& frmPaymentMethod();
