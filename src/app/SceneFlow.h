#pragma once
#include <memory>

namespace engine {
class World;
struct AsyncOperation;
}  // namespace engine

namespace game {

// The game's scenes by index, and the moves between them.
struct SceneFlow {
  // The splash, the main menu and the loading screen.
  static constexpr int kMainMenuScene = 0;
  // The store itself.
  static constexpr int kGameplayScene = 1;

  // Back to the main menu (the home button of the store).
  static bool LoadMainMenu(engine::World& world);
  // The store's pause panel: home to the menu, and restarting the store. Both leave a
  // paused game: time runs again and the music comes back (the menu switches it to its
  // own clip; a restarted store keeps the store's).
  static bool LeaveGameplayForMenu(engine::World& world);
  static bool ReloadGameplay(engine::World& world);
  static std::shared_ptr<engine::AsyncOperation> LoadGameplayAsync(engine::World& world);
  static bool InGameplay(engine::World& world);
  static bool InMainMenu(engine::World& world);
};

}  // namespace game
