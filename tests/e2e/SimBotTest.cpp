// The shopkeeper bot plays from a new game headless, through the player's input alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

// A whole business day from a new game: the stock is ordered on the computer, carried in
// from the kerb, put out and priced a little above the market, every box is binned, the
// shop opened, every customer served at the counter, the summary opened and the next day
// begun; every check at the day's end passes.
TEST(SimBotTest, ABotPlaysADayFromANewGameAndTheDayPassesItsChecks) {
  const fs::path dir = e2e::FreshFolder("bot-day");
  int code = -1;
  const nlohmann::json r = e2e::RunSim(dir, "--bot", code);
  ASSERT_TRUE(r.is_object());
  const auto& bot = r["bot"];
  EXPECT_EQ(code, 0) << bot.dump(2);
  EXPECT_EQ(bot["finished"], true);
  ASSERT_EQ(bot["days"].size(), 1u) << bot.dump(2);
  const auto& day = bot["days"][0];
  EXPECT_EQ(day["checks"], "passed") << day.dump(2);
  EXPECT_EQ(day["day"], 1);
  EXPECT_EQ(day["supply_cost"], 104.4);  // 4 boxes for the rack, 3 for the fridge
  EXPECT_EQ(day["charged"], 104);        // the cart charges whole dollars
  EXPECT_GT(day["customers_served"].get<int>(), 0);
  EXPECT_GT(day["income"].get<double>(), 0);
  EXPECT_EQ(day["boxes"], 0);
  EXPECT_EQ(day["error_lines"], 0);
  // Every product it put out is priced a little above the market.
  std::ifstream catalogueFile(std::string(WS_SOURCE_DIR_E2E) + "/assets/catalogue/products.json");
  const nlohmann::json catalogue = nlohmann::json::parse(catalogueFile);
  std::map<std::string, double> market;
  for (const auto& p : catalogue["products"]) market[p["productType"]] = p["marketPrice"];
  int priced = 0;
  for (const auto& p : r["day"]["prices"]) {
    if (p["priceUpdatedByUser"] != true) continue;
    ++priced;
    const double price = p["userSetPrice"], m = market[p["productType"]];
    EXPECT_GT(price, m) << p.dump();
    EXPECT_LT(price, m * 1.25) << p.dump();
  }
  EXPECT_EQ(priced, 4);  // dog food, pet food, pet snacks and cat milk
  // The next day has begun, and the folder is sound.
  EXPECT_EQ(r["day"]["day"], 2);
  EXPECT_EQ(r["day"]["summaryShown"], false);
  const std::string check = std::string("'") + WS_SIM_PATH + "' check-save --data-dir '" + dir.string() + "' > /dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0);
  fs::remove_all(dir);
}

// A new game with $600 in hand.
static fs::path RichStart(const std::string& name) {
  const fs::path dir = e2e::FreshFolder(name);
  fs::create_directories(dir / "MobileStore");
  std::ofstream(dir / "MobileStore" / "StoreGlobalData.json")
      << R"({"fileName":"StoreGlobalData","playerCash":600.0,"playerEnergy":20,"isTutorialPlayed":false,)"
      << R"("storeDayCount":1,"storeLevel":1,"totalExperience":0,"expansionLevel":0,"lastStoreStatus":false,)"
      << R"("lastStoreDayTime":0.0,"totalDaysCount":0,"totalServedCustomers":0,"totalTrashedBoxes":0,)"
      << R"("totalEarnedCash":0.0,"totalSpentCash":0.0,"totalcashLosses":0.0})";
  return dir;
}

// With cash to spare, the day's order also brings a piece of furniture: its box waits at
// the kerb until the bot has time for it, and the day's checks count it.
TEST(SimBotTest, WithCashToSpareTheBotOrdersAPieceOfFurnitureToo) {
  const fs::path dir = RichStart("bot-furniture");
  int code = -1;
  const nlohmann::json r = e2e::RunSim(dir, "--bot --seconds 230", code);
  ASSERT_TRUE(r.is_object());
  EXPECT_TRUE(r["bot"]["failure"].is_null()) << r["bot"].dump(2);
  // The stock as from a new game, and the wooden rack: $104.40 + $120.
  EXPECT_EQ(r["day"]["tallies"]["supplyCost"], 224.4);
  const double income = r["day"]["tallies"]["income"];  // the first customers may have paid
  EXPECT_NEAR(r["cash"].get<double>(), 600 - 224 + income, 0.005);
  int furnitureBoxes = 0;
  for (const auto& b : r["stock"]["boxes"]) furnitureBoxes += b["content"] == "Furniture";
  EXPECT_EQ(furnitureBoxes, 1) << r["stock"].dump();
  fs::remove_all(dir);
  // Two whole days from the same start: the box that came on the first day is carried in
  // the next morning, opened and the rack put down where it fits. The shop then has a
  // second rack, the save keeps a record for no furniture box but those still lying about
  // (a later order may bring another), and both days' checks, which count boxes and pieces
  // together, pass.
  const fs::path two = RichStart("bot-furniture-two");
  const nlohmann::json next = e2e::RunSim(two, "--bot --days 2", code);
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(code, 0) << next["bot"].dump(2);
  ASSERT_EQ(next["bot"]["days"].size(), 2u) << next["bot"].dump(2);
  for (const auto& day : next["bot"]["days"]) EXPECT_EQ(day["checks"], "passed") << day.dump(2);
  int racks = 0;
  for (const auto& piece : next["stock"]["furniture"]) racks += piece["type"] == "Rack";
  EXPECT_EQ(racks, 2) << next["stock"]["furniture"].dump();
  EXPECT_TRUE(next["lifted"].is_null()) << next["lifted"].dump();
  furnitureBoxes = 0;
  for (const auto& b : next["stock"]["boxes"]) furnitureBoxes += b["content"] == "Furniture";
  std::ifstream boxesFile(two / "MobileStore" / "DeliveredBoxes.json");
  ASSERT_TRUE(boxesFile.good());
  const nlohmann::json boxes = nlohmann::json::parse(boxesFile);
  int furnitureRecords = 0;
  for (const auto& b : boxes["deliveredBoxesList"]) furnitureRecords += b["isFurnitureBox"] == true;
  EXPECT_EQ(furnitureRecords, furnitureBoxes) << boxes.dump();
  const std::string check = std::string("'") + WS_SIM_PATH + "' check-save --data-dir '" + two.string() + "' > /dev/null";
  EXPECT_EQ(std::system(check.c_str()), 0);
  fs::remove_all(two);
}
