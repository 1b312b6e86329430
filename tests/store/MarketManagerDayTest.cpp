/*
 * Plays whole store days through the hub, the game clock and the shop sign, with a fake store
 * standing in for real customers. MakeStore builds the scene, a turn of the sign opens the shop
 * and starts the clock, and RunToDayEnd waits until the clock has finished the day. The day end
 * closes the shop and saves the next day number. After that the summary opens only when the fake
 * store reports nobody left, and starting a new day clears the tallies.
 */
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/RenderSettings.h"
#include "engine/ui/Text.h"
#include "store/GameClockHandler.h"
#include "store/ShopSignInteractable.h"
#include "store/StoreHubFixture.h"

namespace game::testing {
namespace {

// The store's customers, as the shop sign and the summary read them.
class FakeStore : public engine::ComponentT<FakeStore>, public ICustomerSpawner, public ICounterQueue {
 public:
  // Set by the tests and handed out unchanged, so a test can place customers without any spawning.
  int inShop = 0;
  bool atCounter = false;
  int spawningStarted = 0;
  void SetStopCustomer(bool) override {}
  int CustomerWentToshopCount() const override { return inShop; }
  void StartSpawning() override { ++spawningStarted; }
  bool HasCustomerAtCounter() const override { return atCounter; }
};

class DayTest : public StoreHubFixture {
 protected:
  // A store with a shop sign, on day `day` of the store-wide record.
  void MakeStore(int day, float cash = 100) {
    // The day goes into the record before MakeHub, because the hub takes its day number from
    // there: a record of 3 gives the header "Day 3".
    record().storeDayCount = day;
    engine::Object* storeObject = world.CreateObject("Store");
    petStore = storeObject->AddComponent<StoreHandler>();
    store = storeObject->AddComponent<FakeStore>();
    sign = world.CreateObject("ShopSign")->AddComponent<ShopSignInteractable>();
    MakeHub(cash, 10);
    clock = hub->gameClockHandler.get();
    // Fatal assertions need a function that returns void, so this helper leaves its results in the
    // fixture's fields.
    ASSERT_NE(clock, nullptr);
    ASSERT_EQ(hub->shopSignInteractable.get(), sign);
    clock->timeScale = 20;  // a day of the shipped tuning in about 22 seconds
  }
  void RunToDayEnd() {
    // Waits for the flag and not for a fixed time, so the tests do not depend on the exact length
    // of a day.
    ASSERT_TRUE(engine::testing::RunUntil(world, 100000, [this] { return clock->IsDayEnded; }, 0.02f));
    Run(0.5f);  // the sign's turn
  }
  bool SummaryShown() const { return hub->dayEndPanel->activeSelf(); }
  std::string Objective() const { return hub->objectiveDescriptionText->text; }

  StoreHandler* petStore = nullptr;
  FakeStore* store = nullptr;
  ShopSignInteractable* sign = nullptr;
  GameClockHandler* clock = nullptr;
};

TEST_F(DayTest, TheStoreStartsAClosedDayAtTheMorningHourAndAsksToOpen) {
  MakeStore(3);
  // An animated objective changes its texts only after the panel has slid away, so the slide must
  // finish before they are read.
  Run(1.6f);
  EXPECT_EQ(hub->currentDayHeader->text, "Day 3");
  EXPECT_TRUE(clock->IsDayStarted);
  // A started day is not yet a running one: clockOnce stays false until the sign opens the shop.
  EXPECT_FALSE(clock->clockOnce);
  EXPECT_EQ(clock->clockTimeText->text, "09:00 AM");
  EXPECT_EQ(Objective(), Term("StoreMsg.OpenTheStore"));
  EXPECT_EQ(store->spawningStarted, 1) << "the spawner starts whether or not the shop is open";
  EXPECT_FALSE(sign->isShopOpen);
}

TEST_F(DayTest, TheSignOpensTheShopAndStartsTheClockWhichClosingDoesNotStop) {
  MakeStore(1);
  sign->InteractionLogic();
  Run(0.5f);
  EXPECT_TRUE(petStore->isStoreOpen);
  EXPECT_TRUE(sign->isShopOpen);
  EXPECT_TRUE(clock->clockOnce);
  const float running = clock->elapsedTime;
  // elapsedTime counts in seconds of the day, so the nine o'clock start is 9 * 3600 = 32400.
  EXPECT_GT(running, 9 * 3600);

  sign->InteractionLogic();
  Run(0.5f);
  EXPECT_FALSE(petStore->isStoreOpen);
  EXPECT_TRUE(clock->clockOnce) << "closing the shop does not stop the clock";
  EXPECT_GT(clock->elapsedTime, running);
  Run(1.6f);
  EXPECT_EQ(Objective(), Term("StoreMsg.OpenTheStore")) << "closed during the day: asked to open again";
}

TEST_F(DayTest, TheDayEndsClosesTheShopAndSavesTheNextDayNumber) {
  MakeStore(4);
  sign->InteractionLogic();
  RunToDayEnd();
  EXPECT_FALSE(petStore->isStoreOpen);
  EXPECT_FALSE(sign->isShopOpen);
  EXPECT_EQ(hub->currentDay, 5);
  EXPECT_EQ(record().storeDayCount, 5);
  EXPECT_NE(ReadStoreFile().find("\"storeDayCount\":5"), std::string::npos);
  EXPECT_TRUE(hub->dayEndButton->activeSelf()) << "the counter is empty: the summary may open at once";
  Run(1.6f);
  EXPECT_EQ(Objective(), Term("StoreMsg.NoNewCustomer"));
}

TEST_F(DayTest, WithACustomerAtTheCounterTheDayEndAsksToServeAndTheButtonWaits) {
  MakeStore(1);
  // Set before the day ends, since the day end chooses the objective and the button's state by it.
  store->atCounter = true;
  sign->InteractionLogic();
  RunToDayEnd();
  EXPECT_FALSE(hub->dayEndButton->activeSelf());
  Run(1.6f);
  EXPECT_EQ(Objective(), Term("StoreMsg.DealCustomers"));
  store->atCounter = false;
  hub->DayEndButtonStatus(true);  // the checkout, once the last customer has paid
  EXPECT_TRUE(hub->dayEndButton->activeSelf());
}

TEST_F(DayTest, TheSignCannotReopenTheShopOnceTheDayIsOver) {
  MakeStore(1);
  sign->InteractionLogic();
  RunToDayEnd();
  // Lets the day end's own objective settle, so the text read in the loop is the one the sign
  // asked for.
  Run(1.6f);
  struct Case {
    bool atCounter;
    const char* message;
  } cases[] = {{false, "StoreMsg.CanDayEnd"}, {true, "StoreMsg.DealCustomers"}};
  for (const Case& c : cases) {
    store->atCounter = c.atCounter;
    sign->InteractionLogic();
    Run(1.6f);
    EXPECT_FALSE(petStore->isStoreOpen);
    EXPECT_FALSE(sign->isShopOpen);
    EXPECT_FALSE(clock->clockOnce);
    EXPECT_EQ(Objective(), Term(c.message));
  }
}

TEST_F(DayTest, TheSummaryShowsTheDaysTallies) {
  // Profit is income less both costs: 100 - 60 - 0.5 = 39.50, and 50 - 60 - 0 = -10.00. Zero is
  // shown in green, so red is kept for a real loss.
  struct Case {
    float income, supply, other;
    int customers;
    const char* profit;
  } cases[] = {
      {100, 60, 0.5f, 7, "<color=\"green\">$39.50</color>"},
      {50, 60, 0, 2, "<color=\"red\">-$10.00</color>"},
      {0, 0, 0, 0, "<color=\"green\">$0.00</color>"},
  };
  MakeStore(1, 1234.5f);
  sign->InteractionLogic();
  RunToDayEnd();
  // The cases share one finished day: a further click with the summary already open works the
  // figures out again from the current tallies.
  for (const Case& c : cases) {
    hub->incomeValue = c.income;
    hub->supplyCostValue = c.supply;
    hub->otherCostValue = c.other;
    hub->satisfiedCustomer = c.customers;
    hub->OnClickDayEnd();
    ASSERT_TRUE(SummaryShown());
    EXPECT_EQ(hub->currentDayText->text, "Day 2") << "the day number after the day end's increment";
    EXPECT_EQ(hub->satisfiedCustomertext->text, std::to_string(c.customers));
    EXPECT_EQ(hub->totalProfitText->text, c.profit);
    EXPECT_EQ(hub->playerBalanceText->text, "$1234.50");
    EXPECT_FALSE(hub->dayEndButton->activeSelf());
  }
  // The last case left the tallies at zero, so they are filled again to check the separate income
  // and cost lines.
  hub->incomeValue = 100;
  hub->supplyCostValue = 60;
  hub->otherCostValue = 0.5f;
  hub->OnClickDayEnd();
  EXPECT_EQ(hub->incomeText->text, "$100.00");
  EXPECT_EQ(hub->supplyText->text, "$60.00");
  EXPECT_EQ(hub->otherCostText->text, "$0.50");
}

TEST_F(DayTest, TheSummaryRefusesWhileCustomersRemainInTheShop) {
  MakeStore(1);
  sign->InteractionLogic();
  RunToDayEnd();
  // Either condition alone is enough to refuse: someone at the counter with the shop count at 0,
  // or one person in the shop with the counter free.
  struct Case {
    bool atCounter;
    int inShop;
  } refusals[] = {{true, 0}, {false, 1}, {true, 3}};
  for (const Case& c : refusals) {
    store->atCounter = c.atCounter;
    store->inShop = c.inShop;
    hub->OnClickDayEnd();
    EXPECT_FALSE(SummaryShown()) << c.atCounter << " " << c.inShop;
  }
  // With both conditions cleared the same click succeeds, which shows that the customers alone
  // caused the refusals.
  store->atCounter = false;
  store->inShop = 0;
  hub->OnClickDayEnd();
  EXPECT_TRUE(SummaryShown());
}

TEST_F(DayTest, ANewDayResetsTheTalliesAndStartsAReadyMorning) {
  MakeStore(1);
  sign->InteractionLogic();
  RunToDayEnd();
  // The tallies are made non-zero first, otherwise the zeros checked below would not prove a
  // reset.
  hub->supplyCostValue = 12.35f;
  hub->incomeValue = 40;
  hub->otherCostValue = 1;
  hub->satisfiedCustomer = 3;
  hub->OnClickDayEnd();
  hub->OnClickStartNewDay();
  EXPECT_FALSE(SummaryShown());
  EXPECT_EQ(hub->satisfiedCustomer, 0);
  EXPECT_EQ(hub->incomeValue, 0);
  EXPECT_EQ(hub->supplyCostValue, 0);
  EXPECT_EQ(hub->otherCostValue, 0);
  EXPECT_EQ(hub->totalProfitValue, 0);
  // The default of -1 tells a missing key apart from a stored day number.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CDay", -1), 2);
  EXPECT_EQ(hub->currentDayHeader->text, "Day 2");
  EXPECT_TRUE(clock->IsDayStarted);
  EXPECT_FALSE(clock->IsDayEnded);
  EXPECT_EQ(clock->clockTimeText->text, "09:00 AM");
  EXPECT_EQ(world.System<engine::RenderSettings>().ambientLight, clock->dayColor);

  sign->InteractionLogic();  // the new day's first turn of the sign opens the shop again
  Run(0.5f);
  EXPECT_TRUE(petStore->isStoreOpen);
  EXPECT_TRUE(clock->clockOnce);
}

TEST_F(DayTest, ThePauseMenuStopsTheClockAndResumeRunsItOn) {
  MakeStore(1);
  sign->InteractionLogic();
  Run(1);
  hub->OnClickPause();
  const float paused = clock->elapsedTime;
  Run(5);
  EXPECT_EQ(clock->elapsedTime, paused);
  hub->OnClickResume();
  Run(1);
  // With a timeScale of 20, one second of running adds 20 * 100 = 2000 clock seconds. The
  // tolerance of 50 allows for 1/40 of a second in the stepping.
  EXPECT_NEAR(clock->elapsedTime, paused + 20 * 100, 50);
}

TEST_F(DayTest, TheDayHeaderFollowsTheLanguage) {
  MakeStore(6);
  // There is no Run before the check, so the header has to change within the SetLanguage call
  // itself.
  engine::Localization::Shared().SetLanguage("de");
  EXPECT_EQ(hub->currentDayHeader->text, "Tag 6");
  engine::Localization::Shared().SetLanguage("en");
  EXPECT_EQ(hub->currentDayHeader->text, "Day 6");
}

}  // namespace
}  // namespace game::testing
