/*
 * Fills a box by copying one product template into its slots, and later gives the items up from
 * the end. InstantiateItems builds productList and itemsList side by side and leaves currentIndex
 * on the last item. GetLastProduct shows that item and RemoveFromBox drops it from both lists, so
 * a caller who wants the item must fetch it before removing it.
 */
#include "delivery/ItemsDeliveryBox.h"

#include "data/ProductDataSO.h"
#include "engine/core/World.h"
#include "fixtures/BaseProduct.h"
#include "store/StoreHandler.h"

namespace game {

void ItemsDeliveryBox::Awake() {
  if (!rb) rb = GetComponent<engine::Rigidbody>();
  StartPositionSaving();
}

void ItemsDeliveryBox::VisitRefs(engine::RefVisitor& v) {
  BaseDeliveryBox::VisitRefs(v);
  v(productList)(positionList)(animator)(rb)(countText);
}

void ItemsDeliveryBox::InstantiateItems(const engine::Object* productObj, int _totalCount) {
  auto* prefab = productObj ? productObj->GetComponent<BaseProduct>() : nullptr;
  if (!prefab) return;
  // A template is shared: its layer is switched on it so that every copy starts on it.
  PrepareTemplate(*const_cast<BaseProduct*>(prefab));
  StoreHandler* store = Store();
  const ProductDataSO* found = store ? store->FindProductData(prefab->productType) : nullptr;
  // A product without data gets a default entry, so the box is still filled, with default price,
  // name and storage type.
  const ProductDataSO entry = found ? *found : ProductDataSO{};
  // The slots cap the count: 12 items for 8 slots make 8 copies.
  const int count = std::min<int>(_totalCount, static_cast<int>(positionList.size()));
  engine::Transform* parent = itemsParent ? itemsParent.get() : transform();
  for (int k = 0; k < count; ++k) {
    engine::Transform* slot = positionList[static_cast<size_t>(k)].get();
    // An unset slot still uses up its turn: a count of 8 with one slot unset makes 7 items. That
    // is why the totals below come from the list, not from count.
    if (!slot) continue;
    BaseProduct* copy = object()->world()->Instantiate(prefab, slot->position(), slot->rotation(), parent);
    copy->currentPrice = entry.userSetPrice;
    productList.push_back(copy);
    itemsList.push_back(copy->object());
    OnItemMade(*copy, slot);
  }
  // With 6 items this is 5; with none it is -1, which RemoveFromBox refuses.
  currentIndex = static_cast<int>(itemsList.size()) - 1;
  storageType = entry.storageType;
  itemName = entry.productName;
  sprite = entry.sprite.name;
  itemCount = static_cast<int>(itemsList.size());
  ShowCount();
}

void ItemsDeliveryBox::ShowCount() {
  if (countText) countText->text = std::to_string(itemsList.size());
}

void ItemsDeliveryBox::RemoveFromBox() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(itemsList.size())) return;
  // Only the reference is dropped; the item itself is not destroyed. From 6 items, entry 5 goes,
  // the index becomes 4 and 5 is passed to the store.
  itemsList.erase(itemsList.begin() + currentIndex);
  if (currentIndex < static_cast<int>(productList.size())) productList.erase(productList.begin() + currentIndex);
  --currentIndex;
  ShowCount();
  if (StoreHandler* store = Store()) store->UpdateDeliveryBoxProductsCount(uniqueId, static_cast<int>(itemsList.size()));
}

BaseProduct* ItemsDeliveryBox::GetLastProduct() { return productList.empty() ? nullptr : productList.back().get(); }

}  // namespace game
