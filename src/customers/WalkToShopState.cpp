/*
 * Starts a customer on a street path from the spawner and hands it to the entry decision at the
 * end. EnterState fetches the path and places the customer, and UpdateState follows it from the
 * state's own copy.
 */
#include "customers/WalkToShopState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void WalkToShopState::EnterState(CustomerStateManager& manager) {
  wayPointIndex = 0;
  manager.wayPointIndex = 0;
  manager.StopPathWalk();
  manager.CrossFadeAnimation(manager.walkAnim);
  manager.currentWayPoints.clear();
  wonderWayPointsList.clear();
  if (CustomerSpawner* spawner = manager.customerSpawner.get()) {
    manager.currentWayPoints = spawner->GetTowardsShopPath();
    wonderWayPointsList = manager.currentWayPoints;
  }
  // The customer is moved to the path's first point, wherever it was before; when that reference
  // is null it stays where it is.
  if (!wonderWayPointsList.empty() && wonderWayPointsList.front()) {
    engine::Transform* first = wonderWayPointsList.front().get();
    manager.transform()->SetPositionAndRotation(first->position(), first->rotation());
  }
}

void WalkToShopState::UpdateState(CustomerStateManager& manager) {
  // A street without paths: the customer stays out of the way and nobody comes in.
  if (wonderWayPointsList.empty()) return;
  if (manager.FollowWayPoints(wonderWayPointsList, wayPointIndex)) ExitState(manager);
}

void WalkToShopState::ExitState(CustomerStateManager& manager) { manager.ChangeState(manager.shopEnterDescisionState); }

}  // namespace game
