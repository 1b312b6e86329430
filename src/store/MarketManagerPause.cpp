// The store hub's pause and leaving handlers.
#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "store/MarketManager.h"

namespace game {

namespace {
void Music(bool on) {
  if (AudioManager* audio = AudioManager::instance) audio->BgMusicStatus(on);
}
}  // namespace

void MarketManager::OnClickPause() {
  if (pausePanel) pausePanel->SetActive(true);
  Music(false);
  if (engine::World* w = world()) w->time().timeScale = 0;
}

void MarketManager::OnClickResume() {
  if (pausePanel) pausePanel->SetActive(false);
  if (engine::World* w = world()) w->time().timeScale = 1;
  Music(true);
}

void MarketManager::OnClickHome() {
  if (duringGameData) duringGameData->isFromGamePlay = true;
  // A second press while the menu loads is not a second departure.
  if (homeReported_) return;
  homeReported_ = true;
  GA_Manager::Design("gameplay_to_mainmenu");
}

void MarketManager::OnClickRestart() {
  if (pausePanel) pausePanel->SetActive(false);
}

}  // namespace game
