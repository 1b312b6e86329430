#pragma once
#include <string>
#include <vector>

#include "data/FurnitureDataScript.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// The furniture placed in the store, in the order of placement. Written compact. One live
// record plus a default copy (the furniture of a new store).
struct StoreBoughtFurnituresSO {
  std::string fileName;
  std::vector<FurnitureDataScript> furnitureList;

  template <class V>
  void Fields(V& v) {
    v("fileName", fileName);
    v("furnitureList", furnitureList);
  }
  bool operator==(const StoreBoughtFurnituresSO&) const = default;
};

}  // namespace game
