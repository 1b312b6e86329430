#pragma once
#include <cstdint>
#include <memory>

#include "data/DeliveryBoxDataSO.h"
#include "data/DeliverdBox.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

// One prepared delivery: the order line it comes from, the record each of its boxes is
// saved from, how many boxes come, the countdown and the energy that skipping it costs.
// The store makes each box fresh from its template when the delivery arrives, so no box
// stands ready meanwhile (deliveryObject stays empty unless a caller prepares one).
struct DeliveryReq {
  std::shared_ptr<DeliveryBoxDataSO> line;
  engine::Ref<engine::Object> deliveryObject;
  DeliverdBox savedData;
  int32_t totalCount = 1;
  float deliveryTime = 20;
  int32_t energyCount = 5;
};

}  // namespace game
