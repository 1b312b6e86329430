#pragma once
#include "animals/AnimalBaseState.h"

namespace game {

// A state that plays one animation for a fixed time and then hands back to the decision
// state: lying, sleeping, showing joy, showing hunger.
class AnimalTimedState : public AnimalBaseState {
 public:
  explicit AnimalTimedState(float wait) : waitTime(wait) {}

  float waitTime;
  float currentTime = 0;

  void EnterState(AnimalStateManager& manager) override;
  void UpdateState(AnimalStateManager& manager) override;
  void ExitState(AnimalStateManager& manager) override;

 protected:
  // The hash of the animation state the pet shows meanwhile.
  virtual int Animation(const AnimalStateManager& manager) const = 0;
};

}  // namespace game
