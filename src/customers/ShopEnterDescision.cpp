#include "customers/ShopEnterDescision.h"

#include "customers/CustomerStateManager.h"

namespace game {

void ShopEnterDescision::EnterState(CustomerStateManager& manager) { ExitState(manager); }

void ShopEnterDescision::UpdateState(CustomerStateManager&) {}

void ShopEnterDescision::ExitState(CustomerStateManager& manager) {
  // (The guided first day, when it runs, shortens the shopping list to 2 here.)
  CustomerSpawner* spawner = manager.customerSpawner.get();
  if (spawner && spawner->CanEnterStore()) {
    manager.GoToShop();
  } else {
    manager.ChangeState(manager.walkToHomeState);
  }
}

}  // namespace game
