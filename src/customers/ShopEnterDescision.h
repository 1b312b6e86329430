#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// At the door: asks the spawner whether it may come in; goes shopping or walks home.
class ShopEnterDescision : public CustomerBaseState {
 public:

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "ShopEnterDescision"; }
};

}  // namespace game
