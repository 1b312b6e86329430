#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Layout of the products inside a delivery box: eight or twelve places.
enum class PositionPattern : int32_t {
  None = 0,
  Pattern_M8 = 1,
  Pattern_M12 = 2,
};

inline constexpr const char* kPositionPatternNames[] = {
    "None", "Pattern_M8", "Pattern_M12",
};
WS_ENUM_NAMES(PositionPattern, kPositionPatternNames)

}  // namespace game
