#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// How a customer pays.
enum class CashType : int32_t {
  Card = 0,
  Cash = 1,
};

inline constexpr const char* kCashTypeNames[] = {
    "Card", "Cash",
};
WS_ENUM_NAMES(CashType, kCashTypeNames)

}  // namespace game
