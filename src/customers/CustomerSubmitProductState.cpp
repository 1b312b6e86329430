/*
 * Presents the customer to the counter in one go on entry; the update is empty, so the counter has
 * to move it on. It is registered as the current customer before the counter is asked to take the
 * products.
 */
#include "customers/CustomerSubmitProductState.h"

#include "customers/CustomerStateManager.h"
#include "engine/tween/Tweens.h"

namespace game {

void CustomerSubmitProductState::EnterState(CustomerStateManager& manager) {
  CashOutManager* counter = manager.cashOutManager.get();
  if (counter) counter->currentCustomer = &manager;
  manager.BasketStatus(false);
  manager.PlayAnimation(manager.idleAnim);
  if (counter && counter->playerStandPos) {
    engine::Vector3 look = counter->playerStandPos->position() - manager.transform()->position();
    look.y = 0;
    // Right on the stand point there is no direction to normalize, so the facing stays.
    if (glm::length(look) > 1e-4f)
      engine::Tweens::Rotate(manager.transform(), engine::math::LookRotation(glm::normalize(look)), 0.1f);
  }
  if (counter) counter->SubmitProductsOnCounter();
}

void CustomerSubmitProductState::UpdateState(CustomerStateManager&) {}

// The counter sends the customer on once the bill is paid.
void CustomerSubmitProductState::ExitState(CustomerStateManager&) {}

}  // namespace game
