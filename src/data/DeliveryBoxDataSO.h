#pragma once
#include <cstdint>
#include <memory>

#include "data/FurnitureDataSO.h"
#include "data/ProductDataSO.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One line of an order: made at run time by the cart or the restoration of pending
// deliveries, handed to delivery scheduling, never saved. Exactly one of productData and
// furnitureData is set; both point at the shared catalogue records.
struct DeliveryBoxDataSO {
  std::shared_ptr<ProductDataSO> productData;
  std::shared_ptr<FurnitureDataSO> furnitureData;
  float totalCostAmount = 0;
  int32_t boxCount = 0;
  int32_t productsAmount = 8;
  int32_t requiredBoostAmount = 5;
  float deliveryTime = 20;
  engine::AssetRef sprite;
};

}  // namespace game
