#pragma once
#include <vector>

#include "customers/WaypointsDirection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// A row of way-points leading in one direction.
struct WayPointsHolder {
  WaypointsDirection direction = WaypointsDirection::None;
  std::vector<engine::Ref<engine::Transform>> wayPointsList;
};

}  // namespace game
