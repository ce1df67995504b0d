#pragma once
// The categories window: one category at a time in three boxes, four arrows through the table,
// add, edit, delete, and the list of all categories with a search on its second tab. The
// current category is the record set's current row, kept by its key across every re-read.
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/MultiLineBox.h"
#include "store/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace forms {

class frmCategories : public platform::Form {
  Q_OBJECT
 public:
  frmCategories();

  platform::Ctl<QTabWidget> SSTab1{this};
  platform::Ctl<QLineEdit> txtFields0{this};  // hidden, locked: CategoryID
  platform::Ctl<QLineEdit> txtFields1{this};  // "Category Name:"
  platform::Ctl<platform::MultiLineBox> txtFields2{this};  // "Decsription:"
  platform::Ctl<QPushButton> cmdRefresh{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::CtlArray<QPushButton, 4> cmdBrowse{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<platform::ListView> LvwCat{this};
  platform::Ctl<QLineEdit> Text1{this};
  platform::Ctl<QLabel> Label4{this};

  store::Recordset rs;

  void setUpListView();
  void LoadCatList();

  void cmdAdd_Click();
  void cmdUpdate_Click();
  void cmdEdit_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmdRefresh_Click();
  void cmdDelete_Click();
  void cmdBrowse_Click(int index);
  void cmdClose_Click();
  void Text1_KeyPress(int keyAscii);

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;

 private:
  enum class State { Browsing, Adding, Editing };
  QWidget* makeRecordTab();
  QWidget* makeListTab();
  void setState(State state);
  void lockBoxes(bool locked);
  void showCurrent();
  void clearBoxes();
  // Edit and Delete only while a category is shown.
  void enableForShown();
  // Reads the table again and refills the list; the current category stays current.
  void reRead();
  // Stores the boxes into the row being added or edited; a refusal cancels that and is raised.
  void writeBoxes();
};

}  // namespace forms

forms::frmCategories& frmCategories();
