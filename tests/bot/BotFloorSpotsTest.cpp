// Where the bot means to put furniture: spots the game itself accepts, for as many pieces
// as the shop's floor has room for, standing clear of the door, the queue and each other.
#include <gtest/gtest.h>

#include <cmath>

#include "bot/BotFloorSpots.h"
#include "bot/BotOrderPlan.h"
#include "data/SharedGameData.h"
#include "fixtures/LiftedPieceReport.h"
#include "fixtures/ObjectMoveHelper.h"
#include "fixtures/PlacementRoutes.h"
#include "store/StockScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

class BotFloorSpotsTest : public StockScene {
 protected:
  // A new rack out of its box, lifted in the player's hands (the box handed to them
  // wherever they stand: the shop fills up around them).
  FurnitureManager* NewRack() {
    const Vector3 at = player->transform()->position() + Vector3(0, 1.0f, 0);
    BaseDeliveryBox* crate = store->SpawnFurnitureBox(*store->FindFurnitureData(FurnitureType::Rack), at,
                                                      engine::math::Identity());
    inventory->AddItem(1, crate->object());
    StepSeconds(1.0);
    inventory->OpenItemBox();
    StepSeconds(0.5);
    return hub->furnitureInteract.get();
  }
  // Turns the lifted piece to `yaw` with the turn buttons' handlers and floats it at `spot`.
  void Hold(FurnitureManager* piece, const BotFloorSpot& spot) {
    for (int i = 0; i < 4 && std::abs(std::remainder(piece->Yaw() - spot.yaw, 360.0f)) > 1; ++i) {
      hub->RoateLeftFurniture();
      StepSeconds(0.3);
    }
    const Vector3 dir = engine::math::Euler({0, spot.yaw, 0}) * Vector3(0, 0, -1);
    const Vector3 at = spot.position - dir * piece->objectMoveHelper->followForwardZOffset;
    player->transform()->SetPosition({at.x, player->transform()->position().y, at.z});
    player->transform()->SetRotation(engine::math::LookRotation(dir));
    StepSeconds(0.6);
    piece->objectMoveHelper->CheckNow();
  }
};

// Racks are put down one after another at the first spot offered that the game takes: the
// shop holds many more than the three the bot used to stop at, every one of them where the
// game shows it fits (the route test included), and once the floor is full no spot is
// offered and the bot buys no more.
TEST_F(BotFloorSpotsTest, PiecesGoWhereTheGameTakesThemUntilTheFloorIsFull) {
  Open("stocked_shop");
  const size_t before = store->furnitureInStore.size();
  const GlobalLicenseSO& licences = *SharedGameData::Instance().license;
  int placed = 0;
  for (int round = 0; round < 20; ++round) {
    if (!BotOrderPlan::FurnitureToBuy(*store, licences, 10000)) break;
    FurnitureManager* rack = NewRack();
    ASSERT_TRUE(rack);
    const std::vector<BotFloorSpot> spots = BotFloorSpots::For(*world, *rack, player);
    ASSERT_FALSE(spots.empty()) << "the plan bought a piece the floor has no spot for";
    // The first few spots: the bot walks to these first, and the game must take one.
    bool down = false;
    for (size_t i = 0; i < spots.size() && i < 4 && !down; ++i) {
      Hold(rack, spots[i]);
      if (!rack->objectMoveHelper->IsPlaceable) continue;
      inventory->placeButton->Click();
      StepSeconds(0.3);
      down = !rack->IsLifted();
    }
    ASSERT_TRUE(down) << "none of the first spots fits, piece " << placed << ": " << LiftedPieceReport(*world).dump();
    ++placed;
  }
  EXPECT_GT(placed, 3) << "room for more than the three pieces the bot used to stop at";
  EXPECT_EQ(store->furnitureInStore.size(), before + static_cast<size_t>(placed));
  EXPECT_EQ(BotOrderPlan::FurnitureToBuy(*store, licences, 10000), nullptr) << placed << " placed";
  // Every stand point of every piece, the door and the queue are still reachable.
  const auto* routes = world->FindObjectOfType<PlacementRoutes>();
  ASSERT_TRUE(routes);
  for (const auto& piece : store->furnitureInStore)
    for (const auto& side : {piece->rightSide, piece->leftSide})
      EXPECT_TRUE(routes->Reachable(side->position())) << side->position().x << ", " << side->position().z;
}

}  // namespace
}  // namespace game::testing
