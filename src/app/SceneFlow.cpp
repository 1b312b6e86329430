/*
 * Turns the game's moves into scene loads by index and tells which scene is active. Leaving or
 * restarting the store goes through Unpause before the load is requested, while LoadMainMenu and
 * LoadGameplayAsync leave the time scale and music as they are.
 */
#include "app/SceneFlow.h"

#include "app/AudioManager.h"
#include "engine/core/World.h"

namespace game {

bool SceneFlow::LoadMainMenu(engine::World& world) { return world.scenes().LoadScene(kMainMenuScene); }

namespace {
void Unpause(engine::World& world) {
  world.time().timeScale = 1;
  if (AudioManager* audio = AudioManager::instance) audio->BgMusicStatus(true);
}
}  // namespace

bool SceneFlow::LeaveGameplayForMenu(engine::World& world) {
  Unpause(world);
  return LoadMainMenu(world);
}

bool SceneFlow::ReloadGameplay(engine::World& world) {
  Unpause(world);
  return world.scenes().LoadScene(kGameplayScene);
}

std::shared_ptr<engine::AsyncOperation> SceneFlow::LoadGameplayAsync(engine::World& world) {
  return world.scenes().LoadSceneAsync(kGameplayScene);
}

namespace {
int ActiveIndex(engine::World& world) {
  const engine::SceneInfo* s = world.scenes().activeScene();
  // -1 matches neither scene constant, so InGameplay and InMainMenu are both false without an
  // active scene.
  return s ? s->index : -1;
}
}  // namespace

bool SceneFlow::InGameplay(engine::World& world) { return ActiveIndex(world) == kGameplayScene; }

bool SceneFlow::InMainMenu(engine::World& world) { return ActiveIndex(world) == kMainMenuScene; }

}  // namespace game
