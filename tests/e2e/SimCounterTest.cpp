// The counter from end to end, headless: two customers saved at the counter walk up again,
// the player steps behind the counter, scans the goods by tapping them, gives the cash payer
// its change note by note and types the card payer's amount; both go home and the takings
// are in the till.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

TEST(SimCounterTest, TwoCustomersServedByTapsPayCashWithChangeAndByCard) {
  const fs::path dir = e2e::FreshFolder("counter");
  fs::copy(fs::path(WS_SOURCE_DIR_E2E) / "tests/fixtures/counter_customers/MobileStore", dir / "MobileStore",
           fs::copy_options::recursive);
  int code = 0;
  // The seed fixes the change the cash payer expects ($3.45), which the script gives.
  const nlohmann::json r =
      e2e::RunSim(dir, "--seed 7 --seconds 40 --input '" + e2e::Script("counter.txt") + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  const nlohmann::json& counter = r["counter"];
  ASSERT_TRUE(counter.is_object());
  ASSERT_EQ(counter["paymentsToday"].size(), 2u) << counter.dump();
  EXPECT_EQ(counter["paymentsToday"][0]["kind"], "Cash");
  EXPECT_NEAR(counter["paymentsToday"][0]["bill"].get<double>(), 3.6, 1e-4);
  EXPECT_EQ(counter["paymentsToday"][0]["changeGiven"], 345);
  EXPECT_EQ(counter["paymentsToday"][1]["kind"], "Card");
  EXPECT_NEAR(counter["paymentsToday"][1]["bill"].get<double>(), 2.7, 1e-4);
  EXPECT_EQ(counter["queue"], 0);

  // The takings: a new store's $300 and the two bills; nothing given away.
  EXPECT_NEAR(r["cash"].get<double>(), 306.3, 1e-3);
  EXPECT_NEAR(r["day"]["tallies"]["income"].get<double>(), 6.3, 1e-4);
  EXPECT_EQ(r["day"]["tallies"]["satisfiedCustomer"], 2);
  EXPECT_NEAR(r["day"]["tallies"]["otherCost"].get<double>(), 0, 1e-6);
  // Both have left the shop, and the counter's file no longer holds them.
  EXPECT_EQ(r["customers"]["in_queue"], 0);
  EXPECT_EQ(r["customers"]["in_shop"], 0);
  std::ifstream file(dir / "MobileStore" / "CounterCustomerData.json");
  const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_TRUE(saved["counterCustomerList"].empty());
  fs::remove_all(dir);
}
