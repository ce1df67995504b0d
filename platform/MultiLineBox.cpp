#include "platform/MultiLineBox.h"

namespace platform {

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

}  // namespace platform
