#pragma once
// The parts-line window: the parts lines of one order, a line added for a part picked in the
// part picker, a line's quantity changed, a line removed. Each change of a line and its change
// of the part's stock count are one store call; afterwards the navigation form is refreshed.
// Everything reads and writes modMain::MainDB().
#include "platform/Form.h"
#include "platform/ListView.h"
#include "store/OrderLines.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

class frmWorkorderParts : public platform::Form {
  Q_OBJECT
 public:
  frmWorkorderParts();

  platform::Ctl<platform::ListView> LvwParts{this};
  platform::Ctl<QLabel> Label1{this};  // bound to nothing, stays empty
  platform::Ctl<QLabel> Label2{this};  // "Viewing Order > "
  platform::Ctl<QLabel> Label8{this};  // the order id, on red
  platform::Ctl<QLabel> Label4{this};  // " Customer > " and the name
  platform::Ctl<QLineEdit> Text1{this};    // total of the lines
  platform::Ctl<QLineEdit> Text2{this};    // part name
  platform::Ctl<QLineEdit> Text3{this};    // description
  platform::Ctl<QLineEdit> Text12{this};   // unit price
  platform::Ctl<QLineEdit> Text11{this};   // quantity
  platform::Ctl<QLineEdit> txtTotal{this}; // quantity times price
  platform::Ctl<QLineEdit> Text4{this};    // hidden: the part's count
  platform::Ctl<QLineEdit> Text5{this};    // hidden: the loaded line's stored quantity; a count
  platform::Ctl<QLineEdit> Text6{this};    // hidden: the count less the quantity; empty: no line loaded
  platform::Ctl<QLineEdit> Text7{this};    // hidden: the count available to the loaded line
  platform::Ctl<QLineEdit> Text8{this};    // hidden: the window's order id
  platform::Ctl<QLineEdit> Text9{this};    // hidden: the loaded line's key
  platform::Ctl<QLineEdit> Text10{this};   // hidden: the part's key
  platform::Ctl<QPushButton> cmdShowParts{this};
  platform::Ctl<QPushButton> cmdDelete{this};
  platform::Ctl<QPushButton> cmdAddPart{this};
  platform::Ctl<QPushButton> cmdClose{this};
  platform::Ctl<QPushButton> cmdCancel{this};
  platform::Ctl<QPushButton> cmdEditStock{this};
  platform::Ctl<QPushButton> cmdUpdate{this};

  void SetUpPartList();

  // The stock procedures, all on the part in Text10. CStock, SPStock and ReStock only read.
  void CStock();   // Text4 := the part's count
  void SPStock();  // after a line is loaded: Text4 to Text7
  void ReStock();  // Text7 := the count plus the line's stored quantity
  // These store a line together with its count.
  store::orderlines::StockResult AdjustStock(qint64 quantity);  // the new line; Text5 := the count
  store::orderlines::StockResult UpdateStock(qint64 quantity);  // the loaded line; Text6 := the count
  store::orderlines::StockResult RMVPart();                     // the loaded line; Text5 := the count

  // The part picker's pick: the part's boxes, the part-picked state and the part's count.
  struct PickedPart {
    QString id;
    QString name;
    QString description;
    QString price;
  };
  void partPicked(const PickedPart& part);

  void LvwParts_Click();
  void cmdShowParts_Click();
  void cmdAddPart_Click();
  void cmdEditStock_Click();
  void cmdUpdate_Click();
  void cmdDelete_Click();
  void cmdCancel_Click();
  void cmdClose_Click();

 protected:
  QWidget* createWindow() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(bool& cancel) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* makeHeader(QWidget* w);
  QWidget* makeFields(QWidget* w);
  QWidget* makeButtons(QWidget* w);
  void makeHiddenBoxes(QWidget* w);
  void connectControls();

  void ShowOrderID();
  void LoadOrderParts();
  void ShowPartsTotal();
  void ShowPartsTotalOnRemove();
  void ClearPartFields();
  void showLineAmount();
  void browse();
  void showCurrentOrder();
  bool partOnOrder();
  // Shows why a change stored nothing; true when it was stored.
  bool stored(const store::orderlines::StockResult& result, const QString& belowZero);
  vb::Value partKey();
};

}  // namespace forms

forms::frmWorkorderParts& frmWorkorderParts();
