/*
 * Holds a customer still until its frame time adds up to more than wait, then chooses the next
 * state by whether boughtProductsList is empty; EnterState zeroes the timer for each visit.
 */
#include "customers/CustomerCheckOutDescision.h"

#include "customers/CustomerStateManager.h"

namespace game {

void CustomerCheckOutDescision::EnterState(CustomerStateManager& manager) {
  currentWait = 0;
  manager.StopPathWalk();
}

void CustomerCheckOutDescision::UpdateState(CustomerStateManager& manager) {
  currentWait += manager.DeltaTime();
  if (currentWait > wait) ExitState(manager);
}

void CustomerCheckOutDescision::ExitState(CustomerStateManager& manager) {
  if (manager.boughtProductsList.empty())
    manager.ChangeState(manager.noBuyExitShopState);
  else
    manager.ChangeState(manager.checkOutState);
}

}  // namespace game
