// whisker-street: the game in a window.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/ComfortSettings.h"
#include "app/GameBootstrap.h"
#include "app/MenuBot.h"
#include "bot/ShopkeeperBot.h"
#include "content/GameScenes.h"
#include "content/demo/StockShowroom.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/LocalWebRequest.h"
#include "engine/platform/Random.h"
#include "engine/platform/WebAccess.h"
#include "render/GameApp.h"
#include "render/LaunchOptions.h"
#include "content/demo/DemoRoom.h"

namespace {

const char* const kGameUsage =
    "game options:\n"
    "  --demo-room      show the demo room (every kind of thing the renderer draws) instead of the game\n"
    "  --enter-store    let the menu bot take the menu into the store (for screenshots)\n"
    "  --bot            let the shopkeeper bot play the game, day after day; any key or\n"
    "                   mouse button takes control back\n"
    "  --showroom VIEW  show every product, animal, box and furniture piece; VIEW 0 is the\n"
    "                   whole room, 1 shelves, 2 fridges, 3 pets and reptiles, 4 birds and\n"
    "                   fish, 5 delivery boxes\n"
    "  --input FILE     play a timed input script (see the README), also in the demo room and\n"
    "                   the showroom; with --enter-store its clock starts in the store\n"
    "  --pref KEY=VALUE start with a setting as the settings panel keeps it (repeatable)\n"
    "  --network online|offline  answer the internet check locally instead of asking the network\n";

// Options of the game itself; the rest goes to the window's parser.
struct GameOptions {
  bool demoRoom = false;
  bool enterStore = false;
  bool bot = false;
  int showroom = -1;  // a view of the stock showroom, or -1 for the game
  std::string inputFile;
  std::vector<std::string> prefs;
  std::string network;  // empty: the window asks the network
};

// Picks the game's own options out of `args` and leaves the rest, in their order, for the window's
// parser. An unknown option is therefore no error here; it is passed on.
bool TakeGameOptions(std::vector<std::string>& args, GameOptions& game, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--demo-room") {
      game.demoRoom = true;
    } else if (args[i] == "--enter-store") {
      game.enterStore = true;
    } else if (args[i] == "--bot") {
      game.bot = true;
      // The shopkeeper bot starts only once the store scene is active, so --bot also needs the
      // menu bot to get there.
      game.enterStore = true;
    } else if (args[i] == "--showroom") {
      const int count = static_cast<int>(game::ShowroomView::Count);
      // The bounds test comes first, so args[i + 1] is not read past the end. The view must be a
      // single digit below Count: with a Count of 6, "5" passes while "6" and "12" fail. This form
      // can name at most ten views.
      if (i + 1 >= args.size() || args[i + 1].size() != 1 || args[i + 1][0] < '0' || args[i + 1][0] >= '0' + count) {
        error = "option --showroom needs a view from 0 to " + std::to_string(count - 1);
        return false;
      }
      game.showroom = args[++i][0] - '0';
    } else if (args[i] == "--pref" || args[i] == "--network") {
      if (i + 1 >= args.size()) {
        error = "option " + args[i] + " needs a value";
        return false;
      }
      // The option's name is compared before ++i moves the index to its value; after that, args[i]
      // is the value.
      if (args[i] == "--pref") game.prefs.push_back(args[++i]);
      else game.network = args[++i];
      if (!game.network.empty() && game.network != "online" && game.network != "offline") {
        error = "option --network needs online or offline";
        return false;
      }
    } else if (args[i] == "--input") {
      if (i + 1 >= args.size()) {
        error = "option --input needs a file";
        return false;
      }
      game.inputFile = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  // Replaced only on success; after an error the caller still has the full list.
  args = std::move(rest);
  return true;
}

// With --enter-store, a script's clock starts when the store is reached, as in whisker-sim.
class StartScriptInStore : public engine::ComponentT<StartScriptInStore> {
 public:
  // Looks at the active scene on each update until it is the store, then starts the script's clock
  // at the present unscaled time. Destroying its own object afterwards makes this happen once;
  // otherwise the start time would move along with every frame.
  void Update() override {
    const engine::SceneInfo* scene = object()->world()->scenes().activeScene();
    if (!scene || scene->index != game::kGameplaySceneIndex) return;
    engine::World& world = *object()->world();
    world.System<engine::InputScriptPlayer>().SetStartTime(world.time().unscaledTime);
    world.Destroy(object());
  }
};

// With --bot, the shopkeeper bot starts playing when the store is reached.
class StartBotInStore : public engine::ComponentT<StartBotInStore> {
 public:
  void Update() override {
    const engine::SceneInfo* scene = object()->world()->scenes().activeScene();
    if (!scene || scene->index != game::kGameplaySceneIndex) return;
    // The largest int stands for a run without a practical last day, since the watcher ends it by
    // taking over or quitting.
    game::ShopkeeperBot* bot = game::ShopkeeperBot::Start(*object()->world(), std::numeric_limits<int>::max());
    bot->handBackOnPlayerInput = true;
    bot->summarySeconds = 4;  // the watcher reads the day's figures
    // Without this the next update would start another bot.
    object()->world()->Destroy(object());
  }
};

// Fills the world with one of three things: the demo room, the showroom or the game, tried in that
// order, so --demo-room wins over --showroom. False means the setup failed, and main then ends the
// run with code 2.
bool SetUpGame(engine::World& world, const GameOptions& game) {
  // Loaded ahead of the branches, because a script also plays in the demo room and the showroom.
  if (!game.inputFile.empty()) {
    std::string error;
    if (!engine::LoadInputScript(game.inputFile, world, error)) {
      std::fprintf(stderr, "whisker-street: %s\n", error.c_str());
      return false;
    }
  }
  if (game.demoRoom) {
    // The scene has to be registered before LoadScene can ask for it by name.
    world.scenes().Register(game::kDemoRoomIndex, game::kDemoRoomScene, game::BuildDemoRoom);
    world.scenes().LoadScene(game::kDemoRoomScene);
    world.scenes().ProcessPending();
    return true;
  }
  if (game.showroom >= 0) {
    // The showroom returns before GameBootstrap::Start, so it loads the game data itself.
    if (!game::SharedGameData::Instance().LoadFromAssets(engine::AppPaths::AssetsFolder())) return false;
    const auto view = static_cast<game::ShowroomView>(game.showroom);
    // `view` is captured by value: it is a local, and the scene keeps the builder beyond this
    // block.
    world.scenes().Register(game::kStockShowroomIndex, game::kStockShowroomScene,
                            [view](engine::World& w) { game::BuildStockShowroom(w, view); });
    world.scenes().LoadScene(game::kStockShowroomScene);
    world.scenes().ProcessPending();
    return true;
  }
  // Put in place before the game starts, so that a request made during the start already gets the
  // local answer.
  if (!game.network.empty()) world.System<engine::WebAccess>().SetRequest(std::make_unique<engine::LocalWebRequest>(game.network));
  if (!game::GameBootstrap::Start(world)) return false;
  if (game.enterStore) world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
  if (game.bot) {
    engine::Object* starter = world.CreateObject("StartBotInStore");
    // The starter is created before the store is loaded and has to live through the scene changes
    // on the way; destroyed with an earlier scene, it would never see the store.
    world.DontDestroyOnLoad(starter);
    starter->AddComponent<StartBotInStore>();
  }
  if (!game.inputFile.empty() && game.enterStore) {
    // An infinite start time holds the script back through the splash and the menu, until
    // StartScriptInStore sets the real one. Without --enter-store nothing would do that, so the
    // start time is then left alone.
    world.System<engine::InputScriptPlayer>().SetStartTime(std::numeric_limits<double>::infinity());
    engine::Object* starter = world.CreateObject("StartScriptInStore");
    world.DontDestroyOnLoad(starter);
    starter->AddComponent<StartScriptInStore>();
  }
  return true;
}

}  // namespace

// The game's options are taken out first, because the window's parser gets only what is left. Bad
// options, refused preferences and a failed setup return 2, help returns 0, and otherwise the
// result is the window's own code.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  GameOptions game;
  std::string error;
  if (!TakeGameOptions(args, game, error)) {
    std::fprintf(stderr, "whisker-street: %s (see --help)\n", error.c_str());
    return 2;
  }
  const auto opt = render::ParseLaunchOptions(args, error);
  if (!opt) {
    std::fprintf(stderr, "whisker-street: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (opt->help) {
    std::fputs(render::kLaunchUsage, stdout);
    std::fputs(kGameUsage, stdout);
    return 0;
  }
  // Chosen before the preferences and the game are touched, so that they do not begin in one
  // folder and go on in another.
  if (!opt->dataDir.empty()) engine::AppPaths::SetDataFolder(opt->dataDir);
  for (const std::string& pref : game.prefs) {
    if (!game::ComfortSettings::SetFromText(pref, error)) {
      std::fprintf(stderr, "whisker-street: %s\n", error.c_str());
      return 2;
    }
  }
  if (opt->seedSet) engine::Random::Seed(opt->seed);
  // Starts as true so that a Run which ends before calling the setup still returns its own code.
  bool setUp = true;
  // The two callbacks share setUp: the first stores the result of SetUpGame, and the second asks
  // the window to stop when that failed or the game wants to quit. Both capture locals of main by
  // reference, which outlive the call to Run.
  const int code = render::GameApp::Run(
      *opt, [&](engine::World& world) { setUp = SetUpGame(world, game); },
      [&] { return !setUp || game::GameBootstrap::QuitRequested(); });
  return setUp ? code : 2;
}
