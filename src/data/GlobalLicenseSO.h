#pragma once
#include <string>
#include <vector>

#include "data/LicenseData.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The licences and which are owned. Written compact. One live record plus a default copy.
struct GlobalLicenseSO {
  std::string fileName;
  std::vector<LicenseData> licenseDataList;

  template <class V>
  void Fields(V& v) {
    v("fileName", fileName);
    v("licenseDataList", licenseDataList);
  }
  bool operator==(const GlobalLicenseSO&) const = default;
};

}  // namespace game
