// The cash machine from end to end, headless: walk up to it, use it, tap the advert button
// on its panel, and the advert's reward lands in the wallet and in the store-wide file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

TEST(SimCashMachineTest, WatchingTheAdvertPaysFiftyAndWritesTheStoreRecord) {
  const fs::path dir = e2e::FreshFolder("cash-machine");
  std::ifstream walk(e2e::Script("to_cash_machine.txt"));
  std::ofstream script(dir / "script.txt");
  script << walk.rdbuf() << "at 4.6 tap 527 433\n";  // the panel's "Watch ad" button
  script.close();
  int code = 0;
  const nlohmann::json r = e2e::RunSim(dir, "--seconds 6 --input '" + (dir / "script.txt").string() + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  const double start = 300;  // a new store's cash
  EXPECT_DOUBLE_EQ(r["cash"].get<double>(), start + 50);
  EXPECT_TRUE(r["panels"]["open"].empty()) << "the reward closes the panel";

  std::ifstream file(dir / "MobileStore" / "StoreGlobalData.json");
  ASSERT_TRUE(file) << "the store-wide record was written";
  const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_DOUBLE_EQ(saved["playerCash"].get<double>(), start + 50);
  fs::remove_all(dir);
}
