// The headless game stocks a shelf as a player would: from a saved store holding a box of
// dog food, it takes the box, fills a shelf, bins the empty box; the next run of the same
// store shows the shelf as it was left and no box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

nlohmann::json RunSim(const fs::path& dataDir, const std::string& extra) {
  const fs::path report = dataDir / "report.json";
  fs::remove(report);
  const std::string cmd = std::string("ASAN_OPTIONS=detect_leaks=0 '") + WS_SIM_PATH + "' --quiet --data-dir '" +
                          dataDir.string() + "' --report '" + report.string() + "' " + extra;
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::ifstream in(report);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

// What the report says of the shop's stock: the cabinets of every piece, and the boxes.
std::string Shelves(const nlohmann::json& stock) { return stock["furniture"].dump(); }

// A box of that product lying about, full or empty (an empty box says only its name).
bool HasBoxNamed(const nlohmann::json& stock, const std::string& name) {
  for (const auto& b : stock["boxes"])
    if (b["name"] == name) return true;
  return false;
}

TEST(SimStockTest, ABoxGoesOntoAShelfAndIntoTheBinAndTheShopRemembersIt) {
  const fs::path dir = fs::temp_directory_path() / ("ws-e2e-stock-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(WS_SOURCE_DIR_E2E) / "tests/fixtures/stock_boxes", dir, fs::copy_options::recursive);
  const std::string script = std::string(WS_SOURCE_DIR_E2E) + "/tests/e2e/stock.txt";

  const nlohmann::json first = RunSim(dir, "--seconds 14 --input '" + script + "'");
  ASSERT_TRUE(first.is_object());
  const nlohmann::json& stock = first["stock"];
  ASSERT_TRUE(stock.is_object());
  EXPECT_EQ(stock["on_shelves"], 12);
  EXPECT_EQ(stock["furniture"][0]["type"], "Rack");
  EXPECT_EQ(stock["furniture"][0]["cabinets"][2], (nlohmann::json{{"product", "DP_2"}, {"count", 12}}));
  EXPECT_TRUE(stock["carried"].is_null());
  EXPECT_FALSE(HasBoxNamed(stock, "Dog Food"));
  EXPECT_EQ(stock["boxes"].size(), 2u);  // the milk and the hamsters are still where they were

  const nlohmann::json second = RunSim(dir, "--seconds 3");
  ASSERT_TRUE(second.is_object());
  EXPECT_EQ(Shelves(second["stock"]), Shelves(stock));
  EXPECT_FALSE(HasBoxNamed(second["stock"], "Dog Food"));
  EXPECT_EQ(second["stock"]["boxes"].size(), 2u);
  fs::remove_all(dir);
}

}  // namespace
