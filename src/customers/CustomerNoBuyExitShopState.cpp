/*
 * Walks a customer out with its basket put away, then hands over to walkToHomeState. The spawner
 * is told on entry, so the customer no longer counts as inside while it is still walking.
 */
#include "customers/CustomerNoBuyExitShopState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void CustomerNoBuyExitShopState::EnterState(CustomerStateManager& manager) {
  shopExitpoint = manager.shopDoorTransform;
  manager.CrossFadeAnimation(manager.walkAnim);
  manager.BasketContentStatus(false);
  manager.BasketStatus(false);
  if (CustomerSpawner* spawner = manager.customerSpawner.get()) spawner->CustomerLeftWithoutBuying(&manager);
}

void CustomerNoBuyExitShopState::UpdateState(CustomerStateManager& manager) {
  if (manager.WalkOutOfShop(shopExitpoint.get())) ExitState(manager);
}

void CustomerNoBuyExitShopState::ExitState(CustomerStateManager& manager) { manager.ChangeState(manager.walkToHomeState); }

}  // namespace game
