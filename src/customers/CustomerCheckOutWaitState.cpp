#include "customers/CustomerCheckOutWaitState.h"

#include "customers/CustomerStateManager.h"
#include "engine/tween/Tweens.h"

namespace game {

void CustomerCheckOutWaitState::EnterState(CustomerStateManager& manager) {
  standIndex = manager.counterStandIndex;
  manager.PlayRandWaitAnimation();
  CashOutManager* counter = manager.cashOutManager.get();
  if (engine::Transform* stand = counter ? counter->StandPoint(standIndex) : nullptr)
    engine::Tweens::Rotate(manager.transform(), stand->rotation(), 0.1f);
}

void CustomerCheckOutWaitState::UpdateState(CustomerStateManager&) {}

// The counter moves the queue up by sending the customer to its new stand.
void CustomerCheckOutWaitState::ExitState(CustomerStateManager&) {}

}  // namespace game
