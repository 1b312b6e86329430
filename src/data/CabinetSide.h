#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Which side of a furniture piece a cabinet is on.
enum class CabinetSide : int32_t {
  Deafult = 0,
  Right = 1,
  Left = 2,
};

inline constexpr const char* kCabinetSideNames[] = {
    "Deafult", "Right", "Left",
};
WS_ENUM_NAMES(CabinetSide, kCabinetSideNames)

}  // namespace game
