/*
 * Walks a customer to the counter stand whose index it copied on entry, then chooses the next
 * state by that index. While there is no counter or no such stand, the update returns early and
 * looks again next frame.
 */
#include "customers/CustomerGoStandState.h"

#include "customers/CustomerStateManager.h"

namespace game {

namespace {
constexpr float kReachDistance = 0.01f;
}

void CustomerGoStandState::EnterState(CustomerStateManager& manager) {
  // A later change of counterStandIndex has no effect here until the state is entered again.
  standIndex = manager.counterStandIndex;
  stopUpdate = false;
  manager.CrossFadeAnimation(manager.walkBasketAnim);
}

void CustomerGoStandState::UpdateState(CustomerStateManager& manager) {
  if (stopUpdate) return;
  CashOutManager* counter = manager.cashOutManager.get();
  engine::Transform* stand = counter ? counter->StandPoint(standIndex) : nullptr;
  if (!stand) return;
  const CustomerStateManager::Leg leg = manager.WalkAlongPath(stand->position(), kReachDistance, "its queue stand");
  if (leg == CustomerStateManager::Leg::Walking) return;
  // A stand that cannot be reached (furniture on it): the customer is put on it.
  if (leg == CustomerStateManager::Leg::GaveUp) {
    // The path is dropped before the customer is placed, so the agent has nothing left to follow.
    manager.StopPathWalk();
    manager.transform()->SetPosition(stand->position());
  }
  stopUpdate = true;
  ExitState(manager);
}

void CustomerGoStandState::ExitState(CustomerStateManager& manager) {
  if (standIndex == 0)
    manager.ChangeState(manager.submitProductState);
  else
    manager.ChangeState(manager.checkOutWaitState);
}

}  // namespace game
