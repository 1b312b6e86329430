#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/DeliveredBoxesSO.h"
#include "data/DeliveryBoxDataSO.h"
#include "delivery/IOrderingStore.h"
#include "data/FurnitureDataSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/ProductDataSO.h"
#include "data/SaveDataWriter.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "store/StorePartners.h"

namespace game {

class BaseDeliveryBox;
class BaseProduct;
class DustBinInteractable;
class FurnitureManager;

// The store's own record keeper, reached as `MarketManager::instance->petStore`. When the
// store scene starts it rebuilds the shop from the saved records (furniture where it stood
// with its cabinets' stock, the boxes where they lay with what they held, the expansion
// stage); while the game runs it keeps the records in step with the scene and writes each
// change through at once.
//
// A delivery arriving (the delivery scheduler):
//
//   BaseDeliveryBox* box = store->SpawnProductBox(*productData, count, point->position(), point->rotation());
//   BaseDeliveryBox* crate = store->SpawnFurnitureBox(*furnitureData, position, rotation);
//
// Each makes the box from its kind's template with a fresh identity, fills it, records it
// in the delivered-boxes list and writes that file. The delivery handler makes all the
// boxes of a delivery at once through SpawnDeliveryBoxes of IOrderingStore, which writes
// the file once for them. Cabinets and boxes call the Update...
// operations themselves; the bin and the bulk discard call RemoveDeliveredBox. The
// deliveries still on their way are scheduled again by the delivery builder, which the hub
// runs right after this rebuild.
class StoreHandler : public engine::ComponentT<StoreHandler>, public IOrderingStore {
 public:
  // Whether the shop is open to customers: the shop sign turns it (and the day's end
  // closes it through the sign); the customer spawner and the cart read it.
  bool isStoreOpen = false;
  // The guided first day, when the scene has one (found in the scene when empty).
  engine::Ref<IStoreTutorial> storeTutorial;
  engine::Ref<engine::Transform> playerSpawnPoint, storeEnterPoint;
  std::vector<engine::Ref<engine::Transform>> deliveryPointsList;
  std::vector<engine::Ref<BaseDeliveryBox>> spawnDeliveryBoxesList;
  std::vector<engine::Ref<FurnitureManager>> furnitureInStore;
  std::shared_ptr<StoreBoughtFurnituresSO> boughtFurnitureSO;
  std::shared_ptr<DeliveredBoxesSO> deliveredBoxesSO;
  std::shared_ptr<PendingDeliveriesSO> pendingDeliveriesSO;
  std::shared_ptr<StoreGlobalDataSO> storeGlobalData;
  std::vector<std::shared_ptr<ProductDataSO>> productDataList;
  std::vector<std::shared_ptr<FurnitureDataSO>> furnitureDataList;
  // Templates: one box per kind, and the products and furniture pieces named as the
  // catalogue's `productPrefab` names them ("Product_DP_2", "Furniture_Rack").
  std::vector<engine::Ref<BaseDeliveryBox>> deliveryBoxPrefabList;
  std::vector<engine::Ref<BaseProduct>> productPrefabList;
  std::vector<engine::Ref<FurnitureManager>> furniturePrefabList;
  engine::Ref<DustBinInteractable> dustBinInteractable;
  engine::Ref<engine::Transform> furnitureParent;
  SaveDataWriter saveWriter;

  // The store of the running scene: the hub's `petStore`, else the first in the scene.
  static StoreHandler* Current(engine::World* world);

  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // --- the rebuild at scene start, each step to its end ---
  engine::Routine InitStoreRoutine();
  engine::Routine SpawnFurnitures();
  engine::Routine InstantiateDeliveryBoxes();
  // Whether the rebuild has run to its end.
  bool IsStoreReady() const { return storeReady_; }

  // --- deliveries arriving ---
  BaseDeliveryBox* SpawnProductBox(const ProductDataSO& product, int count, const engine::Vector3& position,
                                   const engine::Quaternion& rotation);
  BaseDeliveryBox* SpawnFurnitureBox(const FurnitureDataSO& furniture, const engine::Vector3& position,
                                     const engine::Quaternion& rotation);

  // --- keeping the records in step ---
  void AddNewFurnitureToStore(FurnitureManager* newFurniture);
  void UpdateFurniturePosition(const std::string& id, const engine::Transform* newTransform);
  void UpdateFurnitureCabinetsData(FurnitureManager* manager, int index);
  void UpdateDeliveryBoxProductsCount(const std::string& uniqueId, int newCount);
  void UpdateDeliveredBoxPosition(const std::string& uniqueId, const engine::Transform* newTransform);
  // The box leaves the live list and its record leaves the saved list (not yet written).
  void RemoveDeliveredBox(BaseDeliveryBox* box);
  void UpdateProductPrice(Product_Type prodcutType, float newPrice, bool userUpdatedPrice);
  int TotalProductsInAllRacks() const override;

  // --- what ordering and deliveries ask of the store ---
  bool IsStoreOpen() const override { return isStoreOpen; }
  bool HasBoxTemplate(const DeliveryBoxDataSO& line) const override;
  std::vector<engine::Object*> SpawnDeliveryBoxes(const DeliveryBoxDataSO& line,
                                                  const std::vector<engine::Vector3>& positions,
                                                  const engine::Quaternion& rotation) override;
  std::vector<engine::Transform*> DeliveryPoints() const override;
  engine::Transform* StoreEnterPoint() const override { return storeEnterPoint.get(); }
  std::vector<std::pair<engine::Object*, std::string>> EmptyDeliveryBoxes() const override;
  void DiscardDeliveryBox(engine::Object* box) override;

  // --- writes ---
  void SaveFurnitureData();
  void SaveDeliveredBoxesData();
  void SaveProductData(const ProductDataSO& product, bool overrite);

  // --- look-ups (first match, as every look-up of the store) ---
  ProductDataSO* FindProductData(Product_Type type) const;
  FurnitureDataSO* FindFurnitureData(FurnitureType type) const;
  const BaseProduct* ProductPrefab(const ProductDataSO& product) const;
  const FurnitureManager* FurniturePrefab(const FurnitureDataSO& furniture) const;
  const BaseDeliveryBox* DeliveryBoxPrefab(DeliveryBoxType type) const;
  // The live piece and box with that identity, or none.
  FurnitureManager* FindFurniture(const std::string& uniqueId) const;

 private:
  FurnitureManager* SpawnFurniture(FurnitureDataScript& entry, const FurnitureDataSO& record);
  // Makes the box a record describes (at its place, with a fresh identity written into
  // the record), or none with one log line when the store cannot make it.
  BaseDeliveryBox* BuildBox(DeliverdBox& entry);
  // A new box at its place, recorded with what it really holds; the file is not written.
  BaseDeliveryBox* SpawnRecordedBox(DeliverdBox entry, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
  static DeliverdBox ProductBoxEntry(const ProductDataSO& product, int count);
  static DeliverdBox FurnitureBoxEntry(const FurnitureDataSO& furniture);

  bool storeReady_ = false;
};

}  // namespace game

// The classes this one refers to, complete for every file that includes it.
#include "delivery/BaseDeliveryBox.h"
#include "delivery/DustBinInteractable.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
