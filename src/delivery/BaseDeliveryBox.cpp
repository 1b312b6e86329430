/*
 * Writes a box's place into the store's record after a delay, reading the id, the store and the
 * transform only once the wait is over.
 */
#include "delivery/BaseDeliveryBox.h"

#include "store/StoreHandler.h"

namespace game {

StoreHandler* BaseDeliveryBox::Store() const { return StoreHandler::Current(object() ? object()->world() : nullptr); }

void BaseDeliveryBox::StartPositionSaving() {
  if (object() && object()->activeInHierarchy()) StartCoroutine(SavePositionRoutine());
}

engine::Routine BaseDeliveryBox::SavePositionRoutine() {
  co_await engine::Wait(kPositionSaveDelay);
  if (uniqueId.empty()) co_return;
  if (StoreHandler* store = Store()) store->UpdateDeliveredBoxPosition(uniqueId, transform());
}

}  // namespace game
