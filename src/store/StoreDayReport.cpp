/*
 * Gathers the hub's clock, day number, tallies and the catalogue's prices into one JSON object,
 * reading state and changing none. Parts that are absent become null, so a reader can tell them
 * from a zero or a false.
 */
#include "store/StoreDayReport.h"

#include "data/EnumNames.h"
#include "data/SharedGameData.h"
#include "engine/platform/JsonRecord.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"

namespace game {

namespace {

// A null clock gives a JSON null in place of an object with made-up times.
nlohmann::ordered_json ClockReport(const GameClockHandler* clock) {
  if (!clock) return nullptr;
  nlohmann::ordered_json c;
  c["elapsed"] = engine::FloatForJson(clock->elapsedTime);
  c["text"] = GameClockHandler::ClockText(clock->elapsedTime);
  c["running"] = clock->clockOnce;
  c["dayStarted"] = clock->IsDayStarted;
  c["dayEnded"] = clock->IsDayEnded;
  return c;
}

nlohmann::ordered_json PriceReport() {
  nlohmann::ordered_json prices = nlohmann::ordered_json::array();
  for (const auto& product : SharedGameData::Instance().catalogue.productDataList) {
    if (!product) continue;
    nlohmann::ordered_json p;
    p["productType"] = EnumName(product->productType);
    p["productName"] = product->productName;
    p["userSetPrice"] = engine::FloatForJson(product->userSetPrice);
    p["priceUpdatedByUser"] = product->priceUpdatedByUser;
    p["playerUsedBoostAmount"] = product->playerUsedBoostAmount;
    prices.push_back(p);
  }
  return prices;
}

}  // namespace

nlohmann::ordered_json StoreDayReport() {
  const MarketManager* hub = MarketManager::instance;
  if (!hub) return nullptr;
  nlohmann::ordered_json r;
  r["clock"] = ClockReport(hub->gameClockHandler.get());
  r["day"] = hub->currentDay;
  const StoreHandler* store = hub->petStore.get();
  // Null means that the hub has no store, which differs from false for a store that is closed.
  r["shopOpen"] = store ? nlohmann::ordered_json(store->isStoreOpen) : nlohmann::ordered_json(nullptr);
  nlohmann::ordered_json t;
  t["satisfiedCustomer"] = hub->satisfiedCustomer;
  t["income"] = engine::FloatForJson(hub->incomeValue);
  t["supplyCost"] = engine::FloatForJson(hub->supplyCostValue);
  t["otherCost"] = engine::FloatForJson(hub->otherCostValue);
  // Profit is worked out here from the three tallies: income 100, supplies 30 and other costs 20
  // give 50. A loss comes out negative.
  t["totalProfit"] = engine::FloatForJson(hub->incomeValue - hub->supplyCostValue - hub->otherCostValue);
  r["tallies"] = t;
  r["summaryShown"] = hub->dayEndPanel && hub->dayEndPanel->activeSelf();
  r["prices"] = PriceReport();
  return r;
}

}  // namespace game
