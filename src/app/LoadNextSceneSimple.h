#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// A plain hand-over screen: three seconds after it starts, the store scene loads.
class LoadNextSceneSimple : public engine::ComponentT<LoadNextSceneSimple> {
 public:
  static constexpr float kDelay = 3.0f;

  void Start() override { StartCoroutine(LoadLater()); }

 private:
  engine::Routine LoadLater();
};

}  // namespace game
