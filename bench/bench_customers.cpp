// One headless store frame with the shop open and its customers about: the full pool (16)
// walking the street, the aisles and the queue and picking from the shelves, and ten times
// as many. The shop starts from a save with stocked shelves; the customers are given 25
// game seconds to spread out, then 15 game seconds of frames are timed, while they come in
// and pick (nobody serves the counter, so a longer run would only time a standing queue). The counters say how many were
// in the shop, on the street and in the queue at the end.
#include "StoreBenchSupport.h"
#include "customers/CustomerSpawner.h"
#include "engine/platform/SaveQueue.h"
#include "store/StoreHandler.h"

namespace {

constexpr int kSpreadFrames = 60 * 25;

void BM_StoreFrameWithCustomers(benchmark::State& state) {
  const int customers = static_cast<int>(state.range(0));
  const std::filesystem::path data = bench::FreshDataFolder("stocked_shop");
  {
    engine::World world;
    if (!bench::EnterStore(world, data, state)) return;
    game::CustomerSpawner* spawner = game::CustomerSpawner::instance;
    game::StoreHandler* store = game::StoreHandler::Current(&world);
    if (!spawner || !store) {
      state.SkipWithError("the store has no customers");
      return;
    }
    for (int f = 0; f < 60 && !spawner->HasSpawningStarted(); ++f) world.Step(bench::kFrame);
    store->isStoreOpen = true;
    // Everybody may come in; the pool's own routines make the first sixteen.
    spawner->maxShopCustomer = customers;
    for (int i = game::CustomerSpawner::kRoutines * game::CustomerSpawner::kBatchSize; i < customers; ++i)
      spawner->SpawnCustomer(*spawner->customerPrefabs[i % spawner->customerPrefabs.size()]);
    for (int f = 0; f < kSpreadFrames; ++f) world.Step(bench::kFrame);
    for (auto _ : state) world.Step(bench::kFrame);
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
