/*
 * Lets the player take over a checkout counter by aiming at it and using it. ShowOutline and
 * HideOutline share showAlert, so the hint comes once per hover, and InteractionLogic either
 * refuses or hands control to CashOutManager.
 */
#include "checkout/CashCounterInteractable.h"

#include "checkout/CashOutManager.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"

namespace game {

void CashCounterInteractable::Awake() {
  if (!outLineScript) outLineScript = GetComponentInChildren<engine::Outline>(true);
  if (outLineScript) {
    outLineScript->outlineColor = engine::Color{0, 1, 0, 1};
    outLineScript->SetEnabled(false);
  }
  boxCollider = GetComponent<engine::BoxCollider>();
}

void CashCounterInteractable::CanInteract(bool status) {
  if (boxCollider) boxCollider->SetEnabled(status);
}

void CashCounterInteractable::ShowOutline() {
  // The aim rests here every frame: the hint is posted once per hover.
  if (showAlert) return;
  showAlert = true;
  if (MarketManager* hub = MarketManager::instance) hub->ShowAlertMessage(StoreAlerts::kCounter, StoreAlerts::kHint);
  if (outLineScript) outLineScript->SetEnabled(true);
}

void CashCounterInteractable::HideOutline() {
  // Clearing the flag lets the next hover post the hint again.
  showAlert = false;
  if (outLineScript) outLineScript->SetEnabled(false);
}

void CashCounterInteractable::InteractionLogic() {
  CashOutManager* counter = cashOutManager.get();
  if (!counter) return;
  // With a cashier set, the refusal returns early, so the outline and showAlert stay as they are
  // until HideOutline is called.
  if (counter->cashier) {
    if (MarketManager* hub = MarketManager::instance)
      hub->ShowAlertMessage(StoreAlerts::kCounterNotAvailable, StoreAlerts::kRefusal);
    return;
  }
  counter->StartUsingCashOut();
  HideOutline();
}

}  // namespace game
