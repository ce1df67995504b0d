#pragma once
// A window's controls made and drawn and nothing of its load, activation or unload: a second
// instance of the window's class, outside the registry, whose hooks do nothing. What an opening
// of that window cannot avoid besides the reads it makes.
#include "support/Run.h"

namespace bench {

template <class F>
class BareWindow : public F {
 public:
  // Shown until drawn, then to idle.
  void showDrawn() {
    this->Show();
    untilShown(this->windowIfLoaded());
  }

 protected:
  void Form_Load() override {}
  void Form_Activate() override {}
  void Form_Unload(bool&) override {}
};

}  // namespace bench
