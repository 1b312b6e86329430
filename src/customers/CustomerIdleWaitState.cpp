/*
 * Adds up frame time until it reaches waitTime, then enters nextState. Both fields must be set
 * before entry; with nextState null the customer simply stays in this state.
 */
#include "customers/CustomerIdleWaitState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void CustomerIdleWaitState::EnterState(CustomerStateManager& manager) {
  manager.CrossFadeAnimation(manager.idleAnim);
  currentWaitTime = 0;
}

void CustomerIdleWaitState::UpdateState(CustomerStateManager& manager) {
  if (currentWaitTime >= waitTime) {
    ExitState(manager);
    return;
  }
  currentWaitTime += manager.DeltaTime();
}

void CustomerIdleWaitState::ExitState(CustomerStateManager& manager) {
  if (nextState) manager.ChangeState(*nextState);
}

}  // namespace game
