#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Hides its object again a while after it was shown (short-lived badges and hints).
class DisbaleAfterTime : public engine::ComponentT<DisbaleAfterTime> {
 public:
  float timeToDisable = 1.0f;  // seconds of game time

  void OnEnable() override;

 private:
  engine::Routine DisableLater();
};

}  // namespace game
