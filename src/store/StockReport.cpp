/*
 * Builds a JSON picture of the stock from the live store objects, not from the saved records.
 * Furniture is listed with its cabinets, and the box in the player's hands is reported apart from
 * the boxes lying in the store. Ordered JSON keeps the keys in the order they are written here.
 */
#include "store/StockReport.h"

#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "fixtures/FurnitureManager.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

nlohmann::ordered_json Piece(const FurnitureManager& piece) {
  nlohmann::ordered_json cabinets = nlohmann::ordered_json::array();
  for (const auto& c : piece.CabinetList) {
    if (!c) continue;
    // An empty cabinet keeps its last product type but holds none.
    const bool empty = c->IsEmpty();
    cabinets.push_back({{"product", empty ? "None" : EnumName(c->productType)}, {"count", c->productList.size()}});
  }
  return {{"type", EnumName(piece.FurnitureType)}, {"cabinets", cabinets}};
}

nlohmann::ordered_json Box(BaseDeliveryBox& box) {
  nlohmann::ordered_json j;
  j["kind"] = EnumName(box.deliveryBoxType);
  BaseProduct* next = box.GetLastProduct();
  // A furniture box holds a place holder instead of products, so its class decides the content and
  // the count, which is fixed at 1.
  const bool furniture = dynamic_cast<FurnitureDeliveryBox*>(&box) != nullptr;
  j["content"] = furniture ? "Furniture" : next ? EnumName(next->productType) : "None";
  j["name"] = box.itemName;
  j["count"] = furniture ? 1 : box.itemsList.size();
  const engine::Vector3 p = box.transform()->position();
  j["position"] = {p.x, p.y, p.z};
  return j;
}

}  // namespace

nlohmann::ordered_json StockReport(engine::World& world) {
  StoreHandler* store = StoreHandler::Current(&world);
  if (!store) return nullptr;
  nlohmann::ordered_json r;
  r["on_shelves"] = store->TotalProductsInAllRacks();
  nlohmann::ordered_json furniture = nlohmann::ordered_json::array();
  for (const auto& f : store->furnitureInStore)
    if (f) furniture.push_back(Piece(*f));
  r["furniture"] = furniture;
  const Inventory* hands = MarketManager::instance ? MarketManager::instance->playerInventory.get() : nullptr;
  // The carried box may still be in the store's list, so it is found first and left out of the
  // loop below; otherwise it would be reported twice.
  BaseDeliveryBox* carried = hands ? hands->GetPickedUpDelivery<BaseDeliveryBox>() : nullptr;
  nlohmann::ordered_json boxes = nlohmann::ordered_json::array();
  for (const auto& b : store->spawnDeliveryBoxesList)
    if (b && b.get() != carried) boxes.push_back(Box(*b));
  r["boxes"] = boxes;
  if (carried) {
    nlohmann::ordered_json c = Box(*carried);
    // A box in the hands moves with the player, so its position is dropped.
    c.erase("position");
    r["carried"] = c;
  } else {
    r["carried"] = nullptr;
  }
  return r;
}

}  // namespace game
