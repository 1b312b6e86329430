#pragma once
#include <string>
#include <vector>

#include "data/DeliveryBoxType.h"
#include "data/FurnitureType.h"
#include "data/PositionPattern.h"
#include "data/ProductDataSO.h"
#include "data/FurnitureDataSO.h"
#include "data/StorageType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "player/ICarriedBox.h"
#include "player/IUpdatePostion.h"

namespace game {

class BaseProduct;
class FurnitureManager;
class StoreHandler;

// The older box, placed by hand in a scene rather than delivered: it fills itself with a
// row of one product, hands them out from the last one, and keeps its saved count and
// position in step through its own store.
class DeliveryBox : public engine::ComponentT<DeliveryBox>, public IUpdatePostion, public ICarriedBox {
 public:
  std::string UniqueId;
  std::string deliveryBoxItemName;
  PositionPattern currentPositionPattern = PositionPattern::None;
  engine::Ref<BaseProduct> product;  // the item template
  engine::Ref<FurnitureManager> currentFurniture;
  std::string boxItemSprite;
  engine::Ref<StoreHandler> storeHandler;
  game::StorageType storageType = game::StorageType::None;
  DeliveryBoxType deliveryBoxType = DeliveryBoxType::None;
  game::FurnitureType furnitureType = game::FurnitureType::None;
  int productsCount = 12;
  engine::Ref<engine::Transform> productsParent;
  std::vector<engine::Ref<engine::Transform>> currentPositionList;
  std::vector<engine::Ref<BaseProduct>> productList;
  ProductDataSO productDataSO;
  FurnitureDataSO furnitureDataSO;
  engine::Ref<BaseProduct> newProduct, oldProduct;
  int currentIndex = -1;

  void VisitRefs(engine::RefVisitor& v) override;
  game::StorageType CarriedStorageType() const override { return storageType; }
  CarriedBoxKind CarriedKind() const override { return CarriedBoxKind::Older; }

  void SetPositionPattern(PositionPattern pattern);
  void InitializeData(const ProductDataSO& newBox);
  BaseProduct* GetProductFromBox();
  void RemoveProduct();
  bool IsBoxEmpty() const { return productList.empty(); }
  void SaveNewPostion() override;
  void FindProductPrefab() {}

 private:
  engine::Routine SavePositionRoutine();
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/StoreHandler.h"
