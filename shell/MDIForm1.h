#pragma once
// The main window: the frame that holds the navigation form, with the status bar whose panels
// show the counts of customers and orders.
#include "platform/Form.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <array>

namespace shell {

// A status bar of five fixed panels, numbered 1..5 as the original numbers them.
class PanelStatusBar : public QStatusBar {
 public:
  explicit PanelStatusBar(QWidget* parent = nullptr);
  static constexpr int PanelCount = 5;
  QString PanelText(int panel) const;
  void setPanelText(int panel, const QString& text);

 private:
  QLabel* panel(int index) const;
  std::array<QLabel*, PanelCount> panels_{};
};

}  // namespace shell

namespace forms {

class MDIForm1 : public platform::Form {
  Q_OBJECT
 public:
  MDIForm1();

  platform::Ctl<shell::PanelStatusBar> sbStatus{this};

  // Rebuilds the tree and the counts, then blanks the current-order panel's labels.
  void UpdateTree();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Unload(bool& cancel) override;
};

}  // namespace forms

forms::MDIForm1& MDIForm1();
