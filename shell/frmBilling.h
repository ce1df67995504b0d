#pragma once
// The online-billing window: the program folder's invoice page in a small browser with a
// toolbar and an address box. Web addresses go to the desktop's browser; there is no search
// page and no busy state, so "Search" is disabled and the caption changes when a page is shown.
#include "platform/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>

namespace forms {

class frmBilling : public platform::Form {
  Q_OBJECT
 public:
  frmBilling();

  platform::Ctl<QToolBar> tbToolBar{this};
  platform::Ctl<QWidget> picAddress{this};
  platform::Ctl<QLabel> lblAddress{this};
  platform::Ctl<QComboBox> cboAddress{this};
  platform::Ctl<QTextBrowser> brwWebBrowser{this};
  platform::Ctl<QPushButton> Close{this};

  // The toolbar's buttons by key: "Back", "Forward", "Stop", "Refresh", "Home", "Search".
  void tbToolBar_ButtonClick(const QString& key);
  // Opens what the address box holds.
  void cboAddress_Click();
  // The shown page's title, else its file name.
  QString locationName();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;

 private:
  QToolBar* makeToolBar(QWidget* w);
  QWidget* makeAddressStrip(QWidget* w);
  void showLocation();
};

}  // namespace forms

forms::frmBilling& frmBilling();
