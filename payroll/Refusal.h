#pragma once
// The employees window's refusal of what a box holds: "<caption> <what>" in an exclamation box,
// then the focus in the box, which keeps what was typed.
#include <QLineEdit>
#include <QString>

namespace payroll {

void refuse(QLineEdit* box, const QString& caption, const QString& what);

}  // namespace payroll
