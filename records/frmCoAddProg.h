#pragma once
// The box after a company record is added or saved, and on a requery: 100 steps of more than
// 10 ms, then the company window again.
#include "records/CompanyBox.h"

namespace forms {

class frmCoAddProg : public records::CompanyBox {
  Q_OBJECT
 public:
  frmCoAddProg();
};

}  // namespace forms

forms::frmCoAddProg& frmCoAddProg();
