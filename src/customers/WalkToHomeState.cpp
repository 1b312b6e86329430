/*
 * Sends a customer along an exit path from the spawner and passes it to the reset state when the
 * path is done. EnterState loads the path and restarts the index, and UpdateState follows it.
 */
#include "customers/WalkToHomeState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void WalkToHomeState::EnterState(CustomerStateManager& manager) {
  manager.StopPathWalk();
  manager.CrossFadeAnimation(manager.walkAnim);
  manager.currentWayPoints.clear();
  _wayPointList.clear();
  // Without a spawner both lists stay empty.
  if (CustomerSpawner* spawner = manager.customerSpawner.get()) manager.currentWayPoints = spawner->GetExitPath();
  _wayPointList = manager.currentWayPoints;
  wayPointIndex = 0;
  manager.wayPointIndex = 0;
}

void WalkToHomeState::UpdateState(CustomerStateManager& manager) {
  if (manager.FollowWayPoints(_wayPointList, wayPointIndex)) ExitState(manager);
}

void WalkToHomeState::ExitState(CustomerStateManager& manager) {
  _wayPointList.clear();
  manager.currentWayPoints.clear();
  manager.ChangeState(manager.customerResetState);
}

}  // namespace game
