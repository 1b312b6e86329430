#pragma once
#include <string>
#include <vector>

#include "data/DeliveryBoxType.h"
#include "data/StorageType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/ICarriedBox.h"

namespace game {

class BaseProduct;
class StoreHandler;

// A cardboard box lying in the shop or carried: goods, live animals or one furniture piece.
// Its saved record (the store's delivered-box list, found by `uniqueId`) follows its
// content count and its position: the count is written at each item taken out, the
// position 3 seconds after the box appears or is thrown. `itemsList` holds what is still in
// the box; its size is the box's count for every test and display.
//
//   box->InstantiateItems(productTemplate, 12);       // fill it (a delivery, a restore)
//   BaseProduct* next = box->GetLastProduct();         // the item a cabinet takes next
//   cabinet->AddProduct(next); box->RemoveFromBox();    // ... and the box forgets it
class BaseDeliveryBox : public engine::Component, public ICarriedBox {
 public:
  static constexpr float kPositionSaveDelay = 3.0f;

  std::string uniqueId;
  game::StorageType storageType = game::StorageType::None;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  std::string sprite;
  std::string itemName;
  int itemCount = 0;
  engine::Ref<engine::Transform> itemsParent;
  std::vector<engine::Ref<engine::Object>> itemsList;

  void VisitRefs(engine::RefVisitor& v) override { v(itemsParent)(itemsList); }

  virtual void InstantiateItems(const engine::Object* productObj, int _totalCount) = 0;
  virtual bool IsEmpty() const = 0;
  virtual void ShowContent() {}
  virtual void RemoveFromBox() = 0;
  virtual void ReAddToBox() {}
  virtual BaseProduct* GetLastProduct() = 0;

  game::StorageType CarriedStorageType() const override { return storageType; }
  // The store of the running scene, or none.
  StoreHandler* Store() const;

 protected:
  // Waits, then writes where the box lies now into its record. The routine belongs to the
  // box: a box gone before the wait is over writes nothing.
  void StartPositionSaving();

 private:
  engine::Routine SavePositionRoutine();
};

}  // namespace game
