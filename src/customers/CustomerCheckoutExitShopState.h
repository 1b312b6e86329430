#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "customers/CustomerBaseState.h"

namespace game {

// Leaves after paying, with the shopping bag when it bought anything: to the door, then home.
class CustomerCheckoutExitShopState : public CustomerBaseState {
 public:
  engine::Ref<engine::Transform> shopExitpoint;
  float distance = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerCheckoutExitShopState"; }
};

}  // namespace game
