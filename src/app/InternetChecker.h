#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// The no-internet notice: from start, it asks the web whether `urlToPing` answers, shows the
// notice while it does not and hides it at the first answer, then asks again `checkInterval`
// seconds later (real time, so a paused game keeps checking), for as long as it lives.
// The notice is a strip that takes no input: play goes on with it shown.
class InternetChecker : public engine::ComponentT<InternetChecker> {
 public:
  engine::Ref<engine::Object> noInternetPanel;
  std::string urlToPing;  // a well-known public site, from the game's settings
  float checkInterval = 5;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override { v(noInternetPanel); }

  int checks() const { return checks_; }

 private:
  engine::Routine CheckLoop();
  void ShowNotice(bool shown);

  int checks_ = 0;
};

}  // namespace game
