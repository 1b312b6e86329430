#include "app/GameplaySceneHandler.h"

#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "app/SceneFlow.h"
#include "data/DuringGameData.h"
#include "engine/core/World.h"

namespace game {

void GameplaySceneHandler::Start() {
  // The menu switched the music to its own clip.
  if (AudioManager::instance) AudioManager::instance->PlayBgMusic(AudioManager::instance->gamePlayClip);
}

void GameplaySceneHandler::OnClickHome() {
  if (gameData) gameData->isFromGamePlay = true;
  GA_Manager::Design("gameplay_to_mainmenu");
  SceneFlow::LoadMainMenu(*object()->world());
}

}  // namespace game
