// What the bot orders: whole boxes for the room the cabinets have, less what already waits
// in boxes, within the cash it can spare, and charged as the cart charges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "bot/BotOrderPlan.h"
#include "data/FurnitureDataSO.h"
#include "data/SharedGameData.h"
#include "store/StockScene.h"

namespace game::testing {

namespace {

class BotOrderPlanTest : public StockScene {
 protected:
  std::map<Product_Type, int> Plan(float cash) {
    std::map<Product_Type, int> boxes;
    for (const BotOrderLine& l : BotOrderPlan::Make(*store, *SharedGameData::Instance().license, cash))
      boxes[l.product->productType] += l.boxes;
    return boxes;
  }
};

TEST_F(BotOrderPlanTest, BoxesLyingAboutCountAndEveryEmptyShelfGetsAProductOfItsKind) {
  // The fixture's rack (4 shelves of 12) and fridge (3 of 8) are empty; a box of dog food
  // and one of cat milk lie on the floor; the hamsters have no cage.
  Open("stock_boxes");
  const std::map<Product_Type, int> boxes = Plan(1000);
  int rack = 0;
  for (Product_Type t : {Product_Type::DP_2, Product_Type::DP_3, Product_Type::DP_6}) {
    EXPECT_GE(boxes.count(t) ? boxes.at(t) : 0, t == Product_Type::DP_2 ? 0 : 1) << static_cast<int>(t);
    rack += boxes.count(t) ? boxes.at(t) : 0;
  }
  EXPECT_EQ(rack, 3);  // four shelves of room, one box already here
  EXPECT_EQ(boxes.at(Product_Type::FP_1), 2);  // three fridge shelves, one box here
  EXPECT_EQ(boxes.count(Product_Type::Pet_12), 0u);  // no licence, no cage
}

TEST_F(BotOrderPlanTest, ItSpendsNoMoreThanItCanSpareAndTheChargeIsTheCartsWholeDollars) {
  Open("stock_boxes");
  // The cheapest box, pet snacks, costs 12 x 0.90 = 10.80: the cart charges $10 for it.
  for (float cash : {0.0f, 15.0f, 30.0f, 60.0f}) {
    const std::vector<BotOrderLine> lines = BotOrderPlan::Make(*store, *SharedGameData::Instance().license, cash);
    float exact = 0;
    for (const auto& l : lines) exact += l.Cost();
    EXPECT_LE(BotOrderPlan::Charge(lines), std::max(0.0f, cash - BotOrderPlan::kReserve)) << cash;
    EXPECT_FLOAT_EQ(BotOrderPlan::Charge(lines), std::floor(exact)) << cash;
  }
  EXPECT_TRUE(Plan(19.99f).empty());
  EXPECT_EQ(Plan(20.0f), (std::map<Product_Type, int>{{Product_Type::DP_6, 1}}));
  EXPECT_FALSE(Plan(60.0f).empty());
}

// The lines' float sum can fall just short of a whole dollar that the cart, which keeps
// its total at cents, reaches: the bot charges what the cart charges.
TEST_F(BotOrderPlanTest, TheChargeKeepsTheTotalAtCentsAsTheCartDoes) {
  Open("stock_boxes");
  const struct {
    Product_Type a;
    int aBoxes;
    Product_Type b;
    int bBoxes;
    float charge;
  } cases[] = {
      {Product_Type::DP_6, 1, Product_Type::FP_1, 3, 54},
      {Product_Type::DP_6, 2, Product_Type::DP_9, 3, 90},
      {Product_Type::FP_1, 3, Product_Type::FP_2, 1, 64},
  };
  for (const auto& c : cases) {
    const std::vector<BotOrderLine> lines{{store->FindProductData(c.a), c.aBoxes}, {store->FindProductData(c.b), c.bBoxes}};
    ASSERT_TRUE(lines[0].product && lines[1].product);
    EXPECT_EQ(BotOrderPlan::Charge(lines), c.charge) << static_cast<int>(c.a) << " and " << static_cast<int>(c.b);
    EXPECT_EQ(BotOrderPlan::Charge(lines, 120), c.charge + 120);
  }
}

TEST_F(BotOrderPlanTest, APieceOfFurnitureOnceItCanBeAffordedAndOnlyOneAtATime) {
  Open("counter_customers");  // the new game's two pieces
  ASSERT_EQ(store->furnitureInStore.size(), 2u);
  const GlobalLicenseSO& licences = *SharedGameData::Instance().license;
  // The cheapest piece of a free licence is the wooden rack, $120; $150 stays for stock.
  EXPECT_EQ(BotOrderPlan::FurnitureToBuy(*store, licences, 269.99f), nullptr);
  const FurnitureDataSO* piece = BotOrderPlan::FurnitureToBuy(*store, licences, 270);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->furnitureType, FurnitureType::Rack);
  // A furniture box in the shop waits to be placed: no second one meanwhile.
  const FurnitureDataSO* rack = store->FindFurnitureData(FurnitureType::Rack);
  ASSERT_NE(store->SpawnFurnitureBox(*rack, {2, 0, -2}, engine::math::Identity()), nullptr);
  EXPECT_EQ(BotOrderPlan::FurnitureToBuy(*store, licences, 10000), nullptr);
}

}  // namespace

}  // namespace game::testing
