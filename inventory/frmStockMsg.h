#pragma once
// The stock box: counts 100 short steps after a receipt or a reversal, then opens the receiving
// window again (loaded afresh when it is closed) and closes itself.
#include "shell/TimedBox.h"

#include <QLabel>

namespace forms {

class frmStockMsg : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  frmStockMsg();
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void followUp() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace forms

forms::frmStockMsg& frmStockMsg();
