#pragma once
#include "animals/AnimalTimedState.h"

namespace game {

// The pet lies down for 12 seconds, then decides again.
class AnimalLieState : public AnimalTimedState {
 public:
  AnimalLieState() : AnimalTimedState(12.0f) {}

 protected:
  int Animation(const AnimalStateManager& manager) const override;
};

}  // namespace game
