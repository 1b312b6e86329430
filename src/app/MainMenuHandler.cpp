/*
 * Runs the main menu from its first frame until the loading screen is up. Start picks the opening
 * screen from the game data and the start button's look from the save files on disk. Both ways
 * into the store, SelectMode and StartNewGame, pass through GoToGamePlay, which sets entering_;
 * nothing here clears it, so from then on those two and the panel-opening methods do nothing.
 */
#include "app/MainMenuHandler.h"

#include <system_error>

#include "app/AudioManager.h"
#include "app/GA_Manager.h"
#include "app/LocalizedLabel.h"
#include "data/DuringGameData.h"
#include "data/GameLoadDataManager.h"
#include "data/SaveFolder.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

using engine::Log;

MainMenuHandler* MainMenuHandler::instance = nullptr;

void MainMenuHandler::Awake() {
  instance = this;
  // The store may have been left from its pause panel.
  object()->world()->time().timeScale = 1;
}

void MainMenuHandler::OnDestroy() {
  // Another menu may have taken the pointer in its own Awake by now; clearing it regardless would
  // lose that one.
  if (instance == this) instance = nullptr;
}

void MainMenuHandler::Start() {
  if (gameData && gameData->isFromGamePlay) {
    // The flag serves a single return: once cleared, it does not skip the splash again until it is
    // set anew.
    gameData->isFromGamePlay = false;
    if (splashScreen) splashScreen->SetActive(false);
    if (menuScreen) menuScreen->SetActive(true);
  }
  RefreshStartButton();
  // The menu's start counts as a step towards the store, as the mode choice and a new game do.
  GA_Manager::Design("mainmenu_to_gameplay");
  if (AudioManager::instance) AudioManager::instance->PlayBgMusic(AudioManager::instance->maiMenuClip);
  PopLogo();
}

void MainMenuHandler::PopLogo() {
  if (!logo) return;
  engine::Transform* t = logo->transform();
  // Starts at 85% so that there is something to grow; OutBack overshoots full size a little before
  // settling on it.
  t->SetLocalScale(engine::Vector3(0.85f));
  engine::Tweens::Scale(t, 1.0f, 0.6f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

bool MainMenuHandler::HasSaveFiles() const {
  for (const auto& loader : gameDataList) {
    if (!loader) continue;
    // Errors land in ec instead of being thrown: a folder that is missing or cannot be read ends
    // the loop for this loader, and the next one is tried.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(loader->FolderPath(), ec), end; !ec && it != end; it.increment(ec)) {
      // Kept apart from ec, so an entry whose type cannot be read is skipped without ending the
      // walk through the folder.
      std::error_code typeError;
      if (it->is_regular_file(typeError) &&
          SaveFolder::HasExtension(it->path().filename().string(), loader->fileExtension))
        return true;
    }
  }
  return false;
}

void MainMenuHandler::RefreshStartButton() {
  const bool saved = HasSaveFiles();
  if (startGameButtonImage) startGameButtonImage->sprite = saved ? continueGameSprite : startGameSprite;
  if (startGameLabel) startGameLabel->SetTerm(saved ? continueGameTerm : startGameTerm);
  if (newGameButton) newGameButton->object()->SetActive(saved);
}

bool MainMenuHandler::IsModeAvailable(int store) { return store == 0; }

void MainMenuHandler::GoToGamePlay() {
  if (entering_) return;  // a second tap while the loading screen comes up
  entering_ = true;
  GA_Manager::Design("mainmenu_to_gameplay");
  if (modePanel) modePanel->SetActive(false);
  if (newGameConfirm) newGameConfirm->SetActive(false);
  if (loading) loading->SetActive(true);
}

void MainMenuHandler::SelectMode(int store) {
  if (entering_) return;
  // Refused before entering_ is set, so after choosing mode 1 the player can still pick mode 0.
  if (!IsModeAvailable(store)) {
    Log::Info("Store mode " + std::to_string(store) + " is not available yet");
    return;
  }
  // Written first, so the choice is already in the game data when the loading screen is activated.
  if (gameData) gameData->modeIndex = store;
  GoToGamePlay();
  GA_Manager::Design(store == 0 ? "grocerystore_selected" : "clothingstore_selected");
}

// Does not ask for a mode: modeIndex keeps the value it had.
void MainMenuHandler::StartNewGame() {
  if (entering_) return;
  GoToGamePlay();
  for (const auto& loader : gameDataList)
    if (loader) loader->DeleteAllData();
}

void MainMenuHandler::OpenModePanel() {
  if (entering_ || !modePanel) return;
  GA_Manager::Design("mainmenu_to_gameplay");
  modePanel->SetActive(true);
}

void MainMenuHandler::CloseModePanel() {
  if (modePanel) modePanel->SetActive(false);
}

void MainMenuHandler::OpenNewGameConfirm() {
  if (entering_) return;
  // Without a confirmation panel the new game starts, and the saves are deleted, straight away.
  if (newGameConfirm) newGameConfirm->SetActive(true);
  else StartNewGame();
}

void MainMenuHandler::CloseNewGameConfirm() {
  if (newGameConfirm) newGameConfirm->SetActive(false);
}

}  // namespace game
