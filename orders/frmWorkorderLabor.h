#pragma once
// The labour-line window: the labour lines of one order, a line added for an employee picked in
// the employee picker, a line's hours changed, a line removed; afterwards the navigation form is
// refreshed. Everything reads and writes modMain::MainDB().
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/MultiLineBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace forms {

class frmWorkorderLabor : public platform::Form {
  Q_OBJECT
 public:
  frmWorkorderLabor();

  platform::Ctl<QLabel> Label9{this};  // "Viewing Order >"
  platform::Ctl<QLabel> Label7{this};  // the order id, red
  platform::Ctl<QLabel> Label1{this};  // " Labor For Order > " and the customer
  platform::Ctl<QLineEdit> Text2{this};          // employee name
  platform::Ctl<QLineEdit> BillableHours{this};
  platform::Ctl<QLineEdit> BillingRate{this};
  platform::Ctl<platform::MultiLineBox> Comment{this};
  platform::Ctl<QLineEdit> Text7{this};  // "Adding >": hours times rate
  platform::Ctl<QLineEdit> Text4{this};  // "Total Labor"
  platform::Ctl<QLineEdit> WorkorderID{this};       // hidden
  platform::Ctl<QLineEdit> WorkorderLaborID{this};  // hidden: the clicked line's key
  platform::Ctl<QLineEdit> EmployeeID{this};        // hidden: the chosen employee's key
  platform::Ctl<platform::ListView> LvwLabor{this};
  platform::Ctl<QPushButton> ShowEmployees{this};
  platform::Ctl<QPushButton> RemoveLabor{this};
  platform::Ctl<QPushButton> AddLabor{this};
  platform::Ctl<QPushButton> Close{this};
  platform::Ctl<QPushButton> cmdUpdate{this};

  void setUpLaborListView();
  void AddLabor_Click();
  void LvwLabor_Click();
  void cmdUpdate_Click();
  void RemoveLabor_Click();
  void ShowEmployees_Click();
  void Close_Click();
  // The picker's choice has arrived: the line being entered is a new one.
  void employeePicked();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeFields(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void connectControls();
  void ShowOrderID();
  void showCurrentOrder();
  void LoadOrderLabor();
  void ShowLaborTotal();
  void ShowLaborTotalOnRemove();
  void ClearLaborFields();
  void showLineAmount();
  void hoursEntered();
  // Hours above 0, or the message and nothing.
  std::optional<double> hoursAbove0();
  // A clicked line is loaded: Enter updates it and no second copy can be added.
  void setLineLoaded(bool loaded);
  void showUpdate(bool shown);
};

}  // namespace forms

forms::frmWorkorderLabor& frmWorkorderLabor();
