#pragma once
// What the store benchmarks share: a save folder of the run's own, so that a benchmark
// neither reads nor writes the player's saves, and the game started from the splash with the
// menu bot taking the main menu into the store.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameBootstrap.h"
#include "app/MenuBot.h"
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// A fresh temporary save folder, so that a run neither reads nor writes the player's saves;
// with `fixture`, a copy of that fixture data folder (tests/fixtures/<fixture>). Empty when
// it could not be made.
inline std::filesystem::path FreshDataFolder(const std::string& fixture = "") {
  std::string pattern = (std::filesystem::temp_directory_path() / "whisker-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  if (fixture.empty()) return pattern;
  const auto from = engine::AppPaths::AssetsFolder().parent_path() / "tests/fixtures" / fixture / "MobileStore";
  std::error_code error;
  std::filesystem::copy(from, std::filesystem::path(pattern) / "MobileStore", std::filesystem::copy_options::recursive,
                        error);
  return error ? std::filesystem::path() : std::filesystem::path(pattern);
}

inline bool InStore(engine::World& world) {
  const engine::SceneInfo* scene = world.scenes().activeScene();
  return scene && scene->index == game::kGameplaySceneIndex;
}

// Uses `data` as the data folder, starts the game in `world` and steps until the store
// scene runs; false (with the benchmark's error set) when it does not get there.
inline bool EnterStore(engine::World& world, const std::filesystem::path& data, benchmark::State& state) {
  if (data.empty()) {
    state.SkipWithError("no temporary folder for the saves");
    return false;
  }
  engine::AppPaths::SetDataFolder(data);
  engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);
  engine::Random::Seed(1);
  if (!game::GameBootstrap::Start(world)) {
    state.SkipWithError("the game did not start");
    return false;
  }
  world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
  constexpr int kMaxMenuFrames = 60 * 60;
  for (int f = 0; f < kMaxMenuFrames && !InStore(world); ++f) world.Step(kFrame);
  if (!InStore(world)) state.SkipWithError("the menu bot did not reach the store");
  return InStore(world);
}

}  // namespace bench
