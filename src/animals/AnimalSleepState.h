#pragma once
#include "animals/AnimalTimedState.h"

namespace game {

// The pet sleeps for 15 seconds, then decides again.
class AnimalSleepState : public AnimalTimedState {
 public:
  AnimalSleepState() : AnimalTimedState(15.0f) {}

 protected:
  int Animation(const AnimalStateManager& manager) const override;
};

}  // namespace game
