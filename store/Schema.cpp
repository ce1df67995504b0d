#include "store/Schema.h"

namespace store::schema {

const QStringList& requiredTables() {
  static const QStringList tables = {
      QStringLiteral("Customers"),       QStringLiteral("Vendors"),
      QStringLiteral("CompanySetup"),    QStringLiteral("Parts"),
      QStringLiteral("Categories"),      QStringLiteral("StockTrack"),
      QStringLiteral("Workorder Parts"), QStringLiteral("Payments"),
      QStringLiteral("Payment Methods"), QStringLiteral("Workorders"),
      QStringLiteral("Workorder Labor"), QStringLiteral("Employees"),
      QStringLiteral("EmpsTimeTable"),   QStringLiteral("Tax"),
  };
  return tables;
}

}  // namespace store::schema
