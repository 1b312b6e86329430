#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// Vanishes for delayTime seconds between trips (a customer rebuilt from a save is removed instead), then starts again on the next street path.
class CustomerResetState : public CustomerBaseState {
 public:
  float delayTime = 1;
  float currentTime = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerResetState"; }
};

}  // namespace game
