#pragma once
// The company window's two timed progress boxes share their look: Label1 over the bar on a
// coloured ground, the hourglass while loaded. Each names its wait, captions, bar and colour.
#include "shell/TimedBox.h"

#include <QColor>
#include <QLabel>

namespace records {

struct CompanyBoxLook {
  std::uint32_t waitMs;
  std::vector<shell::CaptionRow> captions;
  quint32 barColor;
  int barLook;
  QColor background;
};

class CompanyBox : public shell::TimedProgressBox {
  Q_OBJECT
 public:
  CompanyBox(const QString& name, CompanyBoxLook look);
  platform::Ctl<QLabel> Label1{this};

 protected:
  QWidget* createWindow() override;
  void showCaptions() override;
  // Closes the box and shows the company window again.
  void followUp() override;

 private:
  CompanyBoxLook look_;
};

}  // namespace records
