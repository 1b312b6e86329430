/*
 * Rebuilds the shop's furniture and delivery boxes from their records at scene start, then keeps
 * those records in step as pieces and boxes are added, moved, filled or removed. Each live object
 * and its record share a unique id, made anew when the object is spawned, and the update methods
 * find the record by it. Templates and catalogue entries are looked up by name or type, and an
 * entry without them is skipped with a warning. Changes go to the records in memory first; the
 * Save methods then hand the whole record to the writer.
 */
#include "store/StoreHandler.h"

#include "data/SharedGameData.h"
#include "delivery/BaseDeliveryBox.h"
#include "delivery/DustBinInteractable.h"
#include "engine/core/World.h"
#include "engine/platform/Guid.h"
#include "engine/platform/Log.h"
#include "fixtures/BaseProduct.h"
#include "fixtures/FurnitureManager.h"
#include "store/MarketManager.h"

namespace game {

// The hub's store wins; the search through the world serves when the hub is absent or has no store
// set.
StoreHandler* StoreHandler::Current(engine::World* world) {
  if (MarketManager* hub = MarketManager::instance; hub && hub->petStore) return hub->petStore.get();
  return world ? world->FindObjectOfType<StoreHandler>() : nullptr;
}

// Anything already set on the component is kept, and the shared data fills just the gaps. The
// lists copied from the catalogue hold pointers to the same records, so a price changed here shows
// up wherever the catalogue is read.
void StoreHandler::Awake() {
  spawnDeliveryBoxesList.clear();
  SharedGameData& data = SharedGameData::Instance();
  if (!boughtFurnitureSO) boughtFurnitureSO = data.boughtFurnitures;
  if (!deliveredBoxesSO) deliveredBoxesSO = data.deliveredBoxes;
  if (!pendingDeliveriesSO) pendingDeliveriesSO = data.pendingDeliveries;
  if (!storeGlobalData) storeGlobalData = data.storeGlobalData;
  if (productDataList.empty()) productDataList = data.catalogue.productDataList;
  if (furnitureDataList.empty()) furnitureDataList = data.catalogue.furnitureDataList;
}

void StoreHandler::VisitRefs(engine::RefVisitor& v) {
  v(playerSpawnPoint)(storeEnterPoint)(deliveryPointsList)(spawnDeliveryBoxesList)(furnitureInStore);
  v(deliveryBoxPrefabList)(productPrefabList)(furniturePrefabList)(dustBinInteractable)(furnitureParent);
}

// --- the rebuild at scene start ---

engine::Routine StoreHandler::InitStoreRoutine() {
  // The steps run one after another, each finishing before the next begins. The ready flag comes
  // last, so whoever sees it set finds the furniture and boxes already spawned.
  co_await SpawnFurnitures();
  co_await InstantiateDeliveryBoxes();
  MarketManager* hub = MarketManager::instance;
  if (hub && storeGlobalData)
    if (IExpansionStage* stage = FindPartner(object()->world(), hub->expansionHandler))
      stage->StartSetExpansionData(storeGlobalData->expansionLevel);
  storeReady_ = true;
}

engine::Routine StoreHandler::SpawnFurnitures() {
  if (!boughtFurnitureSO) co_return;
  // A store whose record lists no furniture at all starts with the new store's pieces.
  if (boughtFurnitureSO->furnitureList.empty())
    boughtFurnitureSO->furnitureList = SharedGameData::Instance().boughtFurnituresBackUp->furnitureList;
  // The loop goes by index and reads the size afresh because the routine pauses inside it, and
  // AddNewFurnitureToStore may grow the list meanwhile, which would break iterators and
  // references.
  for (size_t i = 0; i < boughtFurnitureSO->furnitureList.size(); ++i) {
    bool found = false;
    for (const auto& record : furnitureDataList) {
      if (!record || record->furnitureType != boughtFurnitureSO->furnitureList[i].furnitureType) {
        // Each catalogue record that does not match costs one frame: a piece whose type is third
        // in the catalogue waits two frames before it is spawned.
        co_await engine::NextFrame();
        continue;
      }
      // Set before spawning, so a missing template is reported once by SpawnFurniture and not also
      // as a missing catalogue entry.
      found = true;
      FurnitureManager* piece = SpawnFurniture(boughtFurnitureSO->furnitureList[i], *record);
      if (!piece) break;
      // The piece could go away during the frame's wait, so it is held through a Ref and tested
      // again, together with the index, before its data is applied.
      engine::Ref<FurnitureManager> ref = piece;
      co_await engine::NextFrame();
      if (ref && i < boughtFurnitureSO->furnitureList.size()) ref->InitializeData(boughtFurnitureSO->furnitureList[i]);
      break;
    }
    if (!found)
      engine::Log::Warning(std::string("furniture skipped: ") + EnumName(boughtFurnitureSO->furnitureList[i].furnitureType) +
                           " is not in the catalogue");
  }
}

// The entry is taken by reference because the new id has to reach the record as well as the piece.
// If the two differed, later moves and cabinet changes would find no record to update.
FurnitureManager* StoreHandler::SpawnFurniture(FurnitureDataScript& entry, const FurnitureDataSO& record) {
  const FurnitureManager* prefab = FurniturePrefab(record);
  if (!prefab) {
    engine::Log::Warning("furniture skipped: no template " + record.productPrefab.name);
    return nullptr;
  }
  FurnitureManager* piece = object()->world()->Instantiate(prefab, entry.postion, entry.rotation, furnitureParent.get());
  piece->StoreHandler = this;
  piece->UniqueID = engine::Guid::NewText();
  entry.UniqueID = piece->UniqueID;
  if (MarketManager::instance) piece->PlayerInventory = MarketManager::instance->playerInventory;
  furnitureInStore.push_back(piece);
  return piece;
}

engine::Routine StoreHandler::InstantiateDeliveryBoxes() {
  if (!deliveredBoxesSO) co_return;
  auto& boxes = deliveredBoxesSO->deliveredBoxesList;
  // An entry that cannot be built is passed over, but its record stays in the list. The short wait
  // after each entry spreads the work over time.
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (BaseDeliveryBox* box = BuildBox(boxes[i])) spawnDeliveryBoxesList.push_back(box);
    co_await engine::Wait(0.01);
  }
}

// Writes the new id into the entry, so the caller must pass the record itself or store the changed
// copy afterwards. It adds the box to no list; that is left to the callers.
BaseDeliveryBox* StoreHandler::BuildBox(DeliverdBox& entry) {
  const BaseDeliveryBox* prefab = DeliveryBoxPrefab(entry.deliveryBoxType);
  const ProductDataSO* product = entry.isFurnitureBox ? nullptr : FindProductData(entry.productType);
  const FurnitureDataSO* furniture = entry.isFurnitureBox ? FindFurnitureData(entry.furnitureType) : nullptr;
  const BaseProduct* productPrefab = product ? ProductPrefab(*product) : nullptr;
  const FurnitureManager* furniturePrefab = furniture ? FurniturePrefab(*furniture) : nullptr;
  // All templates are checked before anything is instantiated, so a failure leaves no half-made
  // box in the world. The box template is needed in both cases, plus a template for either the
  // product or the furniture.
  if (!prefab || (!productPrefab && !furniturePrefab)) {
    engine::Log::Warning(std::string("box skipped: no template or catalogue entry for ") +
                         EnumName(entry.deliveryBoxType) + " " +
                         (entry.isFurnitureBox ? EnumName(entry.furnitureType) : EnumName(entry.productType)));
    return nullptr;
  }
  BaseDeliveryBox* box = object()->world()->Instantiate(prefab, entry.Position, entry.Rotation);
  box->uniqueId = engine::Guid::NewText();
  entry.UniqueId = box->uniqueId;
  if (furniturePrefab) {
    box->InstantiateItems(furniturePrefab->object(), 1);
    box->sprite = furniture->sprite.name;
    box->itemCount = 1;
    box->itemName = furniture->productName;
    box->itemsList.emplace_back();  // the place holder that makes the box count as not empty
    return box;
  }
  // A count of 0 still gives a box, just without items, so emptied boxes come back after a load.
  if (entry.productCount > 0) box->InstantiateItems(productPrefab->object(), entry.productCount);
  box->sprite = product->sprite.name;
  box->itemName = product->productName;
  return box;
}

// --- deliveries arriving ---

DeliverdBox StoreHandler::ProductBoxEntry(const ProductDataSO& product, int count) {
  DeliverdBox entry;
  entry.deliveryBoxType = product.deliveryBoxType;
  entry.productType = product.productType;
  entry.storageType = product.storageType;
  entry.productCount = count;
  return entry;
}

DeliverdBox StoreHandler::FurnitureBoxEntry(const FurnitureDataSO& furniture) {
  DeliverdBox entry;
  entry.deliveryBoxType = furniture.deliveryBoxType;
  entry.isFurnitureBox = true;
  entry.furnitureType = furniture.furnitureType;
  entry.productCount = 1;
  return entry;
}

// The record is written when a box was really made; a failed spawn leaves the save untouched.
BaseDeliveryBox* StoreHandler::SpawnProductBox(const ProductDataSO& product, int count, const engine::Vector3& position,
                                               const engine::Quaternion& rotation) {
  BaseDeliveryBox* box = SpawnRecordedBox(ProductBoxEntry(product, count), position, rotation);
  if (box) SaveDeliveredBoxesData();
  return box;
}

BaseDeliveryBox* StoreHandler::SpawnFurnitureBox(const FurnitureDataSO& furniture, const engine::Vector3& position,
                                                 const engine::Quaternion& rotation) {
  BaseDeliveryBox* box = SpawnRecordedBox(FurnitureBoxEntry(furniture), position, rotation);
  if (box) SaveDeliveredBoxesData();
  return box;
}

// The entry is a copy, so one entry can serve several boxes, each getting its own id and place.
// Nothing is saved here: the callers do it once, after their last box.
BaseDeliveryBox* StoreHandler::SpawnRecordedBox(DeliverdBox entry, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
  if (!deliveredBoxesSO) return nullptr;
  entry.Position = position;
  entry.Rotation = rotation;
  BaseDeliveryBox* box = BuildBox(entry);
  if (!box) return nullptr;
  // The record takes the number of items the box really holds, not the number asked for. A
  // furniture box keeps the 1 set by FurnitureBoxEntry.
  if (!entry.isFurnitureBox) entry.productCount = static_cast<int>(box->itemsList.size());
  // Both lists grow after the build has succeeded, so a failure leaves neither with an entry
  // lacking its partner.
  deliveredBoxesSO->deliveredBoxesList.push_back(entry);
  spawnDeliveryBoxesList.push_back(box);
  return box;
}

// Makes one box per position, each with the line's productsAmount; the line's boxCount is not
// read, so the caller has to pass as many positions as boxes. The result may be shorter than the
// positions, because boxes that cannot be built are left out.
std::vector<engine::Object*> StoreHandler::SpawnDeliveryBoxes(const DeliveryBoxDataSO& line,
                                                              const std::vector<engine::Vector3>& positions,
                                                              const engine::Quaternion& rotation) {
  std::vector<engine::Object*> boxes;
  if (!line.productData && !line.furnitureData) {
    engine::Log::Warning("boxes not made: their order line names no product or furniture");
    return boxes;
  }
  // A line naming both a product and a furniture piece is treated as a product line.
  const DeliverdBox entry =
      line.productData ? ProductBoxEntry(*line.productData, line.productsAmount) : FurnitureBoxEntry(*line.furnitureData);
  for (const engine::Vector3& at : positions)
    if (BaseDeliveryBox* box = SpawnRecordedBox(entry, at, rotation)) boxes.push_back(box->object());
  if (!boxes.empty()) SaveDeliveredBoxesData();
  return boxes;
}

// Looks for the same templates BuildBox needs, so an order can be checked before it is spawned. It
// does not repeat BuildBox's search for the type in this store's catalogue lists.
bool StoreHandler::HasBoxTemplate(const DeliveryBoxDataSO& line) const {
  if (line.productData) return DeliveryBoxPrefab(line.productData->deliveryBoxType) && ProductPrefab(*line.productData);
  if (line.furnitureData)
    return DeliveryBoxPrefab(line.furnitureData->deliveryBoxType) && FurniturePrefab(*line.furnitureData);
  return false;
}

std::vector<engine::Transform*> StoreHandler::DeliveryPoints() const {
  std::vector<engine::Transform*> points;
  for (const auto& p : deliveryPointsList)
    if (p) points.push_back(p.get());
  return points;
}

// Gives each object with its id, so a caller can still name the record. Furniture boxes count as
// not empty through the place holder BuildBox puts in them.
std::vector<std::pair<engine::Object*, std::string>> StoreHandler::EmptyDeliveryBoxes() const {
  std::vector<std::pair<engine::Object*, std::string>> empty;
  for (const auto& b : spawnDeliveryBoxesList)
    if (b && b->IsEmpty()) empty.emplace_back(b->object(), b->uniqueId);
  return empty;
}

void StoreHandler::DiscardDeliveryBox(engine::Object* box) {
  BaseDeliveryBox* db = box ? box->GetComponent<BaseDeliveryBox>() : nullptr;
  if (!db) return;
  // The record goes first, while the box can still be asked for its id. This changes the lists in
  // memory; writing them is a separate call to SaveDeliveredBoxesData.
  RemoveDeliveredBox(db);
  object()->world()->Destroy(box);
}

// --- keeping the records in step ---

void StoreHandler::AddNewFurnitureToStore(FurnitureManager* newFurniture) {
  if (!newFurniture || !boughtFurnitureSO) return;
  newFurniture->UniqueID = engine::Guid::NewText();
  FurnitureDataScript entry;
  entry.UniqueID = newFurniture->UniqueID;
  entry.furnitureType = newFurniture->FurnitureType;
  entry.storageType = newFurniture->StorageType;
  entry.postion = newFurniture->transform()->position();
  entry.rotation = newFurniture->transform()->rotation();
  // One record slot per cabinet is needed from the start, since UpdateFurnitureCabinetsData
  // refuses an index beyond the record's list.
  entry.cabinetList.resize(newFurniture->CabinetList.size());
  boughtFurnitureSO->furnitureList.push_back(entry);
  furnitureInStore.push_back(newFurniture);
}

void StoreHandler::UpdateFurniturePosition(const std::string& id, const engine::Transform* newTransform) {
  if (!boughtFurnitureSO || !newTransform) return;
  for (FurnitureDataScript& f : boughtFurnitureSO->furnitureList) {
    if (f.UniqueID != id) continue;
    f.postion = newTransform->position();
    f.rotation = newTransform->rotation();
  }
  SaveFurnitureData();
}

// Copies one cabinet's product type and count from the piece to its record, so it has to be called
// after the cabinet's productList has changed.
void StoreHandler::UpdateFurnitureCabinetsData(FurnitureManager* manager, int index) {
  if (!manager || !boughtFurnitureSO) return;
  for (FurnitureDataScript& f : boughtFurnitureSO->furnitureList) {
    if (f.UniqueID != manager->UniqueID) continue;
    f.furnitureType = manager->FurnitureType;
    // The index must fit both the record and the piece: with two cabinets, 0 and 1 pass, while 2
    // or -1 is logged and nothing is saved.
    const bool inRecord = index >= 0 && static_cast<size_t>(index) < f.cabinetList.size();
    const bool inPiece = index >= 0 && static_cast<size_t>(index) < manager->CabinetList.size();
    if (!inRecord || !inPiece || !manager->CabinetList[static_cast<size_t>(index)]) {
      engine::Log::Warning("cabinet " + std::to_string(index) + " of " + EnumName(manager->FurnitureType) +
                           " is not in its record; not saved");
      return;
    }
    const BaseCabinet& cabinet = *manager->CabinetList[static_cast<size_t>(index)];
    f.cabinetList[static_cast<size_t>(index)].productType = cabinet.productType;
    f.cabinetList[static_cast<size_t>(index)].productCount = static_cast<int32_t>(cabinet.productList.size());
    SaveFurnitureData();
    return;
  }
}

// The new count replaces the old one and is not added to it.
void StoreHandler::UpdateDeliveryBoxProductsCount(const std::string& uniqueId, int newCount) {
  if (!deliveredBoxesSO) return;
  for (DeliverdBox& b : deliveredBoxesSO->deliveredBoxesList) {
    if (b.UniqueId != uniqueId) continue;
    b.productCount = newCount;
    break;
  }
  SaveDeliveredBoxesData();
}

void StoreHandler::UpdateDeliveredBoxPosition(const std::string& uniqueId, const engine::Transform* newTransform) {
  if (!deliveredBoxesSO || !newTransform) return;
  for (DeliverdBox& b : deliveredBoxesSO->deliveredBoxesList) {
    if (b.UniqueId != uniqueId) continue;
    b.Position = newTransform->position();
    b.Rotation = newTransform->rotation();
  }
  SaveDeliveredBoxesData();
}

// Takes the box out of the records by id and out of the live list by pointer, clearing dead
// references on the way. The box itself is not destroyed.
void StoreHandler::RemoveDeliveredBox(BaseDeliveryBox* box) {
  if (!box) return;
  if (deliveredBoxesSO) {
    auto& list = deliveredBoxesSO->deliveredBoxesList;
    std::erase_if(list, [&](const DeliverdBox& b) { return b.UniqueId == box->uniqueId; });
  }
  std::erase_if(spawnDeliveryBoxesList, [&](const engine::Ref<BaseDeliveryBox>& b) { return !b || b.get() == box; });
}

// A type missing from the catalogue is ignored. The price is set on the shared record before it is
// saved, so the running game and the save agree.
void StoreHandler::UpdateProductPrice(Product_Type prodcutType, float newPrice, bool userUpdatedPrice) {
  ProductDataSO* product = FindProductData(prodcutType);
  if (!product) return;
  product->userSetPrice = newPrice;
  product->priceUpdatedByUser = userUpdatedPrice;
  SaveProductData(*product, true);
}

int StoreHandler::TotalProductsInAllRacks() const {
  int total = 0;
  for (const auto& f : furnitureInStore)
    if (f) total += f->TotalProductsInAllCabinets();
  return total;
}

// --- writes ---

void StoreHandler::SaveFurnitureData() {
  if (boughtFurnitureSO) saveWriter.SaveFurnitureData(*boughtFurnitureSO, true);
}

void StoreHandler::SaveDeliveredBoxesData() {
  if (deliveredBoxesSO) saveWriter.SaveDeliveredBoxesData(*deliveredBoxesSO, true);
}

void StoreHandler::SaveProductData(const ProductDataSO& product, bool overrite) {
  saveWriter.SaveProductData(product, overrite);
}

// --- look-ups ---

ProductDataSO* StoreHandler::FindProductData(Product_Type type) const {
  // The first record of a type wins, so a second one of the same type would never be found here.
  for (const auto& p : productDataList)
    if (p && p->productType == type) return p.get();
  return nullptr;
}

FurnitureDataSO* StoreHandler::FindFurnitureData(FurnitureType type) const {
  for (const auto& f : furnitureDataList)
    if (f && f->furnitureType == type) return f.get();
  return nullptr;
}

const BaseProduct* StoreHandler::ProductPrefab(const ProductDataSO& product) const {
  // Templates are matched by the exact name of their object against the name in the catalogue
  // record, so renaming one of them alone makes the product impossible to spawn.
  for (const auto& p : productPrefabList)
    if (p && p->object()->name() == product.productPrefab.name) return p.get();
  return nullptr;
}

const FurnitureManager* StoreHandler::FurniturePrefab(const FurnitureDataSO& furniture) const {
  for (const auto& f : furniturePrefabList)
    if (f && f->object()->name() == furniture.productPrefab.name) return f.get();
  return nullptr;
}

const BaseDeliveryBox* StoreHandler::DeliveryBoxPrefab(DeliveryBoxType type) const {
  // Boxes are matched by the type set on the template, not by name as products and furniture are.
  for (const auto& b : deliveryBoxPrefabList)
    if (b && b->deliveryBoxType == type) return b.get();
  return nullptr;
}

// Ids are made anew at each rebuild, so one kept from an earlier run finds nothing and gives null.
FurnitureManager* StoreHandler::FindFurniture(const std::string& uniqueId) const {
  for (const auto& f : furnitureInStore)
    if (f && f->UniqueID == uniqueId) return f.get();
  return nullptr;
}

}  // namespace game
