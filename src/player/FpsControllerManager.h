#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/PlayerController.h"

namespace game {


// Starts the first-person controller: holds it still for a moment while the scene settles,
// then frees it with the pitch limits of straight up and straight down.
class FpsControllerManager : public engine::ComponentT<FpsControllerManager> {
 public:
  static FpsControllerManager* instance;

  bool hideCursor = true;
  engine::Ref<PlayerController> fpsController;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override { v(fpsController); }

 private:
  engine::Routine Unlock();
};

}  // namespace game
