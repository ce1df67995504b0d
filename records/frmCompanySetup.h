#pragma once
// The company record and the settings file's two paths. Loaded hidden at start-up: the database
// opening and the click sound read its path boxes.
#include "platform/Form.h"
#include "store/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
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
  platform::Ctl<QPlainTextEdit> Text3{this};
  platform::Ctl<QLineEdit> Text4{this};
  platform::Ctl<QLineEdit> Text5{this};
  platform::Ctl<QLineEdit> Text6{this};  // SalesTaxRate, hidden
  platform::Ctl<QPlainTextEdit> Text7{this};
  platform::Ctl<QLineEdit> Text8{this};  // DefaultPaymentTerms, hidden
  platform::Ctl<QLineEdit> Text9{this};  // database path
  platform::Ctl<QLineEdit> Text10{this};  // click-sound path
  platform::Ctl<QPushButton> cmdOpen{this};
  platform::Ctl<QPushButton> cmdOpen1{this};
  platform::Ctl<QLabel> imgLogo{this};

  store::Recordset rsSetup;

  void FillSetupFields();
  void LockSetupFields();
  void ImportDBPath();
  void ImportSndPath();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace forms

forms::frmCompanySetup& frmCompanySetup();
