#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Licence that must be owned before a product can be ordered.
enum class LicenseType : int32_t {
  Free = 0,
  License_1 = 1,
  License_2 = 2,
  License_3 = 3,
  License_4 = 4,
  License_5 = 5,
  License_6 = 6,
  License_7 = 7,
  License_8 = 8,
  License_9 = 9,
};

inline constexpr const char* kLicenseTypeNames[] = {
    "Free", "License_1", "License_2", "License_3", "License_4", "License_5", "License_6",
    "License_7", "License_8", "License_9",
};
WS_ENUM_NAMES(LicenseType, kLicenseTypeNames)

}  // namespace game
