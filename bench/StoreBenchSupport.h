#pragma once
// What the store benchmarks share: whether the run has reached the store, and a save folder
// of the run's own, so that a benchmark neither reads nor writes the player's saves.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/GameScenes.h"
#include "engine/core/World.h"

namespace bench {

inline bool InStore(engine::World& world) {
  const engine::SceneInfo* scene = world.scenes().activeScene();
  return scene && scene->index == game::kGameplaySceneIndex;
}

inline std::filesystem::path FreshDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "whisker-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace bench
