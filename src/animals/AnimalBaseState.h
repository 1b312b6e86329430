#pragma once

namespace game {

class AnimalStateManager;

// One thing a pet can be doing. The manager runs the current state's UpdateState every
// frame; a state that has run its course hands over by calling the manager's ChangeState.
// States keep no pointer to their manager, so a copied pet gets states of its own.
class AnimalBaseState {
 public:
  virtual ~AnimalBaseState() = default;
  virtual void EnterState(AnimalStateManager& manager) = 0;
  virtual void UpdateState(AnimalStateManager& manager) = 0;
  virtual void ExitState(AnimalStateManager& manager) = 0;
};

}  // namespace game
