/*
 * Gives each test its own world and its own data folder, so that saves, preferences and log lines
 * of one test do not reach the next. SetUp points the process-wide services at the temporary
 * folder and TearDown points them back. A derived fixture calls the base SetUp first and the base
 * TearDown last, since its own objects rely on these settings. The helpers read back sounds,
 * analytics events and the log.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/AnalyticsService.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "support/Stepping.h"

namespace game::testing {

// A world of its own with a temporary data folder, synchronous saving and a quiet log.
class ShellFixture : public engine::testing::SteppedTest {
 protected:
  static constexpr float kFrame = engine::testing::kTestFrame;

  void SetUp() override {
    // Without a temporary folder, DataFolder() would be the relative path "data" in the working
    // directory, so SetUp stops before using it.
    ASSERT_FALSE(temp.path().empty());
    engine::AppPaths::SetDataFolder(DataFolder());
    engine::SaveQueue::Shared().SetSynchronous(true);
    // Must follow the change of folder, so that the preferences are read from the new one.
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  void TearDown() override {
    // Flushed while the temporary folder is still set, before the paths are switched back.
    engine::SaveQueue::Shared().Flush();
    engine::AppPaths::SetDataFolder({});
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(true);
  }

  std::filesystem::path DataFolder() const { return temp.path() / "data"; }

  engine::World& SteppedWorld() override { return *world; }

  engine::SilentAudioBackend& Audio() { return *world->System<engine::AudioSystem>().silentBackend(); }
  std::vector<std::string> Played() { return Audio().PlayedClips(); }
  AnalyticsService& Analytics() { return AnalyticsService::Of(*world); }
  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : Analytics().events()) names.push_back(e.name);
    return names;
  }
  int CountEvents(const std::string& name) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& e : Analytics().events()) n += e.name == name;
    return n;
  }
  static std::string LogText() {
    std::string all;
    for (const auto& l : engine::Log::Lines()) all += l + "\n";
    return all;
  }

  engine::testing::TempFolder temp;
  // Declared after the temporary folder and therefore destroyed before it, so the folder still
  // exists while the world shuts down.
  std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
};

}  // namespace game::testing
