#pragma once
#include <cstdint>

#include "data/LicenseType.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The price and store-level gate of a licence on the licence screen. Authored with the
// licence list.
struct LicenseOffer {
  LicenseType licenseType = LicenseType::Free;
  int32_t licensePrice = 0;
  int32_t requiredStoreLevel = 2;

  template <class V>
  void Fields(V& v) {
    v("licenseType", licenseType);
    v("licensePrice", licensePrice);
    v("requiredStoreLevel", requiredStoreLevel);
  }
  bool operator==(const LicenseOffer&) const = default;
};

}  // namespace game
