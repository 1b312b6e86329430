#pragma once
#include <cstdint>

#include "animals/AnimalBaseState.h"

namespace game {

// The pet stands idle for 2 to 9 seconds and meanwhile has chosen what comes next, paying
// for it in well-being at once: a wander costs 15, lying down or sleeping 5, and showing
// its mood (happy from 50 up, hungry below) gives 10.
class AnimalDecisionNextSate : public AnimalBaseState {
 public:
  AnimalBaseState* nextState = nullptr;
  float waitTime = 5;
  float currentTime = 0;
  int32_t randomState = 0;

  // The four outcomes of the draw, in the order of randomState.
  static constexpr int32_t kWander = 0, kLie = 1, kMood = 2, kSleep = 3;
  static constexpr int32_t kWanderCost = 15, kRestCost = 5, kMoodGain = 10;
  static constexpr int32_t kHappyFrom = 50;

  void EnterState(AnimalStateManager& manager) override;
  void UpdateState(AnimalStateManager& manager) override;
  void ExitState(AnimalStateManager& manager) override;

  // Takes the outcome `randomState` stands for: sets nextState and pays its well-being.
  void Decide(AnimalStateManager& manager);
};

}  // namespace game
