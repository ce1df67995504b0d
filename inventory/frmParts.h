#pragma once
// The products window: the parts list over StockTotal, one part in the record frame with its
// category and stock value, add (a drawn SKU), edit, save, delete, search, and the "Bar Label"
// frame with the part's picture. Closing it drops the instance: the next opening starts afresh.
#include "platform/DataCombo.h"
#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/LabelBox.h"
#include "platform/ListView.h"
#include "store/Database.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

namespace forms {

class frmParts : public platform::Form {
  Q_OBJECT
 public:
  frmParts();

  platform::Ctl<QLabel> lblStatus{this};
  platform::Ctl<QLabel> Label9{this};
  platform::Ctl<QLineEdit> txtFind{this};
  platform::Ctl<platform::ListView> lvwParts{this};
  platform::Ctl<QLabel> Label1{this};
  platform::Ctl<platform::DataCombo> DataCombo1{this};
  platform::Ctl<platform::DataControl> Adodc1{this};
  platform::Ctl<QLabel> Label2{this};
  platform::Ctl<QLineEdit> Text6{this};  // SKU
  platform::Ctl<QLabel> Label11{this};
  platform::Ctl<QLineEdit> Text2{this};  // name
  platform::Ctl<QLabel> Label3{this};
  platform::Ctl<QLineEdit> Text3{this};  // description
  platform::Ctl<QLabel> Label4{this};
  platform::Ctl<QLineEdit> Text4{this};  // unit price
  platform::Ctl<QLabel> Label5{this};
  platform::Ctl<QLineEdit> Text5{this};  // stock
  platform::Ctl<QLabel> Label7{this};
  platform::Ctl<QLineEdit> Text8{this};  // stock value
  platform::Ctl<QLineEdit> Text1{this};  // hidden: PartID of the part shown
  platform::Ctl<QLineEdit> Text9{this};  // hidden: the picture path the next write stores
  platform::Ctl<QLabel> Label8{this};    // hidden: the banners' text
  platform::Ctl<QPushButton> cmdCats{this};
  platform::Ctl<QGroupBox> Frame1{this};
  platform::Ctl<platform::LabelBox> imgPhoto{this};
  platform::Ctl<QPushButton> cmdNewLabel{this};
  platform::Ctl<QPushButton> cmdPrint{this};
  platform::Ctl<QPushButton> cmdAddLabel{this};
  platform::Ctl<QPushButton> cmdSaveBar{this};
  platform::Ctl<QPushButton> cmdClearBar{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdSave{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdClose{this};

  void LoadPartListView();
  void GetTotal();
  // The list's rows and the selection of the first (LoadPartListView without showing it).
  void FillPartList();

  void cmdAdd_Click();
  void cmdUpdate_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void cmdClose_Click();
  void cmdCats_Click();
  void cmdNewLabel_Click();
  void cmdAddLabel_Click();
  void cmdSaveBar_Click();
  void cmdClearBar_Click();
  void cmdPrint_Click();
  void lvwParts_ItemClick(platform::ListItem* item);
  void FindPart();

  const QString& mode() const { return mode_; }
  bool unsaved() const { return unsaved_; }
  const QString& chosenLabelPath() const { return labelPath_; }
  // The window's own connection (the list's reads run on it).
  const store::Database& connection() const { return connection_; }

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeRecordFrame(QWidget* w);
  QWidget* makeLabelFrame(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void OpenConnection();
  void CloseConnection();
  void SetUpPartColumns();
  void showItem(platform::ListItem* item);
  void ShowPartPicture();
  void ClearPartFields();
  void SetBrowseMode(bool browsing);
  void SetLabelEditMode(bool browsing);
  void setLabelButtons(bool enabled);
  bool editingPart() const;
  bool ValidatePartFields();
  // What a refused save says; false when the boxes hold no price or stock the columns take.
  bool validateAmounts();
  bool stockWritten() const;
  void saveRefused();
  bool insertPart();
  bool updatePart();
  void FillPartListItem();
  void SavePartImageToDB();
  vb::Value shownPartId() const;

  store::Database connection_;  // the window's own connection, from load to unload
  QString mode_;
  bool unsaved_ = false;
  QString labelPath_;
  bool activated_ = false;
  // The stored count that Edit put into the stock box, and the text it wrote there.
  std::optional<vb::Value> stockRead_;
  QString stockShown_;
};

}  // namespace forms

forms::frmParts& frmParts();
