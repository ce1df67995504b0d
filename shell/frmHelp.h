#pragma once
// The help window: the program folder's help pages in a browser of their own, with back,
// forward and contents. Links to the web go to the desktop's browser.
#include "platform/Form.h"

#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace forms {

class frmHelp : public platform::Form {
  Q_OBJECT
 public:
  frmHelp();

  platform::Ctl<QToolBar> tbHelp{this};
  platform::Ctl<QTextBrowser> brwHelp{this};

  // Shows the page (an absolute file path) and brings the window forward.
  void showPage(const QString& path);

 protected:
  QWidget* createWindow() override;
};

// A link of a page the program shows: a web address goes to the desktop's browser, anything
// else opens in the browser of the page.
void followLink(QTextBrowser* browser, const QUrl& link);

}  // namespace forms

forms::frmHelp& frmHelp();
