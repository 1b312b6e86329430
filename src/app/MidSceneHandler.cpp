#include "app/MidSceneHandler.h"

#include "app/AdRequests.h"
#include "app/GA_Manager.h"
#include "app/GameBootstrap.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/UrlOpener.h"

namespace game {

void MidSceneHandler::OnClickPlay() {
  if (playScreen) playScreen->SetActive(false);
  if (loadingScreen) loadingScreen->SetActive(true);
  GA_Manager::Design("mainmenu_to_gameplay");
}

// Addresses are settings: only a non-empty https address is opened, anything else is
// logged by the opener and ignored.
void MidSceneHandler::OnClickRate() { engine::UrlOpener::Open(storePageLink); }

void MidSceneHandler::OnClickMoreGames() { engine::UrlOpener::Open(moreGameLink); }

void MidSceneHandler::OnClickExit() {
  if (exitScreen) exitScreen->SetActive(true);
}

void MidSceneHandler::OnClickNo() {
  AdRequests::interstitial().Invoke();
  if (exitScreen) exitScreen->SetActive(false);
}

void MidSceneHandler::OnClickYes() {
  engine::Log::Info("Quit requested from the main menu");
  GameBootstrap::RequestQuit();
}

}  // namespace game
