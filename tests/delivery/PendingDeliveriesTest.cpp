// Deliveries still on their way when the game closes: their due times are written as they
// are ordered, and at the next start each arrives with the time it still had.
#include <gtest/gtest.h>

#include "data/DeliveryDueTime.h"
#include "delivery/OrderingFixture.h"
#include "delivery/PendingDeliveryBook.h"

namespace game::testing {
namespace {

using engine::WallClock;

class PendingDeliveriesTest : public OrderingFixture {
 protected:
  void SetUp() override {
    OrderingFixture::SetUp();
    store->templates = {DeliveryBoxType::DogFood, DeliveryBoxType::PetDeliveryBox,
                        DeliveryBoxType::FurnitureDeliveryBox};
    SharedGameData& data = SharedGameData::Instance();
    saved_ = data.catalogue;
    data.catalogue.productDataList = {Product(Product_Type::DP_2, 1.5f, 12, 20, 2),
                                      Product(Product_Type::Pet_11, 18, 2, 60, 6, DeliveryBoxType::PetDeliveryBox)};
    auto rack = std::make_shared<FurnitureDataSO>();
    rack->furnitureType = FurnitureType::Rack;
    rack->deliveryBoxType = DeliveryBoxType::FurnitureDeliveryBox;
    rack->requiredBoostAmount = 3;
    data.catalogue.furnitureDataList = {rack};
  }
  void TearDown() override {
    SharedGameData::Instance().catalogue = saved_;
    OrderingFixture::TearDown();
  }
  static std::string In(double seconds) { return DeliveryDueTime::Format(WallClock::Now().AddSeconds(seconds)); }
  static PendingDeliveryData Saved(Product_Type p, FurnitureType f, int boxes, const std::string& due) {
    return {p, f, boxes, due};
  }
  GameCatalogue saved_;
};

// Two lines due 20 and 40 seconds after the save, restored 10 seconds later: the first is
// due 10 seconds after the restart and the second 30 after the first, 40 after the restart.
TEST_F(PendingDeliveriesTest, RestoredLinesAreChainedAgainOnTheTimeTheyStillHad) {
  Pending().pendingDeliveriesList = {Saved(Product_Type::DP_2, FurnitureType::None, 1, In(20)),
                                     Saved(Product_Type::DP_2, FurnitureType::None, 2, In(40))};
  WallClock::Advance(10);
  const std::string first = In(10), second = In(40);
  MakeHub(100, 10);  // the hub's start puts them back into the schedule
  Run(0.3f);
  ASSERT_EQ(Pending().pendingDeliveriesList.size(), 2u);
  EXPECT_EQ(Pending().pendingDeliveriesList[0].deliveryDateTime, first);
  EXPECT_EQ(Pending().pendingDeliveriesList[1].deliveryDateTime, second);
  EXPECT_EQ(Pending().pendingDeliveriesList[1].deliveryBoxCount, 2);
  EXPECT_NE(ReadFile("PendingDeliveries").find(second), std::string::npos) << "and written again";
  // The first arrives with its 10 seconds left (counted from the restart).
  const double arrived = RunUntil([&] { return !Delivered().deliveredBoxesList.empty(); }, 30);
  EXPECT_NEAR(arrived, 0.2 + 10, 0.3);
}

TEST_F(PendingDeliveriesTest, ALineWhoseTimeHasPassedArrivesAtOnce) {
  Pending().pendingDeliveriesList = {Saved(Product_Type::DP_2, FurnitureType::None, 1, In(20))};
  WallClock::Advance(3600);
  MakeHub(100, 10);
  const double arrived = RunUntil([&] { return !Delivered().deliveredBoxesList.empty(); }, 5);
  EXPECT_GT(arrived, 0);
  EXPECT_LT(arrived, 0.5);
}

// Mend: a restored line takes its box size and skip price from the catalogue, as the
// ordering screen gives them, not 8 items and 5 energy whatever was ordered.
TEST_F(PendingDeliveriesTest, RestoredLinesKeepTheirBoxSizeAndSkipPrice) {
  const GameCatalogue& c = SharedGameData::Instance().catalogue;
  struct Case {
    Product_Type product;
    FurnitureType furniture;
    int items;
    int boost;
    bool furnitureLine;
  };
  const Case cases[] = {{Product_Type::DP_2, FurnitureType::None, 12, 2, false},
                        {Product_Type::Pet_11, FurnitureType::None, 2, 6, false},
                        {Product_Type::None, FurnitureType::Rack, 1, 3, true}};
  for (const Case& k : cases) {
    auto line = PendingDeliveryBook::FillPendingDBoxData(c, k.product, k.furniture, In(30), 3);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->productsAmount, k.items);
    EXPECT_EQ(line->requiredBoostAmount, k.boost);
    EXPECT_EQ(line->boxCount, 3);
    EXPECT_EQ(static_cast<bool>(line->furnitureData), k.furnitureLine);
    EXPECT_NEAR(line->deliveryTime, 30, 1e-3);
  }
  EXPECT_FALSE(PendingDeliveryBook::FillPendingDBoxData(c, Product_Type::DP_9, FurnitureType::None, In(5), 1))
      << "a product the catalogue no longer has";
  auto unreadable = PendingDeliveryBook::FillPendingDBoxData(c, Product_Type::DP_2, FurnitureType::None, "soon", 1);
  ASSERT_TRUE(unreadable);
  EXPECT_EQ(unreadable->deliveryTime, 0);
}

TEST_F(PendingDeliveriesTest, RestoredAnimalAndFurnitureBoxesAreRecordedWithTheirOwnCounts) {
  Pending().pendingDeliveriesList = {Saved(Product_Type::Pet_11, FurnitureType::None, 1, In(1)),
                                     Saved(Product_Type::None, FurnitureType::Rack, 1, In(2))};
  MakeHub(100, 10);
  RunUntil([&] { return Delivered().deliveredBoxesList.size() == 2; }, 30);
  ASSERT_EQ(Delivered().deliveredBoxesList.size(), 2u);
  const DeliverdBox& animals = Delivered().deliveredBoxesList[0];
  EXPECT_EQ(animals.productCount, 2) << "an animal box holds its own number of animals";
  EXPECT_EQ(animals.deliveryBoxType, DeliveryBoxType::PetDeliveryBox);
  const DeliverdBox& rack = Delivered().deliveredBoxesList[1];
  EXPECT_TRUE(rack.isFurnitureBox);
  EXPECT_EQ(rack.productCount, 1);
  EXPECT_EQ(rack.productType, Product_Type::None);
  EXPECT_EQ(rack.storageType, StorageType::None);
  EXPECT_EQ(rack.furnitureType, FurnitureType::Rack);
}

}  // namespace
}  // namespace game::testing
