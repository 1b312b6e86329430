#include "customers/CustomerCheckOutState.h"

#include "customers/CustomerStateManager.h"

namespace game {

namespace {
constexpr float kReachDistance = 0.1f;
}

void CustomerCheckOutState::EnterState(CustomerStateManager& manager) {
  manager.CrossFadeAnimation(manager.walkBasketAnim);
  stopUpdate = false;
}

void CustomerCheckOutState::UpdateState(CustomerStateManager& manager) {
  if (stopUpdate) return;
  CashOutManager* counter = manager.cashOutManager.get();
  engine::Transform* entry = counter ? counter->customerDeafultPos.get() : nullptr;
  if (!entry) return;  // no counter in this shop: the customer waits where it is
  // Along the navigation mesh, round the shelves (the counter's entry point is across the shop).
  if (manager.WalkAlongPath(entry->position(), kReachDistance, "the counter") == CustomerStateManager::Leg::Walking)
    return;
  stopUpdate = true;
  ExitState(manager);
}

void CustomerCheckOutState::ExitState(CustomerStateManager& manager) {
  if (CashOutManager* counter = manager.cashOutManager.get()) counter->JoinQueue(&manager);
  manager.ChangeState(manager.goStandAtCounterState);
}

}  // namespace game
