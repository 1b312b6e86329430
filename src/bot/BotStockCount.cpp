#include "bot/BotStockCount.h"

#include "bot/BotBody.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

void CountBox(BaseDeliveryBox& box, BotStockCount& count) {
  if (dynamic_cast<FurnitureDeliveryBox*>(&box)) {
    ++count.furnitureBoxes;
    return;
  }
  BaseProduct* next = box.GetLastProduct();
  if (next) count.boxes[next->productType] += static_cast<int>(box.itemsList.size());
}

}  // namespace

BotStockCount BotStockCount::Of(const StoreHandler& store) {
  BotStockCount count;
  for (const auto& piece : store.furnitureInStore) {
    if (!piece) continue;
    for (const auto& cabinet : piece->CabinetList)
      if (cabinet && !cabinet->IsEmpty()) count.shelves[cabinet->productType] += static_cast<int>(cabinet->productList.size());
  }
  BaseDeliveryBox* carried = BotBody::Carried();
  bool carriedListed = false;
  for (const auto& box : store.spawnDeliveryBoxesList) {
    if (!box) continue;
    carriedListed = carriedListed || box.get() == carried;
    CountBox(*box, count);
  }
  if (carried && !carriedListed) CountBox(*carried, count);
  if (store.pendingDeliveriesSO) {
    for (const auto& line : store.pendingDeliveriesSO->pendingDeliveriesList) {
      if (line.furnitureType != FurnitureType::None) {
        count.furnitureBoxes += line.deliveryBoxCount;
        continue;
      }
      const ProductDataSO* product = store.FindProductData(line.productType);
      if (product) count.pending[line.productType] += line.deliveryBoxCount * product->totalProductsInBox;
    }
  }
  return count;
}

std::map<Product_Type, int> BotStockCount::Total() const {
  std::map<Product_Type, int> total;
  for (const auto* place : {&shelves, &boxes, &pending})
    for (const auto& [type, n] : *place) total[type] += n;
  return total;
}

int BotStockCount::Items() const {
  int n = 0;
  for (const auto& [type, count] : Total()) n += count;
  return n;
}

}  // namespace game
