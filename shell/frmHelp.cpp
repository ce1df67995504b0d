/*
 * Builds the help window around a text browser that does not follow links itself: every click goes
 * through followLink. The window title and the back and forward buttons track the browser's
 * signals. showPage loads a local file, centres the window only when it was not yet loaded, and
 * then shows and raises it.
 */
#include "shell/frmHelp.h"

#include "platform/Placement.h"
#include "platform/Registry.h"
#include "platform/Seams.h"
#include "platform/Twips.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

forms::frmHelp& frmHelp() { return platform::registry().form<forms::frmHelp>(); }

namespace forms {

void followLink(QTextBrowser* browser, const QUrl& link) {
  const QString scheme = link.scheme().toLower();
  // The scheme is lowercased first, so "HTTP" and "Https" links go to the desktop as well.
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
    platform::seams().openAddress(link);
    return;
  }
  browser->setSource(browser->source().resolved(link));
}

frmHelp::frmHelp() : Form(QStringLiteral("frmHelp")) {}

QWidget* frmHelp::createWindow() {
  auto* w = new QWidget(nullptr, Qt::Window);
  w->setWindowTitle(QStringLiteral("Zelto Billing Help"));
  w->resize(platform::twips(9000), platform::twips(7000));
  auto* layout = new QVBoxLayout(w);
  tbHelp = new QToolBar(w);
  brwHelp = new QTextBrowser(w);
  QTextBrowser* browser = brwHelp.get();
  browser->setOpenLinks(false);
  connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& link) { followLink(browser, link); });
  // A page without a title falls back to the fixed caption, so a title from an earlier page is not
  // kept.
  connect(browser, &QTextBrowser::sourceChanged, w, [w, browser] {
    const QString title = browser->documentTitle();
    w->setWindowTitle(title.isEmpty() ? QStringLiteral("Zelto Billing Help") : title);
  });
  QStyle* style = w->style();
  QAction* back = tbHelp->addAction(style->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
  QAction* forward = tbHelp->addAction(style->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
  QAction* home = tbHelp->addAction(style->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"));
  // Both buttons start disabled; the browser's history signals enable each one only when there is
  // somewhere to go.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser, &QTextBrowser::forward);
  connect(home, &QAction::triggered, browser, &QTextBrowser::home);
  connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  layout->addWidget(tbHelp.get());
  layout->addWidget(browser, 1);
  // Escape closes through the form's Unload rather than by hiding the widget.
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), w);
  connect(close, &QShortcut::activated, this, [this] { Unload(); });
  return w;
}

void frmHelp::showPage(const QString& path) {
  const bool first = !isLoaded();
  brwHelp->setSource(QUrl::fromLocalFile(path));
  // Centring only the first time keeps the window where the user moved it on later calls.
  if (first) platform::centreOn(window(), nullptr);
  Show();
  window()->raise();
}

}  // namespace forms
