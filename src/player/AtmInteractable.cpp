/*
 * Switches the outline with the aim and pairs it with one banner per hover, whose flag is cleared
 * when the aim leaves so that the next hover posts again.
 */
#include "player/AtmInteractable.h"

#include "app/AudioManager.h"
#include "engine/scene/Outline.h"
#include "player/PlayerServices.h"

namespace game {

void AtmInteractable::Awake() {
  if (!outLineScript) outLineScript = GetComponentInChildren<engine::Outline>(true);
}

void AtmInteractable::Start() { SetOutline(false); }

void AtmInteractable::ShowOutline() {
  SetOutline(true);
  // Posted once per hover: posting every frame would restart the banner each frame.
  if (showingAlert) return;
  showingAlert = true;
  PlayerServices::ShowAlert("AlertMsg.GetCashAtm", engine::Color::Green());
}

void AtmInteractable::HideOutline() {
  SetOutline(false);
  showingAlert = false;
  PlayerServices::HideAlert();
}

void AtmInteractable::InteractionLogic() {
  PlayerServices::ShowAtmPanel();
  // Takes the banner down along with the glow. The flag is cleared too, so the next ShowOutline
  // posts the banner again.
  HideOutline();
  if (AudioManager::instance) AudioManager::instance->PlaySFXClip(AudioManager::instance->buttonClip);
}

void AtmInteractable::SetOutline(bool on) {
  if (outLineScript) outLineScript->SetEnabled(on);
}

}  // namespace game
