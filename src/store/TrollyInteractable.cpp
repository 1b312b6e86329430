/*
 * Turns the player's aim and use into a hint, an outline and the opening of the ordering screen
 * through the hub. ShowOutline sets showingAlert and HideOutline clears it, so the hint comes back
 * only after the aim has left or the object was used.
 */
#include "store/TrollyInteractable.h"

#include "app/AudioManager.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"

namespace game {

void TrollyInteractable::Awake() {
  if (!outLineScript) outLineScript = GetComponentInChildren<engine::Outline>(true);
  if (outLineScript) {
    outLineScript->outlineColor = engine::Color{0, 1, 0, 1};
    outLineScript->SetEnabled(false);
  }
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void TrollyInteractable::CanInteract(bool status) {
  if (boxCollider) boxCollider->SetEnabled(status);
}

void TrollyInteractable::ShowOutline() {
  // The aim rests here every frame: the hint is posted once per hover.
  if (showingAlert) return;
  // Set before the hub is looked up, so a hover that begins without a hub posts no hint later in
  // that same hover.
  showingAlert = true;
  if (MarketManager* hub = MarketManager::instance) hub->ShowAlertMessage(StoreAlerts::kPc, StoreAlerts::kHint);
  if (outLineScript) outLineScript->SetEnabled(true);
}

void TrollyInteractable::HideOutline() {
  showingAlert = false;
  if (outLineScript) outLineScript->SetEnabled(false);
}

void TrollyInteractable::InteractionLogic() {
  if (MarketManager* hub = MarketManager::instance) hub->OnClickOpenStore();
  HideOutline();
  if (arrow) arrow->SetActive(false);
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->buttonClip);
}

}  // namespace game
