#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Identity of a furniture piece that can be ordered.
enum class FurnitureType : int32_t {
  None = 0,
  Rack = 1,
  Fridge = 2,
  DoubleRack = 3,
  DoubleFridge = 4,
  PetRack = 5,
  RaptileRack = 6,
  BridRack = 7,
  AquariumRack = 8,
};

inline constexpr const char* kFurnitureTypeNames[] = {
    "None", "Rack", "Fridge", "DoubleRack", "DoubleFridge", "PetRack", "RaptileRack",
    "BridRack", "AquariumRack",
};
WS_ENUM_NAMES(FurnitureType, kFurnitureTypeNames)

}  // namespace game
