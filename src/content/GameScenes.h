#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr int kMenuSceneIndex = 0;
inline constexpr int kGameplaySceneIndex = 1;

// Registers every scene of the game with the world's scene manager, by index and name:
// 0 "MainMenu" (splash, menu, loading screen) and 1 "Store". Index 0 is the first scene
// both programs load.
void RegisterGameScenes(engine::World& world);

}  // namespace game
