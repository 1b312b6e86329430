#pragma once
#include "animals/AnimalTimedState.h"

namespace game {

// The pet shows its joy for 10 seconds, with its happy sound, then decides again.
class AnimalHappyState : public AnimalTimedState {
 public:
  AnimalHappyState() : AnimalTimedState(10.0f) {}

  void EnterState(AnimalStateManager& manager) override;

 protected:
  int Animation(const AnimalStateManager& manager) const override;
};

}  // namespace game
