#pragma once
#include <string>

#include "data/LicenseType.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One licence and whether the player owns it.
struct LicenseData {
  std::string licenseName;
  LicenseType licenseType = LicenseType::Free;
  bool isOwned = false;

  template <class V>
  void Fields(V& v) {
    v("licenseName", licenseName);
    v("licenseType", licenseType);
    v("isOwned", isOwned);
  }
  bool operator==(const LicenseData&) const = default;
};

}  // namespace game
