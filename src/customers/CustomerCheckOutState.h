#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// Walks to the counter's entry point and joins the queue there.
class CustomerCheckOutState : public CustomerBaseState {
 public:
  bool stopUpdate = false;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerCheckOutState"; }
};

}  // namespace game
