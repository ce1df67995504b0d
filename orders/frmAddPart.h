#pragma once
// The part picker: every part with its price and count; a pick puts the part into the
// parts-line window and closes the picker. It reads modMain::MainDB().
#include "platform/Form.h"
#include "platform/ListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmAddPart : public platform::Form {
  Q_OBJECT
 public:
  frmAddPart();

  platform::Ctl<platform::ListView> LvwAddPart{this};
  platform::Ctl<QLabel> Label1{this};  // "Search:"
  platform::Ctl<QLineEdit> Text1{this};
  platform::Ctl<QLabel> Label2{this};  // the search result
  platform::Ctl<QPushButton> AddPart{this};
  platform::Ctl<QPushButton> Close{this};

  void setUpListView();
  void LoadPartList();

  void AddPart_Click();
  void Close_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void FindPart();
};

}  // namespace forms

forms::frmAddPart& frmAddPart();
