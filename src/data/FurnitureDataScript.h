#pragma once
#include <string>
#include <vector>

#include "data/CabinetStoredData.h"
#include "data/FurnitureType.h"
#include "data/StorageType.h"
#include "engine/core/Math.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// One placed furniture piece with the content of its cabinets.
struct FurnitureDataScript {
  std::string UniqueID;  // a property: saved under its hidden storage's name
  FurnitureType furnitureType = FurnitureType::None;
  StorageType storageType = StorageType::None;
  engine::Vector3 postion{0, 0, 0};  // the key is spelled so
  engine::Quaternion rotation = engine::math::Identity();
  std::vector<CabinetStoredData> cabinetList;  // in the order of the piece's cabinets

  template <class V>
  void Fields(V& v) {
    v("<UniqueID>k__BackingField", UniqueID);
    v("furnitureType", furnitureType);
    v("storageType", storageType);
    v("postion", postion);
    v("rotation", rotation);
    v("cabinetList", cabinetList);
  }
  bool operator==(const FurnitureDataScript&) const = default;
};

}  // namespace game
