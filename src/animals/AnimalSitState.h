#pragma once
#include "animals/AnimalBaseState.h"

namespace game {

// The pet sits and stays seated (in a box, on the counter) until someone switches it.
class AnimalSitState : public AnimalBaseState {
 public:
  void EnterState(AnimalStateManager& manager) override;
  void UpdateState(AnimalStateManager&) override {}
  void ExitState(AnimalStateManager&) override {}
};

}  // namespace game
