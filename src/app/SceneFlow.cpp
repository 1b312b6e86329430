#include "app/SceneFlow.h"

#include "engine/core/World.h"

namespace game {

bool SceneFlow::LoadMainMenu(engine::World& world) { return world.scenes().LoadScene(kMainMenuScene); }

std::shared_ptr<engine::AsyncOperation> SceneFlow::LoadGameplayAsync(engine::World& world) {
  return world.scenes().LoadSceneAsync(kGameplayScene);
}

namespace {
int ActiveIndex(engine::World& world) {
  const engine::SceneInfo* s = world.scenes().activeScene();
  return s ? s->index : -1;
}
}  // namespace

bool SceneFlow::InGameplay(engine::World& world) { return ActiveIndex(world) == kGameplayScene; }

bool SceneFlow::InMainMenu(engine::World& world) { return ActiveIndex(world) == kMainMenuScene; }

}  // namespace game
