#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// Stands for waitTime seconds, then goes to nextState.
class CustomerIdleWaitState : public CustomerBaseState {
 public:
  CustomerBaseState* nextState = nullptr;
  float waitTime = 0;
  float currentWaitTime = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerIdleWaitState"; }
};

}  // namespace game
