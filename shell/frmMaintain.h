#pragma once
// The maintenance window: backup, restore and repair of the database file. While it is open the
// navigation form is hidden; closing it brings the form back.
#include "platform/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace forms {

class frmMaintain : public platform::Form {
  Q_OBJECT
 public:
  frmMaintain();

  platform::Ctl<QLabel> Label1{this};    // heading
  platform::Ctl<QLabel> Label2{this};    // coloured strip of the heading
  platform::Ctl<QLabel> Picture1{this};  // picture of the heading
  platform::Ctl<QGroupBox> Frame1{this};
  platform::Ctl<QPushButton> cmdRestoreDB{this};
  platform::Ctl<QPushButton> cmdRepairDB{this};
  platform::Ctl<QPushButton> cmdBckupData{this};
  platform::Ctl<QPushButton> cmdCancel{this};

  // Gives the database commands what they do after a restore and after a repair.
  static void installDatabaseHooks();

  void cmdBckupData_Click();
  void cmdRestoreDB_Click();
  void cmdRepairDB_Click();
  void cmdCancel_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

}  // namespace forms

forms::frmMaintain& frmMaintain();
