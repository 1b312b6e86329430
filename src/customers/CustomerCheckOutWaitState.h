#pragma once
#include <cstdint>
#include "customers/CustomerBaseState.h"

namespace game {

// Waits at its queue stand, facing the counter, until the queue moves up.
class CustomerCheckOutWaitState : public CustomerBaseState {
 public:
  int32_t standIndex = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerCheckOutWaitState"; }
};

}  // namespace game
