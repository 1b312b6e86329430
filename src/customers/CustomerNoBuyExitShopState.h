#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "customers/CustomerBaseState.h"

namespace game {

// Leaves the shop without buying: to the door, then home.
class CustomerNoBuyExitShopState : public CustomerBaseState {
 public:
  engine::Ref<engine::Transform> shopExitpoint;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerNoBuyExitShopState"; }
};

}  // namespace game
