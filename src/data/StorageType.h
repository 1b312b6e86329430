#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Kind of cabinet that accepts a product.
enum class StorageType : int32_t {
  None = 0,
  Rack = 1,
  Fridge = 2,
  Pet = 3,
  Raptile = 4,
  Bird = 5,
  Fish = 6,
  Accessory = 7,
};

inline constexpr const char* kStorageTypeNames[] = {
    "None", "Rack", "Fridge", "Pet", "Raptile", "Bird", "Fish", "Accessory",
};
WS_ENUM_NAMES(StorageType, kStorageTypeNames)

}  // namespace game
