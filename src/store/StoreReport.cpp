#include "store/StoreReport.h"

#include "data/SharedGameData.h"
#include "store/MarketManager.h"

namespace game {

StoreWalletReport GetStoreWalletReport() {
  StoreWalletReport report;
  if (const MarketManager* hub = MarketManager::instance) {
    report.cash = hub->GetCurrentCoinsAmount();
    report.energy = hub->GetCurrentBoostAmount();
    report.fromHub = true;
    return report;
  }
  const auto& record = SharedGameData::Instance().storeGlobalData;
  if (record) {
    report.cash = record->playerCash;
    report.energy = record->playerEnergy;
  }
  return report;
}

}  // namespace game
