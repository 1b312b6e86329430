/*
 * Handles aiming at a box and picking it up. Awake and Start collect the references, ShowOutline
 * and HideOutline switch the glow and the content panel as a pair, and InteractionLogic hands the
 * box object to the inventory and moves the tutorial on. The hub, audio and inventory are tested
 * before use, so a scene without one of them skips that part.
 */
#include "delivery/DeliveryBoxInteractable.h"

#include "app/AudioManager.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/PetDeliveryBox.h"
#include "fixtures/PetProduct.h"
#include "player/Inventory.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"

namespace game {

void DeliveryBoxInteractable::Awake() {
  db = GetComponent<BaseDeliveryBox>();
  // An outline assigned beforehand keeps its colour and state; only one found here is turned green
  // and switched off.
  if (!outLineScript) {
    outLineScript = GetComponent<engine::Outline>();
    if (outLineScript) {
      outLineScript->outlineColor = engine::Color::Green();
      outLineScript->SetEnabled(false);
    }
  }
  StartCoroutine(CheckArrow());
}

void DeliveryBoxInteractable::Start() {
  if (!playerInventory && MarketManager::instance) playerInventory = MarketManager::instance->playerInventory;
}

engine::Routine DeliveryBoxInteractable::CheckArrow() {
  // The step is tested once, after the wait, so the arrow depends on where the tutorial stands two
  // seconds after Awake.
  co_await engine::Wait(2.0);
  if (PlayerServices::TutorialAtStep("StockItems")) ShowArrow();
}

void DeliveryBoxInteractable::ShowArrow() {
  if (arrowPrefab) arrowPrefab->SetActive(true);
}

void DeliveryBoxInteractable::ShowOutline() {
  // Repeated calls while the box is aimed at must not raise the alert again. The panel's count is
  // therefore the one from the first call, until HideOutline resets the flag.
  if (showingAlert) return;
  showingAlert = true;
  PlayerServices::ShowAlert("InteractMsg.DeliveryBox", engine::Color::White());
  if (outLineScript) outLineScript->SetEnabled(true);
  if (MarketManager* hub = MarketManager::instance; hub && db) {
    hub->DBoXContentStatus(true);
    hub->SetDBoxContent(db->sprite, db->itemName, static_cast<int>(db->itemsList.size()));
  }
}

void DeliveryBoxInteractable::HideOutline() {
  showingAlert = false;
  if (outLineScript) outLineScript->SetEnabled(false);
  if (MarketManager::instance) MarketManager::instance->DBoXContentStatus(false);
}

void DeliveryBoxInteractable::InteractionLogic() {
  // Tries the lookup again, because MarketManager::instance may not have been set when Start first
  // ran.
  if (!playerInventory) Start();
  if (playerInventory) playerInventory->AddItem(Inventory::kDeliveryBoxID, object());
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->deliveyPickClip);
  if (PlayerServices::TutorialAtStep("StockItems")) PlayerServices::CompleteTutorialStep(1, 0);
  if (PlayerServices::TutorialAtStep("PickUpBox")) PlayerServices::CompleteTutorialStep(1, 0);
  if (arrowPrefab) arrowPrefab->SetActive(false);
  PlayFirstAnimalSound();
}

// An animal box greets the player with the happy sound of its first animal.
void DeliveryBoxInteractable::PlayFirstAnimalSound() {
  // The cast gives null both for an unset `db` and for a box of another kind, so either one ends
  // quietly on the next line.
  auto* pets = dynamic_cast<PetDeliveryBox*>(db.get());
  if (!pets || pets->productList.empty() || !pets->productList.front()) return;
  auto* pet = dynamic_cast<PetProduct*>(pets->productList.front().get());
  AnimalStateManager* animal = pet ? pet->manager.get() : nullptr;
  AudioManager* audio = AudioManager::instance;
  if (animal && audio && animal->happyClip) audio->PlaySFXClip(animal->happyClip);
}

}  // namespace game
