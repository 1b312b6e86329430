#pragma once
#include <vector>

#include "customers/WayPointsHolder.h"
#include "engine/core/Component.h"

namespace game {

// Holds rows of way-points by direction for the scene's walkers; it has no behaviour.
class WayPointsHelper : public engine::ComponentT<WayPointsHelper> {
 public:
  std::vector<WayPointsHolder> exitDirectionList;

  void VisitRefs(engine::RefVisitor& v) override {
    for (WayPointsHolder& holder : exitDirectionList) v(holder.wayPointsList);
  }
};

}  // namespace game
