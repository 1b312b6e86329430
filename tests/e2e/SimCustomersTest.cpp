// Two game hours of an open, stocked shop headless: customers come in, take products and
// queue; nobody is stuck, and what left the shelves is what the customers hold.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace fs = std::filesystem;

TEST(SimCustomersTest, CustomersComeInShopAndQueueAndTheShelvesLoseWhatTheyHold) {
  const fs::path dir = e2e::FreshFolder("customers");
  fs::copy(fs::path(WS_SOURCE_DIR_E2E) / "tests/fixtures/stocked_shop/MobileStore", dir / "MobileStore",
           fs::copy_options::recursive);
  int code = 0;
  // The shipped clock runs a game hour in 36 seconds.
  const nlohmann::json r = e2e::RunSim(dir, "--seconds 80 --seed 11 --input '" + e2e::Script("open_shop.txt") + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  ASSERT_EQ(r["day"]["shopOpen"], true);
  const auto& c = r["customers"];
  ASSERT_TRUE(c.is_object());
  EXPECT_EQ(c["pool"], 16);
  EXPECT_GE(c["in_queue"].get<int>(), 1);
  EXPECT_LE(c["inside_count"].get<int>(), 6);
  EXPECT_EQ(c["queue"].size(), c["in_queue"].get<size_t>());
  // Nobody stuck: no walk inside the shop has lasted anywhere near the watchdog's limit.
  EXPECT_LT(c["longest_walk"].get<double>(), 15.0);
  int held = 0, shelves = 0;
  for (const auto& customer : c["customers"]) held += static_cast<int>(customer["products"].size());
  for (const auto& piece : r["stock"]["furniture"])
    for (const auto& cabinet : piece["cabinets"]) shelves += cabinet["count"].get<int>();
  EXPECT_GT(held, 0);
  // The fixture's shelves hold 120 products.
  EXPECT_EQ(shelves + held, 120);
  EXPECT_EQ(r["stock"]["on_shelves"], shelves);
  for (const auto& customer : c["customers"]) {
    if (customer["stand"].is_null()) continue;
    EXPECT_FALSE(customer["products"].empty()) << customer.dump();
  }
  fs::remove_all(dir);
}
