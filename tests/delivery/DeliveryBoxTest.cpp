// Boxes in the store scene: their records follow their content and position, and the bin
// takes the empty ones.
#include <gtest/gtest.h>

#include <cmath>

#include "delivery/DustBinInteractable.h"
#include "delivery/ItemsDeliveryBox.h"
#include "engine/platform/Localization.h"
#include "store/StockProgress.h"
#include "store/StockScene.h"

using namespace game;
using game::testing::FakeChallenges;
using engine::Vector3;

namespace {


// Opens the saved store "stock_boxes" and replaces the receivers of challenges and experience with
// ones the tests can read. Tests act as the player would, then compare the box in the world with
// its record in deliveredBoxesSO and with the saved file.
class DeliveryBoxTest : public game::testing::StockScene {
 protected:
  void SetUp() override {
    StockScene::SetUp();
    Open("stock_boxes");
    challenges = hub->object()->AddComponent<FakeChallenges>();
    hub->challengeSystem = challenges;
    // The hook is static and captures this fixture, so TearDown has to reset it; left set, it
    // would point to a destroyed test.
    StockProgress::addExperience = [this](int amount) { experience += amount; };
    bin = store->dustBinInteractable.get();
    ASSERT_TRUE(bin);
  }
  void TearDown() override {
    StockProgress::addExperience = nullptr;
    StockScene::TearDown();
  }
  // Matches by unique id and returns null when the box has no record. The pointer leads into the
  // list itself, so look it up again after boxes are added or removed.
  const DeliverdBox* RecordOf(const BaseDeliveryBox* box) const {
    for (const auto& b : store->deliveredBoxesSO->deliveredBoxesList)
      if (b.UniqueId == box->uniqueId) return &b;
    return nullptr;
  }
  // A box of `count` of the product, dropped on a free part of the floor.
  BaseDeliveryBox* NewBox(Product_Type type, int count) {
    const Vector3 at{-2.2f, 0.3f, -1.4f};
    BaseDeliveryBox* box = store->SpawnProductBox(*store->FindProductData(type), count, at, engine::math::Identity());
    // Gives the box 60 frames to fall from 0.3 and come to rest before a test aims at it or reads
    // its position.
    Step(60);
    return box;
  }
  // Carries the box to the bin and throws it in with the interact button.
  void Bin(BaseDeliveryBox* box) {
    PickUp(box);
    LookAt(bin->transform()->position() + Vector3(0, 0.6f, 0), {-1, 0, 1}, 1.0f);
    // A failed ASSERT leaves only this helper and the calling test carries on, so a missed aim
    // also shows up as later failures there.
    ASSERT_EQ(aim->currentObj.get(), bin->object());
    Interact();
  }
  FakeChallenges* challenges = nullptr;
  DustBinInteractable* bin = nullptr;
  int experience = 0;
};

TEST_F(DeliveryBoxTest, AnEmptyBoxThrownInTheBinShrinksAwayForExperience) {
  BaseDeliveryBox* box = NewBox(Product_Type::DP_3, 0);
  ASSERT_TRUE(RecordOf(box));
  // The id is copied and the object held through a Ref because `box` dangles once the bin has
  // destroyed it. The Ref turns empty at that moment, which is what the wait below looks for.
  const std::string id = box->uniqueId;
  engine::Ref<engine::Object> ref = box->object();
  Bin(box);
  ASSERT_TRUE(RunUntil(120, [&] { return !ref; })) << "the box never went";
  EXPECT_EQ(experience, DustBinInteractable::kDiscardExperience);
  EXPECT_EQ(challenges->steps, std::vector<HubChallenge>{HubChallenge::DiscardEmptyBox});
  EXPECT_EQ(bin->discardedCount, 1);
  EXPECT_EQ(ReadSave("DeliveredBoxes").find(id), std::string::npos);
  EXPECT_EQ(store->spawnDeliveryBoxesList.size(), 3u);
}

TEST_F(DeliveryBoxTest, ABoxThatStillHoldsSomethingStaysByTheBin) {
  BaseDeliveryBox* box = BoxOf(Product_Type::DP_2);
  // A Ref, so that the check after the wait can tell a surviving box from a destroyed one without
  // touching a dangling pointer.
  engine::Ref<engine::Object> ref = box->object();
  Bin(box);
  StepSeconds(2.0);
  EXPECT_TRUE(ref);
  EXPECT_TRUE(RecordOf(box));
  EXPECT_EQ(experience, 0);
}

// A furniture box still holds the piece the player paid for: thrown at the bin, it is not
// binned; it lies by the bin with its record and can be taken up again.
TEST_F(DeliveryBoxTest, AFurnitureBoxThrownAtTheBinLiesByItWithItsPiece) {
  const FurnitureDataSO* rack = store->FindFurnitureData(FurnitureType::Rack);
  ASSERT_TRUE(rack);
  BaseDeliveryBox* box = store->SpawnFurnitureBox(*rack, {-2.2f, 0.3f, -1.4f}, engine::math::Identity());
  Step(60);
  engine::Ref<engine::Object> ref = box->object();
  Bin(box);
  EXPECT_FALSE(inventory->_currentBox) << "thrown, as whatever the player holds";
  StepSeconds(2.0);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(RecordOf(box));
  EXPECT_EQ(experience, 0);
  EXPECT_EQ(bin->discardedCount, 0);
  // Only x and z count towards the distance, so the height at which the box comes to rest makes no
  // difference.
  const Vector3 offset = box->transform()->position() - bin->transform()->position();
  EXPECT_LT(std::hypot(offset.x, offset.z), 2.0f) << "within reach of the bin";
  // Picking it up again shows that the bin did not leave the box locked or half discarded.
  PickUp(box);
  EXPECT_EQ(inventory->_currentBox.get(), ref.get());
}

TEST_F(DeliveryBoxTest, AThrownBoxIsSavedWhereItLiesThreeSecondsLater) {
  BaseDeliveryBox* box = BoxOf(Product_Type::FP_1);
  StepSeconds(BaseDeliveryBox::kPositionSaveDelay);  // it has saved where it appeared
  PickUp(box);
  aim->_camera->transform()->LookAt(aim->_camera->transform()->position() + Vector3(0, 0, 3));
  Step(1);
  world->System<engine::Input>().PressVirtualButton("Drop");
  Step(1);
  world->System<engine::Input>().ReleaseVirtualButton("Drop");
  ASSERT_FALSE(inventory->_currentBox);
  // The two waits straddle the delay: with a delay of 3 seconds, the record is read after about
  // 2.9 and again after about 3.1. The first read must still hold the old position and the second
  // the new one.
  StepSeconds(BaseDeliveryBox::kPositionSaveDelay - 0.1);
  const Vector3 saved = RecordOf(box)->Position;
  EXPECT_GT(glm::distance(saved, box->transform()->position()), 1e-3f);  // not yet
  StepSeconds(0.2);
  EXPECT_LT(glm::distance(RecordOf(box)->Position, box->transform()->position()), 0.05f);
  EXPECT_NE(ReadSave("DeliveredBoxes").find("\"productCount\":8"), std::string::npos);
}

TEST_F(DeliveryBoxTest, ABoxGoneBeforeItsPositionIsSavedWritesNothing) {
  BaseDeliveryBox* box = NewBox(Product_Type::DP_6, 3);
  StepSeconds(BaseDeliveryBox::kPositionSaveDelay);  // every box has saved where it appeared
  const std::string before = ReadSave("DeliveredBoxes");
  // Starts the delayed save by hand, and the box is destroyed before the delay is over. The wait
  // runs a second past it, so a save that outlived its box would show as a changed file.
  dynamic_cast<IUpdatePostion*>(box)->SaveNewPostion();
  world->Destroy(box->object());
  StepSeconds(BaseDeliveryBox::kPositionSaveDelay + 1);
  EXPECT_EQ(ReadSave("DeliveredBoxes"), before);
}

TEST_F(DeliveryBoxTest, TakingFromAnEmptyBoxChangesAndWritesNothing) {
  BaseDeliveryBox* box = NewBox(Product_Type::DP_6, 0);
  // Read after NewBox, since spawning a box may itself write the file. No frame is stepped between
  // the two reads, so a delayed position save cannot come in between.
  const std::string before = ReadSave("DeliveredBoxes");
  box->RemoveFromBox();
  EXPECT_TRUE(box->IsEmpty());
  EXPECT_EQ(box->GetLastProduct(), nullptr);
  EXPECT_EQ(ReadSave("DeliveredBoxes"), before);
}

TEST_F(DeliveryBoxTest, AnAnimalBoxComesBackWithTheAnimalsItStillHad) {
  BaseDeliveryBox* fish = NewBox(Product_Type::Fish_1, 6);
  // Taking 4 of 6 leaves 2, and the record has to follow at once, because Restart rebuilds the box
  // from what was saved.
  for (int i = 0; i < 4; ++i) fish->RemoveFromBox();
  ASSERT_EQ(RecordOf(fish)->productCount, 2);
  Restart();
  // The box is looked up afresh: `fish` belongs to the store before the restart and must not be
  // used any more.
  BaseDeliveryBox* back = BoxOf(Product_Type::Fish_1);
  ASSERT_TRUE(back);
  auto* items = dynamic_cast<ItemsDeliveryBox*>(back);
  ASSERT_EQ(items->productList.size(), 2u);
  // The animals left take the first places in order, item 0 at position 0 and item 1 at position
  // 1, rather than the places they had in the full box.
  for (size_t i = 0; i < 2; ++i)
    EXPECT_LT(glm::distance(items->productList[i]->transform()->position(), items->positionList[i]->position()), 1e-3f);
  EXPECT_EQ(back->itemName, store->FindProductData(Product_Type::Fish_1)->productName);
}

TEST_F(DeliveryBoxTest, AnEmptyBoxComesBackEmptyWithItsNameAndPicture) {
  NewBox(Product_Type::DP_7, 0);
  Restart();
  const ProductDataSO& cleaner = *store->FindProductData(Product_Type::DP_7);
  const BaseDeliveryBox* back = nullptr;
  // The search goes by the catalogue's product name, so finding the box at all already shows that
  // an empty one gets its name back.
  for (auto& b : store->spawnDeliveryBoxesList)
    if (b && b->itemName == cleaner.productName) back = b.get();
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsEmpty());
  EXPECT_EQ(back->sprite, cleaner.sprite.name);
}

}  // namespace
