// The headless game places a new rack as a player would: from a saved store with a rack's
// furniture box and a box of dog food by the door, it takes the furniture box, opens it,
// puts the rack down, and fills a shelf of it; the next run of the same store shows the rack
// where it was put down, with its stock, and no furniture box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SimRun.h"

namespace fs = std::filesystem;

namespace {

const nlohmann::json* RackOf(const nlohmann::json& stock) {
  for (const auto& f : stock["furniture"])
    if (f["type"] == "Rack") return &f;
  return nullptr;
}

int DogFoodOn(const nlohmann::json& rack) {
  int n = 0;
  for (const auto& c : rack["cabinets"])
    if (c["product"] == "DP_2") n += c["count"].get<int>();
  return n;
}

TEST(SimFurnitureTest, ARackOutOfItsBoxIsPlacedStockedAndRemembered) {
  const fs::path dir = e2e::FreshFolder("furniture");
  fs::copy(fs::path(WS_SOURCE_DIR_E2E) / "tests/fixtures/furniture_box", dir, fs::copy_options::recursive);
  int code = 0;
  const nlohmann::json first = e2e::RunSim(dir, "--seconds 15 --input '" + e2e::Script("place_rack.txt") + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(first.is_object());
  EXPECT_TRUE(first["lifted"].is_null()) << "the rack was put down";
  const nlohmann::json* rack = RackOf(first["stock"]);
  ASSERT_TRUE(rack) << first["stock"].dump();
  EXPECT_EQ(DogFoodOn(*rack), 12) << rack->dump();
  for (const auto& b : first["stock"]["boxes"]) EXPECT_NE(b["content"], "Furniture") << "the furniture box is gone";

  const nlohmann::json second = e2e::RunSim(dir, "--seconds 3", code);
  ASSERT_EQ(code, 0);
  const nlohmann::json* again = RackOf(second["stock"]);
  ASSERT_TRUE(again) << second["stock"].dump();
  EXPECT_EQ(DogFoodOn(*again), 12);
  for (const auto& b : second["stock"]["boxes"]) EXPECT_NE(b["content"], "Furniture") << "no furniture box came back";
  fs::remove_all(dir);
}

}  // namespace
