/*
 * Fills a box with copies of one product, one per slot, and gives them out from the end of the
 * list. InitializeData must run first, since it sets the id and the index that the other methods
 * rely on. A taker calls GetProductFromBox to look at the item, then RemoveProduct to drop it from
 * the list and report the new count to the store.
 */
#include "delivery/DeliveryBox.h"

#include "engine/core/World.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/StoreHandler.h"

namespace game {

void DeliveryBox::VisitRefs(engine::RefVisitor& v) {
  v(product)(currentFurniture)(storeHandler)(productsParent)(currentPositionList)(productList)(newProduct)(oldProduct);
}

void DeliveryBox::SetPositionPattern(PositionPattern pattern) {
  if (pattern == PositionPattern::Pattern_M12) {
    currentPositionPattern = PositionPattern::Pattern_M12;
    productsCount = 12;
  } else if (pattern == PositionPattern::Pattern_M8) {
    currentPositionPattern = PositionPattern::Pattern_M8;
    productsCount = 8;
  } else {
    // Patterns other than the two above take their count from the slots; None also leaves
    // currentPositionPattern as it was.
    productsCount = static_cast<int>(currentPositionList.size());
    if (pattern != PositionPattern::None) currentPositionPattern = PositionPattern::Pattern_M8;
  }
}

void DeliveryBox::InitializeData(const ProductDataSO& newBox) {
  productDataSO = newBox;
  SetPositionPattern(productDataSO.positionPattern);
  if (!product) {
    engine::Log::Error(productDataSO.productName + " Product Not Found From Prefab List Also Check Product Type");
    return;
  }
  // Never more items than the box has slots for.
  const int count = std::min<int>(productsCount, static_cast<int>(currentPositionList.size()));
  for (int i = 0; i < count; ++i) {
    engine::Transform* slot = currentPositionList[static_cast<size_t>(i)].get();
    // An unset slot is skipped, so the box can hold fewer items than `count`.
    if (!slot) continue;
    BaseProduct* copy = object()->world()->Instantiate(product.get(), slot->position(), slot->rotation(),
                                                       productsParent ? productsParent.get() : transform());
    copy->currentPrice = productDataSO.userSetPrice;
    productList.push_back(copy);
    newProduct = copy;
  }
  // Taken from the real list size, not from `count`: 12 slots with one unset give 11 items and
  // index 10. An empty box gets -1.
  currentIndex = static_cast<int>(productList.size()) - 1;
  UniqueId = engine::Guid::NewText();
  storageType = productDataSO.storageType;
  deliveryBoxItemName = productDataSO.productName;
}

BaseProduct* DeliveryBox::GetProductFromBox() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(productList.size())) return nullptr;
  return productList[static_cast<size_t>(currentIndex)].get();
}

void DeliveryBox::RemoveProduct() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(productList.size())) return;
  productList.erase(productList.begin() + currentIndex);
  // Keeps the index on the last item: after the first of 12 is taken, 11 remain and the index goes
  // from 11 to 10. Taking the final one leaves -1, which the range checks treat as empty.
  --currentIndex;
  if (storeHandler) storeHandler->UpdateDeliveryBoxProductsCount(UniqueId, static_cast<int>(productList.size()));
}

void DeliveryBox::SaveNewPostion() {
  if (object()->activeInHierarchy()) StartCoroutine(SavePositionRoutine());
}

engine::Routine DeliveryBox::SavePositionRoutine() {
  co_await engine::Wait(3.0);
  if (!UniqueId.empty() && storeHandler) storeHandler->UpdateDeliveredBoxPosition(UniqueId, transform());
}

}  // namespace game
