#pragma once
// The box after a confirmed company deletion: 100 steps of at least 16 ms, then it deletes the
// record the question named (once, however often it is activated) and shows the company window
// loaded anew, even when it was brought back while the box counted.
#include "platform/Value.h"
#include "records/CompanyBox.h"

namespace forms {

class frmCoMsg : public records::CompanyBox {
  Q_OBJECT
 public:
  frmCoMsg();
  // The SetupID taken when the deletion was confirmed; Null once deleted.
  vb::Value setupId = vb::Value::Null();

 protected:
  void followUp() override;
};

}  // namespace forms

forms::frmCoMsg& frmCoMsg();
