#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/GameLoadDataManager.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "support/Stepping.h"

namespace game::testing {

// A temporary application data folder with synchronous saving, the shipped catalogue
// loaded into records of the test's own, and a world to run the loader in.
class SaveTestFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(temp.path().empty());
    engine::AppPaths::SetDataFolder(temp.path() / "data");
    engine::SaveQueue::Shared().SetSynchronous(true);
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    ASSERT_TRUE(data.LoadFromAssets(engine::AppPaths::AssetsFolder())) << LogText();
    engine::Log::Clear();
  }
  void TearDown() override {
    engine::SaveQueue::Shared().Flush();
    engine::AppPaths::SetDataFolder({});
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(true);
  }

  std::filesystem::path DataFolder() const { return temp.path() / "data"; }
  std::filesystem::path SaveFolderPath() const { return DataFolder() / "MobileStore"; }
  std::filesystem::path File(const std::string& name) const { return SaveFolderPath() / name; }

  void WriteFile(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories(SaveFolderPath());
    std::ofstream(File(name), std::ios::binary) << contents;
  }
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }

  // A loader bound to `records`, as the menu scene has it.
  GameLoadDataManager* MakeLoader(SharedGameData& records) {
    auto* loader = world.CreateObject("GameData")->AddComponent<GameLoadDataManager>();
    loader->UseRecords(records);
    return loader;
  }
  GameLoadDataManager* MakeLoader() { return MakeLoader(data); }

  // Steps the world until the loader's routine has ended; the simulated seconds it took.
  double RunLoader(GameLoadDataManager* loader, float frame = 0.02f) {
    const double start = world.time().time;
    engine::testing::RunUntil(world, 1000, [&] { return loader->loadingDone(); }, frame);
    EXPECT_TRUE(loader->loadingDone());
    return world.time().time - start;
  }
  // A fresh set of records that loads the save folder, as at the next start of the game.
  std::unique_ptr<SharedGameData> LoadAgain() {
    auto records = std::make_unique<SharedGameData>();
    EXPECT_TRUE(records->LoadFromAssets(engine::AppPaths::AssetsFolder()));
    RunLoader(MakeLoader(*records));
    return records;
  }

  static std::string LogText() {
    std::string all;
    for (const auto& l : engine::Log::Lines()) all += l + "\n";
    return all;
  }

  engine::testing::TempFolder temp;
  engine::World world;
  SharedGameData data;
};

}  // namespace game::testing
