#include "customers/WalkToHomeState.h"

#include "customers/CustomerStateManager.h"

namespace game {

namespace {
constexpr float kReachDistance = 0.1f;
}

void WalkToHomeState::EnterState(CustomerStateManager& manager) {
  manager.StopPathWalk();
  manager.CrossFadeAnimation(manager.walkAnim);
  manager.currentWayPoints.clear();
  _wayPointList.clear();
  if (CustomerSpawner* spawner = manager.customerSpawner.get()) manager.currentWayPoints = spawner->GetExitPath();
  _wayPointList = manager.currentWayPoints;
  wayPointIndex = 0;
  manager.wayPointIndex = 0;
}

void WalkToHomeState::UpdateState(CustomerStateManager& manager) {
  while (wayPointIndex < static_cast<int32_t>(_wayPointList.size())) {
    engine::Transform* point = _wayPointList[wayPointIndex].get();
    if (point && glm::distance(manager.transform()->position(), point->position()) > kReachDistance) break;
    ++wayPointIndex;
    manager.wayPointIndex = wayPointIndex;
  }
  if (wayPointIndex >= static_cast<int32_t>(_wayPointList.size())) {
    ExitState(manager);
    return;
  }
  manager.WalkTowards(_wayPointList[wayPointIndex]->position(), true);
}

void WalkToHomeState::ExitState(CustomerStateManager& manager) {
  _wayPointList.clear();
  manager.currentWayPoints.clear();
  manager.ChangeState(manager.customerResetState);
}

}  // namespace game
