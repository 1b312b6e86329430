#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "content/hud/StoreHud.h"
#include "data/SharedGameData.h"
#include "engine/core/World.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"
#include "store/MarketManager.h"
#include "store/StorePartners.h"
#include "support/Stepping.h"

namespace game::testing {

// Partners of the hub that record what they were asked.
class FakeAds : public engine::ComponentT<FakeAds>, public IAdvertising {
 public:
  // Set to false to play an ad that is shown but never earns its reward: the call is still counted
  // and the callback does not run.
  bool completes = true;
  int rewardedShown = 0;
  // Shows minus hides, so 0 means they balance and -1 means a hide without a show.
  int bannerShown = 0;
  void ShowRewardedAd(std::function<void()> onRewarded) override {
    ++rewardedShown;
    // The reward runs inside the call, so its effects can be checked at once without stepping the
    // world.
    if (completes && onRewarded) onRewarded();
  }
  void ShowBigBanner() override { ++bannerShown; }
  void HideBigBanner() override { --bannerShown; }
};

class FakeStorePartners : public engine::ComponentT<FakeStorePartners>,
                          public ILicensePurchase,
                          public IExpansionStage,
                          public ICashierHiring,
                          public IObjectiveProgress,
                          public IChallengeProgress {
 public:
  int licensesBought = 0;
  // Holds the level of the latest call; -1 means there has been none.
  int expansionShown = -1;
  float hirePrice = 157;
  int hireBoost = 5;
  int hired = 0;
  int servicePurchased = 0;
  // The four flags are independent, so a test can make several tasks current at once or none.
  bool objectiveIsLicense = false;
  bool objectiveIsExpansion = false;
  bool objectiveIsFurniture = false;
  bool objectiveIsCheckout = false;
  std::vector<float> objectiveRoutines;  // waits of the objective routines started
  int objectivesCompleted = 0;
  std::vector<std::pair<HubChallenge, int>> challenges;

  void BuyLicense(LicenseType) override { ++licensesBought; }
  void StartSetExpansionData(int level) override { expansionShown = level; }
  float HirePrice() const override { return hirePrice; }
  int RequiredBoost() const override { return hireBoost; }
  void HireCashier() override { ++hired; }
  void CashierServicePurchase() override { ++servicePurchased; }
  bool IsCurrentTask(HubObjectiveTask task) const override {
    switch (task) {
      case HubObjectiveTask::BuyLicense: return objectiveIsLicense;
      case HubObjectiveTask::BuyExpansion: return objectiveIsExpansion;
      case HubObjectiveTask::BuyFurniture: return objectiveIsFurniture;
      case HubObjectiveTask::Checkout: return objectiveIsCheckout;
    }
    // Reached only by a value outside the listed tasks, which then counts as not current.
    return false;
  }
  void CompleteObjective() override { ++objectivesCompleted; }
  void StartObjectiveRoutine(float waitSeconds) override { objectiveRoutines.push_back(waitSeconds); }
  void AddProgressUpdate(HubChallenge type, int amount) override { challenges.push_back({type, amount}); }
};

// The delivery handler's required energy has the cashier's name, so it lives apart.
class FakeDelivery : public engine::ComponentT<FakeDelivery>, public IDeliverySkip {
 public:
  // Both interfaces declare the same RequiredBoost() const, and one class could override it only
  // once, giving cashier and delivery the same number.
  int requiredBoost = 5;
  int skips = 0;
  int RequiredBoost() const override { return requiredBoost; }
  void SkipCurrentDelivery() override { ++skips; }
};

// A store hub with its screen in a world of its own, a temporary save folder written
// synchronously, and a store-wide record starting at the given balances.
class StoreHubFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // An empty path would turn the data folder into a relative one under the working directory, so
    // the test stops here.
    ASSERT_FALSE(temp.path().empty());
    engine::AppPaths::SetDataFolder(temp.path() / "data");
    engine::SaveQueue::Shared().SetSynchronous(true);
    // Comes after the folder change, so that the preferences are read from the temporary folder.
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(false);
    engine::Localization::Shared().SetLanguage("en");
    // The record outlives a single test; without the reset, balances and day count would leak into
    // the next one.
    record() = StoreGlobalDataSO{};
    // StoreFile builds its path from this name, giving data/MobileStore/StoreGlobalData.json.
    record().fileName = "StoreGlobalData";
  }
  void TearDown() override {
    // Must come before the folder changes, or waiting saves could land outside the temporary
    // folder.
    engine::SaveQueue::Shared().Flush();
    engine::AppPaths::SetDataFolder({});
    engine::PlayerPrefs::Reload();
    engine::Log::SetEcho(true);
  }

  static StoreGlobalDataSO& record() { return *SharedGameData::Instance().storeGlobalData; }

  // Builds the hub from a record holding `cash` and `energy` and lets its start run.
  MarketManager* MakeHub(float cash, int energy) {
    // Filled before the hub exists, because the hub copies the balances as it starts.
    record().playerCash = cash;
    record().playerEnergy = energy;
    hub = AddStoreHub(world);
    // Five frames of 0.02 s, enough for the hub's start.
    Run(0.1f);
    return hub;
  }
  void Run(float seconds, float frame = 1.0f / 50) { engine::testing::StepSeconds(world, seconds, frame); }

  std::filesystem::path StoreFile() const {
    return temp.path() / "data" / "MobileStore" / (record().fileName + ".json");
  }
  std::string ReadStoreFile() const {
    // A missing file gives an empty string and no error, so tests check that the file exists where
    // that matters.
    std::ifstream in(StoreFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Term(const char* term) { return engine::Localization::Shared().Get(term); }

  engine::testing::TempFolder temp;
  engine::World world;
  // Owned by the world and null until MakeHub has run.
  MarketManager* hub = nullptr;
};

}  // namespace game::testing
