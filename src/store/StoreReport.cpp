/*
 * Collects the wallet balances and the list of pointer-holding panels as plain values for a run
 * report, preferring the live store hub to the store-wide record.
 */
#include "store/StoreReport.h"

#include "data/SharedGameData.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "store/MarketManager.h"
#include "store/PointerPanel.h"

namespace game {

StoreWalletReport GetStoreWalletReport() {
  StoreWalletReport report;
  if (const MarketManager* hub = MarketManager::instance) {
    report.cash = hub->GetCurrentCoinsAmount();
    report.energy = hub->GetCurrentBoostAmount();
    report.fromHub = true;
    return report;
  }
  // Reached only when no hub is running; without a record either, the report keeps its zeros and
  // fromHub stays false.
  const auto& record = SharedGameData::Instance().storeGlobalData;
  if (record) {
    report.cash = record->playerCash;
    report.energy = record->playerEnergy;
  }
  return report;
}

nlohmann::ordered_json StorePanelsReport(engine::World& world) {
  nlohmann::ordered_json open = nlohmann::ordered_json::array();
  for (const PointerPanel* panel : PointerPanel::OpenPanels()) open.push_back(panel->object()->name());
  nlohmann::ordered_json out;
  out["open"] = open;
  // Only a time scale of exactly 0 counts as paused; 0.5 does not.
  out["paused"] = world.time().timeScale == 0;
  return out;
}

}  // namespace game
