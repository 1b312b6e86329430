#pragma once

namespace engine {
class World;
}

namespace game {

// Names of the main menu's objects, as tests and bots find them.
struct MainMenuNames {
  static constexpr const char* kCanvas = "MenuCanvas";
  static constexpr const char* kSplash = "Splash";
  static constexpr const char* kMenu = "Menu";
  static constexpr const char* kModePanel = "ModePanel";
  static constexpr const char* kNewGameConfirm = "NewGameConfirm";
  static constexpr const char* kExitScreen = "ExitScreen";
  static constexpr const char* kLoading = "Loading";
  static constexpr const char* kStartButton = "StartButton";
  static constexpr const char* kNewGameButton = "NewGameButton";
  static constexpr const char* kLoader = "GameData";
};

// Scene 0: the splash, the main menu with its store-mode panel and dialogs, the loading
// screen, the save loader (which reads the save folder while the menu shows) and the
// lasting services (copies of the first ones remove themselves).
void BuildMainMenuScene(engine::World& world);

}  // namespace game
