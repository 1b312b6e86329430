/*
 * Finds catalogue entries by type with linear scans that return the first match or null.
 */
#include "data/GameCatalogue.h"

namespace game {

// Skips null entries. The catalogue keeps ownership; callers must not delete the result.
ProductDataSO* GameCatalogue::FindProduct(Product_Type type) const {
  for (const auto& p : productDataList)
    if (p && p->productType == type) return p.get();
  return nullptr;
}

FurnitureDataSO* GameCatalogue::FindFurniture(FurnitureType type) const {
  for (const auto& f : furnitureDataList)
    if (f && f->furnitureType == type) return f.get();
  return nullptr;
}

// Points into the vector itself, so adding or removing entries can leave the pointer dangling.
const FurnitureStorageInfo* GameCatalogue::FindStorage(FurnitureType type) const {
  for (const auto& s : furnitureStorageList)
    if (s.furnitureType == type) return &s;
  return nullptr;
}

const LicenseOffer* GameCatalogue::FindLicenseOffer(LicenseType type) const {
  for (const auto& o : licenseOffers)
    if (o.licenseType == type) return &o;
  return nullptr;
}

}  // namespace game
