/*
 * Turns the shop's door sign between open and closed and carries the change to the store, the
 * clock, the sounds and the objective panel. A press goes through InteractionLogic, which either
 * refuses because the day is over or sets the new state and starts ShopStatus. That routine reads
 * isShopOpen to choose the sign and outline, so the state has to be set before it starts.
 */
#include "store/ShopSignInteractable.h"

#include "app/AudioManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "player/PlayerServices.h"
#include "store/GameClockHandler.h"
#include "store/MarketManager.h"
#include "store/StoreAlerts.h"

namespace game {

namespace {

// Takes a pointer to the member so that the clip is read after the audio manager is known to
// exist.
void PlayClip(engine::AudioClipPtr AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->*clip);
}

GameClockHandler* Clock() {
  MarketManager* hub = MarketManager::instance;
  return hub ? hub->gameClockHandler.get() : nullptr;
}

}  // namespace

void ShopSignInteractable::Awake() {
  if (!boxCollider) boxCollider = GetComponent<engine::Collider>();
}

void ShopSignInteractable::Start() {
  currentOutline = closedSignOutline;
  StoreHandler* store = Store();
  isShopOpen = store && store->isStoreOpen;
}

void ShopSignInteractable::VisitRefs(engine::RefVisitor& v) {
  v(shopHandler)(openSignOutline)(closedSignOutline)(shopOpenSign)(shopClosedSign)(boxCollider)(arrow)(currentOutline);
}

// The alert is posted once and held back until HideOutline clears showingAlert, so repeated calls
// while the sign is in view do not post it again. It names the action a press would do: an open
// shop offers closing.
void ShopSignInteractable::ShowOutline() {
  if (!showingAlert) {
    showingAlert = true;
    PlayerServices::ShowAlert(isShopOpen ? StoreAlerts::kStoreClose : StoreAlerts::kStoreOpen, StoreAlerts::kHint);
  }
  if (currentOutline) currentOutline->SetEnabled(true);
}

void ShopSignInteractable::HideOutline() {
  showingAlert = false;
  if (currentOutline) currentOutline->SetEnabled(false);
}

void ShopSignInteractable::InteractionLogic() {
  // This comes before the day check, so even a press that is refused completes the tutorial step.
  // Clearing the flag first makes it count once.
  if (isTutorialPart) {
    isTutorialPart = false;
    PlayerServices::CompleteTutorialStep(1, 0);
    if (arrow) arrow->SetActive(false);
  }
  GameClockHandler* clock = Clock();
  // Without a clock there is no day to be over: the sign simply turns.
  if (!clock || !clock->IsDayEnded || clock->IsDayStarted) {
    if (clock) clock->StartClock();
    SetStoreOpen(!isShopOpen);
    StartCoroutine(ShopStatus());
    return;
  }
  RefuseAfterDayEnd();
}

// The message depends on what still holds the day up: a customer at the counter, or nothing but
// ending the day.
void ShopSignInteractable::RefuseAfterDayEnd() {
  PlayClip(&AudioManager::wrongAmountClip);
  MarketManager* hub = MarketManager::instance;
  if (!hub) return;
  const char* message = hub->CustomerAtCounter() ? "StoreMsg.DealCustomers" : "StoreMsg.CanDayEnd";
  hub->ShowObjectiveTerms("Objective.AlertText", message, true);
}

// Closes without asking the clock, so it also works after the day has ended.
void ShopSignInteractable::ManualShopClose() {
  SetStoreOpen(false);
  StartCoroutine(ShopStatus());
}

void ShopSignInteractable::SetStoreOpen(bool open) {
  isShopOpen = open;
  if (StoreHandler* store = Store()) store->isStoreOpen = open;
}

// A store found by look-up is kept in shopHandler, so later calls skip the search.
StoreHandler* ShopSignInteractable::Store() {
  if (!shopHandler) shopHandler = StoreHandler::Current(object()->world());
  return shopHandler.get();
}

engine::Routine ShopSignInteractable::ShopStatus() {
  // The collider is off for a moment so that one press cannot turn the sign twice.
  if (boxCollider) boxCollider->SetEnabled(false);
  if (shopOpenSign) shopOpenSign->SetActive(false);
  if (shopClosedSign) shopClosedSign->SetActive(false);
  // The old outline goes off before currentOutline changes; HideOutline reaches just the current
  // one, so the old one would stay lit.
  if (currentOutline) currentOutline->SetEnabled(false);
  if (isShopOpen) {
    currentOutline = openSignOutline;
    if (shopOpenSign) shopOpenSign->SetActive(true);
    OnShopOpen();
    if (MarketManager* hub = MarketManager::instance) hub->isLowCashCartPanelShown = false;
  } else {
    currentOutline = closedSignOutline;
    if (shopClosedSign) shopClosedSign->SetActive(true);
    OnShopClosed();
  }
  co_await engine::Wait(0.35);
  if (boxCollider) boxCollider->SetEnabled(true);
}

void ShopSignInteractable::OnShopOpen() {
  PlayClip(&AudioManager::shopOpenClip);
  MarketManager* hub = MarketManager::instance;
  if (!hub) return;
  if (IObjectiveProgress* objectives = FindPartner(object()->world(), hub->objectiveManager))
    objectives->ShowObjective(1.5f);
  else
    hub->HideObjectivePanel();  // without objectives, "open the store" is done with
}

// The reminder to open the store appears while the day is running; before its start or after its
// end, closing just plays the sound.
void ShopSignInteractable::OnShopClosed() {
  PlayClip(&AudioManager::shopCloseClip);
  GameClockHandler* clock = Clock();
  MarketManager* hub = MarketManager::instance;
  if (!hub || !clock || !clock->IsDayStarted || clock->IsDayEnded) return;
  hub->ShowObjectiveTerms("Objective.AlertText", "StoreMsg.OpenTheStore", true);
}

void ShopSignInteractable::MakeTutorialPart() {
  isTutorialPart = true;
  if (arrow) arrow->SetActive(true);
}

}  // namespace game
