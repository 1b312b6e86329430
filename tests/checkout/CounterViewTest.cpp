// Stepping behind the counter and away, and the customers the counter remembers: brought
// back after a restart in their order with their goods, without goods the catalogue lost.
#include <gtest/gtest.h>

#include "checkout/CounterScene.h"
#include "engine/platform/Log.h"
#include "engine/scene/Camera.h"

namespace game::testing {
namespace {

class CounterViewTest : public CounterScene {};

TEST_F(CounterViewTest, LeavingWaitsForTheViewToArriveAndPutsThePlayerBack) {
  OpenCounter();
  const engine::Vector3 exit = counter->playerExitPos->position();
  counter->StartUsingCashOut();
  Step(2);
  EXPECT_TRUE(counter->IsCameraMoving());
  // Pressed while the view still glides in: the player would be left hidden, so nothing.
  hub->OnLeaveCashOutClick();
  EXPECT_TRUE(PointerPanel::EscapeTop());
  ASSERT_TRUE(RunUntil(120, [&] { return counter->isOnCashOut; }));
  EXPECT_FALSE(player->activeSelf());
  EXPECT_TRUE(counter->counterCamera->enabled());
  EXPECT_EQ(hub->CurrentCashOutCounter(), counter);
  EXPECT_FALSE(aim->canInteract);

  // No payment running: Escape does what the leave button does.
  EXPECT_TRUE(PointerPanel::EscapeTop());
  ASSERT_TRUE(RunUntil(120, [&] { return player->activeSelf(); }));
  EXPECT_FALSE(counter->isOnCashOut);
  EXPECT_FALSE(counter->counterCamera->enabled());
  EXPECT_NEAR(player->transform()->position().x, exit.x, 1e-3f);
  EXPECT_NEAR(player->transform()->position().z, exit.z, 1e-3f);
  EXPECT_TRUE(aim->canInteract);
  EXPECT_EQ(hub->CurrentCashOutCounter(), nullptr);
  EXPECT_FALSE(counter->counterView->activeSelf());
}

TEST_F(CounterViewTest, SavedCustomersComeBackInTheirOrderWithTheirGoods) {
  OpenCounter();
  ASSERT_TRUE(RunUntil(1200, [&] { return First() && !counter->scanProductsList.empty(); }));
  EXPECT_EQ(First()->customerIdentity, CustomerIdenty::Woman_1);
  EXPECT_EQ(counter->customerList[1]->customerIdentity, CustomerIdenty::Man_1);
  EXPECT_EQ(counter->customerList[1]->counterStandIndex, 1);
  EXPECT_EQ(counter->customerList[1]->boughtProductsList.size(), 2u);
  EXPECT_TRUE(First()->trashYourself);

  // Served, the first one is gone from the file; after a restart only the second comes.
  StepBehind();
  WaitForGoods();
  First()->cashType = CashType::Card;
  ScanAll();
  TakeMoney();
  Type("3.6");
  Press("CardPaymentPanel/Key_Ok");
  ASSERT_TRUE(RunUntil(400, [&] { return counter->customerList.size() == 1; }));
  StepSeconds(3);
  EXPECT_NE(ReadSave("CounterCustomerData").find("\"customerIdenty\": 1,"), std::string::npos);
  EXPECT_EQ(ReadSave("CounterCustomerData").find("\"customerIdenty\": 11,"), std::string::npos);

  RestartStore();
  ASSERT_TRUE(RunUntil(1200, [&] { return counter->customerList.size() == 1 && !counter->scanProductsList.empty(); }));
  EXPECT_EQ(First()->customerIdentity, CustomerIdenty::Man_1);
  EXPECT_EQ(First()->counterStandIndex, 0);
  EXPECT_EQ(counter->scanProductsList.size(), 2u);
}

TEST_F(CounterViewTest, GoodsUnknownToTheCatalogueAreSkippedAndAnEmptyHandedCustomerStaysAway) {
  // The first customer's second item and both of the second's are of a type the catalogue
  // does not have (the loader keeps only known types from a file; a record can hold more).
  UseFixture("counter_customers");
  LoadRecords();
  auto& saved = SharedGameData::Instance().counterCustomerData->counterCustomerList;
  ASSERT_EQ(saved.size(), 2u);
  saved[0].productList[1].productType = static_cast<Product_Type>(4321);
  for (auto& p : saved[1].productList) p.productType = static_cast<Product_Type>(4321);
  engine::Log::Clear();
  BuildScene();
  ASSERT_TRUE(RunUntil(1200, [&] { return !counter->scanProductsList.empty(); }));
  StepSeconds(2);
  EXPECT_EQ(counter->customerList.size(), 1u);
  EXPECT_EQ(First()->customerIdentity, CustomerIdenty::Woman_1);
  EXPECT_EQ(counter->scanProductsList.size(), 2u);
  int skipped = 0;
  for (const std::string& line : engine::Log::Lines())
    if (line.find("counter customer product skipped") != std::string::npos) ++skipped;
  EXPECT_EQ(skipped, 3) << "one line per product left out";
}

TEST_F(CounterViewTest, PayingTheLastCustomerOfAnEndedDayOffersTheSummary) {
  OpenCounter();
  StepBehind();
  for (int served = 0; served < 2; ++served) {
    WaitForGoods();
    First()->cashType = CashType::Card;
    const float bill = [&] {
      float sum = 0;
      for (const auto& p : counter->scanProductsList) sum += p->currentPrice;
      return sum;
    }();
    ScanAll();
    TakeMoney();
    if (served == 1) {  // the clock has run out meanwhile
      hub->gameClockHandler->IsDayEnded = true;
      hub->gameClockHandler->IsDayStarted = false;
    }
    counter->cardInputString = HelperStringFloat::GetGeneralString(bill);
    Press("CardPaymentPanel/Key_Ok");
    ASSERT_TRUE(RunUntil(400, [&] { return counter->customerList.size() == static_cast<size_t>(1 - served); }));
  }
  EXPECT_FALSE(hub->dayEndButton->activeSelf());
  StepSeconds(2.5);
  EXPECT_TRUE(hub->dayEndButton->activeSelf());
  EXPECT_TRUE(RunUntil(300, [&] { return hub->objectiveDescriptionText->text == Term("StoreMsg.NoNewCustomer"); }))
      << hub->objectiveDescriptionText->text;
  EXPECT_NEAR(counter->leaveCashOutButton->anchoredPosition().x, 0, 1e-3f) << "the leave button is back";
}

}  // namespace
}  // namespace game::testing
