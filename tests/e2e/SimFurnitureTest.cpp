// The headless game furnishes the shop as a player would. From a saved store with a rack's
// furniture box and a box of dog food by the door, it takes the furniture box, opens it,
// puts the rack down, and fills a shelf of it; the next run of the same store shows the rack
// where it was put down, with its stock, and no furniture box. From a new game, it orders
// a rack on the computer, waits at the kerb for it, carries its box in and puts it down.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(SimFurnitureTest, ARackOrderedOnTheComputerArrivesAndIsCarriedInAndPlaced) {
  const fs::path dir = e2e::FreshFolder("furniture-order");
  int code = 0;
  const std::string script = e2e::Script("order_and_place_rack.txt");
  const nlohmann::json r = e2e::RunSim(dir, "--now 2026-03-02T09:00:00 --seconds 49 --input '" + script + "'", code);
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(r.is_object());
  EXPECT_FLOAT_EQ(r["cash"].get<float>(), 300 - 120) << "the wooden rack's price";
  EXPECT_FLOAT_EQ(r["ordering"]["cart"]["supplyCost"].get<float>(), 120);
  EXPECT_EQ(r["energy"], 20) << "the delivery was waited for, not hurried";
  EXPECT_TRUE(r["ordering"]["pending"].empty()) << r["ordering"].dump();
  EXPECT_TRUE(r["lifted"].is_null()) << "the rack was put down: " << r["lifted"].dump();
  int racks = 0;
  for (const auto& f : r["stock"]["furniture"]) racks += f["type"] == "Rack";
  EXPECT_EQ(racks, 2) << "the new game's rack and the new one: " << r["stock"]["furniture"].dump();
  EXPECT_TRUE(r["stock"]["boxes"].empty()) << r["stock"]["boxes"].dump();
  // In the furniture file: the new rack where the script put it, on the right of the shop
  // floor, and in the delivered-box file no record of its box.
  std::ifstream furnitureFile(dir / "MobileStore" / "StoreBoughtFurnitures.json");
  const nlohmann::json furniture = nlohmann::json::parse(furnitureFile);
  ASSERT_EQ(furniture["furnitureList"].size(), 3u);
  const auto& placed = furniture["furnitureList"][2]["postion"];
  EXPECT_NEAR(placed["x"].get<double>(), 3.7, 0.3) << placed.dump();
  EXPECT_NEAR(placed["z"].get<double>(), 0.3, 0.3) << placed.dump();
  std::ifstream boxesFile(dir / "MobileStore" / "DeliveredBoxes.json");
  EXPECT_TRUE(nlohmann::json::parse(boxesFile)["deliveredBoxesList"].empty());

  // Written through: the next run has the rack standing where it was put down, empty, and
  // no box came back.
  const nlohmann::json again = e2e::RunSim(dir, "--seconds 3", code);
  ASSERT_EQ(code, 0);
  racks = 0;
  for (const auto& f : again["stock"]["furniture"]) {
    if (f["type"] != "Rack") continue;
    ++racks;
    EXPECT_EQ(DogFoodOn(f), 0);
  }
  EXPECT_EQ(racks, 2);
  EXPECT_TRUE(again["stock"]["boxes"].empty()) << again["stock"]["boxes"].dump();
  fs::remove_all(dir);
}

}  // namespace
