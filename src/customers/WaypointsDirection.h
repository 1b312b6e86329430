#pragma once
#include <cstdint>

#include "data/EnumNames.h"

namespace game {

// The compass direction a row of way-points leads in.
enum class WaypointsDirection : int32_t {
  None = 0,
  NE = 1,
  NW = 2,
  SE = 3,
  SW = 4,
};

inline constexpr const char* kWaypointsDirectionNames[] = {"None", "NE", "NW", "SE", "SW"};
WS_ENUM_NAMES(WaypointsDirection, kWaypointsDirectionNames)

}  // namespace game
