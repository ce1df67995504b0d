#pragma once
// The multi-line text box of every window: Enter breaks the line, Tab moves on to the next
// control as in any other box (a tab character is never typed into it). What is typed or pasted
// stops at kMaxTyped characters, as a single-line box stops at its own length: the text layout
// of a far longer paste keeps the program busy for minutes. A longer text put in by the program
// (a stored one) is shown whole and stays as it is until the user edits it.
#include <QPlainTextEdit>

namespace platform {

class MultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  static constexpr int kMaxTyped = 65535;
  explicit MultiLineBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many more characters the box takes in place of its selection.
  qsizetype room() const;
};

}  // namespace platform
