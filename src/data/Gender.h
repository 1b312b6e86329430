#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Chooses a customer's voice clips.
enum class Gender : int32_t {
  Male = 0,
  Female = 1,
};

inline constexpr const char* kGenderNames[] = {
    "Male", "Female",
};
WS_ENUM_NAMES(Gender, kGenderNames)

}  // namespace game
