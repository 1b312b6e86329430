/*
 * Waits out a fixed delay in a coroutine, then asks for the store scene.
 */
#include "app/LoadNextSceneSimple.h"

#include "app/SceneFlow.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace game {

engine::Routine LoadNextSceneSimple::LoadLater() {
  co_await engine::Wait(kDelay);
  object()->world()->scenes().LoadScene(SceneFlow::kGameplayScene);
}

}  // namespace game
