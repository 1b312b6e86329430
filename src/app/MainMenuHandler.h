#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/LocalizedLabel.h"
#include "data/DuringGameData.h"
#include "data/GameLoadDataManager.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// The main menu: the start button (with its "start" look for a new player and its
// "continue" look once a store is saved), the new-game button, the store-mode panel and the
// way into the store through the loading screen.
class MainMenuHandler : public engine::ComponentT<MainMenuHandler> {
 public:
  static MainMenuHandler* instance;
  static constexpr int kModeCount = 2;

  engine::Ref<engine::Object> loading;  // the loading screen
  engine::Ref<engine::ui::Image> startGameButtonImage;
  std::string startGameSprite;
  std::string continueGameSprite;
  engine::Ref<engine::ui::Button> newGameButton;
  engine::Ref<engine::Object> modePanel;
  engine::Ref<engine::Object> logo;
  std::shared_ptr<DuringGameData> gameData;
  std::vector<engine::Ref<GameLoadDataManager>> gameDataList;

  // The start button's label, switched with its look.
  engine::Ref<LocalizedLabel> startGameLabel;
  std::string startGameTerm = "Menu.Start";
  std::string continueGameTerm = "Menu.Continue";
  // The buttons of the mode panel, by mode.
  std::vector<engine::Ref<engine::ui::Button>> modeButtons;
  // "Start a new game?" with yes and no.
  engine::Ref<engine::Object> newGameConfirm;
  // Coming back from the store skips the splash and shows the menu at once.
  engine::Ref<engine::Object> splashScreen;
  engine::Ref<engine::Object> menuScreen;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    v(loading)(startGameButtonImage)(newGameButton)(modePanel)(logo)(gameDataList)(startGameLabel)(modeButtons)(
        newGameConfirm)(splashScreen)(menuScreen);
  }

  void GoToGamePlay();
  void SelectMode(int store);
  void StartNewGame();
  void OpenModePanel();
  void CloseModePanel();
  void OpenNewGameConfirm();
  void CloseNewGameConfirm();

  // Mode 0 is the pet and grocery store; the second mode has no store yet.
  static bool IsModeAvailable(int store);
  // Whether any save file of the menu's loaders is on disk.
  bool HasSaveFiles() const;
  // Shows the start or the continue look, and the new-game button only with a save.
  void RefreshStartButton();
  // Set once the way into the store has begun; the menu takes no more choices then.
  bool entering() const { return entering_; }

 private:
  void PopLogo();

  bool entering_ = false;
};

}  // namespace game
