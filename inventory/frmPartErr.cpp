/*
 * Supplies the refused-save banner's text, read from the products window's hidden Label8, which
 * saveRefused fills before showing it.
 */
#include "inventory/frmPartErr.h"

#include "inventory/frmParts.h"
#include "platform/Registry.h"

namespace forms {

frmPartErr::frmPartErr() : TimedBanner(QStringLiteral("frmPartErr"), 30) {}

QString frmPartErr::bannerText() { return ::frmParts().Label8->text(); }

}  // namespace forms

forms::frmPartErr& frmPartErr() { return platform::registry().form<forms::frmPartErr>(); }
