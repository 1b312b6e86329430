// One headless store frame with the shop open and its customers about: the full pool (16)
// walking the street, the aisles and the queue and picking from the shelves, and ten times
// as many. The shop starts from a save with stocked shelves; the customers are given 25
// game seconds to spread out, then 15 game seconds of frames are timed, while they come in
// and pick (nobody serves the counter, so a longer run would only time a standing queue). The counters say how many were
// in the shop, on the street and in the queue at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameBootstrap.h"
#include "app/MenuBot.h"
#include "content/GameScenes.h"
#include "customers/CustomerSpawner.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveQueue.h"
#include "store/StoreHandler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxMenuFrames = 60 * 60;
constexpr int kSpreadFrames = 60 * 25;

bool InStore(engine::World& world) {
  const engine::SceneInfo* scene = world.scenes().activeScene();
  return scene && scene->index == game::kGameplaySceneIndex;
}

std::filesystem::path StockedDataFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "whisker-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  const auto fixture = engine::AppPaths::AssetsFolder().parent_path() / "tests/fixtures/stocked_shop/MobileStore";
  std::error_code error;
  std::filesystem::copy(fixture, std::filesystem::path(pattern) / "MobileStore", std::filesystem::copy_options::recursive,
                        error);
  return error ? std::filesystem::path() : std::filesystem::path(pattern);
}

void BM_StoreFrameWithCustomers(benchmark::State& state) {
  const int customers = static_cast<int>(state.range(0));
  const std::filesystem::path data = StockedDataFolder();
  if (data.empty()) {
    state.SkipWithError("no stocked save folder");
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
    game::CustomerSpawner* spawner = game::CustomerSpawner::instance;
    game::StoreHandler* store = game::StoreHandler::Current(&world);
    if (!InStore(world) || !spawner || !store) {
      state.SkipWithError("the menu bot did not reach the store");
      return;
    }
    for (int f = 0; f < 60 && !spawner->HasSpawningStarted(); ++f) world.Step(kFrame);
    store->isStoreOpen = true;
    // Everybody may come in; the pool's own routines make the first sixteen.
    spawner->maxShopCustomer = customers;
    for (int i = game::CustomerSpawner::kRoutines * game::CustomerSpawner::kBatchSize; i < customers; ++i)
      spawner->SpawnCustomer(*spawner->customerPrefabs[i % spawner->customerPrefabs.size()]);
    for (int f = 0; f < kSpreadFrames; ++f) world.Step(kFrame);
    for (auto _ : state) world.Step(kFrame);
    int inShop = 0, street = 0, queue = 0, picking = 0;
    for (const auto& c : spawner->createdCustomers) {
      if (!c) continue;
      const game::CustomerBaseState* s = c->currentState;
      if (s == &c->checkOutWaitState || s == &c->submitProductState) ++queue;
      else if (s == &c->walkToShopState || s == &c->walkToHomeState || s == &c->customerResetState) ++street;
      else ++inShop;
      if (s == &c->pickProductState) ++picking;
    }
    state.counters["customers"] = static_cast<double>(spawner->createdCustomers.size());
    state.counters["in_shop"] = inShop;
    state.counters["street"] = street;
    state.counters["queue"] = queue;
    state.counters["picking"] = picking;
    engine::SaveQueue::Shared().Flush();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_StoreFrameWithCustomers)->Arg(16)->Arg(160)->Iterations(60 * 15)->Unit(benchmark::kMicrosecond);

}  // namespace
