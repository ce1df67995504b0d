/*
 * Builds the label window and keeps its two labels in step with the typed code: each edit or
 * option change redraws the Code 128 image from a record built by barcodeRecord, and the Code 39
 * picture from the text alone. A right click on a label, once some text is typed, opens that
 * label's menu. Copying and saving first refuse a label whose last Code 128 drawing failed; saving
 * asks for a file name, remembers its folder, writes a bitmap or GIF through writeLabelFile and
 * may then open the file. A vb::Error raised while saving ends in a message box and an empty
 * result.
 */
#include "labels/window/frmBar.h"

#include "labels/Gif.h"
#include "labels/LabelFiles.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MousePointer.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"
#include "platform/Twips.h"
#include "platform/Placement.h"
#include "platform/WindowKinds.h"
#include "shell/modMain.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

using platform::twips;

forms::frmBar& frmBar() { return platform::registry().form<forms::frmBar>(); }

namespace forms {

namespace {

// Entries come as description|pattern pairs, and their order fixes the filter index that FileSave
// reads back from the dialog.
const QString kFilter = QStringLiteral(
    "Bitmaps (*.bmp)|*.bmp|Gif (*.gif)|*.gif|Transparent Gif (*.gif)|*.gif");

// The Code 128 box on screen; a wider label is kept whole for copies and files.
constexpr int kBox128Width = 615;
constexpr int kBox128Height = 79;

// Code 39 box inner height and caption size per entry of the size list.
constexpr int kBox39Heights[] = {56, 96, 120};
// Both arrays are indexed by cboBarSize's current index, which sizeList checks is 0 to 2 before
// using it.
constexpr int kBox39Points[] = {8, 10, 14};

// A blank opaque label that every drawing paints over.
QImage whiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The hourglass for the whole save, however it ends.
struct HourglassPointer {
  HourglassPointer() { platform::Screen::setMousePointer(platform::vbHourglass); }
  ~HourglassPointer() { platform::Screen::setMousePointer(platform::vbDefault); }
  // Copying is deleted so that only one object resets the pointer; the destructor puts it back on
  // any return or exception out of FileSave.
  HourglassPointer(const HourglassPointer&) = delete;
  HourglassPointer& operator=(const HourglassPointer&) = delete;
};

}  // namespace

frmBar::frmBar() : Form(QStringLiteral("frmBar")) {}

QWidget* frmBar::createWindow() {
  auto* w = new QWidget(nullptr, platform::kFixedWindow);
  w->setWindowTitle(QStringLiteral("    BarCode Label Generator"));
  w->setFixedSize(twips(9555), twips(4890));
  platform::centreOnOwner(w);

  // Each opening starts from blank boxes and a fresh drawing context.
  picture1Image_ = whiteImage(kBox128Width, kBox128Height);
  // DrawBar128 assigns new images to picture1Image_ rather than replacing the member, so this
  // pointer keeps reaching the current image.
  picture1Dc_ = bar128::DeviceContext{};
  picture1Dc_.image = &picture1Image_;
  // Zero means no refused text, so a label may be copied or saved before anything is drawn.
  last128Result_ = 0;
  picture2_ = bar39::Picture{};
  picture2_.image = whiteImage(twips(9225), twips(1275));
  picture2_.font = platform::font(QStringLiteral("MS Sans Serif"), 8.25, true);
  picture2_.foreColor = Qt::black;

  Label2 = new QLabel(QStringLiteral("Enter Part Code For Bar Code"), w);
  Label2->setGeometry(twips(120), twips(150), twips(2700), twips(315));
  {
    QFont f = Label2->font();
    f.setBold(true);
    Label2->setFont(f);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    Label2->setPalette(p);
  }

  Text1 = new QLineEdit(w);
  Text1->setGeometry(twips(2880), twips(120), twips(3240), twips(345));
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setFont(platform::font(QStringLiteral("Arial"), 9, true));
  Text1->setMaxLength(21);
  {
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
    Text1->setPalette(p);
  }

  Frame1 = new QGroupBox(QStringLiteral("Type of Bar"), w);
  Frame1->setGeometry(twips(6360), 0, twips(3000), twips(660));
  chkBar128 = new QCheckBox(QStringLiteral("Bar 128"), Frame1.get());
  chkBar128->setGeometry(twips(150), twips(270), twips(1300), twips(300));
  chkBar128->setChecked(true);
  chkBar39 = new QCheckBox(QStringLiteral("Bar 39"), Frame1.get());
  chkBar39->setGeometry(twips(1600), twips(270), twips(1300), twips(300));
  chkBar39->setChecked(true);

  Frame2 = new QGroupBox(QStringLiteral("BarCode 128 Properties"), w);
  Frame2->setGeometry(twips(120), twips(690), twips(9240), twips(660));
  checkBarCaption = new QCheckBox(QStringLiteral("Bar With Caption"), Frame2.get());
  // The row is as wide as its captions need in this system's fonts (the longer of each check
  // box's two captions), one beside the other.
  checkBarCaption->setGeometry(twips(90), twips(270), twips(1755), twips(300));
  checkBarCaption->setChecked(true);
  chkTextAlignment = new QCheckBox(QStringLiteral("Bottom Align Caption"), Frame2.get());
  chkTextAlignment->setGeometry(twips(1860), twips(270), twips(1920), twips(300));
  chkTextAlignment->setChecked(true);
  ChkExecute = new QCheckBox(QStringLiteral("Display after Save"), Frame2.get());
  ChkExecute->setGeometry(twips(3795), twips(270), twips(1725), twips(300));
  Label4 = new QLabel(QStringLiteral("Text Style"), Frame2.get());
  Label4->setGeometry(twips(5550), twips(270), twips(720), twips(300));
  cboTextStyle = new QComboBox(Frame2.get());
  cboTextStyle->setGeometry(twips(6270), twips(240), twips(1215), twips(330));
  cboTextStyle->addItems({QStringLiteral("Bold"), QStringLiteral("Italic"),
                          QStringLiteral("BoldItalic"), QStringLiteral("UnderLine")});
  // Starting with no entry chosen means the choices made in Form_Load are real changes that emit
  // currentIndexChanged and so draw both labels.
  cboTextStyle->setCurrentIndex(-1);
  Label5 = new QLabel(QStringLiteral("Bar Size"), Frame2.get());
  Label5->setGeometry(twips(7530), twips(270), twips(630), twips(300));
  cboBarSize = new QComboBox(Frame2.get());
  cboBarSize->setGeometry(twips(8160), twips(240), twips(1035), twips(330));
  cboBarSize->addItems({QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")});
  cboBarSize->setCurrentIndex(-1);

  Picture1 = new platform::LabelBox(w);
  Picture1->setGeometry(twips(120), twips(1440), twips(9225), twips(1185));
  Picture1->setImage(picture1Image_);
  Picture2 = new platform::LabelBox(w);
  Picture2->setGeometry(twips(120), twips(2685), picture2_.image.width(), picture2_.image.height());
  Picture2->setImage(picture2_.image);

  Label1 = new QLabel(QStringLiteral("Right Click Over Each Bar to Get Options"), w);
  Label1->setFont(platform::font(QStringLiteral("Arial"), 9, true));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(twips(120), twips(4500), twips(5000), twips(300));
  cmdClose = new QPushButton(QStringLiteral("&Close"), w);
  cmdClose->setGeometry(twips(8040), twips(4440), twips(1320), twips(405));
  // Stacks these above the widgets created before them.
  Label1->raise();
  cmdClose->raise();

  mnucp = new QMenu(QStringLiteral("Copy Image"), w);
  mnuCopyImage1 = mnucp->addAction(QStringLiteral("Copy  Bar of Code 128 to Clip Board"));
  mnuSaveImage1 = mnucp->addAction(QStringLiteral("Save As"));
  mnucp1 = new QMenu(QStringLiteral("Copy Image2"), w);
  mnuCopyImage2 = mnucp1->addAction(QStringLiteral("Copy This Bar of Code 39 to Clip Board"));
  mnuSaveImage2 = mnucp1->addAction(QStringLiteral("Save As"));

  connect(Text1.get(), &QLineEdit::textChanged, this, [this] { redraw(); });
  connect(cboBarSize.get(), &QComboBox::currentIndexChanged, this, [this] { sizeList(); });
  connect(cboTextStyle.get(), &QComboBox::currentIndexChanged, this, [this] { redraw(); });
  // Turning the caption off also unchecks the alignment box, whose own handler then sets its text
  // to "Top Align Caption", before hiding it.
  connect(checkBarCaption.get(), &QCheckBox::toggled, this, [this](bool on) {
    if (on) {
      checkBarCaption->setText(QStringLiteral("Show Text Caption"));
      chkTextAlignment->setVisible(true);
    } else {
      checkBarCaption->setText(QStringLiteral("No Caption"));
      chkTextAlignment->setChecked(false);
      chkTextAlignment->setVisible(false);
    }
  });
  connect(chkTextAlignment.get(), &QCheckBox::toggled, this, [this](bool on) {
    chkTextAlignment->setText(on ? QStringLiteral("Bottom Align Caption")
                                 : QStringLiteral("Top Align Caption"));
  });
  connect(chkBar128.get(), &QCheckBox::toggled, this, [this](bool on) { Picture1->setVisible(on); });
  connect(chkBar39.get(), &QCheckBox::toggled, this, [this](bool on) { Picture2->setVisible(on); });
  connect(Picture1.get(), &platform::LabelBox::mouseDown, this,
          [this](Qt::MouseButton b, QPoint p) { pictureMouseDown(Box128, b, p); });
  connect(Picture2.get(), &platform::LabelBox::mouseDown, this,
          [this](Qt::MouseButton b, QPoint p) { pictureMouseDown(Box39, b, p); });
  connect(mnuCopyImage1.get(), &QAction::triggered, this, [this] { pCopyToClipBoard(Box128); });
  connect(mnuCopyImage2.get(), &QAction::triggered, this, [this] { pCopyToClipBoard(Box39); });
  connect(mnuSaveImage1.get(), &QAction::triggered, this, [this] { saveAndDisplay(Box128); });
  connect(mnuSaveImage2.get(), &QAction::triggered, this, [this] { saveAndDisplay(Box39); });
  connect(cmdClose.get(), &QPushButton::clicked, this, [this] {
    modMain::PlayClickSound();
    Unload();
  });
  return w;
}

// Choosing Medium sets off sizeList and choosing Bold sets off redraw, so both labels are drawn
// once the window loads.
void frmBar::Form_Load() {
  cboBarSize->setCurrentIndex(1);
  cboTextStyle->setCurrentIndex(0);
}

void frmBar::redraw() {
  if (chkBar128->isChecked()) DrawBar128();
  if (chkBar39->isChecked()) {
    bar39::DrawCode39(Text1->text(), picture2_);
    // The Code 39 drawing may change the picture's size, so the box follows it.
    Picture2->resize(picture2_.image.size());
    Picture2->setImage(picture2_.image);
  }
}

// Every field not taken from the arguments is fixed, so two calls with the same arguments give
// equal records.
bar128::BarcodeRecord frmBar::barcodeRecord(const QString& text, qint32 moduleWidth, bool caption,
                                            bool captionBelow, qint32 fontStyle) {
  // The spare texts, the outputs and the orientation keep the record's empty and zero values.
  bar128::BarcodeRecord r;
  r.Data = text;
  r.Caption = caption ? text : QString();
  r.FontName = QStringLiteral("Courier New");
  r.Symbology = bar128::Code128;
  r.CaptionAlign = bar128::AlignLeft;
  r.CaptionPos = captionBelow ? bar128::PosBottom : bar128::PosTop;
  r.FontSize = 10;
  r.FontStyle = fontStyle;
  r.BarHeight = 40;
  r.Left = 20;
  r.Top = 1;
  r.ModuleWidth = moduleWidth;
  r.CaptionGap = 4;
  r.Spare3 = 1;
  r.Spare4 = 1;
  r.BarColor = bar128::valueFromColor(Qt::black);
  r.BackColor = bar128::valueFromColor(Qt::white);
  r.TextColor = bar128::valueFromColor(Qt::red);
  r.ShowCheckChar = 1;
  return r;
}

void frmBar::DrawBar128() {
  // The record is stored in the shared bar128::BarcodeParams, which then holds the settings of the
  // latest drawing made here.
  bar128::BarcodeRecord& r = bar128::BarcodeParams;
  // Indices become 1-based values: Large (index 2) gives module width 3, Bold (index 0) style 1;
  // no choice (-1) gives 0.
  r = barcodeRecord(Text1->text(), cboBarSize->currentIndex() + 1, checkBarCaption->isChecked(),
                    chkTextAlignment->isChecked(), cboTextStyle->currentIndex() + 1);

  // A symbol wider than the box is kept whole, with its quiet zone on both sides; the box
  // shows its left part.
  const qint64 drawn = bar128::symbolWidth(r.Data, r.ShowCheckChar, std::max(r.ModuleWidth, 1));
  // Width is the symbol plus a quiet zone of Left on each side, kept between the box width and the
  // GIF limit: a 500-pixel symbol gives 540, raised to 615; a 700-pixel one gives 740.
  const qint64 width = std::clamp<qint64>(2 * qint64(r.Left) + drawn, kBox128Width, 32767);
  picture1Image_ = whiteImage(int(width), kBox128Height);
  last128Result_ = bar128::DrawCode128(r, picture1Dc_);
  Picture1->setImage(picture1Image_);
  // The result is kept so that copying and saving refuse this label until a later drawing
  // succeeds.
  if (last128Result_ != 0) platform::MsgBox(bar128::GetBarcodeErrorText(last128Result_));
}

void frmBar::sizeList() {
  // Before Form_Load the index is -1: the box keeps its size but the labels are still redrawn.
  const int i = cboBarSize->currentIndex();
  if (i >= 0 && i < 3) {
    // A taller box keeps what it shows at the top and is white below.
    QImage resized = whiteImage(picture2_.image.width(), kBox39Heights[i]);
    {
      // The painter is scoped so it has finished before resized is copied; a shorter box keeps
      // only the top rows, so Large (120) to Small (56) keeps rows 0 to 55.
      QPainter painter(&resized);
      painter.drawImage(0, 0, picture2_.image);
    }
    picture2_.image = resized;
    // Caption size follows the list: Small 8, Medium 10, Large 14 points.
    picture2_.font.setPointSizeF(kBox39Points[i]);
    Picture2->resize(picture2_.image.size());
    Picture2->setImage(picture2_.image);
  }
  redraw();
}

void frmBar::pictureMouseDown(Box box, Qt::MouseButton button, QPoint pos) {
  // An empty code has no label to offer, so no menu opens.
  if (Text1->text().isEmpty() || button != Qt::RightButton) return;
  (box == Box128 ? mnucp : mnucp1)->popup(pos);
}

const QImage& frmBar::boxImage(Box box) {
  // A reference to the member: callers that keep the image copy it, as FileSave does.
  return box == Box128 ? picture1Image_ : picture2_.image;
}

bool frmBar::labelUsable(Box box) {
  // A refused Code 128 text leaves a blank box: say why instead of handing that out.
  if (box == Box128 && last128Result_ != 0) {
    platform::MsgBox(bar128::GetBarcodeErrorText(last128Result_));
    return false;
  }
  return true;
}

void frmBar::pCopyToClipBoard(Box box) {
  if (!labelUsable(box)) return;
  platform::seams().setClipboardImage(boxImage(box));
}

void frmBar::writeLabelFile(const QImage& image, const QString& fileName, int filterIndex) {
  // Any filter index other than 2 or 3 writes a bitmap.
  if (filterIndex == 2 || filterIndex == 3) {
    GIF gif;
    // Events run while the rows are coded, so the window keeps repainting during a long GIF save.
    QObject::connect(&gif, &GIF::Progress, [] { platform::DoEvents(); });
    // The top-left pixel gives the transparent colour, which for these white-backed labels is the
    // background; a fresh GIF object is never busy, so SaveGIF does not return false here.
    gif.SaveGIF(image, fileName, filterIndex == 3,
                bar128::valueFromColor(QColor(image.pixel(0, 0))));
  } else {
    labelfiles::saveBmp(image, fileName);
  }
}

QString frmBar::FileSave(Box box) {
  // The check runs before the hourglass, so a refused label shows its message with the normal
  // pointer.
  if (!labelUsable(box)) return QString();
  HourglassPointer hourglass;
  try {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Save;
    request.filter = kFilter;
    request.filterIndex = 1;
    // The first save of the run starts in the program's label folder; later ones start in the
    // remembered folder.
    request.initDir = m_strLastFolder.isEmpty() ? paths::inProgram(paths::BarLabels) : m_strLastFolder;
    request.fileName = box == Box128 ? QStringLiteral("Picture1") : QStringLiteral("Picture2");
    const QString fileName = platform::seams().fileDialog(request);
    if (fileName.isEmpty()) return QString();  // cancelled
    // Keeps the folder with its trailing slash: "C:/labels/a.gif" gives "C:/labels/"; a name with
    // no slash gives an empty folder, so the next save starts in the default folder again.
    m_strLastFolder = fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    // The image is taken before events run: a redraw meanwhile does not change what is saved.
    const QImage image = boxImage(box);
    platform::DoEvents();
    writeLabelFile(image, fileName, request.filterIndex);
    return fileName;
  } catch (const vb::Error& e) {
    platform::MsgBox(QStringLiteral("Error saving file: ") + QString::number(e.Number()) +
                     QStringLiteral(" - ") + e.Description());
    return QString();
  }
}

void frmBar::saveAndDisplay(Box box) {
  const QString saved = FileSave(box);
  // Only a file that was written is handed to the desktop; the window may have closed meanwhile.
  if (saved.isEmpty() || !isLoaded() || !ChkExecute->isChecked()) return;
  platform::seams().openDocument(saved);
}

}  // namespace forms
