#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/JsonRecord.h"

namespace game {

// The store-wide saved values: wallet, day, level, tutorial flag and all-time totals.
// Written compact. One live record plus a default copy for a new game.
struct StoreGlobalDataSO {
  std::string fileName;
  float playerCash = 0;
  int32_t playerEnergy = 0;
  bool isTutorialPlayed = false;
  int32_t storeDayCount = 0;
  int32_t storeLevel = 1;
  int32_t totalExperience = 0;
  int32_t expansionLevel = 0;
  bool lastStoreStatus = false;    // carried in the file only
  float lastStoreDayTime = 0;      // carried in the file only
  int32_t totalDaysCount = 0;      // carried in the file only
  int32_t totalServedCustomers = 0;
  int32_t totalTrashedBoxes = 0;   // carried in the file only
  float totalEarnedCash = 0;
  float totalSpentCash = 0;
  float totalcashLosses = 0;       // carried in the file only

  template <class V>
  void Fields(V& v) {
    v("fileName", fileName);
    v("playerCash", playerCash);
    v("playerEnergy", playerEnergy);
    v("isTutorialPlayed", isTutorialPlayed);
    v("storeDayCount", storeDayCount);
    v("storeLevel", storeLevel);
    v("totalExperience", totalExperience);
    v("expansionLevel", expansionLevel);
    v("lastStoreStatus", lastStoreStatus);
    v("lastStoreDayTime", lastStoreDayTime);
    v("totalDaysCount", totalDaysCount);
    v("totalServedCustomers", totalServedCustomers);
    v("totalTrashedBoxes", totalTrashedBoxes);
    v("totalEarnedCash", totalEarnedCash);
    v("totalSpentCash", totalSpentCash);
    v("totalcashLosses", totalcashLosses);
  }
  bool operator==(const StoreGlobalDataSO&) const = default;
};

}  // namespace game
