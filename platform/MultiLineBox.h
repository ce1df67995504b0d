#pragma once
// The multi-line text box of every window: Enter breaks the line, Tab moves on to the next
// control as in any other box (a tab character is never typed into it).
#include <QPlainTextEdit>

namespace platform {

class MultiLineBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineBox(QWidget* parent = nullptr);
};

}  // namespace platform
