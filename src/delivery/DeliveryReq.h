#pragma once
#include <cstdint>

#include "data/DeliverdBox.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// One prepared delivery: an inactive, filled box that every box of the delivery is copied
// from (destroyed when the delivery arrives), the record each box is saved from, how many
// boxes come, the countdown and the energy that skipping it costs.
struct DeliveryReq {
  engine::Ref<engine::Object> deliveryObject;
  DeliverdBox savedData;
  int32_t totalCount = 1;
  float deliveryTime = 20;
  int32_t energyCount = 5;
};

}  // namespace game
