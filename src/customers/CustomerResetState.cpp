/*
 * Clears what a trip left on the customer, keeps it invisible for a moment and starts the next
 * trip through walkToShopState. A customer with trashYourself set is destroyed on entry instead,
 * and the rest of the reset is skipped.
 */
#include "customers/CustomerResetState.h"

#include "customers/CustomerStateManager.h"
#include "engine/core/World.h"

namespace game {

void CustomerResetState::EnterState(CustomerStateManager& manager) {
  currentTime = 0;
  manager.StopPathWalk();
  CustomerSpawner* spawner = manager.customerSpawner.get();
  if (manager.trashYourself) {
    if (spawner) spawner->RemoveFromShopList(&manager);
    manager.object()->world()->Destroy(manager.object());
    return;
  }
  manager.RenderersStatus(false);
  manager.PlayAnimation(manager.idleAnim);
  manager.currentdestination = nullptr;
  manager.wayPointIndex = 0;
  manager.counterStandIndex = 0;
  manager.showShoppingBag = false;
  manager.currentFurniture = nullptr;
  manager.currentProduct = nullptr;
  manager.BasketStatus(false);
  manager.BasketContentStatus(false);
  manager.ShoppingBagStatus(false);
  manager.ResetBill();
  // With rackVisits at 0 there is no return to the pool and no product is destroyed.
  if (manager.rackVisits > 0) {
    manager.rackVisits = 0;
    if (spawner) spawner->ReturnToPool(&manager);
    manager.DestroyBoughtProducts();
  }
  manager.currentWayPoints.clear();
}

void CustomerResetState::UpdateState(CustomerStateManager& manager) {
  // An update that still arrives after Destroy must not start another trip.
  if (manager.trashYourself) return;
  currentTime += manager.DeltaTime();
  if (currentTime > delayTime) {
    currentTime = 0;
    ExitState(manager);
  }
}

void CustomerResetState::ExitState(CustomerStateManager& manager) {
  manager.RenderersStatus(true);
  manager.ChangeState(manager.walkToShopState);
}

}  // namespace game
