// whisker-sim: the game without a window. Starts at the splash like the game, lets a menu
// bot take the main menu into the store, steps frames with a fixed frame time as fast as the
// CPU allows and writes a JSON report at the end.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "SimOptions.h"
#include "app/AnalyticsService.h"
#include "app/ComfortSettings.h"
#include "app/GameBootstrap.h"
#include "app/LocalAdNetwork.h"
#include "content/GameScenes.h"
#include "customers/CustomersReport.h"
#include "app/MenuBot.h"
#include "bot/ShopkeeperBot.h"
#include "data/SaveChecker.h"
#include "data/SaveProblems.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/WebAccess.h"
#include "engine/scene/Screen.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WallClockDriver.h"
#include "checkout/CounterReport.h"
#include "delivery/OrderingReport.h"
#include "fixtures/LiftedPieceReport.h"
#include "player/PlayerReport.h"
#include "store/StoreDayReport.h"
#include "store/StockReport.h"
#include "store/StoreReport.h"

namespace {

// Longest the menu bot may take to bring the run into the store.
constexpr double kMaxMenuSeconds = 60;
// Without --seconds, a bot run may take this many game seconds per day before it is
// called stuck (a day runs about 432 game seconds of clock, plus the stocking before it).
constexpr double kBotSecondsPerDay = 1500;
double storeReachedAt = -1;

bool InStore(engine::World& world) {
  const engine::SceneInfo* scene = world.scenes().activeScene();
  return scene && scene->index == game::kGameplaySceneIndex;
}


nlohmann::ordered_json AnalyticsReport(engine::World& world) {
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  const game::AnalyticsService& analytics = game::AnalyticsService::Of(world);
  for (const game::AnalyticsEvent& e : analytics.events()) {
    nlohmann::ordered_json j;
    j["name"] = e.name;
    j["kind"] = e.kind;
    if (!e.status.empty()) j["status"] = e.status;
    j["game_time"] = e.gameTime;
    events.push_back(j);
  }
  return events;
}

nlohmann::ordered_json BotReport(const game::ShopkeeperBot& bot) {
  nlohmann::ordered_json b;
  b["days_played"] = bot.daysPlayed();
  b["finished"] = bot.finished();
  b["failure"] = bot.failed() ? nlohmann::ordered_json(bot.failure()) : nlohmann::ordered_json(nullptr);
  b["doing"] = bot.doing();
  b["days"] = bot.days();
  return b;
}

// The bot's verdict on the run: empty when it played every day and every check passed.
std::string BotProblem(const game::ShopkeeperBot* bot, int days) {
  if (!bot) return "the bot never reached the store";
  if (bot->failed()) return bot->failure();
  if (!bot->finished())
    return "the bot played " + std::to_string(bot->daysPlayed()) + " of " + std::to_string(days) +
           " days in the time given (it was " + bot->doing() + ")";
  return "";
}

nlohmann::ordered_json BuildReport(engine::World& world, int64_t frames, double wallSeconds, int menuPresses) {
  nlohmann::ordered_json r;
  r["frames"] = frames;
  r["game_seconds"] = world.time().time;
  r["wall_seconds"] = wallSeconds;
  const engine::SceneInfo* scene = world.scenes().activeScene();
  r["scene"] = scene ? scene->name : "";
  r["scene_index"] = scene ? scene->index : -1;
  r["scene_loads"] = world.scenes().loadsCompleted();
  if (storeReachedAt >= 0) r["store_reached_at"] = storeReachedAt;
  else r["store_reached_at"] = nullptr;
  r["menu_presses"] = menuPresses;
  r["analytics_run"] = game::AnalyticsService::Of(world).runId();
  r["analytics"] = AnalyticsReport(world);
  nlohmann::ordered_json clips = nlohmann::ordered_json::array();
  if (auto* silent = world.System<engine::AudioSystem>().silentBackend())
    for (const std::string& name : silent->PlayedClips()) clips.push_back(name);
  r["clips_played"] = clips;
  r["objects"] = world.objectCount();
  r["player"] = game::PlayerReport(world);
  const game::StoreWalletReport wallet = game::GetStoreWalletReport();
  r["cash"] = wallet.cash;
  r["energy"] = wallet.energy;
  r["ordering"] = game::OrderingReport(world);
  r["panels"] = game::StorePanelsReport(world);
  r["day"] = game::StoreDayReport();
  r["stock"] = game::StockReport(world);
  r["lifted"] = game::LiftedPieceReport(world);
  r["customers"] = game::CustomersReport(world);
  r["counter"] = game::CounterReport(world);
  r["settings"] = game::ComfortSettings::Report(world);
  return r;
}

int RunGame(const SimOptions& opt) {
  engine::World world;
  // One screen for the UI layout, the camera and the input, as the window has.
  world.System<engine::Screen>().SetSize(opt.width, opt.height);
  world.System<engine::Input>().SetScreenSize(opt.width, opt.height);
  // A headless run keeps its own time: "now" starts at --now and passes with the frames.
  engine::WallClock::UseSimulated(opt.now);
  world.AddSystem(std::make_unique<engine::WallClockDriver>());
  // Nobody watches a headless run: adverts report their reward at once.
  game::LocalAdNetwork::presentInstantly = true;
  world.System<engine::WebAccess>().local()->SetSetting(opt.network);
  if (!game::GameBootstrap::Start(world)) return 1;
  // A run whose progress cannot be saved would report a game that is not the player's.
  if (const std::string problem = game::SaveProblems::FolderProblem(); !problem.empty()) {
    std::fprintf(stderr, "whisker-sim: progress cannot be saved: %s\n", problem.c_str());
    return 3;
  }
  auto* bot = world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
  engine::Ref<game::MenuBot> botRef(bot);
  if (!opt.inputFile.empty()) {
    std::string error;
    if (!engine::LoadInputScript(opt.inputFile, world, error)) {
      std::fprintf(stderr, "whisker-sim: %s\n", error.c_str());
      return 2;
    }
    // The script's clock starts when the store is reached.
    world.System<engine::InputScriptPlayer>().SetStartTime(std::numeric_limits<double>::infinity());
  }

  const auto t0 = std::chrono::steady_clock::now();
  const float dt = static_cast<float>(opt.dt);
  int64_t stepped = 0;
  auto running = [&] { return !game::GameBootstrap::QuitRequested(); };
  // The splash and the menu come first; they do not count towards --seconds.
  const int64_t menuFrames = static_cast<int64_t>(std::ceil(kMaxMenuSeconds / opt.dt));
  for (int64_t f = 0; f < menuFrames && running() && !InStore(world); ++f, ++stepped) world.Step(dt);
  storeReachedAt = InStore(world) ? world.time().time : -1.0;
  if (auto* player = world.GetSystem<engine::InputScriptPlayer>()) player->SetStartTime(world.time().unscaledTime);
  engine::Ref<game::ShopkeeperBot> shopkeeper;
  if (opt.bot && InStore(world)) {
    shopkeeper = game::ShopkeeperBot::Start(world, opt.days);
    if (!opt.quiet)
      shopkeeper->onDayChecked = [](const nlohmann::ordered_json& day) { std::printf("%s\n", day.dump().c_str()); };
  }
  const double seconds = opt.bot && !opt.secondsGiven ? kBotSecondsPerDay * opt.days : opt.seconds;
  auto botDone = [&] { return shopkeeper && (shopkeeper->finished() || shopkeeper->failed()); };
  const int64_t frames = static_cast<int64_t>(std::ceil(seconds / opt.dt - 1e-9));
  for (int64_t f = 0; f < frames && running() && !botDone(); ++f, ++stepped) world.Step(dt);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  engine::SaveQueue::Shared().Flush();

  if (!opt.reportFile.empty()) {
    const int presses = botRef ? botRef->presses() : 0;
    nlohmann::ordered_json report = BuildReport(world, stepped, wall, presses);
    if (shopkeeper) report["bot"] = BotReport(*shopkeeper);
    const std::string text = report.dump(2) + "\n";
    if (!engine::AtomicFile::Write(opt.reportFile, text)) {
      std::fprintf(stderr, "whisker-sim: could not write the report to %s\n", opt.reportFile.c_str());
      return 1;
    }
  }
  if (!opt.quiet) {
    const engine::SceneInfo* scene = world.scenes().activeScene();
    std::printf("whisker-sim: %lld frames, %.2f game seconds in %.3f s, scene %s\n",
                static_cast<long long>(stepped), world.time().time, wall, scene ? scene->name.c_str() : "-");
  }
  if (opt.bot) {
    const std::string problem = BotProblem(shopkeeper.get(), opt.days);
    if (!problem.empty()) {
      std::fprintf(stderr, "whisker-sim: bot: %s\n", problem.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto opt = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!opt) {
    std::fprintf(stderr, "whisker-sim: %s\n%s", error.c_str(), kSimUsage);
    return 2;
  }
  if (!opt->dataDir.empty()) engine::AppPaths::SetDataFolder(opt->dataDir);
  if (opt->quiet) engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);
  if (opt->command == "check-save") return game::CheckSaveFolder(opt->dataDir, std::cout);
  for (const std::string& pref : opt->prefs) {
    if (!game::ComfortSettings::SetFromText(pref, error)) {
      std::fprintf(stderr, "whisker-sim: %s\n", error.c_str());
      return 2;
    }
  }
  engine::Random::Seed(opt->seed);
  return RunGame(*opt);
}
