// Runs the headless game as a player would drive it: from a first launch through the menu
// into the store, then a scripted walk and turn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SimRun.h"
#include "player/PlayerController.h"

namespace fs = std::filesystem;
using e2e::FreshFolder;
using e2e::RunSim;

TEST(SimWalkTest, FirstLaunchReachesTheStoreAndRecordsItsEvents) {
  const fs::path dir = FreshFolder("launch");
  int code = 0;
  const nlohmann::json r = RunSim(dir, "--seconds 10", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["scene"], "Store");
  std::ifstream analytics(dir / "analytics.jsonl");
  std::string all((std::istreambuf_iterator<char>(analytics)), {});
  // The events are looked for as plain text in the whole file, so neither their order nor how
  // often they occur is checked.
  for (const char* e : {"splash_to_gameplay", "mainmenu_to_gameplay", "gameplay_started"})
    EXPECT_NE(all.find(e), std::string::npos) << e;
  fs::remove_all(dir);
}

TEST(SimWalkTest, ScriptedWalkMovesByTheWalkingSpeedAndTurns) {
  const fs::path dir = FreshFolder("walk");
  int code = 0;
  const std::string script = e2e::Script("walk.txt");
  const nlohmann::json r = RunSim(dir, "--seconds 5 --input '" + script + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  const auto& p = r["player"];
  ASSERT_TRUE(p["position"].is_array());
  // The spawn point faces +Z; two seconds of walking at the walking speed, less the
  // moment it takes to get up to speed.
  const double walked = static_cast<double>(p["position"][2]) - (-3.6);
  // The speed comes from a default-constructed controller, so the bounds follow it when it is
  // tuned. At a speed of 3, for example, 6 units are expected and anything between 4.8 and 6.3
  // passes.
  const double expected = 2.0 * game::PlayerController().walkSpeed;
  EXPECT_GT(walked, 0.8 * expected);
  EXPECT_LT(walked, 1.05 * expected);
  EXPECT_NEAR(static_cast<double>(p["position"][0]), 0.5, 0.2) << "walked straight";
  // The sign is dropped, so a turn to either side passes.
  EXPECT_GT(std::abs(static_cast<double>(p["yaw"])), 20.0) << "the view turned";
  fs::remove_all(dir);
}

TEST(SimWalkTest, BadScriptIsRefusedWithExitCodeTwo) {
  const fs::path dir = FreshFolder("bad");
  // The axis line ends after the axis name, with no value. The unnamed stream is destroyed at the
  // end of this statement, which flushes and closes the file before the run reads it.
  std::ofstream(dir / "bad.txt") << "at 0.0 axis Vertical\n";
  int code = 0;
  RunSim(dir, "--input '" + (dir / "bad.txt").string() + "'", code);
  // std::system returns a wait status, not the exit code itself: on Linux, exit code 2 arrives as
  // 512. WEXITSTATUS has a meaning only once WIFEXITED holds.
  EXPECT_TRUE(WIFEXITED(code));
  EXPECT_EQ(WEXITSTATUS(code), 2);
  fs::remove_all(dir);
}

// The command is built by hand because e2e::RunSim would ask for a report inside the data folder,
// and here that path is a regular file.
TEST(SimWalkTest, AnUnusableDataFolderIsSaidAndEndsTheRunWithAnError) {
  const fs::path dir = FreshFolder("datafile");
  const fs::path dataFile = dir / "data";
  std::ofstream(dataFile) << "a file, not a folder";
  // Kept beside the unusable path, in the real folder, so the shell can create it.
  const fs::path err = dir / "stderr.txt";
  const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + WS_SIM_PATH + "' --quiet --data-dir '" +
                          dataFile.string() + "' --seconds 1 2> '" + err.string() + "'";
  const int code = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(code));
  EXPECT_NE(WEXITSTATUS(code), 0);
  std::ifstream in(err);
  const std::string said((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(said.find("progress cannot be saved: the data folder"), std::string::npos) << said;
  fs::remove_all(dir);
}
