#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// A moment's thought after shopping: to the counter with products, out of the shop without.
class CustomerCheckOutDescision : public CustomerBaseState {
 public:
  float wait = 0.25f;
  float currentWait = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerCheckOutDescision"; }
};

}  // namespace game
