/*
 * Numbers the box templates from 0 without gaps and ties each to a text name that can be turned
 * back into the value.
 */
#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>

#include "data/EnumNames.h"

namespace game {
// Which box template carries a product or furniture piece.
enum class DeliveryBoxType : int32_t {
  // The default of a new record; CatalogueRules rejects it for products and furniture.
  None = 0,
  DogShampo = 1,
  DogFood = 2,
  PetFood = 3,
  FrogFood = 4,
  FishFood = 5,
  PetSnacks = 6,
  PetEarCleaner = 7,
  CatMilk = 8,
  CatShampo = 9,
  GoatMilk = 10,
  Butter = 11,
  JellyMeat = 12,
  JellyCan = 13,
  PetDeliveryBox = 14,
  RaptileDeliveryBox = 15,
  FurnitureDeliveryBox = 16,
  FishDeliveryBox = 17,
  BirdDeliveryBox = 18,
  BowlAccessoryBox = 19,
  BoneAccessoryBox = 20,
  DogBallAccessoryBox = 21,
  CatBallAccessoryBox = 22,
};

// Position equals value: entry 16 is FurnitureDeliveryBox. Text is matched exactly, so the
// spellings here are the ones authored files must use.
inline constexpr const char* kDeliveryBoxTypeNames[] = {
    "None", "DogShampo", "DogFood", "PetFood", "FrogFood", "FishFood", "PetSnacks",
    "PetEarCleaner", "CatMilk", "CatShampo", "GoatMilk", "Butter", "JellyMeat", "JellyCan",
    "PetDeliveryBox", "RaptileDeliveryBox", "FurnitureDeliveryBox", "FishDeliveryBox",
    "BirdDeliveryBox", "BowlAccessoryBox", "BoneAccessoryBox", "DogBallAccessoryBox",
    "CatBallAccessoryBox",
};
WS_ENUM_NAMES(DeliveryBoxType, kDeliveryBoxTypeNames)

}  // namespace game
