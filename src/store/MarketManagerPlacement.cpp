// The store hub's part in furniture placement: the carry mode's place and turn buttons.
#include "engine/ui/Button.h"
#include "fixtures/FurnitureManager.h"
#include "fixtures/ObjectMoveHelper.h"
#include "player/Inventory.h"
#include "store/MarketManager.h"

namespace game {

// A spot that does not fit leaves the piece lifted, tinted red, without a word. The test
// runs afresh first: the piece may have moved since the last frame's test.
void MarketManager::PlaceInteractableProduct() {
  if (cabinetInteractable) cabinetInteractable->InteractionLogic();
  FurnitureManager* piece = furnitureInteract.get();
  if (!piece || !piece->objectMoveHelper || piece->IsTurning()) return;
  piece->objectMoveHelper->CheckNow();
  if (!piece->objectMoveHelper->IsPlaceable) return;
  piece->OnPlaced();
  furnitureInteract = nullptr;
}

// With nothing lifted the turn buttons do nothing.
void MarketManager::RoateLeftFurniture() {
  if (furnitureInteract) furnitureInteract->RotateLeft();
}

void MarketManager::RoateRightFurniture() {
  if (furnitureInteract) furnitureInteract->RotateRight();
}

void MarketManager::ConnectPlacementButtons() {
  Inventory* hands = playerInventory.get();
  if (!hands) return;
  auto bind = [this](engine::ui::Button* button, void (MarketManager::*handler)()) {
    if (button) button->onClick.Subscribe(this, [this, handler] { (this->*handler)(); });
  };
  bind(hands->placeButton.get(), &MarketManager::PlaceInteractableProduct);
  bind(hands->rotateLeft.get(), &MarketManager::RoateLeftFurniture);
  bind(hands->rotateRight.get(), &MarketManager::RoateRightFurniture);
}

}  // namespace game
