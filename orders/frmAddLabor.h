#pragma once
// The employee picker: every employee with phone, billing rate and the last digits of the
// social-security number; a pick puts the employee into the labour-line window and closes the
// picker. It reads modMain::MainDB().
#include "platform/Form.h"
#include "platform/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmAddLabor : public platform::Form {
  Q_OBJECT
 public:
  frmAddLabor();

  platform::Ctl<platform::ListView> LvwAddEmployees{this};
  platform::Ctl<QLabel> Label1{this};  // "Search:"
  platform::Ctl<QLineEdit> Text1{this};
  platform::Ctl<QLabel> Label3{this};  // the search result
  platform::Ctl<QPushButton> AddLabor{this};
  platform::Ctl<QPushButton> cmdClose{this};

  void setUpListView();
  void LoadEmpList();
  void AddLabor_Click();
  void cmdClose_Click();

  // "***-**-" and the last four of the digits the store keeps; fewer than four as stored.
  static QString shownSsn(const QString& stored);

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void FindEmployee();
};

}  // namespace forms

forms::frmAddLabor& frmAddLabor();
