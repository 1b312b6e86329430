// The end-of-day checks catch what they are there for: money that does not add up to the
// cent, items that appear or vanish, and a save folder that would not bring the shop back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "bot/BotDayChecks.h"
#include "bot/BotDayLedger.h"
#include "bot/BotStockCount.h"
#include "store/GameClockHandler.h"
#include "store/StockScene.h"

namespace game::testing {

namespace {

class BotDayChecksTest : public StockScene {
 protected:
  void SetUp() override {
    StockScene::SetUp();
    Open("stock_boxes");
    ledger.day = hub->currentDay;
    ledger.startCash = hub->playerCash;
    ledger.startStock = BotStockCount::Of(*store);
  }
  // Runs the clock to the end of the day, as the shop's day would.
  void EndTheDay() {
    GameClockHandler* clock = hub->gameClockHandler.get();
    clock->StartClock();
    clock->elapsedTime = static_cast<float>(clock->stopAfterTime) - 1;
    Step(5);
    ASSERT_TRUE(clock->IsDayEnded);
  }
  BotDayResult Check() { return BotDayChecks::Run(ledger, *world, 0); }
  static std::string Failures(const BotDayResult& r) {
    std::string all;
    for (const auto& f : r.failures) all += f + "\n";
    return all;
  }
  static bool Mentions(const BotDayResult& r, const std::string& text) {
    return Failures(r).find(text) != std::string::npos;
  }

  BotDayLedger ledger;
};

TEST_F(BotDayChecksTest, AQuietDayPassesAndItsEntryHoldsTheDaysFigures) {
  EndTheDay();
  const BotDayResult r = Check();
  EXPECT_TRUE(r.ok()) << Failures(r);
  EXPECT_EQ(r.entry["checks"], std::string("passed"));
  EXPECT_EQ(r.entry["day"], ledger.day);
  EXPECT_EQ(r.entry["stock_in_boxes"], 22);  // the fixture's dog food, milk and hamsters
  EXPECT_EQ(r.entry["boxes"], 3);
}

TEST_F(BotDayChecksTest, ADayThatHasNotEndedFails) {
  EXPECT_TRUE(Mentions(Check(), "the day has not ended"));
}

// Each row books one thing the game did not do; the check must see it, to the cent.
TEST_F(BotDayChecksTest, MoneyThatDoesNotAddUpToTheCentFails) {
  EndTheDay();
  struct Row {
    const char* what;
    void (*book)(BotDayLedger&);
    const char* reason;
  };
  const Row rows[] = {
      {"a cent more paid in", [](BotDayLedger& l) { l.paid += 0.01f; }, "money: the cash is"},
      {"a dollar charged", [](BotDayLedger& l) { l.charged += 1; }, "money: the cash is"},
      {"a supply cost booked", [](BotDayLedger& l) { l.supplyBooked += 12.5f; }, "the summary's supply cost"},
      {"extra change handed out", [](BotDayLedger& l) { l.extraChange += 0.25f; }, "the summary's other cost"},
      {"a customer served", [](BotDayLedger& l) { l.servedCustomers = 1; }, "customers: the summary counts"},
  };
  for (const Row& row : rows) {
    const BotDayLedger kept = ledger;
    row.book(ledger);
    const BotDayResult r = Check();
    EXPECT_TRUE(Mentions(r, row.reason)) << row.what << ":\n" << Failures(r);
    ledger = kept;
  }
  EXPECT_TRUE(Check().ok());
}

TEST_F(BotDayChecksTest, ItemsThatVanishOrAppearFail) {
  EndTheDay();
  ledger.ordered[Product_Type::DP_2] = 12;  // bought, but never arrived
  BotDayResult r = Check();
  EXPECT_TRUE(Mentions(r, "items: DP_2: 12 in the morning and 12 bought")) << Failures(r);
  ledger.ordered.clear();
  ledger.startStock.boxes[Product_Type::FP_1] -= 1;  // one more milk now than there was
  r = Check();
  EXPECT_TRUE(Mentions(r, "items: FP_1")) << Failures(r);
}

TEST_F(BotDayChecksTest, ASaveFolderThatWouldNotBringTheShopBackFails) {
  EndTheDay();
  ASSERT_TRUE(Check().ok());
  engine::SaveQueue::Shared().Flush();
  // The box file says the dog food box holds 3 where the shop has 12.
  std::string boxes = ReadSave("DeliveredBoxes");
  const std::string full = "\"productCount\":12";
  ASSERT_NE(boxes.find(full), std::string::npos) << boxes;
  boxes.replace(boxes.find(full), full.size(), "\"productCount\":3");
  std::ofstream(SaveFile("DeliveredBoxes"), std::ios::binary) << boxes;
  EXPECT_TRUE(Mentions(Check(), "saves: boxes of kind")) << Failures(Check());
  // A file that does not parse is the save checker's to find.
  std::ofstream(SaveFile("StoreGlobalData"), std::ios::binary) << "{\"playerCash\":";
  EXPECT_TRUE(Mentions(Check(), "saves: check-save")) << Failures(Check());
}

}  // namespace

}  // namespace game::testing
