#pragma once
#include <cstdint>
#include <string>

#include "data/DeliveryBoxType.h"
#include "data/FurnitureType.h"
#include "data/Product_Type.h"
#include "data/StorageType.h"
#include "engine/core/Math.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One delivery box lying in the store. A product box has isFurnitureBox false and
// furnitureType None; a furniture box has productType None, storageType None and
// productCount 1.
struct DeliverdBox {
  std::string UniqueId;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  int32_t productCount = 0;
  Product_Type productType = Product_Type::None;
  StorageType storageType = StorageType::None;
  bool isFurnitureBox = false;
  FurnitureType furnitureType = FurnitureType::None;
  engine::Vector3 Position{0, 0, 0};                       // a property
  engine::Quaternion Rotation = engine::math::Identity();  // a property

  template <class V>
  void Fields(V& v) {
    v("UniqueId", UniqueId);
    v("deliveryBoxType", deliveryBoxType);
    v("productCount", productCount);
    v("productType", productType);
    v("storageType", storageType);
    v("isFurnitureBox", isFurnitureBox);
    v("furnitureType", furnitureType);
    v("<Position>k__BackingField", Position);
    v("<Rotation>k__BackingField", Rotation);
  }
  bool operator==(const DeliverdBox&) const = default;
};

}  // namespace game
