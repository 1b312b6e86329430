#pragma once
#include <cstdint>
#include "customers/CustomerBaseState.h"

namespace game {

// Takes products from the chosen furniture, one every waitTime seconds, up to the per-visit and shopping-list limits.
class CustomerPickProductState : public CustomerBaseState {
 public:
  CustomerBaseState* exitState = nullptr;
  int32_t maxProductToBuy = 2;
  int32_t currentboughtsBought = 0;
  float waitTime = 1.5f;
  float currentWaitTime = 0;
  bool stopUpdate = false;

  // Waits `seconds` standing, then chooses furniture again.
  void WaitThenChooseAgain(CustomerStateManager& manager, float seconds);
  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerPickProductState"; }
};

}  // namespace game
