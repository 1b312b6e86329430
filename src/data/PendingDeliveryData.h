#pragma once
#include <cstdint>
#include <string>

#include "data/FurnitureType.h"
#include "data/Product_Type.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One ordered line not yet delivered. The due time is a local date and time as text;
// DeliveryDueTime writes and reads it independently of the device's culture.
struct PendingDeliveryData {
  Product_Type productType = Product_Type::None;        // None for furniture
  FurnitureType furnitureType = FurnitureType::None;    // None for a product
  int32_t deliveryBoxCount = 0;
  std::string deliveryDateTime;

  template <class V>
  void Fields(V& v) {
    v("productType", productType);
    v("furnitureType", furnitureType);
    v("deliveryBoxCount", deliveryBoxCount);
    v("deliveryDateTime", deliveryDateTime);
  }
  bool operator==(const PendingDeliveryData&) const = default;
};

}  // namespace game
