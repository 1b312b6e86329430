/*
 * Numbers the customer models from 0 without gaps and pairs each number with its name, for look-up
 * in both directions.
 */
#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// The customer models.
enum class CustomerIdenty : int32_t {
  None = 0,
  Man_1 = 1,
  Man_2 = 2,
  Man_3 = 3,
  Man_4 = 4,
  Man_5 = 5,
  Man_6 = 6,
  Man_7 = 7,
  Man_8 = 8,
  Man_9 = 9,
  Man_10 = 10,
  // Woman_n has the value n + 10, so Woman_3 is 13.
  Woman_1 = 11,
  Woman_2 = 12,
  Woman_3 = 13,
  Woman_4 = 14,
  Woman_5 = 15,
  Woman_6 = 16,
  Woman_7 = 17,
  Woman_8 = 18,
  Woman_9 = 19,
  Woman_10 = 20,
};

// Indexed by value, so entry 11 must stay Woman_1.
inline constexpr const char* kCustomerIdentyNames[] = {
    "None", "Man_1", "Man_2", "Man_3", "Man_4", "Man_5", "Man_6", "Man_7", "Man_8", "Man_9",
    "Man_10", "Woman_1", "Woman_2", "Woman_3", "Woman_4", "Woman_5", "Woman_6", "Woman_7",
    "Woman_8", "Woman_9", "Woman_10",
};
WS_ENUM_NAMES(CustomerIdenty, kCustomerIdentyNames)

}  // namespace game
