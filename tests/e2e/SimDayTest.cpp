// Runs a business day headless: the player turns the shop sign, the clock runs to the end
// of the day and the shop closes by itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

namespace {

nlohmann::json RunSim(const fs::path& dataDir, const std::string& extra) {
  int code = 0;
  nlohmann::json r = e2e::RunSim(dataDir, extra, code);
  return code == 0 ? r : nlohmann::json();
}

using e2e::FreshFolder;

std::string Script(const char* name) { return std::string(WS_SOURCE_DIR_E2E) + "/tests/e2e/" + name; }

}  // namespace

TEST(SimDayTest, TheSignOpensTheShopAndStartsTheClock) {
  const fs::path dir = FreshFolder("open");
  const nlohmann::json r = RunSim(dir, "--seconds 10 --input '" + Script("open_shop.txt") + "'");
  ASSERT_TRUE(r.is_object());
  const auto& day = r["day"];
  EXPECT_EQ(r["player"]["aim"], "ShopSign");
  EXPECT_EQ(day["shopOpen"], true);
  EXPECT_EQ(day["clock"]["running"], true);
  EXPECT_GT(static_cast<double>(day["clock"]["elapsed"]), 9 * 3600.0);
  EXPECT_EQ(day["day"], 1);
  fs::remove_all(dir);
}

TEST(SimDayTest, TheDayEndsByItselfClosesTheShopAndCountsTheNextDay) {
  const fs::path dir = FreshFolder("dayend");
  // The shipped clock runs twelve game hours, 432 seconds at its speed.
  const nlohmann::json r = RunSim(dir, "--seconds 450 --input '" + Script("open_shop.txt") + "'");
  ASSERT_TRUE(r.is_object());
  const auto& day = r["day"];
  EXPECT_EQ(day["shopOpen"], false);
  EXPECT_EQ(day["clock"]["running"], false);
  EXPECT_EQ(day["clock"]["dayEnded"], true);
  EXPECT_EQ(day["clock"]["text"], "09:00 PM");
  EXPECT_EQ(day["day"], 2);
  std::ifstream store(dir / "MobileStore" / "StoreGlobalData.json");
  std::string saved((std::istreambuf_iterator<char>(store)), {});
  EXPECT_NE(saved.find("\"storeDayCount\":2"), std::string::npos) << saved;
  bool reported = false;
  for (const auto& e : r["analytics"]) reported = reported || e["name"] == "Day_End_1";
  EXPECT_TRUE(reported);
  fs::remove_all(dir);
}

// A whole business day from the screen: a price set through a shelf's plate, the shop opened
// with the sign, the day run out, its summary opened and the next day started.
TEST(SimDayTest, APriceSetOnThePlateOutlastsTheDayAndTheSummaryStartsTheNextDay) {
  const fs::path dir = FreshFolder("priceday");
  fs::copy(fs::path(WS_SOURCE_DIR_E2E) / "tests/fixtures/stocked_shop/MobileStore", dir / "MobileStore",
           fs::copy_options::recursive);
  const nlohmann::json r = RunSim(dir, "--seconds 449 --input '" + Script("price_and_day.txt") + "'");
  ASSERT_TRUE(r.is_object());
  const auto& day = r["day"];
  EXPECT_EQ(day["day"], 2) << "the new day";
  EXPECT_EQ(day["clock"]["dayStarted"], true);
  EXPECT_EQ(day["clock"]["dayEnded"], false);
  EXPECT_EQ(day["clock"]["running"], false) << "waiting for the sign";
  EXPECT_EQ(day["clock"]["text"], "09:00 AM");
  EXPECT_EQ(day["summaryShown"], false) << "the summary closed by its next-day button";
  EXPECT_TRUE(r["panels"]["open"].empty());
  bool reported = false;
  for (const auto& e : r["analytics"]) reported = reported || e["name"] == "Day_End_1";
  EXPECT_TRUE(reported) << "the day did end";

  // Pet snacks from $1.99 to $2.29: above the market price of $1.70 that costs
  // (2.29 - 1.70) / (2.70 - 1.70) of the budget of 5, rounded: 3 energy.
  nlohmann::json snacks;
  for (const auto& p : day["prices"])
    if (p["productType"] == "DP_6") snacks = p;
  ASSERT_TRUE(snacks.is_object());
  EXPECT_NEAR(snacks["userSetPrice"].get<double>(), 2.29, 1e-4);
  EXPECT_EQ(snacks["priceUpdatedByUser"], true);
  EXPECT_EQ(snacks["playerUsedBoostAmount"], 3);
  EXPECT_EQ(r["energy"], 20 - 3);
  std::ifstream product(dir / "MobileStore" / "Pet Snacks.json");
  const std::string saved((std::istreambuf_iterator<char>(product)), {});
  EXPECT_NE(saved.find("\"userSetPrice\": 2.29"), std::string::npos) << saved;
  fs::remove_all(dir);
}
