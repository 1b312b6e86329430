/*
 * Bridges two activities of a pet: entering picks the next state and settles its health change,
 * the updates let the wait run out, and leaving passes the chosen state to the manager.
 */
#include "animals/AnimalDecisionNextSate.h"

#include "animals/AnimalHealth.h"
#include "animals/AnimalStateManager.h"
#include "engine/platform/Random.h"

namespace game {

void AnimalDecisionNextSate::EnterState(AnimalStateManager& manager) {
  manager.PlayAnimation(manager.idleAnim);
  engine::Random& random = engine::Random::Shared();
  randomState = random.Range(0, 4);
  currentTime = 0;
  waitTime = static_cast<float>(random.Range(2, 10));
  Decide(manager);
}

void AnimalDecisionNextSate::Decide(AnimalStateManager& manager) {
  // A pet without health is judged at the default value, and its change is dropped.
  AnimalHealth* health = manager.health.get();
  const int32_t before = health ? health->GetCurrentHealth() : AnimalHealth::kDefaultHealth;
  int32_t change = 0;
  switch (randomState) {
    case kWander:
      nextState = &manager.wonderState;
      change = -kWanderCost;
      break;
    case kLie:
      nextState = &manager.lieState;
      change = -kRestCost;
      break;
    case kMood:
      // The mood shows the well-being the pet had before this decision raised it.
      nextState = before >= kHappyFrom ? static_cast<AnimalBaseState*>(&manager.happyState) : &manager.angryState;
      change = kMoodGain;
      break;
    default:
      nextState = &manager.sleepState;
      change = -kRestCost;
      break;
  }
  if (health) health->AddHealth(change);
}

void AnimalDecisionNextSate::UpdateState(AnimalStateManager& manager) {
  // The sum is tested before this frame's time is added, so the handover comes one update after it
  // passes waitTime.
  if (currentTime > waitTime) {
    ExitState(manager);
    return;
  }
  currentTime += manager.DeltaTime();
}

// Called from UpdateState, this starts the change of state itself.
void AnimalDecisionNextSate::ExitState(AnimalStateManager& manager) {
  if (nextState) manager.ChangeState(*nextState);
}

}  // namespace game
