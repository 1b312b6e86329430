#pragma once

namespace game {

class CustomerStateManager;

// One step of a customer's trip (walking the street, shopping, queueing, paying, going
// home). The customer runs its current state's UpdateState every frame. A state that has
// run its course hands over in its ExitState, which makes the next state current and
// enters it. States keep no pointer to their customer, so a copied customer gets its own.
class CustomerBaseState {
 public:
  virtual ~CustomerBaseState() = default;
  virtual void EnterState(CustomerStateManager& manager) = 0;
  virtual void UpdateState(CustomerStateManager& manager) = 0;
  virtual void ExitState(CustomerStateManager& manager) = 0;
  // The state's name for the report and the log.
  virtual const char* Name() const = 0;
};

}  // namespace game
