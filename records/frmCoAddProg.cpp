/*
 * Sets up the box shown after a company record is added, saved or requeried: a 10 ms wait per
 * step, three captions over steps 1 to 90, a blue bar and a light cyan ground.
 */
#include "records/frmCoAddProg.h"

#include "platform/Colors.h"
#include "platform/Registry.h"

forms::frmCoAddProg& frmCoAddProg() { return platform::registry().form<forms::frmCoAddProg>(); }

namespace forms {

frmCoAddProg::frmCoAddProg()
    : CompanyBox(QStringLiteral("frmCoAddProg"),
                 {10,
                  {{1, 5, QStringLiteral("Please Wait....")},
                   {6, 45, QStringLiteral("Updating New Company...")},
                   {46, 90, QStringLiteral("Completed..")}},
                  platform::barBlue,
                  5,
                  platform::boxLightCyan}) {}

}  // namespace forms
