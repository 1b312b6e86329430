/*
 * Turns a trigger contact into a discard in two stages. TryDiscard filters the contact and has the
 * store drop the box's record, then Discard starts the shrink. When the tween ends, Collected
 * gives the rewards, destroys the box and has the store save its list. isCollectingTrash is held
 * from the start of the shrink until Collected, so contacts in between are ignored. The outline
 * methods keep their own flag, showingAlert.
 */
#include "delivery/DustBinInteractable.h"

#include "delivery/BaseDeliveryBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "player/Inventory.h"
#include "player/PlayerServices.h"
#include "store/MarketManager.h"
#include "store/StockProgress.h"
#include "store/StoreHandler.h"

namespace game {

void DustBinInteractable::Awake() {
  if (!outLineScript) outLineScript = GetComponent<engine::Outline>();
  if (outLineScript) outLineScript->outlineColor = {1, 0.92156863f, 0.015686275f, 1};
  if (!boxCollider) boxCollider = GetComponent<engine::Collider>();
}

StoreHandler* DustBinInteractable::Store() {
  // Looked up at the first need and kept; a lookup that finds no store is tried again at the next
  // call.
  if (!storeHandler) storeHandler = StoreHandler::Current(object()->world());
  return storeHandler.get();
}

void DustBinInteractable::CanInteract(bool status) {
  if (boxCollider) boxCollider->SetEnabled(status);
}

void DustBinInteractable::ShowOutline() {
  // Repeated calls stop here until HideOutline clears the flag, so the alert is raised once per
  // showing.
  if (showingAlert) return;
  showingAlert = true;
  PlayerServices::ShowAlert("InteractMsg.Trash", engine::Color::White());
  if (MarketManager* hub = MarketManager::instance; hub && hub->playerInteractionHandler)
    hub->playerInteractionHandler->SetOutlineColor(false);
  if (outLineScript) outLineScript->SetEnabled(true);
}

void DustBinInteractable::HideOutline() {
  showingAlert = false;
  if (outLineScript) outLineScript->SetEnabled(false);
  if (MarketManager* hub = MarketManager::instance; hub && hub->playerInteractionHandler)
    hub->playerInteractionHandler->SetOutlineColor(false);
}

void DustBinInteractable::InteractionLogic() {
  if (MarketManager* hub = MarketManager::instance; hub && hub->playerInventory) hub->playerInventory->DropItem();
}

void DustBinInteractable::TryDiscard(engine::Collider* other) {
  // OnTriggerStay calls this again and again, so the cheap refusals come first. A box refused now,
  // for instance while another shrinks, gets a new chance at a later contact.
  if (!other || isCollectingTrash) return;
  engine::Object* o = other->object();
  if (o->layer() != Inventory::kEmptyHandsLayer) return;
  auto* box = o->GetComponent<BaseDeliveryBox>();
  // Also what keeps furniture boxes out: their IsEmpty is always false.
  if (!box || !box->IsEmpty()) return;
  // The record goes before the shrink starts, but the save is asked for in Collected, once the box
  // is destroyed.
  if (StoreHandler* store = Store()) store->RemoveDeliveredBox(box);
  other->SetEnabled(false);
  Discard(o);
}

void DustBinInteractable::Discard(engine::Object* box) {
  isCollectingTrash = true;
  // Held still while it shrinks, so that it does not fall through the floor without its collider.
  if (auto* rb = box->GetComponent<engine::Rigidbody>()) rb->SetKinematic(true);
  // The tween's callback keeps a Ref, not the bare pointer, and Collected tests it before
  // destroying the box.
  engine::Ref<engine::Object> ref = box;
  engine::Tweens::Scale(box->transform(), 0.0f, kShrinkSeconds)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this, ref] { Collected(ref); });
  // The tutorial step counts as soon as the box is accepted, without waiting for the shrink.
  TutorialStepCompleted();
}

void DustBinInteractable::Collected(engine::Ref<engine::Object> box) {
  StockProgress::Experience(kDiscardExperience);
  if (trashCollectParticle) trashCollectParticle->Play();
  if (trashCollectClip) engine::AudioSource::PlayClipAtPoint(trashCollectClip, transform()->position());
  if (box) object()->world()->Destroy(box.get());
  isCollectingTrash = false;
  if (StoreHandler* store = Store()) store->SaveDeliveredBoxesData();
  if (MarketManager::instance) MarketManager::instance->DBoXContentStatus(false);
  StockProgress::Challenge(HubChallenge::DiscardEmptyBox, 1);
  ++discardedCount;
}

void DustBinInteractable::StartTutorialPart() {
  isTutorialPart = true;
  if (arrow) arrow->SetActive(true);
}

void DustBinInteractable::TutorialStepCompleted() {
  // The flag falls with the first discard, so later ones return here and the step is reported once
  // per StartTutorialPart.
  if (!isTutorialPart) return;
  isTutorialPart = false;
  if (arrow) arrow->SetActive(false);
  PlayerServices::CompleteTutorialStep(1, 0);
}

}  // namespace game
