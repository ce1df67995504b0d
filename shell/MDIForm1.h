#pragma once
// The main window: the frame that holds the navigation form, with its two toolbars, the customer
// search box and the status bar whose panels show the counts of customers and orders.
#include "platform/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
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

  platform::Ctl<QToolBar> Toolbar1{this};
  platform::Ctl<QToolBar> Toolbar2{this};  // inside Toolbar1
  platform::Ctl<QLineEdit> Text2{this};    // the search box's label
  platform::Ctl<QLineEdit> txtSearch{this};
  platform::Ctl<shell::PanelStatusBar> sbStatus{this};

  QString HelpPath;

  // The button of a toolbar with that key, or null.
  static QAction* button(QToolBar* toolbar, const QString& key);

  // Rebuilds the tree and the counts, then blanks the current-order panel's labels.
  void UpdateTree();
  // The customer search over the navigation form's tree (Enter in txtSearch).
  void FindCustomer();
  void ShowHelp();
  void VerifyUpdates();
  // The close question with its offered backup: Yes backs up and closes, No closes, Cancel
  // refuses. False when the program goes on (Cancel, or a backup that failed and said so).
  bool askBackupThenClose(const QString& prompt);

  void Toolbar1_ButtonClick(const QString& key);
  void Toolbar2_ButtonClick(const QString& key);

  // The windows the frame owns, shown again above it (after the frame came back from the tray).
  void raiseOwnedWindows();

  // Where and how big the window comes back when restored to its normal state.
  static QRect normalGeometry();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_QueryUnload(bool& cancel) override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Resize();
  void showClock();

  bool raiseOnShow_ = false;  // the frame came back and is not yet exposed with the focus
};

}  // namespace forms

forms::MDIForm1& MDIForm1();
