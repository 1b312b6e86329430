// A business day as the shopkeeper bot plays it headless, from a new game: the bot orders,
// stocks and opens the shop untimed; then the day from the opening to its summary is timed
// and reported as game seconds per wall second. The second benchmark steps the store at the
// busiest moment of that day (the most customers about) and times one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "StoreBenchSupport.h"
#include "app/GameBootstrap.h"
#include "app/LocalAdNetwork.h"
#include "app/MenuBot.h"
#include "bot/ShopkeeperBot.h"
#include "content/GameScenes.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerStateManager.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WallClockDriver.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "store/MarketManager.h"
#include "store/ShopSignInteractable.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 2000;  // a day with its stocking takes about 650 game seconds

using bench::FreshDataFolder;
using bench::InStore;

// Customers walking to, in or out of the shop, or waiting at the counter.
int CustomersAbout() {
  const game::CustomerSpawner* spawner = game::CustomerSpawner::instance;
  if (!spawner) return 0;
  int n = 0;
  for (const auto& c : spawner->createdCustomers)
    if (c && c->object()->activeInHierarchy()) ++n;
  return n;
}

// A new game in a folder of its own, the bot playing one day.
struct BotRun {
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
  engine::Ref<game::ShopkeeperBot> bot;
  std::filesystem::path data;

  bool Start() {
    data = FreshDataFolder();
    if (data.empty()) return false;
    engine::AppPaths::SetDataFolder(data);
    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Error);
    engine::Random::Seed(1);
    // The screen, the input and the wall clock as whisker-sim has them.
    world->System<engine::Screen>().SetSize(1280, 720);
    world->System<engine::Input>().SetScreenSize(1280, 720);
    engine::WallClock::UseSimulated(engine::WallClock::DefaultSimulatedStart());
    world->AddSystem(std::make_unique<engine::WallClockDriver>());
    game::LocalAdNetwork::presentInstantly = true;
    if (!game::GameBootstrap::Start(*world)) return false;
    world->CreateObject("MenuBot")->AddComponent<game::MenuBot>();
    for (int f = 0; f < kMaxFrames && !InStore(*world); ++f) world->Step(kFrame);
    if (!InStore(*world)) return false;
    bot = game::ShopkeeperBot::Start(*world, 1);
    return true;
  }
  bool Over() const { return !bot || bot->finished() || bot->failed(); }
  // The shop sign turned to open.
  bool Open() const {
    const game::MarketManager* hub = game::MarketManager::instance;
    return hub && hub->shopSignInteractable && hub->shopSignInteractable->isShopOpen;
  }
  ~BotRun() {
    engine::SaveQueue::Shared().Flush();
    world.reset();
    std::error_code ec;
    if (!data.empty()) std::filesystem::remove_all(data, ec);
  }
};

// Game seconds of the timed part, so that the second benchmark can stop at the busiest.
double g_busiestAt = -1;

void BM_BotBusinessDay(benchmark::State& state) {
  double game = 0, wall = 0, cpu = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BotRun run;
    if (!run.Start()) {
      state.SkipWithError("the game did not reach the store");
      return;
    }
    int f = 0;
    for (; f < kMaxFrames && !run.Over() && !run.Open(); ++f) run.world->Step(kFrame);
    state.ResumeTiming();
    const double opened = run.world->time().time;
    int most = -1;
    const auto t0 = std::chrono::steady_clock::now();
    const std::clock_t c0 = std::clock();
    for (; f < kMaxFrames && !run.Over(); ++f, ++frames) {
      run.world->Step(kFrame);
      if (const int about = CustomersAbout(); about > most) {
        most = about;
        g_busiestAt = run.world->time().time;
      }
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu += static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    game += run.world->time().time - opened;
    state.counters["customers_at_busiest"] = most;
    state.counters["days_checked"] = run.bot ? run.bot->daysPlayed() : 0;
    if (run.bot && run.bot->failed()) state.SetLabel(run.bot->failure());
  }
  state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
  // On a busy machine the processor time tells the game's own cost better.
  state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["us_per_frame"] = frames > 0 ? wall * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_BotBusinessDay)->Iterations(1)->Unit(benchmark::kSecond);

void BM_BusiestStoreFrame(benchmark::State& state) {
  BotRun run;
  if (g_busiestAt < 0 || !run.Start()) {
    state.SkipWithError("no business day was played before");
    return;
  }
  // The same seed plays the same day: run up to its busiest moment.
  for (int f = 0; f < kMaxFrames && !run.Over() && run.world->time().time < g_busiestAt; ++f) run.world->Step(kFrame);
  state.counters["customers_about"] = CustomersAbout();
  for (auto _ : state) run.world->Step(kFrame);
  state.counters["objects"] = static_cast<double>(run.world->objectCount());
}
BENCHMARK(BM_BusiestStoreFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
