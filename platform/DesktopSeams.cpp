#include "platform/DesktopSeams.h"

#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSoundEffect>
#include <QSpacerItem>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QUrl>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
namespace {

Qt::CursorShape cursorShape(int pointer) {
  switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

// A sound file the effect can play: a RIFF/WAVE file. Anything else would fail later, silently
// and without telling the caller.
bool looksLikeWave(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = f.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// Qt sizes a box for its title with 50 pixels to spare; a window manager draws the title beside
// an icon and up to three buttons, about a title bar high each with the gaps between, often in a
// bold face, and cuts a short box's title to its first and last letters. A last row as wide as
// all that holds the box open, since the box takes its width from its layout's least width.
void fitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont bold = box.font();
  bold.setBold(true);
  const int bar = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + 5 * bar;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

}  // namespace

QStringList qtFileFilters(const QString& originalFilter) {
  QStringList out;
  const QStringList parts = originalFilter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i].trimmed();
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    const QString list = patterns.join(QLatin1Char(' '));
    // A description that already shows its patterns ("Bitmap (*.bmp)") keeps them once.
    static const QRegularExpression shown(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    if (shown.match(name).hasMatch()) out << name.left(name.lastIndexOf(QLatin1Char('('))).trimmed() +
                                                 QStringLiteral(" (") + list + QLatin1Char(')');
    else out << name + QStringLiteral(" (") + list + QLatin1Char(')');
  }
  return out;
}

namespace {

// A box belongs to the window that asked for it, so the window manager hands the keyboard back
// to that window when the box closes: the active window, or else the last active of the program's.
QWidget* askingWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (!Registry::exists()) return nullptr;
  const Form* last = Registry::current().lastActive();
  QWidget* w = last ? last->windowIfLoaded() : nullptr;
  return w && w->window()->isVisible() ? w->window() : nullptr;
}

}  // namespace

DesktopSeams::DesktopSeams() { clock_.start(); }

DesktopSeams::~DesktopSeams() {
  delete tray_.data();
  if (sound_) {
    sound_->stop();
    delete sound_.data();
  }
  if (overrideOn_ && qApp) QGuiApplication::restoreOverrideCursor();
}

int DesktopSeams::msgBox(const QString& prompt, int buttons, const QString& title) {
  QMessageBox box(askingWindow());
  box.setWindowTitle(title);
  box.setTextFormat(Qt::PlainText);
  QString text = prompt;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  box.setText(text);
  switch (buttons & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }

  std::vector<std::pair<QPushButton*, int>> answers;
  for (int answer : answersOf(buttons)) {
    QMessageBox::StandardButton b = QMessageBox::Ok;
    switch (answer) {
      case vbCancel: b = QMessageBox::Cancel; break;
      case vbAbort: b = QMessageBox::Abort; break;
      case vbRetry: b = QMessageBox::Retry; break;
      case vbIgnore: b = QMessageBox::Ignore; break;
      case vbYes: b = QMessageBox::Yes; break;
      case vbNo: b = QMessageBox::No; break;
      default: break;
    }
    answers.emplace_back(box.addButton(b), answer);
  }
  std::size_t def = 0;
  if ((buttons & 0xF00) == vbDefaultButton2) def = 1;
  else if ((buttons & 0xF00) == vbDefaultButton3) def = 2;
  if (def >= answers.size()) def = 0;
  box.setDefaultButton(answers[def].first);
  // Escape answers Cancel where there is one, OK on a box with OK alone.
  for (auto& [button, answer] : answers)
    if (answer == vbCancel || answers.size() == 1) box.setEscapeButton(button);

  fitTitle(box);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (auto& [button, answer] : answers)
    if (button == clicked) return answer;
  for (auto& [button, answer] : answers)
    if (answer == vbCancel) return vbCancel;
  return answers.front().second;
}

QString DesktopSeams::fileDialog(FileDialogRequest& request) {
  QFileDialog dialog(askingWindow(), request.title, request.initDir);
  if (request.kind == FileDialogRequest::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmReplace);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  const QStringList filters = qtFileFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                          ? request.filterIndex - 1
                          : 0;
    dialog.selectNameFilter(filters[index]);
  }
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted) return {};
  if (!filters.isEmpty()) {
    const auto chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0) request.filterIndex = static_cast<int>(chosen) + 1;
  }
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

bool DesktopSeams::playSound(const QString& path) {
  if (!QFileInfo(path).isFile() || !looksLikeWave(path)) return false;
  if (QMediaDevices::audioOutputs().isEmpty()) return false;
  // A new sound replaces the one still playing, as the original's asynchronous play does.
  if (sound_) {
    sound_->stop();
    sound_->deleteLater();
  }
  sound_ = new QSoundEffect(qApp);
  sound_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  sound_->play();  // starts once the file is loaded
  return true;
}

void DesktopSeams::beep() { QApplication::beep(); }

std::uint32_t DesktopSeams::timeGetTime() {
  return static_cast<std::uint32_t>(static_cast<quint64>(clock_.elapsed()));
}

QDateTime DesktopSeams::now() { return QDateTime::currentDateTime(); }

void DesktopSeams::doEvents() { QCoreApplication::processEvents(); }

void DesktopSeams::setMousePointer(int pointer) {
  pointer_ = pointer;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  if (pointer == vbDefault) {
    if (overrideOn_) QGuiApplication::restoreOverrideCursor();
    overrideOn_ = false;
    return;
  }
  const QCursor cursor(cursorShape(pointer));
  if (overrideOn_) {
    QGuiApplication::changeOverrideCursor(cursor);
  } else {
    QGuiApplication::setOverrideCursor(cursor);
    overrideOn_ = true;
  }
}

void DesktopSeams::randomize() {
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

double DesktopSeams::rnd() {
  // 53 random bits: never 1.0, which a distribution rounding to double could give.
  const std::uint64_t a = random_() >> 5, b = random_() >> 6;
  return (static_cast<double>(a) * 67108864.0 + static_cast<double>(b)) / 9007199254740992.0;
}

bool DesktopSeams::startProgram(const QString& path, const QStringList& args, int windowStyle) {
  (void)windowStyle;  // the window system places a started program's window itself
  const QFileInfo info(path);
  if (!info.isFile() || !info.isExecutable()) return false;
  return QProcess::startDetached(info.absoluteFilePath(), args, info.absolutePath());
}

bool DesktopSeams::openDocument(const QString& path) {
  if (!QFileInfo::exists(path)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool DesktopSeams::openAddress(const QUrl& address) {
  const QString scheme = address.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return false;
  return QDesktopServices::openUrl(address);
}

bool DesktopSeams::trayAvailable() { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool DesktopSeams::showTrayIcon(const QIcon& icon, const QString& tip, std::function<void(TrayClick)> onClick) {
  if (!trayAvailable()) return false;
  delete tray_.data();
  tray_ = new QSystemTrayIcon(icon, qApp);
  tray_->setToolTip(tip);
  QObject::connect(tray_.data(), &QSystemTrayIcon::activated, tray_.data(),
                   [onClick = std::move(onClick)](QSystemTrayIcon::ActivationReason reason) {
                     switch (reason) {
                       case QSystemTrayIcon::Context: onClick(TrayClick::Context); break;
                       case QSystemTrayIcon::DoubleClick: onClick(TrayClick::DoubleClick); break;
                       case QSystemTrayIcon::MiddleClick: onClick(TrayClick::Middle); break;
                       default: onClick(TrayClick::Trigger); break;
                     }
                   });
  tray_->show();
  return true;
}

void DesktopSeams::removeTrayIcon() {
  // Deleted later: the icon's own click may be what removes it.
  if (tray_) {
    tray_->hide();
    tray_->deleteLater();
  }
}

void DesktopSeams::endProgram(int exitCode) { std::_Exit(exitCode); }

bool DesktopSeams::hasPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

bool DesktopSeams::printImage(const QImage& image, const QString& jobName) {
  if (image.isNull() || !hasPrinter()) return false;
  QPrinter printer;
  printer.setDocName(jobName);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The window's image at its size on the screen (96 dots per inch), made smaller only when it
  // would not fit on the page.
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  QSizeF size(image.width() * printer.logicalDpiX() / 96.0, image.height() * printer.logicalDpiY() / 96.0);
  if (size.width() > page.width() || size.height() > page.height())
    size.scale(page.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(QPointF(0, 0), size), image);
  return painter.end();
}

void DesktopSeams::setClipboardImage(const QImage& image) {
  QGuiApplication::clipboard()->setImage(image);
}

}  // namespace platform
