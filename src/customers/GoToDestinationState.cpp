#include "customers/GoToDestinationState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void GoToDestinationState::EnterState(CustomerStateManager& manager) {
  agent = manager.navMeshAgent;
  manager.RenderersStatus(true);
  manager.CrossFadeAnimation(manager.walkAnim);
}

void GoToDestinationState::UpdateState(CustomerStateManager& manager) {
  const bool toRack = exitState == &manager.pickProductState;
  // A piece lifted or taken away while the customer walks to it: choose again.
  if (toRack && !manager.IsFurnitureInStore(manager.currentFurniture.get())) {
    manager.ChangeState(manager.selectRackState);
    return;
  }
  if (!destinationPoint) {
    ExitState(manager);
    return;
  }
  const float stopping = agent ? agent->stoppingDistance : 0.0f;
  switch (manager.WalkAlongPath(destinationPoint->position(), stopping, toRack ? "a rack" : "the door")) {
    case CustomerStateManager::Leg::Walking: return;
    case CustomerStateManager::Leg::Arrived: ExitState(manager); return;
    case CustomerStateManager::Leg::GaveUp:
      // A stand side that cannot be reached: another piece; the door: carry on from here.
      if (toRack) {
        manager.ChangeState(manager.selectRackState);
      } else {
        manager.transform()->SetPosition(destinationPoint->position());
        ExitState(manager);
      }
      return;
  }
}

void GoToDestinationState::ExitState(CustomerStateManager& manager) {
  if (exitState) manager.ChangeState(*exitState);
}

}  // namespace game
