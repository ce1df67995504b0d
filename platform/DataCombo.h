#pragma once
// The data-bound combo: shows one column (ListField) of its data control's rows and hands back
// another (BoundColumn) as BoundText. Text can also be typed, unless the combo takes no typed text:
// then typed letters pick the first listed row that begins with them, as a closed list does;
// a text that names no row is its own bound text, so that a search for it finds nothing.
// With a data control its list is a model over the two columns' values, so a refill costs about
// the read of the rows; without one it is a plain list of texts (addItems), each its own bound
// value.
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPointer>
#include <QString>

namespace platform {

class DataControl;
class PickerRows;

class DataCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit DataCombo(QWidget* parent = nullptr);

  // The data control the rows come from; the list follows each of its refreshes.
  void setRowSource(DataControl* source);
  DataControl* RowSource() const { return source_; }
  QString ListField() const { return listField_; }
  void setListField(const QString& column);
  QString BoundColumn() const { return boundColumn_; }
  void setBoundColumn(const QString& column);

  // The bound column of the row the text names (the picked row when several share a text);
  // the text itself when it names no row.
  QString BoundText() const;
  // Shows the first row whose bound column equals the value; no such row empties the text.
  void setBoundText(const QString& value);
  QString Text() const { return currentText(); }
  // Shows the text; it picks the row it names, if any.
  void setText(const QString& text);
  // The picked row's position in the rows, or -1.
  int row() const { return currentIndex(); }

  // Reads the rows afresh: runs the data control again and refills the list. A failure is
  // raised to the caller.
  void Refresh();

  // A locked combo shows its text but takes no typing and opens no list.
  bool Locked() const { return locked_; }
  void setLocked(bool locked);

  // A combo that takes no typed text still picks from its list (and code still sets its text);
  // typed letters pick the first row they begin.
  bool TakesTypedText() const { return typing_; }
  void setTakesTypedText(bool typing);

  void showPopup() override;

 signals:
  // The user picked a row or typed (not when code sets the text or the bound value).
  void Change();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void fill();
  bool listsRows() const;
  int rowOfText(const QString& text) const;
  QString boundOf(int row) const;
  // The key joins those typed before it unless the desktop's keyboard interval has passed since;
  // the first row their text begins is picked. False for a key that types no letter.
  bool pickByTyping(const QKeyEvent& event);

  QPointer<DataControl> source_;
  PickerRows* rows_;  // its model once it has a data control: that control's rows; owned by the combo
  QString listField_;
  QString boundColumn_;
  bool locked_ = false;
  bool typing_ = true;
  QString typed_;  // the letters typed so far, in a combo that takes no typed text
  QDeadlineTimer typedUntil_;  // when the next letter begins anew
};

}  // namespace platform
