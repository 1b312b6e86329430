#pragma once
#include "animals/AnimalTimedState.h"

namespace game {

// The pet shows it is hungry (the angry mood) for 10 seconds, then decides again.
class AnimalHungerState : public AnimalTimedState {
 public:
  AnimalHungerState() : AnimalTimedState(10.0f) {}

 protected:
  int Animation(const AnimalStateManager& manager) const override;
};

}  // namespace game
