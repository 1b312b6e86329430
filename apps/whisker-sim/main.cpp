// whisker-sim: the game without a window. Steps frames with a fixed frame time as fast as
// the CPU allows and writes a JSON report at the end.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "SimOptions.h"
#include "content/GameScenes.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace {

nlohmann::ordered_json BuildReport(engine::World& world, int64_t frames, double wallSeconds) {
  nlohmann::ordered_json r;
  r["frames"] = frames;
  r["game_seconds"] = world.time().time;
  r["wall_seconds"] = wallSeconds;
  const engine::SceneInfo* scene = world.scenes().activeScene();
  r["scene"] = scene ? scene->name : "";
  return r;
}

int RunGame(const SimOptions& opt) {
  engine::World world;
  game::RegisterGameScenes(world);
  world.scenes().LoadScene(0);
  world.scenes().ProcessPending();

  const auto t0 = std::chrono::steady_clock::now();
  const int64_t frames = static_cast<int64_t>(std::ceil(opt.seconds / opt.dt - 1e-9));
  for (int64_t f = 0; f < frames; ++f) world.Step(static_cast<float>(opt.dt));
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  if (!opt.reportFile.empty()) {
    const std::string text = BuildReport(world, frames, wall).dump(2) + "\n";
    if (!engine::AtomicFile::Write(opt.reportFile, text)) {
      std::fprintf(stderr, "whisker-sim: could not write the report to %s\n", opt.reportFile.c_str());
      return 1;
    }
  }
  if (!opt.quiet)
    std::printf("whisker-sim: %lld frames, %.2f game seconds in %.3f s\n", static_cast<long long>(frames),
                world.time().time, wall);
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
  engine::Random::Seed(opt->seed);
  if (opt->quiet) engine::Log::SetMinimumEchoLevel(engine::LogLevel::Warning);
  return RunGame(*opt);
}
