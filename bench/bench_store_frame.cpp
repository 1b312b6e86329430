// One headless frame of the store as whisker-sim runs it: the game started from the splash,
// the menu bot takes the main menu into the store, and once the store has settled each
// iteration is one World::Step with a fixed frame time while the player stands still.
#include "StoreBenchSupport.h"
#include "engine/platform/SaveQueue.h"

namespace {

constexpr int kSettleFrames = 120;

void BM_StoreFrame(benchmark::State& state) {
  const std::filesystem::path data = bench::FreshDataFolder();
  {
    engine::World world;
    if (!bench::EnterStore(world, data, state)) return;
    for (int f = 0; f < kSettleFrames; ++f) world.Step(bench::kFrame);
    for (auto _ : state) world.Step(bench::kFrame);
    state.counters["objects"] = static_cast<double>(world.objectCount());
    engine::SaveQueue::Shared().Flush();
  }
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_StoreFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
