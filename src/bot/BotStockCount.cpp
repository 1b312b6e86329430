/*
 * Counts the shop's goods by product in four places: shelves, boxes, pending deliveries and
 * customers. Of fills them in one pass over the store and the customer spawner, taking care that a
 * box or an item reachable by two ways is counted once. Total and Items then work on the finished
 * count alone, while WatchdogInterventions reads the spawner directly and needs no count.
 */
#include "bot/BotStockCount.h"

#include <set>

#include "bot/BotBody.h"
#include "checkout/CashOutManager.h"
#include "customers/CustomerSpawner.h"
#include "customers/CustomerStateManager.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/FurnitureDeliveryBox.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// A furniture box adds one to furnitureBoxes and nothing to the products. Another box is booked
// whole under the product of its last item, and an empty one adds nothing.
void CountBox(BaseDeliveryBox& box, BotStockCount& count) {
  if (dynamic_cast<FurnitureDeliveryBox*>(&box)) {
    ++count.furnitureBoxes;
    return;
  }
  BaseProduct* next = box.GetLastProduct();
  if (next) count.boxes[next->productType] += static_cast<int>(box.itemsList.size());
}

// What customers hold (in their baskets, or on its way from the shelf to the hand), and
// what lies on the counter being scanned. Customers brought back at the start of the game
// are not of the spawner's pool: they are found in the shop and in the queue.
void CountCustomers(BotStockCount& count) {
  const CustomerSpawner* spawner = CustomerSpawner::instance;
  if (!spawner) return;
  // The same customer can stand in several of the lists below, and goods on the counter may also
  // be among those held. Remembering each item's address keeps a customer with 3 goods in two
  // lists at 3, not 6.
  std::set<const BaseProduct*> seen;
  auto add = [&](const BaseProduct* p) {
    if (p && seen.insert(p).second) ++count.customers[p->productType];
  };
  auto addGoods = [&](const std::vector<engine::Ref<CustomerStateManager>>& customers) {
    for (const auto& c : customers)
      if (c)
        for (const BaseProduct* p : c->GoodsHeld()) add(p);
  };
  addGoods(spawner->createdCustomers);
  addGoods(spawner->wentoShopCustomerList);
  if (const CashOutManager* counter = spawner->cashOutManager.get()) {
    addGoods(counter->customerList);
    for (const auto& p : counter->scanProductsList) add(p.get());
  }
}

}  // namespace

int BotStockCount::WatchdogInterventions() {
  const CustomerSpawner* spawner = CustomerSpawner::instance;
  int n = 0;
  if (spawner)
    for (const auto& c : spawner->createdCustomers)
      if (c) n += c->watchdog.replans + c->watchdog.giveUps;
  return n;
}

BotStockCount BotStockCount::Of(const StoreHandler& store) {
  BotStockCount count;
  for (const auto& piece : store.furnitureInStore) {
    if (!piece) continue;
    ++count.furniturePieces;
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
  // The carried box is added by hand only if the store's list did not already contain it.
  if (carried && !carriedListed) CountBox(*carried, count);
  if (store.pendingDeliveriesSO) {
    for (const auto& line : store.pendingDeliveriesSO->pendingDeliveriesList) {
      // A furniture line is counted in boxes, so it must leave the loop before the product lookup.
      if (line.furnitureType != FurnitureType::None) {
        count.furnitureBoxes += line.deliveryBoxCount;
        continue;
      }
      const ProductDataSO* product = store.FindProductData(line.productType);
      // Deliveries are stored in boxes but counted in items: 2 boxes of 12 add 24. A line whose
      // product is not found adds nothing.
      if (product) count.pending[line.productType] += line.deliveryBoxCount * product->totalProductsInBox;
    }
  }
  CountCustomers(count);
  return count;
}

std::map<Product_Type, int> BotStockCount::Total() const {
  std::map<Product_Type, int> total;
  for (const auto* place : {&shelves, &boxes, &pending, &customers})
    for (const auto& [type, n] : *place) total[type] += n;
  return total;
}

// Furniture is not part of this sum, as Total covers products only.
int BotStockCount::Items() const {
  int n = 0;
  for (const auto& [type, count] : Total()) n += count;
  return n;
}

}  // namespace game
