#include "payroll/frmEmpErr.h"

#include "payroll/frmEmployees.h"
#include "platform/Registry.h"

forms::frmEmpErr& frmEmpErr() { return platform::registry().form<forms::frmEmpErr>(); }

namespace forms {

// Each step lasts until the clock has moved on by 31 or more.
frmEmpErr::frmEmpErr() : TimedBanner(QStringLiteral("frmEmpErr"), 30) {}

QWidget* frmEmpErr::createWindow() { return makeBanner(8160, 945, 232, 285, 7695, 375); }

QString frmEmpErr::bannerText() { return ::frmEmployees().Label41->text(); }

}  // namespace forms
