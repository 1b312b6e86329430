#pragma once
#include <memory>
#include <vector>

#include "data/CustomerChangeCashSO.h"
#include "data/CustomersGlobalDataSO.h"
#include "data/FurnitureDataSO.h"
#include "data/FurnitureStorageInfo.h"
#include "data/LicenseOffer.h"
#include "data/ProductDataSO.h"

namespace game {

// What can be bought and the customer tuning, as authored in the assets. The product
// records are shared: they also carry the player's price for each product, which the
// save loader fills and the price panel changes.
class GameCatalogue {
 public:
  std::vector<std::shared_ptr<ProductDataSO>> productDataList;
  std::vector<std::shared_ptr<FurnitureDataSO>> furnitureDataList;
  std::vector<FurnitureStorageInfo> furnitureStorageList;
  std::vector<LicenseOffer> licenseOffers;
  std::shared_ptr<CustomersGlobalDataSO> customersGlobalData = std::make_shared<CustomersGlobalDataSO>();
  std::shared_ptr<CustomerChangeCashSO> customerChangeCash = std::make_shared<CustomerChangeCashSO>();

  // First entry of that type (a linear scan, as every look-up of the game), or null.
  ProductDataSO* FindProduct(Product_Type type) const;
  FurnitureDataSO* FindFurniture(FurnitureType type) const;
  const FurnitureStorageInfo* FindStorage(FurnitureType type) const;
  const LicenseOffer* FindLicenseOffer(LicenseType type) const;
};

}  // namespace game
