/*
 * Turns ordered lines into saved records and saved records back into order lines. AddToPDSO chains
 * each due time onto the one LastDueTime reads from the end of the list, so the order of the list
 * is the order of arrival. FillPendingDBoxData goes the other way: it looks the types up in the
 * catalogue and converts the stored due time into seconds left on the wall clock. The class holds
 * no state of its own.
 */
#include "delivery/PendingDeliveryBook.h"

#include <algorithm>
#include <cmath>

#include "data/DeliveryDueTime.h"
#include "data/GameCatalogue.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"

namespace game {

namespace {

// Items per box of a furniture line: one piece, as the furniture cards order it.
constexpr int kFurniturePerBox = 1;

}  // namespace

std::optional<engine::DateTime> PendingDeliveryBook::LastDueTime(const PendingDeliveriesSO& record) {
  if (record.pendingDeliveriesList.empty()) return std::nullopt;
  return DeliveryDueTime::Parse(record.pendingDeliveriesList.back().deliveryDateTime);
}

// With the clock at 09:00:00 and an empty record, waits of 10 and 15 seconds become due at
// 09:00:10 and 09:00:25.
void PendingDeliveryBook::AddToPDSO(PendingDeliveriesSO& record, const DeliveryBoxDataSO& line) {
  const engine::DateTime last = LastDueTime(record).value_or(engine::WallClock::Now());
  // A NaN, infinite or negative wait counts as 0, so a line is never due before the one it
  // follows.
  const double wait = std::isfinite(line.deliveryTime) ? std::max(0.0f, line.deliveryTime) : 0.0;
  PendingDeliveryData entry;
  // Furniture wins when a line carries both, so at most one of the two types is stored as
  // something other than None.
  entry.productType = line.productData && !line.furnitureData ? line.productData->productType : Product_Type::None;
  entry.furnitureType = line.furnitureData ? line.furnitureData->furnitureType : FurnitureType::None;
  entry.deliveryBoxCount = line.boxCount;
  entry.deliveryDateTime = DeliveryDueTime::Format(last.AddSeconds(wait));
  record.pendingDeliveriesList.push_back(std::move(entry));
}

std::shared_ptr<DeliveryBoxDataSO> PendingDeliveryBook::FillPendingDBoxData(const GameCatalogue& catalogue,
                                                                            Product_Type productType,
                                                                            FurnitureType furnitureType,
                                                                            const std::string& dateTime,
                                                                            int boxCount) {
  auto line = std::make_shared<DeliveryBoxDataSO>();
  if (productType != Product_Type::None) {
    // The first match is taken and null catalogue entries are skipped.
    for (const auto& p : catalogue.productDataList)
      if (p && p->productType == productType) {
        line->productData = p;
        break;
      }
  }
  if (furnitureType != FurnitureType::None) {
    for (const auto& f : catalogue.furnitureDataList)
      if (f && f->furnitureType == furnitureType) {
        line->furnitureData = f;
        break;
      }
  }
  // The box is filled and priced for a skip as when it was ordered: a restored animal box
  // holds its own number of animals, a furniture box one piece.
  if (line->furnitureData) {
    // If both types were found the line becomes furniture only, matching the precedence in
    // AddToPDSO.
    line->productData.reset();
    line->productsAmount = kFurniturePerBox;
    line->requiredBoostAmount = line->furnitureData->requiredBoostAmount;
    line->sprite = line->furnitureData->sprite;
  } else if (line->productData) {
    line->productsAmount = line->productData->totalProductsInBox;
    line->requiredBoostAmount = line->productData->requiredDeliveryBoostAmount;
    line->sprite = line->productData->sprite;
  } else {
    engine::Log::Warning("pending delivery dropped: nothing in the catalogue for it");
    return nullptr;
  }
  line->boxCount = boxCount;
  const auto due = DeliveryDueTime::Parse(dateTime);
  // Due at 09:00:25 and restored at 09:00:05, the line waits 20 more seconds.
  const double left = due ? due->SecondsSince(engine::WallClock::Now()) : 0.0;
  line->deliveryTime = left > 0 ? static_cast<float>(left) : 0.0f;
  return line;
}

}  // namespace game
