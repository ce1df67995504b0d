#pragma once
// A refusal of what a box holds: "<caption> <what>" in an exclamation box,
// then the focus in the box, which keeps what was typed.
#include <QLineEdit>
#include <QString>

namespace platform {

void refuse(QLineEdit* box, const QString& caption, const QString& what);

}  // namespace platform
