#pragma once
#include <cstdint>
#include "customers/CustomerBaseState.h"

namespace game {

// Walks to its queue stand; at stand 0 it hands over its products, elsewhere it waits.
class CustomerGoStandState : public CustomerBaseState {
 public:
  bool stopUpdate = true;
  int32_t standIndex = 0;
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerGoStandState"; }
};

}  // namespace game
