#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "customers/CustomerBaseState.h"

namespace game {

// Walks the next exit path away from the shop, then resets.
class WalkToHomeState : public CustomerBaseState {
 public:
  int32_t wayPointIndex = 0;
  std::vector<engine::Ref<engine::Transform>> _wayPointList;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "WalkToHomeState"; }
};

}  // namespace game
