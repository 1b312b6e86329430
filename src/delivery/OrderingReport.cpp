/*
 * Builds a JSON snapshot of ordering, from cart to delivered boxes, without changing any of it.
 * OrderingReport puts together the cart from the market hub, the countdown from the scene's
 * DeliveryHandler, and the pending and delivered lists from the shared records. A missing hub or
 * handler gives zeros and empty rows instead of missing keys, so the report keeps the same shape.
 */
#include "delivery/OrderingReport.h"

#include "data/EnumNames.h"
#include "data/SharedGameData.h"
#include "delivery/DeliveryHandler.h"
#include "engine/core/World.h"
#include "engine/platform/WallClock.h"
#include "store/CartHandler.h"
#include "store/CartLine.h"
#include "store/MarketManager.h"
#include "store/UIManager.h"

namespace game {

namespace {

// Reads the hub's current amounts as they stand; nothing is added up again here, so the total is
// not derived from the rows.
nlohmann::ordered_json CartReport() {
  nlohmann::ordered_json cart;
  const MarketManager* hub = MarketManager::instance;
  cart["open"] = UIManager::instance && UIManager::instance->IsStoreUIOpen();
  // Made an array explicitly: a default JSON value is null, so an empty cart would otherwise be
  // written as null instead of [].
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  if (hub) {
    for (const auto& row : hub->cartList) {
      // Unset rows and rows without a product line are left out, so there may be fewer rows here
      // than in cartList.
      if (!row || !row->dBoxSO) continue;
      rows.push_back({{"name", CartLine::Name(*row->dBoxSO)},
                      {"boxes", row->dBoxSO->boxCount},
                      {"total", row->dBoxSO->totalCostAmount}});
    }
  }
  cart["rows"] = rows;
  cart["total"] = hub ? hub->totalBillAmount : 0.0f;
  cart["discount"] = hub ? hub->discountBillAmount : 0.0f;
  cart["supplyCost"] = hub ? hub->supplyCostValue : 0.0f;
  return cart;
}

nlohmann::ordered_json CountdownReport(engine::World& world) {
  nlohmann::ordered_json c;
  const DeliveryHandler* handler = world.FindObjectOfType<DeliveryHandler>();
  c["running"] = handler && handler->IsCountingDown();
  // The handler's remaining time is reported only while a countdown runs; otherwise this is 0,
  // whatever the field still holds.
  c["remaining"] = handler && handler->IsCountingDown() ? handler->remainingDeliveryTime : 0.0f;
  c["skipEnergy"] = handler ? handler->requiredBoost : 0;
  // Adds deliveries already in the queue to those received but not yet queued: 2 and 1 give 3.
  c["queued"] = handler ? handler->copyRequestList.size() + handler->deliveryList.size() : 0;
  return c;
}

}  // namespace

// The ordered JSON type keeps keys in the order they are inserted, so moving a line here moves its
// section in the output.
nlohmann::ordered_json OrderingReport(engine::World& world) {
  const SharedGameData& data = SharedGameData::Instance();
  nlohmann::ordered_json r;
  r["now"] = engine::WallClock::FormatIso(engine::WallClock::Now());
  r["cart"] = CartReport();
  nlohmann::ordered_json pending = nlohmann::ordered_json::array();
  // Read from the shared record, not from the handler, so these entries appear even when the scene
  // has no DeliveryHandler. Product and furniture are written as enum names, not numbers.
  for (const PendingDeliveryData& p : data.pendingDeliveries->pendingDeliveriesList)
    pending.push_back({{"product", EnumName(p.productType)},
                       {"furniture", EnumName(p.furnitureType)},
                       {"boxes", p.deliveryBoxCount},
                       {"due", p.deliveryDateTime}});
  r["pending"] = pending;
  r["countdown"] = CountdownReport(world);
  nlohmann::ordered_json delivered = nlohmann::ordered_json::array();
  // These are the saved records, so the position is the last one recorded, not read from the live
  // box.
  for (const DeliverdBox& b : data.deliveredBoxes->deliveredBoxesList)
    delivered.push_back({{"id", b.UniqueId},
                         {"product", EnumName(b.productType)},
                         {"furniture", EnumName(b.furnitureType)},
                         {"items", b.productCount},
                         {"position", {b.Position.x, b.Position.y, b.Position.z}}});
  r["delivered"] = delivered;
  return r;
}

}  // namespace game
