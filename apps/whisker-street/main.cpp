// whisker-street: the game in a window.
#include <cstdio>
#include <string>
#include <vector>

#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Random.h"
#include "render/GameApp.h"
#include "render/LaunchOptions.h"
#include "render/demo/DemoRoom.h"

int main(int argc, char** argv) {
  std::string error;
  const auto opt = render::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!opt) {
    std::fprintf(stderr, "whisker-street: %s (see --help)\n", error.c_str());
    return 2;
  }
  if (opt->help) {
    std::fputs(render::kLaunchUsage, stdout);
    return 0;
  }
  if (!opt->dataDir.empty()) engine::AppPaths::SetDataFolder(opt->dataDir);
  if (opt->seedSet) engine::Random::Seed(opt->seed);
  return render::GameApp::Run(*opt, [](engine::World& world) {
    game::RegisterGameScenes(world);
    // The demo room stands in for the game's first scene until the shop scenes exist.
    world.scenes().Register(render::kDemoRoomIndex, render::kDemoRoomScene, render::BuildDemoRoom);
    world.scenes().LoadScene(render::kDemoRoomScene);
    world.scenes().ProcessPending();
  });
}
