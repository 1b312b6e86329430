// What keeps a customer from looping or walking for ever, and what keeps its products
// from being lost or taken twice.
#include "customers/CustomerScene.h"
#include "engine/nav/NavObstacle.h"

namespace game::testing {
namespace {

// Starts each test in an open, stocked shop. Customers are then placed and put into a state by
// hand, so a test begins at the moment it is about.
class CustomerMendsTest : public CustomerScene {
 protected:
  void SetUp() override {
    CustomerScene::SetUp();
    // Leaves four template slots with the last one empty, so the spawner runs with a gap in its
    // list.
    OpenShop("stocked_shop", [&] { spawner->customerPrefabs.resize(4); spawner->customerPrefabs.back() = nullptr; });
    store->isStoreOpen = true;
  }
  // Finds a piece by its place on the floor, to within 0.1, and gives null if none stands there.
  FurnitureManager* PieceAt(float x, float z) const {
    for (auto& f : store->furnitureInStore)
      if (glm::distance(f->transform()->position(), engine::Vector3(x, 0, z)) < 0.1f) return f.get();
    return nullptr;
  }
  // A customer standing at the piece's right side, about to pick.
  CustomerStateManager* PickingAt(FurnitureManager* piece, int templateIndex = 0) {
    CustomerStateManager* c = MakeCustomer(templateIndex);
    Place(c, piece->rightSide->position());
    // The furniture must be set before the state changes: entering the pick state chooses the
    // product at once, as the tests check without stepping a frame.
    c->currentFurniture = piece;
    c->rackVisits = 1;
    c->ChangeState(c->pickProductState);
    return c;
  }
};

TEST(CustomerWatchdogTest, AStalledLegIsPlannedAgainAfterFifteenSecondsAndGivenUpAfterThirty) {
  CustomerWatchdog dog;
  dog.Begin(4.0f);
  int frame = 0;
  // The frame count carries on between calls, so the seconds are a running total: 14.8 stops at
  // frame 148, and 15.2 adds at most four more, across the fifteen-second limit. It returns early
  // on the first verdict other than Fine.
  auto runTo = [&](float seconds, float distance) {
    CustomerWatchdog::Verdict v = CustomerWatchdog::Verdict::Fine;
    for (; frame < static_cast<int>(seconds * 10) && v == CustomerWatchdog::Verdict::Fine; ++frame)
      v = dog.Watch(distance, false, 0.1f);
    return v;
  };
  EXPECT_EQ(runTo(14.8f, 4.0f), CustomerWatchdog::Verdict::Fine);
  EXPECT_EQ(runTo(15.2f, 4.0f), CustomerWatchdog::Verdict::Replan);
  // Progress after the new path: fine for as long as it goes on.
  for (float d = 4.0f; d > 1.0f; d -= 0.05f) ASSERT_EQ(dog.Watch(d, false, 0.1f), CustomerWatchdog::Verdict::Fine);
  // About 25 seconds of standing still remain up to the total of 40. The leg has used its one
  // replan, so the new stall ends in giving up.
  EXPECT_EQ(runTo(40.0f, 1.0f), CustomerWatchdog::Verdict::GiveUp);
  EXPECT_EQ(dog.replans, 1);
  EXPECT_EQ(dog.giveUps, 1);
  // A path that cannot reach: at once.
  dog.Begin(2.0f);
  // Begin gave the new leg a replan of its own, so the same two verdicts follow, now within two
  // frames.
  EXPECT_EQ(dog.Watch(2.0f, true, 0.02f), CustomerWatchdog::Verdict::Replan);
  EXPECT_EQ(dog.Watch(2.0f, true, 0.02f), CustomerWatchdog::Verdict::GiveUp);
}

TEST_F(CustomerMendsTest, AQueueStandUnderABoxIsGivenUpAndTheCustomerPutOnIt) {
  engine::Object* crate = world->CreateObject("Crate");
  crate->transform()->SetPosition(counter->StandPoint(1)->position());
  auto* obstacle = crate->AddComponent<engine::NavObstacle>();
  // With its centre at 0.5 the box stands on the floor and reaches 0.45 to each side of the second
  // queue stand.
  obstacle->size = {0.9f, 1.0f, 0.9f};
  obstacle->center = {0, 0.5f, 0};
  std::vector<CustomerStateManager*> queue;
  for (int i = 0; i < 2; ++i) {
    CustomerStateManager* c = MakeCustomer(i);
    c->boughtProductsList.push_back(world->Instantiate(store->productPrefabList.front().get(), c->transform()));
    Place(c, counter->customerDeafultPos->position());
    c->ChangeState(c->checkOutState);
    queue.push_back(c);
    // A frame between the two lets the first customer take the front stand, which leaves the
    // blocked one to the second.
    Step(1);
  }
  ASSERT_TRUE(RunUntil(60 * 40, [&] { return queue[1]->currentState == &queue[1]->checkOutWaitState; }))
      << queue[1]->StateName();
  EXPECT_LT(glm::distance(queue[1]->transform()->position(), counter->StandPoint(1)->position()), 0.01f);
  EXPECT_EQ(queue[1]->watchdog.giveUps, 1);
  EXPECT_EQ(queue[0]->watchdog.giveUps, 0);
  int lines = 0;
  // Adds 1 for a line that holds the text and 0 otherwise. One line in total means the watchdog
  // did not keep giving up.
  for (const auto& l : engine::Log::Lines()) lines += l.find("gave up walking to its queue stand") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(CustomerMendsTest, APickEventTwiceAddsTheProductOnceAndNoEventStillTakesIt) {
  FurnitureManager* rack = PieceAt(-3.0f, 3.5f);
  ASSERT_TRUE(rack);
  const int stock = ShelfStock();
  CustomerStateManager* twice = PickingAt(rack, 0);
  ASSERT_TRUE(twice->currentProduct);
  twice->PickProduct();
  // The first call cleared currentProduct, so the repeated event finds nothing to take.
  twice->PickProduct();
  EXPECT_EQ(twice->boughtProductsList.size(), 1u);
  EXPECT_FALSE(twice->currentProduct);

  CustomerStateManager* silent = MakeCustomer(1);
  silent->animator = nullptr;  // no animation, so no event ever comes
  Place(silent, rack->leftSide->position());
  silent->currentFurniture = rack;
  silent->rackVisits = 1;
  silent->ChangeState(silent->pickProductState);
  ASSERT_TRUE(silent->currentProduct);
  // Long enough for the state's own timing to take one product without the event, but not yet a
  // second.
  StepSeconds(1.6);
  EXPECT_EQ(silent->boughtProductsList.size(), 1u);
  ASSERT_TRUE(RunUntil(60 * 10, [&] { return silent->currentState != &silent->pickProductState; }));
  EXPECT_EQ(static_cast<int>(silent->boughtProductsList.size()), silent->productsToBuyCount);
  // Products on shelves and in customers' hands must add up to the stock at the start: none lost,
  // none doubled.
  EXPECT_EQ(ShelfStock() + HeldByCustomers(), stock);
}

TEST_F(CustomerMendsTest, AShopWithoutFurnitureSendsTheCustomerOutEmptyHandedAtOnce) {
  store->furnitureInStore.clear();
  CustomerStateManager* c = MakeCustomer(0);
  Place(c, spawner->storeEnterPoint->position());
  // Counts this customer as already in the shop, so the 0 at the end shows that it was counted out
  // again.
  spawner->SetCustomerWentToshopCount(1);
  c->GoToShop();
  ASSERT_TRUE(RunUntil(60 * 10, [&] { return c->currentState == &c->walkToHomeState; })) << c->StateName();
  EXPECT_EQ(c->rackVisits, 1);
  EXPECT_TRUE(c->boughtProductsList.empty());
  EXPECT_FALSE(c->shoppingBag->activeSelf());
  EXPECT_EQ(spawner->CustomerWentToshopCount(), 0);
}

TEST_F(CustomerMendsTest, APieceLiftedWhileACustomerWalksToItIsLeftAlone) {
  FurnitureManager* lifted = PieceAt(3.0f, 3.5f);
  ASSERT_TRUE(lifted);
  const int liftedStock = lifted->TotalProductsInAllCabinets();
  CustomerStateManager* c = MakeCustomer(0);
  c->productsToBuyCount = 4;
  Place(c, spawner->storeEnterPoint->position());
  c->currentFurniture = lifted;
  // The leg is set up by hand: target and exit state must be in place before the change, as the
  // walk uses both.
  c->goToDestinationState.destinationPoint = lifted->rightSide;
  c->goToDestinationState.exitState = &c->pickProductState;
  c->ChangeState(c->goToDestinationState);
  Step(10);
  lifted->OnPicked();  // the player lifts it
  Step(1);
  EXPECT_NE(c->currentFurniture.get(), lifted);
  ASSERT_TRUE(RunUntil(60 * 90, [&] { return c->currentState == &c->checkOutState; })) << c->StateName();
  // Nothing was taken from the lifted piece, so the products in the bag came from another one.
  EXPECT_EQ(lifted->TotalProductsInAllCabinets(), liftedStock);
  EXPECT_FALSE(c->boughtProductsList.empty());
}

TEST_F(CustomerMendsTest, APieceLiftedWhileACustomerPicksFromItKeepsWhatItTookAndChoosesAgain) {
  FurnitureManager* rack = PieceAt(-3.0f, 3.5f);
  ASSERT_TRUE(rack);
  const int stock = ShelfStock();
  CustomerStateManager* c = PickingAt(rack);
  ASSERT_TRUE(c->currentProduct);
  // Five frames leave the customer in the middle of its first pick when the piece is lifted.
  Step(5);
  rack->OnPicked();  // the player lifts it
  Step(2);
  EXPECT_NE(c->currentState, &c->pickProductState);
  // The product already being picked goes to the customer instead of vanishing with the piece,
  // which keeps the total below intact.
  EXPECT_EQ(c->boughtProductsList.size(), 1u);
  EXPECT_EQ(ShelfStock() + HeldByCustomers(), stock);
}

}  // namespace
}  // namespace game::testing
