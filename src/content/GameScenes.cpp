/*
 * Hands the scene manager a builder function with each scene's index and name; the functions are
 * passed along, not called here.
 */
#include "content/GameScenes.h"

#include "app/SceneFlow.h"
#include "content/GameplayScene.h"
#include "content/menu/MainMenuScene.h"
#include "engine/core/World.h"

namespace game {

void RegisterGameScenes(engine::World& world) {
  world.scenes().Register(SceneFlow::kMainMenuScene, "MainMenu", BuildMainMenuScene);
  world.scenes().Register(SceneFlow::kGameplayScene, "Store", BuildGameplayScene);
}

}  // namespace game
