/*
 * Counts frame time from entry and returns to the decision state once the wait is exceeded.
 */
#include "animals/AnimalTimedState.h"

#include "animals/AnimalStateManager.h"

namespace game {

void AnimalTimedState::EnterState(AnimalStateManager& manager) {
  // The same state object is entered again and again, so the old count must go.
  currentTime = 0;
  manager.PlayAnimation(Animation(manager));
}

void AnimalTimedState::UpdateState(AnimalStateManager& manager) {
  if (currentTime > waitTime) {
    ExitState(manager);
    return;
  }
  currentTime += manager.DeltaTime();
}

void AnimalTimedState::ExitState(AnimalStateManager& manager) { manager.ChangeState(manager.decisionState); }

}  // namespace game
