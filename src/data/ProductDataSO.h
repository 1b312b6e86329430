#pragma once
#include <cstdint>
#include <string>

#include "data/DeliveryBoxType.h"
#include "data/LicenseType.h"
#include "data/PositionPattern.h"
#include "data/Product_Type.h"
#include "data/StorageType.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One product that can be ordered: catalogue data plus the player's price for it. The
// whole record is written to the product's own save file (indented); only the selling
// price, the price-set flag and the energy spent on raising it are read back.
struct ProductDataSO {
  std::string productName;  // display name, also the base name of the save file
  engine::AssetRef sprite;
  engine::AssetRef productPrefab;
  LicenseType licenseType = LicenseType::Free;
  Product_Type productType = Product_Type::None;
  StorageType storageType = StorageType::None;
  PositionPattern positionPattern = PositionPattern::Pattern_M12;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  int32_t totalProductsInBox = 8;
  int32_t requiredDeliveryBoostAmount = 5;
  float costPrice = 0;
  float userSetPrice = 0;
  float marketPrice = 0;
  float minPrice = 0;
  float maxPrice = 0;
  float deliveryTime = 20;
  bool priceUpdatedByUser = false;
  float playerPriceSliderValue = 0;
  int32_t playerUsedBoostAmount = 0;
  int32_t maxPriceBoostAmount = 5;

  template <class V>
  void Fields(V& v) {
    v("productName", productName);
    v("sprite", sprite);
    v("productPrefab", productPrefab);
    v("licenseType", licenseType);
    v("productType", productType);
    v("storageType", storageType);
    v("positionPattern", positionPattern);
    v("deliveryBoxType", deliveryBoxType);
    v("totalProductsInBox", totalProductsInBox);
    v("requiredDeliveryBoostAmount", requiredDeliveryBoostAmount);
    v("costPrice", costPrice);
    v("userSetPrice", userSetPrice);
    v("marketPrice", marketPrice);
    v("minPrice", minPrice);
    v("maxPrice", maxPrice);
    v("deliveryTime", deliveryTime);
    v("priceUpdatedByUser", priceUpdatedByUser);
    v("playerPriceSliderValue", playerPriceSliderValue);
    v("playerUsedBoostAmount", playerUsedBoostAmount);
    v("maxPriceBoostAmount", maxPriceBoostAmount);
  }
  bool operator==(const ProductDataSO&) const = default;
};

}  // namespace game
