/*
 * Picks a random piece of furniture on entry and, on the first update after it, sends the customer
 * to one side of that piece or on to the checkout decision. The target travels through the fields
 * of goToDestinationState, which are filled before the state changes.
 */
#include "customers/SelectFurnitureRackState.h"

#include "app/AudioManager.h"
#include "customers/CustomerStateManager.h"
#include "engine/platform/Random.h"

namespace game {

void SelectFurnitureRackState::EnterState(CustomerStateManager& manager) {
  stopUpdate = false;
  selectedFurniture = nullptr;
  furnitureList.clear();
  if (StoreHandler* store = manager.shopHandler.get())
    for (const auto& piece : store->furnitureInStore)
      if (manager.IsFurnitureInStore(piece.get())) furnitureList.push_back(piece);
  // With no furniture selectedFurniture stays null, which UpdateState takes as a reason to go to
  // the checkout decision.
  if (furnitureList.empty()) return;
  lastSelectedRack = engine::Random::Shared().Range(0, static_cast<int>(furnitureList.size()));
  selectedFurniture = furnitureList[lastSelectedRack];
  manager.currentFurniture = selectedFurniture;
}

void SelectFurnitureRackState::UpdateState(CustomerStateManager& manager) {
  if (stopUpdate) return;
  stopUpdate = true;
  FurnitureManager* piece = selectedFurniture.get();
  // The limit counts visits, not different pieces: with 3 pieces listed, rackVisits of 0, 1 and 2
  // still lead to a rack and 3 does not.
  const bool wantsMore = static_cast<int32_t>(manager.boughtProductsList.size()) < manager.productsToBuyCount;
  // A shop without furniture sends the customer straight to the checkout decision.
  if (piece && wantsMore && manager.rackVisits < static_cast<int32_t>(furnitureList.size())) {
    engine::Transform* side = nullptr;
    // The index belongs to the piece, so customers who choose it one after another are sent to
    // alternate sides.
    if (piece->standIndex != 0) {
      piece->standIndex = 0;
      side = piece->leftSide.get();
    } else {
      piece->standIndex = 1;
      side = piece->rightSide.get();
    }
    manager.goToDestinationState.destinationPoint = side ? side : piece->transform();
    manager.goToDestinationState.exitState = &manager.pickProductState;
    exitState = &manager.goToDestinationState;
  } else {
    exitState = &manager.checkoutDecisionState;
  }
  ExitState(manager);
}

void SelectFurnitureRackState::ExitState(CustomerStateManager& manager) {
  ++manager.rackVisits;
  if (exitState) manager.ChangeState(*exitState);
  manager.BasketStatus(true);
  // GoToDestinationState::EnterState fades to the plain walk, so the basket walk is set after
  // ChangeState.
  manager.CrossFadeAnimation(manager.walkBasketAnim);
  // EnterState leaves this flag alone, so choosing another rack does not repeat the sound.
  if (!soundEnter) {
    soundEnter = true;
    if (AudioManager* audio = AudioManager::instance) audio->PlaySFXClip(audio->shopEnterClip);
  }
}

}  // namespace game
