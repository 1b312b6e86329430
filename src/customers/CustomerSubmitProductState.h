#pragma once

#include "customers/CustomerBaseState.h"

namespace game {

// First in the queue: hands its products over to the counter, which takes it from there.
class CustomerSubmitProductState : public CustomerBaseState {
 public:

  void EnterState(CustomerStateManager& manager) override;
  void UpdateState(CustomerStateManager& manager) override;
  void ExitState(CustomerStateManager& manager) override;
  const char* Name() const override { return "CustomerSubmitProductState"; }
};

}  // namespace game
