#pragma once
#include <cstdint>

#include "data/FurnitureType.h"
#include "data/StorageType.h"
#include "engine/platform/JsonRecord.h"

namespace game {

// What a furniture kind holds: the storage kind of its cabinets, how many cabinets it has
// and how many items fit in each. Authored with the furniture catalogue; the furniture
// templates are built to match, and the save loader uses it to keep saved cabinet
// contents within what the piece can hold.
struct FurnitureStorageInfo {
  FurnitureType furnitureType = FurnitureType::None;
  StorageType storageType = StorageType::None;
  int32_t cabinetCount = 1;
  int32_t cabinetCapacity = 1;

  template <class V>
  void Fields(V& v) {
    v("furnitureType", furnitureType);
    v("storageType", storageType);
    v("cabinetCount", cabinetCount);
    v("cabinetCapacity", cabinetCapacity);
  }
  bool operator==(const FurnitureStorageInfo&) const = default;
};

}  // namespace game
