// whisker-street: the game in a window.
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/GameBootstrap.h"
#include "app/MenuBot.h"
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Random.h"
#include "render/GameApp.h"
#include "render/LaunchOptions.h"
#include "render/demo/DemoRoom.h"

namespace {

const char* const kGameUsage =
    "game options:\n"
    "  --demo-room      show the renderer's demo room instead of the game\n"
    "  --enter-store    let the menu bot take the menu into the store (for screenshots)\n"
    "  --input FILE     play a timed input script (see the README); with --enter-store its\n"
    "                   clock starts in the store\n";

// Options of the game itself; the rest goes to the window's parser.
struct GameOptions {
  bool demoRoom = false;
  bool enterStore = false;
  std::string inputFile;
};

bool TakeGameOptions(std::vector<std::string>& args, GameOptions& game, std::string& error) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--demo-room") {
      game.demoRoom = true;
    } else if (args[i] == "--enter-store") {
      game.enterStore = true;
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
  args = std::move(rest);
  return true;
}

// With --enter-store, a script's clock starts when the store is reached, as in whisker-sim.
class StartScriptInStore : public engine::ComponentT<StartScriptInStore> {
 public:
  void Update() override {
    const engine::SceneInfo* scene = object()->world()->scenes().activeScene();
    if (!scene || scene->index != game::kGameplaySceneIndex) return;
    engine::World& world = *object()->world();
    world.System<engine::InputScriptPlayer>().SetStartTime(world.time().unscaledTime);
    world.Destroy(object());
  }
};

bool SetUpGame(engine::World& world, const GameOptions& game) {
  if (game.demoRoom) {
    world.scenes().Register(render::kDemoRoomIndex, render::kDemoRoomScene, render::BuildDemoRoom);
    world.scenes().LoadScene(render::kDemoRoomScene);
    world.scenes().ProcessPending();
    return true;
  }
  if (!game::GameBootstrap::Start(world)) return false;
  if (game.enterStore) world.CreateObject("MenuBot")->AddComponent<game::MenuBot>();
  if (!game.inputFile.empty()) {
    std::string error;
    if (!engine::LoadInputScript(game.inputFile, world, error)) {
      std::fprintf(stderr, "whisker-street: %s\n", error.c_str());
      return false;
    }
    if (game.enterStore) {
      world.System<engine::InputScriptPlayer>().SetStartTime(std::numeric_limits<double>::infinity());
      engine::Object* starter = world.CreateObject("StartScriptInStore");
      world.DontDestroyOnLoad(starter);
      starter->AddComponent<StartScriptInStore>();
    }
  }
  return true;
}

}  // namespace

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
  if (!opt->dataDir.empty()) engine::AppPaths::SetDataFolder(opt->dataDir);
  if (opt->seedSet) engine::Random::Seed(opt->seed);
  bool setUp = true;
  const int code = render::GameApp::Run(
      *opt, [&](engine::World& world) { setUp = SetUpGame(world, game); },
      [&] { return !setUp || game::GameBootstrap::QuitRequested(); });
  return setUp ? code : 2;
}
