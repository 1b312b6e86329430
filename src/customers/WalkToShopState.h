#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "customers/CustomerBaseState.h"

namespace game {

// Walks the next street path from its first point to the shop door, where it decides whether to go in.
class WalkToShopState : public CustomerBaseState {
 public:
  int32_t wayPointIndex = 0;
  std::vector<engine::Ref<engine::Transform>> wonderWayPointsList;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "WalkToShopState"; }
};

}  // namespace game
