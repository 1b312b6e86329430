// The store rebuilt from its records at scene start, and the records kept in step.
#include <gtest/gtest.h>

#include "engine/platform/SaveQueue.h"
#include "store/StockScene.h"

using namespace game;

namespace {

// The base drops its world in SetUp, so store and hub stay null until a test calls LoadRecords and
// OpenStore, or Open with a fixture folder.
class StoreHandlerTest : public game::testing::StockScene {};

TEST_F(StoreHandlerTest, ANewStoreHasItsDefaultFurnitureEmptyAndNoBoxes) {
  LoadRecords();
  OpenStore();
  // With no saved files the furniture comes from this backup list, and the pieces stand in the
  // same order, which lets one index serve both lists.
  const auto& defaults = SharedGameData::Instance().boughtFurnituresBackUp->furnitureList;
  ASSERT_EQ(store->furnitureInStore.size(), defaults.size());
  for (size_t i = 0; i < defaults.size(); ++i) {
    FurnitureManager* piece = store->furnitureInStore[i].get();
    EXPECT_EQ(piece->FurnitureType, defaults[i].furnitureType);
    EXPECT_LT(glm::distance(piece->transform()->position(), defaults[i].postion), 1e-4f);
    // The id is compared with the bought-furniture record and not with the defaults, because the
    // live piece and its record must share it.
    EXPECT_EQ(piece->UniqueID, store->boughtFurnitureSO->furnitureList[i].UniqueID);
    EXPECT_EQ(piece->CabinetList.size(), SharedGameData::Instance().catalogue.FindStorage(piece->FurnitureType)->cabinetCount);
  }
  EXPECT_EQ(store->TotalProductsInAllRacks(), 0);
  EXPECT_TRUE(store->spawnDeliveryBoxesList.empty());
  EXPECT_EQ(hub->petStore.get(), store);
}

TEST_F(StoreHandlerTest, EveryRestoreGivesPiecesAndBoxesFreshIdentities) {
  Open("stock_boxes");
  // Copied as strings, since Restart destroys the world and the pieces and boxes in it.
  const std::string piece = store->furnitureInStore.at(0)->UniqueID, box = store->spawnDeliveryBoxesList.at(0)->uniqueId;
  EXPECT_NE(box, "fixture-dogfood");
  // The record has to take over the new id too, or it would no longer match the live box.
  EXPECT_EQ(store->deliveredBoxesSO->deliveredBoxesList.at(0).UniqueId, box);
  Restart();
  EXPECT_NE(store->furnitureInStore.at(0)->UniqueID, piece);
  EXPECT_NE(store->spawnDeliveryBoxesList.at(0)->uniqueId, box);
}

TEST_F(StoreHandlerTest, APiecePlacedAndStockedInOneRunKeepsItsStock) {
  LoadRecords();
  OpenStore();
  const FurnitureManager* prefab = store->FurniturePrefab(*store->FindFurnitureData(FurnitureType::AquariumRack));
  FurnitureManager* tank = world->Instantiate(prefab, {3.5f, 0, 0}, engine::math::Identity(), store->furnitureParent.get());
  tank->StoreHandler = store;
  store->AddNewFurnitureToStore(tank);
  tank->CabinetNotSaveFix();
  store->UpdateFurniturePosition(tank->UniqueID, tank->transform());
  // Only the second cabinet gets stock, so the checks after the restart also show that the
  // products return to the right cabinet and do not slip into the first.
  tank->CabinetList[1]->SpawnSavedProducts(Product_Type::Fish_2, 3);
  store->UpdateFurnitureCabinetsData(tank, 1);
  // Everything is read again from the save folder, so only what was written survives. The tank
  // pointer is dead from here on, hence the new lookup through Piece.
  Restart();
  const FurnitureManager* back = Piece(FurnitureType::AquariumRack);
  ASSERT_TRUE(back);
  EXPECT_LT(glm::distance(back->transform()->position(), engine::Vector3(3.5f, 0, 0)), 1e-4f);
  EXPECT_TRUE(back->CabinetList[0]->IsEmpty());
  EXPECT_EQ(back->CabinetList[1]->productList.size(), 3u);
  EXPECT_EQ(back->CabinetList[1]->productType, Product_Type::Fish_2);
}

TEST_F(StoreHandlerTest, AnArrivingBoxIsFilledRecordedAndWritten) {
  LoadRecords();
  OpenStore();
  const ProductDataSO& milk = *store->FindProductData(Product_Type::FP_2);
  BaseDeliveryBox* box = store->SpawnProductBox(milk, milk.totalProductsInBox, store->deliveryPointsList.at(0)->position(),
                                                engine::math::Identity());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->itemsList.size(), static_cast<size_t>(milk.totalProductsInBox));
  EXPECT_EQ(box->storageType, StorageType::Fridge);
  // The items carry the price the player set for the product, not one stored with the box.
  EXPECT_FLOAT_EQ(box->GetLastProduct()->currentPrice, milk.userSetPrice);
  ASSERT_EQ(store->deliveredBoxesSO->deliveredBoxesList.size(), 1u);
  const DeliverdBox& record = store->deliveredBoxesSO->deliveredBoxesList[0];
  EXPECT_EQ(record.UniqueId, box->uniqueId);
  EXPECT_EQ(record.productCount, milk.totalProductsInBox);
  // The id belongs to this box alone, so finding it in the file shows that this very box was
  // written.
  EXPECT_NE(ReadSave("DeliveredBoxes").find(box->uniqueId), std::string::npos);
}

// The boxes of one delivery lie in the record together, written once for all of them.
TEST_F(StoreHandlerTest, TheBoxesOfADeliveryAreRecordedTogetherAndWrittenOnce) {
  LoadRecords();
  OpenStore();
  DeliveryBoxDataSO line;
  for (const auto& product : store->productDataList)
    if (product->productType == Product_Type::DP_2) line.productData = product;
  line.productsAmount = 6;
  line.boxCount = 3;
  const engine::Vector3 at = store->deliveryPointsList.at(0)->position();
  engine::SaveQueue& queue = engine::SaveQueue::Shared();
  // Writes still waiting from opening the store are finished first, so that they do not count
  // towards the delivery.
  queue.Flush();
  const size_t before = queue.writtenCount();
  // The three places differ only in height, at y, y + 3 and y + 6, so the height in a record tells
  // which box it belongs to.
  const std::vector<engine::Object*> boxes =
      store->SpawnDeliveryBoxes(line, {at, at + engine::Vector3(0, 3, 0), at + engine::Vector3(0, 6, 0)}, engine::math::Identity());
  queue.Flush();
  ASSERT_EQ(boxes.size(), 3u);
  // Three boxes, one write: saving after each box would give before + 3.
  EXPECT_EQ(queue.writtenCount(), before + 1);
  const std::string saved = ReadSave("DeliveredBoxes");
  ASSERT_EQ(store->deliveredBoxesSO->deliveredBoxesList.size(), 3u);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const DeliverdBox& record = store->deliveredBoxesSO->deliveredBoxesList[i];
    EXPECT_EQ(record.UniqueId, boxes[i]->GetComponent<BaseDeliveryBox>()->uniqueId);
    EXPECT_EQ(record.productCount, 6);
    // Records lie in the order of the given positions, so record i has the height y + 3 * i.
    EXPECT_FLOAT_EQ(record.Position.y, at.y + 3.0f * static_cast<float>(i));
    EXPECT_NE(saved.find(record.UniqueId), std::string::npos) << i;
  }
}

TEST_F(StoreHandlerTest, ASavedBoxTheStoreCannotMakeIsSkippedWithOneLine) {
  LoadRecords();
  OpenStore();
  // Without a prefab for its product the saved box cannot be filled, which is the failure this
  // test needs.
  std::erase_if(store->productPrefabList, [](auto& p) { return p && p->productType == Product_Type::DP_2; });
  DeliverdBox lost;
  lost.deliveryBoxType = DeliveryBoxType::DogFood;
  lost.productType = Product_Type::DP_2;
  lost.storageType = StorageType::Rack;
  lost.productCount = 4;
  store->deliveredBoxesSO->deliveredBoxesList = {lost};
  // Cleared after the store has opened, so that the count below covers the restore alone.
  engine::Log::Clear();
  // The restore is a coroutine and needs frames to get through the list; half a second is 30
  // frames at the default rate.
  store->StartCoroutine(store->InstantiateDeliveryBoxes());
  StepSeconds(0.5);
  EXPECT_TRUE(store->spawnDeliveryBoxesList.empty());
  // Exactly one line: the loss is neither silent nor logged again and again.
  EXPECT_EQ(engine::Log::Lines().size(), 1u);
}

}  // namespace
