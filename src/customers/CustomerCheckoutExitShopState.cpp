/*
 * Takes a customer out after the counter: entry puts the card away, counts the customer out and
 * starts the walk, updates move it to the door, and arrival leads to walkToHomeState.
 */
#include "customers/CustomerCheckoutExitShopState.h"

#include "customers/CustomerStateManager.h"

namespace game {

void CustomerCheckoutExitShopState::EnterState(CustomerStateManager& manager) {
  if (manager.card) {
    manager.card->transform()->SetParent(manager.handTransform ? manager.handTransform.get() : manager.transform(), false);
    manager.card->SetActive(false);
  }
  manager.CrossFadeAnimation(manager.walkBasketAnim);
  shopExitpoint = manager.shopDoorTransform;
  // The flag is cleared as it is read, so the bag comes out once for this trip.
  if (manager.showShoppingBag) {
    manager.showShoppingBag = false;
    manager.ShoppingBagStatus(true);
  }
  // Counted out at the start of the walk, so its place is free before it reaches the door.
  if (CustomerSpawner* spawner = manager.customerSpawner.get()) spawner->CustomerLeftShop(&manager);
  if (manager.boughtProductsList.empty()) {
    manager.PlayAnimation(manager.walkAnim);
    manager.BasketStatus(false);
  }
}

void CustomerCheckoutExitShopState::UpdateState(CustomerStateManager& manager) {
  if (shopExitpoint) distance = glm::distance(manager.transform()->position(), shopExitpoint->position());
  if (manager.WalkOutOfShop(shopExitpoint.get())) ExitState(manager);
}

void CustomerCheckoutExitShopState::ExitState(CustomerStateManager& manager) {
  manager.ChangeState(manager.walkToHomeState);
}

}  // namespace game
