/*
 * Holds one orderable furniture piece as a plain record, whose members are passed with their text
 * keys to a visitor.
 */
#pragma once
#include <cstdint>
#include <string>

#include "data/DeliveryBoxType.h"
#include "data/FurnitureType.h"
#include "data/LicenseType.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One furniture piece that can be ordered; catalogue data only, never saved.
struct FurnitureDataSO {
  std::string productName;
  engine::AssetRef sprite;
  engine::AssetRef productPrefab;
  LicenseType licenseType = LicenseType::Free;
  FurnitureType furnitureType = FurnitureType::None;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  int32_t requiredBoostAmount = 5;
  // Must be authored: CatalogueRules rejects the default of 0.
  float costPrice = 0;
  float deliveryTime = 20;

  // The visitor gets references, so the same listing can serve reading and writing. The keys are
  // the stored format; renaming one breaks the match with existing catalogue files.
  template <class V>
  void Fields(V& v) {
    v("productName", productName);
    v("sprite", sprite);
    v("productPrefab", productPrefab);
    v("licenseType", licenseType);
    v("furnitureType", furnitureType);
    v("deliveryBoxType", deliveryBoxType);
    v("requiredBoostAmount", requiredBoostAmount);
    v("costPrice", costPrice);
    v("deliveryTime", deliveryTime);
  }
  bool operator==(const FurnitureDataSO&) const = default;
};

}  // namespace game
