/*
 * Keeps a furniture template until the box is opened, and only then makes the piece. OpenBox
 * copies the template, ties the copy to the store, the inventory and this box's id, frees the
 * player's hands and hands over to the piece through OnDeliverySpawn. RemoveAfterOpen then takes
 * the box out of the store's live list and destroys it.
 */
#include "delivery/FurnitureDeliveryBox.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "fixtures/FurnitureManager.h"
#include "player/Inventory.h"
#include "store/MarketManager.h"
#include "store/StoreHandler.h"

namespace game {

void FurnitureDeliveryBox::VisitRefs(engine::RefVisitor& v) {
  BaseDeliveryBox::VisitRefs(v);
  v(animator)(boxMesh)(furnitureManager)(boxCollider)(_toSpawnFurniture);
}

void FurnitureDeliveryBox::InstantiateItems(const engine::Object* furnitureObj, int) {
  // Nothing is made yet and the count is ignored, as a box brings one piece. The cast is needed
  // because the Ref field holds a non-const object.
  _toSpawnFurniture = const_cast<engine::Object*>(furnitureObj);
}

// The piece comes out where the box is, lifted for placing; the player's hands let the box
// go, and it is gone a moment later.
void FurnitureDeliveryBox::OpenBox() {
  MarketManager* hub = MarketManager::instance;
  engine::World* world = object()->world();
  if (_toSpawnFurniture && !furnitureManager) {
    engine::Object* copy = world->Instantiate(_toSpawnFurniture.get(), transform()->position(), engine::math::Identity());
    furnitureManager = copy->GetComponent<FurnitureManager>();
    if (furnitureManager) {
      furnitureManager->StoreHandler = hub ? hub->petStore.get() : StoreHandler::Current(world);
      // Switched off while the remaining fields are filled in; it is switched on again further
      // down, once it also carries the box's id.
      copy->SetActive(false);
      furnitureManager->PlayerInventory = hub ? hub->playerInventory.get() : nullptr;
      furnitureManager->UniqueIdOfDeliveryBox = uniqueId;
      itemCount = 1;
    }
  }
  // Reached without a template, or when the copy has no FurnitureManager. Returning here leaves
  // the box closed and in the hands.
  if (!furnitureManager) {
    engine::Log::Error("furniture manager not found");
    return;
  }
  // Set again for a piece that was already assigned and so skipped the block above.
  furnitureManager->UniqueIdOfDeliveryBox = uniqueId;
  furnitureManager->object()->SetActive(true);
  if (boxCollider) boxCollider->SetEnabled(false);
  if (animator && animator->HasState("BoxOpen")) animator->Play("BoxOpen");
  // Detached so that the piece no longer hangs under the box, which is about to be destroyed.
  furnitureManager->transform()->SetParent(nullptr, true);
  if (hub && hub->playerInventory) hub->playerInventory->DropItem();
  furnitureManager->OnDeliverySpawn();
  StartCoroutine(RemoveAfterOpen());
}

engine::Routine FurnitureDeliveryBox::RemoveAfterOpen() {
  co_await engine::Wait(kRemoveAfterOpen);
  // Taken off the live list before Destroy, so that the list keeps no entry for a destroyed box.
  // The saved record is not touched here.
  if (StoreHandler* store = StoreHandler::Current(object()->world()))
    std::erase_if(store->spawnDeliveryBoxesList, [this](const auto& b) { return b.get() == this; });
  object()->world()->Destroy(object());
}

}  // namespace game
