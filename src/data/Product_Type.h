/*
 * Gives each product type a fixed number and a matching text name. The enum and the name table are
 * two parallel lists held together only by position, and the macro at the end is handed both, so a
 * change to one needs the same change in the other.
 */
#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Identity of a product type; the key of every catalogue look-up. Families are numbered
// consecutively: dog and pet goods, fridge goods, pets, reptiles, parrots, fish, accessories.
enum class Product_Type : int32_t {
  None = 0,
  DP_1 = 1,
  DP_2 = 2,
  DP_3 = 3,
  DP_4 = 4,
  DP_5 = 5,
  DP_6 = 6,
  DP_7 = 7,
  DP_8 = 8,
  DP_9 = 9,
  DP_10 = 10,
  FP_1 = 11,
  FP_2 = 12,
  FP_3 = 13,
  FP_4 = 14,
  Pet_1 = 15,
  Pet_2 = 16,
  Pet_3 = 17,
  Pet_4 = 18,
  Pet_5 = 19,
  Pet_6 = 20,
  Pet_7 = 21,
  Pet_8 = 22,
  Pet_9 = 23,
  Pet_10 = 24,
  Pet_11 = 25,
  Pet_12 = 26,
  Pet_13 = 27,
  Raptile_1 = 28,
  Raptile_2 = 29,
  Raptile_3 = 30,
  Raptile_4 = 31,
  Raptile_5 = 32,
  Parrot_1 = 33,
  Parrot_2 = 34,
  Fish_1 = 35,
  Fish_2 = 36,
  Fish_3 = 37,
  Fish_4 = 38,
  Fish_5 = 39,
  Fish_6 = 40,
  Fish_7 = 41,
  Fish_8 = 42,
  AR_1 = 43,
  AR_2 = 44,
  AR_3 = 45,
  AR_4 = 46,
  AR_5 = 47,
  AR_6 = 48,
  AR_7 = 49,
  AR_8 = 50,
};

// The index of a name equals its enum value, because the values run from 0 to 50 without a gap:
// entry 11 is FP_1 and entry 50 is AR_8. A name inserted in the middle would shift all later ones.
inline constexpr const char* kProductTypeNames[] = {
    "None", "DP_1", "DP_2", "DP_3", "DP_4", "DP_5", "DP_6", "DP_7", "DP_8", "DP_9", "DP_10",
    "FP_1", "FP_2", "FP_3", "FP_4", "Pet_1", "Pet_2", "Pet_3", "Pet_4", "Pet_5", "Pet_6",
    "Pet_7", "Pet_8", "Pet_9", "Pet_10", "Pet_11", "Pet_12", "Pet_13", "Raptile_1", "Raptile_2",
    "Raptile_3", "Raptile_4", "Raptile_5", "Parrot_1", "Parrot_2", "Fish_1", "Fish_2", "Fish_3",
    "Fish_4", "Fish_5", "Fish_6", "Fish_7", "Fish_8", "AR_1", "AR_2", "AR_3", "AR_4", "AR_5",
    "AR_6", "AR_7", "AR_8",
};
WS_ENUM_NAMES(Product_Type, kProductTypeNames)

}  // namespace game
