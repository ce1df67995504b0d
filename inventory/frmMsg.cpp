/*
 * Supplies the search banner's text, read from the products window's hidden Label8 when the banner
 * asks.
 */
#include "inventory/frmMsg.h"

#include "inventory/frmParts.h"
#include "platform/Registry.h"

namespace forms {

frmMsg::frmMsg() : TimedBanner(QStringLiteral("frmMsg"), 5) {}

QString frmMsg::bannerText() { return ::frmParts().Label8->text(); }

}  // namespace forms

forms::frmMsg& frmMsg() { return platform::registry().form<forms::frmMsg>(); }
