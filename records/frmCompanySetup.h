#pragma once
// The company record and the settings file's two paths. Loaded hidden at start-up: the database
// opening and the click sound read its path boxes.
#include "platform/Form.h"
#include "platform/MultiLineBox.h"
#include "store/Recordset.h"
#include "store/Table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace forms {

class frmCompanySetup : public platform::Form {
  Q_OBJECT
 public:
  frmCompanySetup();

  platform::Ctl<QTabWidget> SSTab1{this};
  platform::Ctl<QLineEdit> Text1{this};  // SetupID, hidden
  platform::Ctl<QLineEdit> Text2{this};
  platform::Ctl<platform::MultiLineBox> Text3{this};
  platform::Ctl<QLineEdit> Text4{this};
  platform::Ctl<QLineEdit> Text5{this};
  platform::Ctl<QLineEdit> Text6{this};  // SalesTaxRate, hidden
  platform::Ctl<platform::MultiLineBox> Text7{this};
  platform::Ctl<QLineEdit> Text8{this};  // DefaultPaymentTerms, hidden
  platform::Ctl<QLineEdit> Text9{this};  // database path
  platform::Ctl<QLineEdit> Text10{this};  // click-sound path
  platform::Ctl<QPushButton> cmdOpen{this};
  platform::Ctl<QPushButton> cmdOpen1{this};
  platform::Ctl<QLabel> imgLogo{this};
  platform::Ctl<QLabel> Label6{this};
  platform::Ctl<QLabel> Label7{this};  // the logo's path, or "Logo Cleared"
  platform::Ctl<QLabel> lblStatus{this};  // the binary-object store's progress
  platform::Ctl<QPushButton> cmdAddPhoto{this};
  platform::Ctl<QPushButton> cmdClearPhoto{this};
  platform::Ctl<QPushButton> cmdAdd{this};
  platform::Ctl<QPushButton> cmdUpdate{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdEdit{this};
  platform::Ctl<QPushButton> cmdSave{this};  // stands where Edit does
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdRefresh{this};
  platform::CtlArray<QPushButton, 4> cmdBrowse{this};  // first, previous, next, last
  platform::Ctl<QPushButton> cmdClose{this};

  store::Recordset rsSetup;
  // The logo chosen for the record shown; forgotten once stored, and on every move, Cancel,
  // Requery and unload, so it is never stored with another record.
  QString logoPath;

  void FillSetupFields();
  void LockSetupFields();
  void UnlockSetupFields();
  void ClearSetupFields();
  void SetBrowseButtons();
  void SetEditButtons();
  void ImportDBPath();
  void ImportSndPath();
  void SaveDBPath();
  void SaveSndPath();
  void ClearLogo();
  void SaveLogoToDB();

  void cmdAdd_Click();
  void cmdUpdate_Click();
  void cmdEdit_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void cmdDelete_Click();
  void cmdRefresh_Click();
  void cmdBrowse_Click(int index);
  void cmdClose_Click();
  void cmdAddPhoto_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeCompanyTab();
  QWidget* makeLogoTab();
  QWidget* makeConfigTab();
  QLayout* makeMoves(QWidget* w);
  void connectButtons();
  void lockFields(bool locked);
  void setLogoButtons(bool on);
  // The seven columns the boxes write into the record being added or changed.
  store::FieldValues fields() const;
  void choosePath(const QString& title, QLineEdit* box, const QString& section);
};

}  // namespace forms

forms::frmCompanySetup& frmCompanySetup();
