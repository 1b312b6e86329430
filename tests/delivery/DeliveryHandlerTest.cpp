// The delivery queue as the player meets it: orders bought on the computer arrive one
// after another with their countdowns and surcharges, at the delivery points in turn, and
// the pending and delivered records follow every step.
#include <gtest/gtest.h>

#include "delivery/OrderingFixture.h"
#include "engine/ui/Button.h"

namespace game::testing {
namespace {

// Runs a real delivery handler against the fake store and checks when, where and in what order
// boxes arrive. SetUp has to make the hub before it can fetch the handler from it. Tests then
// submit a batch through the hub and step the game until the delivered record holds a given number
// of boxes. They compare the game times of those moments, and read the shared records, the spawned
// boxes and the handler's buttons and texts in between. Waiting moves the world forward, so the
// order of the waits in a test matters.
class DeliveryHandlerTest : public OrderingFixture {
 protected:
  void SetUp() override {
    OrderingFixture::SetUp();
    // Product makes DogFood lines unless told otherwise, so this one kind is enough; without it
    // the fake store spawns and records nothing.
    store->templates = {DeliveryBoxType::DogFood};
    MakeHub(1000, 50);
    handler = Handler();
    ASSERT_NE(handler, nullptr);
  }
  void Order(std::vector<std::shared_ptr<DeliveryBoxDataSO>> lines) { hub->SubmitDeliveryRequest(lines); }
  // Game time at which the delivered record reaches `count` boxes.
  double ArrivalOfBox(size_t count) {
    // At least, not exactly: a delivery records all its boxes in one call, so a line of three goes
    // from 0 to 3 and a wait for exactly 1 would never end. Gives -1 if the count is not reached
    // in time.
    return RunUntil([&] { return Delivered().deliveredBoxesList.size() >= count; });
  }
  DeliveryHandler* handler = nullptr;
};

TEST_F(DeliveryHandlerTest, ABatchArrivesInCartOrderWithTenMoreSecondsForEachLaterDelivery) {
  const double start = world.time().time;
  Order({Line(Product(Product_Type::DP_2, 1, 1, 5), 1), Line(Product(Product_Type::DP_3, 1, 1, 2), 1),
         Line(Product(Product_Type::DP_6, 1, 1, 4), 1)});
  // Declared in this order because each call steps the world on from the arrival before.
  const double a1 = ArrivalOfBox(1), a2 = ArrivalOfBox(2), a3 = ArrivalOfBox(3);
  EXPECT_NEAR(a1 - start, 5, 0.1);
  // The gap is 0.2 s between deliveries, the line's own 2 s and a surcharge of 10 s, so 12.2 s;
  // the third adds 20 s and comes after 24.2 s.
  EXPECT_NEAR(a2 - a1, 0.2 + 2 + 10, 0.1);
  EXPECT_NEAR(a3 - a2, 0.2 + 4 + 20, 0.1);
  const auto& boxes = Delivered().deliveredBoxesList;
  EXPECT_EQ(boxes[0].productType, Product_Type::DP_2);
  EXPECT_EQ(boxes[1].productType, Product_Type::DP_3);
  EXPECT_EQ(boxes[2].productType, Product_Type::DP_6);
  // The last box arrives before the handler goes idle, so it gets up to 2 s more to finish.
  RunUntil([&] { return handler->IsIdle(); }, 2);
  EXPECT_TRUE(handler->IsIdle());
  EXPECT_EQ(handler->extraTime, 0) << "an idle queue starts the next batch without surcharge";
}

TEST_F(DeliveryHandlerTest, AnOrderDuringTheFirstCountdownRestartsTheSurchargeBehindTheFirstOrder) {
  Order({Line(Product(Product_Type::DP_2, 1, 1, 5), 1), Line(Product(Product_Type::DP_3, 1, 1, 5), 1),
         Line(Product(Product_Type::DP_6, 1, 1, 5), 1)});
  // Two of the first line's five seconds pass, so the second order falls inside the first
  // countdown.
  Run(2);
  Order({Line(Product(Product_Type::FP_1, 1, 1, 5, 2, DeliveryBoxType::DogFood), 1)});
  const double a1 = ArrivalOfBox(1), a2 = ArrivalOfBox(2), a3 = ArrivalOfBox(3), a4 = ArrivalOfBox(4);
  // Without the second order this gap would be 15.2 s; the surcharge now starts from 0 here and
  // grows to 10 and 20 for the lines behind.
  EXPECT_NEAR(a2 - a1, 0.2 + 5 + 0, 0.1);
  EXPECT_NEAR(a3 - a2, 0.2 + 5 + 10, 0.1);
  EXPECT_NEAR(a4 - a3, 0.2 + 5 + 20, 0.1);
  EXPECT_EQ(Delivered().deliveredBoxesList[3].productType, Product_Type::FP_1) << "the new order comes last";
}

TEST_F(DeliveryHandlerTest, BoxesOfADeliveryStackAtOnePointAndDeliveriesUseThePointsInTurn) {
  // Two points for three deliveries, so the third has to come round to the first point again.
  store->points.resize(2);
  Order({Line(Product(Product_Type::DP_2, 1, 12, 1), 3), Line(Product(Product_Type::DP_3, 1, 12, 1), 1),
         Line(Product(Product_Type::DP_6, 1, 12, 1), 1)});
  ArrivalOfBox(5);
  ASSERT_EQ(store->boxes.size(), 5u);
  const engine::Vector3 p0 = store->points[0]->position(), p1 = store->points[1]->position();
  // Boxes of one delivery stand 3 units above each other. The fifth box is a delivery of its own,
  // so it starts at ground height at p0 although three boxes already stand there.
  const engine::Vector3 expected[] = {p0, p0 + engine::Vector3{0, 3, 0}, p0 + engine::Vector3{0, 6, 0}, p1, p0};
  for (size_t i = 0; i < 5; ++i) {
    const engine::Vector3 at = store->boxes[i].first->transform()->position();
    EXPECT_NEAR(at.x, expected[i].x, 1e-4) << i;
    EXPECT_NEAR(at.y, expected[i].y, 1e-4) << i;
    EXPECT_NEAR(at.z, expected[i].z, 1e-4) << i;
    EXPECT_EQ(Delivered().deliveredBoxesList[i].productCount, 12) << "a full box of the line's items";
  }
}

TEST_F(DeliveryHandlerTest, PendingLinesAreWrittenInOrderAndEachArrivalRemovesTheFirst) {
  Order({Line(Product(Product_Type::DP_2, 1, 1, 4), 2), Line(Product(Product_Type::DP_3, 1, 1, 6), 1)});
  // A reference to the live list, so the later checks see what each arrival removes.
  auto& list = Pending().pendingDeliveriesList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].productType, Product_Type::DP_2);
  EXPECT_EQ(list[0].deliveryBoxCount, 2);
  // Month first: the simulated clock stands at 09:00:00 on 2 March 2026, and 4 s are added. The
  // next line is due 4 + 6 = 10 s after the start, with no surcharge in the written time.
  EXPECT_EQ(list[0].deliveryDateTime, "03/02/2026 09:00:04");
  EXPECT_EQ(list[1].deliveryDateTime, "03/02/2026 09:00:10") << "due its own time after the line before";
  EXPECT_NE(ReadFile("PendingDeliveries").find("09:00:10"), std::string::npos);
  // The first line has two boxes, and both have to be there before its record goes.
  ArrivalOfBox(2);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].productType, Product_Type::DP_3);
  EXPECT_EQ(ReadFile("PendingDeliveries").find("09:00:04"), std::string::npos);
  ArrivalOfBox(3);
  EXPECT_TRUE(list.empty());
}

TEST_F(DeliveryHandlerTest, SkipsCutTheCountdownAndTheButtonsWaitForTheNextDelivery) {
  Order({Line(Product(Product_Type::DP_2, 1, 1, 60, 7), 1), Line(Product(Product_Type::DP_3, 1, 1, 60, 4), 1)});
  // Well inside the first 60 s countdown, so price and buttons belong to the DP_2 line.
  Run(1.5f);
  EXPECT_EQ(handler->RequiredBoost(), 7);
  EXPECT_TRUE(handler->boostButton->interactable);
  hub->SkipDeliveryTimeWithBoost();
  EXPECT_EQ(hub->playerEnergy, 50 - 7);
  EXPECT_FALSE(handler->boostButton->interactable);
  EXPECT_FALSE(handler->AdButton->interactable);
  const double arrived = ArrivalOfBox(1);
  EXPECT_LT(arrived, 3.0) << "the wait already begun runs out, then the box comes";
  // Shorter than the 0.2 s between deliveries, so no countdown runs yet; the next 0.3 s go past
  // it.
  Run(0.1f);
  EXPECT_FALSE(handler->boostButton->interactable) << "until the next countdown starts";
  Run(0.3f);
  EXPECT_TRUE(handler->boostButton->interactable);
  EXPECT_EQ(handler->RequiredBoost(), 4);

  // The advert skips for free.
  auto* ads = world.CreateObject("Ads")->AddComponent<FakeAds>();
  hub->WatchAdForSkipDelivery();
  EXPECT_EQ(ads->rewardedShown, 1);
  // Still the 43 left after the first skip, 50 - 7.
  EXPECT_EQ(hub->playerEnergy, 43);
  // Rules out the -1 of a wait that ran out, which the check on the time below would not tell
  // apart.
  EXPECT_GT(ArrivalOfBox(2), 0);
  EXPECT_LT(world.time().time, 5.0);
}

TEST_F(DeliveryHandlerTest, SkippingWithTooLittleEnergyShowsTheLowEnergyPanelAndChangesNothing) {
  // Leaves 50 - 48 = 2 energy, less than the 5 this delivery's skip costs.
  hub->UpdatePlayerEnergy(-48, true);
  Order({Line(Product(Product_Type::DP_2, 1, 1, 30, 5), 1)});
  Run(1.5f);
  handler->SkipDeliveryTimeWithBoost();
  EXPECT_TRUE(hub->cartLowEnergyPanel->activeSelf());
  EXPECT_EQ(hub->playerEnergy, 2);
  EXPECT_TRUE(handler->boostButton->interactable);
  // Long enough for a skipped delivery to arrive, but far short of the 30 s countdown.
  Run(5);
  EXPECT_TRUE(Delivered().deliveredBoxesList.empty());
}

TEST_F(DeliveryHandlerTest, CountdownTextAndPanelFollowTheWait) {
  Order({Line(Product(Product_Type::DP_2, 1, 1, 95), 1)});
  Run(0.1f);
  EXPECT_TRUE(handler->deliveryTimePanel->activeSelf()) << "the banner is up while walking";
  EXPECT_EQ(handler->deliveryTimeText->text, "<color=\"green\">01:35</color>");
  Run(10.0f);
  // 95 s less the 10 s just run; the text counts down in whole seconds.
  EXPECT_EQ(handler->deliveryTimeText->text, "<color=\"green\">01:25</color>");
  ArrivalOfBox(1);
  EXPECT_FALSE(handler->deliveryTimePanel->activeSelf());
  EXPECT_TRUE(handler->deliveryAlert->activeSelf());
  // The arrival alert hides itself again within this time.
  Run(1.6f);
  EXPECT_FALSE(handler->deliveryAlert->activeSelf());
}

TEST(DeliveryHandlerFormat, FormatTimeShowsMinutesAndSeconds) {
  // Fractions are cut, not rounded (59.9 gives 00:59), minutes run on past an hour (6000 s gives
  // 100:00), and a time below zero shows as 00:00.
  const std::pair<float, const char*> cases[] = {{59.9f, "00:59"}, {600, "10:00"},   {95.7f, "01:35"},
                                                {0, "00:00"},     {6000, "100:00"}, {-0.5f, "00:00"}};
  for (const auto& [t, text] : cases) EXPECT_EQ(DeliveryHandler::FormatTime(t), text) << t;
}

// Mends: a speed of 0 would never count down; no delivery point would lose the boxes.
TEST_F(DeliveryHandlerTest, ACountdownSpeedOfZeroCountsOneTickASecond) {
  // Set before the order, so the whole countdown runs with it; 3 s must still take 3 s.
  handler->_countDownSpeed = 0;
  const double start = world.time().time;
  Order({Line(Product(Product_Type::DP_2, 1, 1, 3), 1)});
  EXPECT_NEAR(ArrivalOfBox(1) - start, 3, 0.1);
}

TEST_F(DeliveryHandlerTest, WithoutDeliveryPointsBoxesArriveAtTheStoreEntry) {
  store->points.clear();
  // Away from the origin, so a box left at a default position would fail the check on x.
  store->entry->SetPosition({3.5f, 0, -4});
  Order({Line(Product(Product_Type::DP_2, 1, 1, 1), 2)});
  ArrivalOfBox(2);
  EXPECT_NEAR(Delivered().deliveredBoxesList[0].Position.x, 3.5f, 1e-4);
  // The second box is stacked 3 units up, as at a delivery point.
  EXPECT_NEAR(Delivered().deliveredBoxesList[1].Position.y, 3.0f, 1e-4);
  EXPECT_EQ(store->boxes.size(), 2u);
}

}  // namespace
}  // namespace game::testing
