/*
 * Turns order lines into scheduled deliveries, and puts saved ones back after a restart. Lines
 * pass through one path: filtered, added to the pending record, saved, built into requests, then
 * queued on the handler. The pending record and the request list must keep the same order, because
 * the handler drops the first pending line at each arrival. Restored lines go back in as a new
 * order, through the hub when there is one.
 */
#include "delivery/DeliveryBuilder.h"

#include <algorithm>

#include "data/SharedGameData.h"
#include "delivery/DeliveryHandler.h"
#include "delivery/PendingDeliveryBook.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "store/MarketManager.h"
#include "store/StorePartners.h"

namespace game {

void DeliveryBuilder::Awake() {
  if (!pendingDeliveriesSO) pendingDeliveriesSO = SharedGameData::Instance().pendingDeliveries;
  if (!catalogue) catalogue = &SharedGameData::Instance().catalogue;
}

IOrderingStore* DeliveryBuilder::Store() { return FindPartner(object()->world(), store); }

DeliveryHandler* DeliveryBuilder::Handler() { return FindPartner(object()->world(), deliveryHandler); }

void DeliveryBuilder::MakeDelliveryBoxes(const std::vector<std::shared_ptr<DeliveryBoxDataSO>>& _deliverySOList) {
  deliveryReqList.clear();
  deliverySOList.clear();
  IOrderingStore* s = Store();
  // A line that cannot be boxed would stay pending for ever and push every later arrival
  // onto the wrong pending line: it is left out of the record and the schedule.
  for (const auto& line : _deliverySOList) {
    if (!line || line->boxCount <= 0) continue;
    // With no store, every line fails this test, so nothing is recorded or scheduled.
    if (!s || !s->HasBoxTemplate(*line)) {
      engine::Log::Warning("order line left out: no delivery box for it");
      continue;
    }
    deliverySOList.push_back(line);
  }
  if (deliverySOList.empty()) return;
  for (const auto& line : deliverySOList) PendingDeliveryBook::AddToPDSO(*pendingDeliveriesSO, *line);
  // Saved once, after the whole order is in the record and before the handler is asked, so without
  // a handler the lines still remain pending.
  saveWriter.SavePDSOData(*pendingDeliveriesSO);
  for (const auto& line : deliverySOList) deliveryReqList.push_back(BuildRequest(line));
  if (DeliveryHandler* handler = Handler()) handler->GetDeliveryRequest(deliveryReqList);
  else engine::Log::Warning("deliveries not scheduled: no delivery handler");
}

// The record every box of the line's delivery is saved from.
DeliverdBox DeliveryBuilder::SavedDataFor(const DeliveryBoxDataSO& line, const engine::Object* box) {
  DeliverdBox d;
  // Furniture wins when a line carries both kinds of data, and its count is 1 whatever
  // productsAmount says. A line with neither keeps the record's defaults.
  if (line.furnitureData) {
    d.deliveryBoxType = line.furnitureData->deliveryBoxType;
    d.productCount = 1;
    d.isFurnitureBox = true;
    d.furnitureType = line.furnitureData->furnitureType;
  } else if (line.productData) {
    d.deliveryBoxType = line.productData->deliveryBoxType;
    d.productCount = line.productsAmount;
    d.productType = line.productData->productType;
    d.storageType = line.productData->storageType;
  }
  if (box) {
    d.Position = box->transform()->position();
    d.Rotation = box->transform()->rotation();
  }
  return d;
}

std::shared_ptr<DeliveryReq> DeliveryBuilder::BuildRequest(const std::shared_ptr<DeliveryBoxDataSO>& line) {
  auto req = std::make_shared<DeliveryReq>();
  req->line = line;
  req->savedData = SavedDataFor(*line, nullptr);
  req->totalCount = line->boxCount;
  req->deliveryTime = line->deliveryTime;
  req->energyCount = line->requiredBoostAmount;
  return req;
}

engine::Routine DeliveryBuilder::StartPendingDeliveries() {
  pendingDBSOList.clear();
  // This reference is used again after the first wait, so the list it names must outlive that
  // wait.
  auto& saved = pendingDeliveriesSO->pendingDeliveriesList;
  // Taken before the waits: with 3 saved lines and 1 ordered meanwhile, the first 3 are erased and
  // the new one stays. Lines that could not be rebuilt are counted too, so they leave the list as
  // well.
  const size_t restored = saved.size();
  for (const PendingDeliveryData& p : saved)
    if (auto line = PendingDeliveryBook::FillPendingDBoxData(*catalogue, p.productType, p.furnitureType,
                                                             p.deliveryDateTime, p.deliveryBoxCount))
      pendingDBSOList.push_back(std::move(line));
  co_await engine::Wait(0.1);
  // Only the lines read above leave the list: an order placed during the waits stays.
  saved.erase(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(std::min(restored, saved.size())));
  co_await engine::Wait(0.1);
  if (pendingDBSOList.empty()) co_return;
  // The old entries have to be gone by now, because MakeDelliveryBoxes adds every line it accepts
  // to the record again and would otherwise list it twice.
  if (MarketManager* hub = MarketManager::instance) hub->SubmitDeliveryRequest(pendingDBSOList);
  else MakeDelliveryBoxes(pendingDBSOList);
}

}  // namespace game
