/*
 * Turns free shelf places and spare cash into an order. Make takes a fresh stock count, lets Room
 * share the free places out among products, takes off what already waits in boxes or deliveries,
 * and adds lines while the charge for the whole order stays within the cash less kReserve.
 * FurnitureToBuy is a separate decision, made on the cash its caller says is left. Neither keeps
 * anything between calls, so a result fits the shop as it stood at that moment.
 */
#include "bot/BotOrderPlan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bot/BotFloorSpots.h"
#include "bot/BotStockCount.h"
#include "data/FurnitureDataSO.h"
#include "data/GlobalLicenseSO.h"
#include "data/ProductDataSO.h"
#include "fixtures/BaseCabinet.h"
#include "fixtures/FurnitureManager.h"
#include "store/HelperStringFloat.h"
#include "store/StoreHandler.h"

namespace game {

namespace {

// A licence type missing from the list counts as not owned, so its goods are passed over.
bool Owned(const GlobalLicenseSO& licences, LicenseType type) {
  for (const auto& l : licences.licenseDataList)
    if (l.licenseType == type) return l.isOwned;
  return false;
}

std::vector<const ProductDataSO*> Orderable(const StoreHandler& store, const GlobalLicenseSO& licences, StorageType kind) {
  std::vector<const ProductDataSO*> out;
  for (const auto& p : store.productDataList)
    if (p && p->storageType == kind && p->totalProductsInBox > 0 && Owned(licences, p->licenseType)) out.push_back(p.get());
  return out;
}

// Room on the cabinets per product: a cabinet with stock keeps its product; an empty one
// goes to the product of its kind the shop has least of, counting what was given so far.
std::map<const ProductDataSO*, int> Room(const StoreHandler& store, const GlobalLicenseSO& licences,
                                         std::map<Product_Type, int> have) {
  std::map<const ProductDataSO*, int> room;
  for (const auto& piece : store.furnitureInStore) {
    if (!piece) continue;
    const std::vector<const ProductDataSO*> kinds = Orderable(store, licences, piece->StorageType);
    for (const auto& cabinet : piece->CabinetList) {
      if (!cabinet || cabinet->IsFull()) continue;
      const int free = static_cast<int>(cabinet->positionList.size() - cabinet->productList.size());
      const ProductDataSO* product = nullptr;
      if (!cabinet->IsEmpty()) {
        product = store.FindProductData(cabinet->productType);
        // Stock whose licence is not owned gets no room, and its cabinet is not offered to another
        // product.
        if (product && !Owned(licences, product->licenseType)) product = nullptr;
      } else if (!kinds.empty()) {
        product = *std::min_element(kinds.begin(), kinds.end(), [&](const ProductDataSO* a, const ProductDataSO* b) {
          return have[a->productType] < have[b->productType];
        });
      }
      if (!product) continue;
      room[product] += free;
      // Room given out counts as stock at once, which spreads the empty cabinets: with A at 3 and
      // B at 5, an empty cabinet of 8 goes to A, now at 11, and the next one to B.
      have[product->productType] += free;
    }
  }
  return room;
}

}  // namespace

float BotOrderLine::Cost() const {
  return product ? product->costPrice * static_cast<float>(product->totalProductsInBox) * static_cast<float>(boxes) : 0;
}

// As the cart charges: the lines summed, the sum kept at cents, the cents dropped. Summed
// without the cents step, $335.99998 of float arithmetic would come out a dollar short of
// the cart's $336.00.
float BotOrderPlan::Charge(const std::vector<BotOrderLine>& lines, float furniture) {
  double total = furniture;
  for (const auto& l : lines) total += l.Cost();
  return std::floor(HelperStringFloat::ConvertFloatUp2PointValue(static_cast<float>(total)));
}

std::vector<BotOrderLine> BotOrderPlan::Make(const StoreHandler& store, const GlobalLicenseSO& licences, float cash) {
  const BotStockCount count = BotStockCount::Of(store);
  std::map<Product_Type, int> waiting = count.boxes;
  for (const auto& [type, n] : count.pending) waiting[type] += n;
  std::vector<BotOrderLine> lines;
  for (const auto& [product, free] : Room(store, licences, count.Total())) {
    // With 20 free places, 6 items waiting and boxes of 12, 14 are needed: 14 / 12 + 0.5 is 1.67,
    // so one box. With 18 needed the sum is 2.0, so two. A negative rest ends in no boxes.
    const int needed = free - waiting[product->productType];
    // Whole boxes only, and one that fits at least half way.
    const int boxes = static_cast<int>(std::floor(static_cast<float>(needed) / product->totalProductsInBox + 0.5f));
    if (boxes <= 0) continue;
    BotOrderLine line{product, boxes};
    while (line.boxes > 0) {
      // The whole order is charged again for each try, because the cents are dropped from the sum
      // and not from each line: two lines of 10.60 cost 21, not 20.
      std::vector<BotOrderLine> trial = lines;
      trial.push_back(line);
      if (Charge(trial) <= cash - kReserve) break;
      --line.boxes;
    }
    if (line.boxes > 0) lines.push_back(line);
  }
  return lines;
}

const FurnitureDataSO* BotOrderPlan::FurnitureToBuy(const StoreHandler& store, const GlobalLicenseSO& licences,
                                                    float cashLeft) {
  const BotStockCount count = BotStockCount::Of(store);
  if (count.furnitureBoxes > 0) return nullptr;
  const FurnitureDataSO* cheapest = nullptr;
  for (const auto& f : store.furnitureDataList)
    if (f && f->costPrice > 0 && Owned(licences, f->licenseType) && (!cheapest || f->costPrice < cheapest->costPrice))
      cheapest = f.get();
  // A piece costing 200 needs at least 350 in hand. When the cheapest piece fails here or on the
  // floor check below, no dearer one is tried.
  if (!cheapest || cashLeft < cheapest->costPrice + kFurnitureReserve) return nullptr;
  const FurnitureManager* piece = store.FurniturePrefab(*cheapest);
  if (!piece || BotFloorSpots::For(*store.object()->world(), *piece, nullptr).empty()) return nullptr;
  return cheapest;
}

}  // namespace game
