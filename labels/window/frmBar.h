#pragma once
// The label window: one typed code drawn at once as a Code 128 and a Code 39 label, with a
// right-click menu on each label to copy it or save it as a bitmap or GIF file.
#include "labels/Code128.h"
#include "labels/Code39.h"
#include "platform/Form.h"
#include "platform/LabelBox.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace forms {

class frmBar : public platform::Form {
  Q_OBJECT
 public:
  frmBar();

  platform::Ctl<QLineEdit> Text1{this};
  platform::Ctl<QLabel> Label2{this};
  platform::Ctl<QGroupBox> Frame1{this};
  platform::Ctl<QCheckBox> chkBar128{this};
  platform::Ctl<QCheckBox> chkBar39{this};
  platform::Ctl<QGroupBox> Frame2{this};
  platform::Ctl<QCheckBox> chkTextAlignment{this};
  platform::Ctl<QCheckBox> checkBarCaption{this};
  platform::Ctl<QCheckBox> ChkExecute{this};
  platform::Ctl<QLabel> Label4{this};
  platform::Ctl<QComboBox> cboTextStyle{this};
  platform::Ctl<QLabel> Label5{this};
  platform::Ctl<QComboBox> cboBarSize{this};
  platform::Ctl<platform::LabelBox> Picture1{this};
  platform::Ctl<platform::LabelBox> Picture2{this};
  platform::Ctl<QLabel> Label1{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<QMenu> mnucp{this};
  platform::Ctl<QAction> mnuCopyImage1{this};
  platform::Ctl<QAction> mnuSaveImage1{this};
  platform::Ctl<QMenu> mnucp1{this};
  platform::Ctl<QAction> mnuCopyImage2{this};
  platform::Ctl<QAction> mnuSaveImage2{this};

  // The folder of the last file chosen to save to, with its trailing separator; kept for the
  // whole run, across closing and reopening.
  QString m_strLastFolder;

  // Writes a label image as the save dialog's filter entry asks: 1 bitmap, 2 GIF, 3 GIF whose
  // top-left colour is transparent. Failures raise vb::Error.
  static void writeLabelFile(const QImage& image, const QString& fileName, int filterIndex);

  // The record each Code 128 drawing gets: the text, the module width ("Small" 1 to "Large" 3),
  // the caption on or off, below or above the bars, and its style ("Bold" 1 to "UnderLine" 4).
  static bar128::BarcodeRecord barcodeRecord(const QString& text, qint32 moduleWidth,
                                             bool caption, bool captionBelow, qint32 fontStyle);

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;

 private:
  enum Box { Box128 = 1, Box39 = 2 };

  void redraw();
  void DrawBar128();
  void sizeList();
  void pCopyToClipBoard(Box box);
  // The chosen file name after a successful save, else empty.
  QString FileSave(Box box);
  void saveAndDisplay(Box box);
  void pictureMouseDown(Box box, Qt::MouseButton button, QPoint pos);
  // Whether the box's label may be copied or saved; says why not when it may not.
  bool labelUsable(Box box);
  const QImage& boxImage(Box box);

  QImage picture1Image_;
  bar128::DeviceContext picture1Dc_;
  qint32 last128Result_ = 0;
  bar39::Picture picture2_;
};

}  // namespace forms

forms::frmBar& frmBar();
