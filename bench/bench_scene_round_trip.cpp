// A visit from the main menu to the store and back through the real scene flow (the menu
// bot presses start and the store mode, the store's home button goes back). One iteration
// is one round trip, stepped with a fixed frame time; the counters show what the world holds
// in the store after the last trip next to what it held after the first, so a leak of
// objects, templates or tweens shows as a difference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "app/GameBootstrap.h"
#include "app/GameplaySceneHandler.h"
#include "app/MenuBot.h"
#include "app/SceneFlow.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// A fresh data folder of its own for the run, removed at the end.
class ScratchDataFolder {
 public:
  ScratchDataFolder() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() / ("whisker-round-trip-" + std::to_string(stamp));
    std::filesystem::create_directories(path_);
    engine::AppPaths::SetDataFolder(path_);
  }
  ~ScratchDataFolder() {
    engine::AppPaths::SetDataFolder({});
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

 private:
  std::filesystem::path path_;
};

bool StepUntil(engine::World& world, bool (*done)(engine::World&)) {
  for (int i = 0; i < 3000; ++i) {
    if (done(world)) return true;
    world.Step(kFrame);
  }
  return done(world);
}

void BM_MenuToStoreRoundTrip(benchmark::State& state) {
  ScratchDataFolder data;
  engine::SaveQueue::Shared().SetSynchronous(true);
  engine::Log::SetEcho(false);
  {
    engine::World world;
    if (!game::GameBootstrap::Start(world)) {
      state.SkipWithError("the game did not start");
      return;
    }
    world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
    StepUntil(world, game::SceneFlow::InGameplay);
    size_t firstObjects = 0, firstTemplates = 0, firstTweens = 0;
    int trips = 0;
    for (auto _ : state) {
      auto* shell = world.FindObjectOfType<game::GameplaySceneHandler>();
      if (!shell) {
        state.SkipWithError("the store has no home button");
        break;
      }
      shell->OnClickHome();
      // Each trip really passes through the menu: a home press that did nothing would
      // leave the store standing and its counts flat for the wrong reason.
      if (!StepUntil(world, game::SceneFlow::InMainMenu)) {
        state.SkipWithError("the menu was not reached");
        break;
      }
      if (!StepUntil(world, game::SceneFlow::InGameplay)) {
        state.SkipWithError("the store was not reached");
        break;
      }
      for (int i = 0; i < 30; ++i) world.Step(kFrame);  // a second in the store
      if (++trips == 1) {
        firstObjects = world.objectCount();
        firstTemplates = world.templateCount();
        firstTweens = world.System<engine::TweenManager>().activeCount();
      }
    }
    state.counters["objects_first"] = static_cast<double>(firstObjects);
    state.counters["objects_last"] = static_cast<double>(world.objectCount());
    state.counters["templates_first"] = static_cast<double>(firstTemplates);
    state.counters["templates_last"] = static_cast<double>(world.templateCount());
    state.counters["tweens_first"] = static_cast<double>(firstTweens);
    state.counters["tweens_last"] = static_cast<double>(world.System<engine::TweenManager>().activeCount());
  }
  engine::SaveQueue::Shared().Flush();
  engine::Log::SetEcho(true);
}
BENCHMARK(BM_MenuToStoreRoundTrip)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
