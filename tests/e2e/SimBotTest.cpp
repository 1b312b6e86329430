// The shopkeeper bot plays a business day from a new game headless, through the player's
// input alone, and every check at the day's end passes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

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
  // It bought stock, put all of it out and binned every box.
  EXPECT_GT(day["supply_cost"].get<double>(), 0);
  EXPECT_GT(day["stock"].get<int>(), 0);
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
