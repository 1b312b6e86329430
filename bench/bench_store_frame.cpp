// One headless frame of the store as whisker-sim runs it: the game started from the splash,
// the menu bot takes the main menu into the store, and once the store has settled each
// iteration is one World::Step with a fixed frame time while the player stands still.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "StoreBenchSupport.h"
#include "app/GameBootstrap.h"
#include "app/MenuBot.h"
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveQueue.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxMenuFrames = 60 * 60;
constexpr int kSettleFrames = 120;

using bench::FreshDataFolder;
using bench::InStore;

void BM_StoreFrame(benchmark::State& state) {
  const std::filesystem::path data = FreshDataFolder();
  if (data.empty()) {
    state.SkipWithError("no temporary folder for the saves");
    return;
  }
  engine::AppPaths::SetDataFolder(data);
  engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);
  engine::Random::Seed(1);
  {
    engine::World world;
    if (!game::GameBootstrap::Start(world)) {
      state.SkipWithError("the game did not start");
      return;
    }
    world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
    for (int f = 0; f < kMaxMenuFrames && !InStore(world); ++f) world.Step(kFrame);
    if (!InStore(world)) {
      state.SkipWithError("the menu bot did not reach the store");
      return;
    }
    for (int f = 0; f < kSettleFrames; ++f) world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    engine::SaveQueue::Shared().Flush();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
