/*
 * Checks the catalogue that SharedGameData loads from the assets folder. The shipped files must
 * load without a single log line and keep the game's balance: an affordable start, dearer licences
 * with better profit, and starting furniture that fits the floor. Copies of the files with one
 * mistake each must then fail to load and log an error that tells what is wrong. The log is shared
 * by all tests, so it is cleared before each test and again before each broken copy is loaded.
 */
#include "data/CatalogueLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "data/SharedGameData.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/TempFolder.h"

using namespace game;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  // Echo is off because some tests provoke errors on purpose. The setting outlives the test, so
  // TearDown has to turn it on again.
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
  }
  void TearDown() override { engine::Log::SetEcho(true); }
  static fs::path Assets() { return engine::AppPaths::AssetsFolder(); }
  // True if one line both starts with the catalogue error prefix and contains the part; the two
  // found in different lines do not count.
  static bool LoggedError(const std::string& part) {
    for (const auto& l : engine::Log::Lines())
      if (l.find("error: catalogue") == 0 && l.find(part) != std::string::npos) return true;
    return false;
  }
  SharedGameData data;
};

// What one full box earns when all of it is sold at the market price: cost 2, market price 3 and
// 12 items give (3 - 2) * 12 = 12.
float BoxProfit(const ProductDataSO& p) { return (p.marketPrice - p.costPrice) * p.totalProductsInBox; }

}  // namespace

TEST_F(CatalogueTest, ShippedCatalogueIsCompleteAndFollowsItsRules) {
  ASSERT_TRUE(data.LoadFromAssets(Assets()));
  // The message is built only when the check fails, and then the log has at least one line, so
  // front() is not called on an empty list.
  EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
  EXPECT_EQ(data.catalogue.productDataList.size(), 50u);
  EXPECT_EQ(data.catalogue.furnitureDataList.size(), 8u);
  EXPECT_EQ(data.licenseBackUp->licenseDataList.size(), 10u);
  EXPECT_FALSE(data.catalogue.customerChangeCash->remainingCashList.empty());
  EXPECT_EQ(data.catalogue.FindProduct(Product_Type::DP_2)->sprite.name, "Icon_DP_2");
  EXPECT_EQ(data.catalogue.FindFurniture(FurnitureType::Rack)->productPrefab.name, "Furniture_Rack");
}

TEST_F(CatalogueTest, ANewStoreCanStartWithTheFreeStock) {
  ASSERT_TRUE(data.LoadFromAssets(Assets()));
  const auto& store = *data.storeGlobalDataBackUp;
  std::set<StorageType> placed;
  // The storage kinds a new store has room for; a free product of another kind could be bought but
  // not put on a shelf.
  for (const auto& piece : data.boughtFurnituresBackUp->furnitureList) placed.insert(piece.storageType);
  float oneBoxOfEach = 0;
  int freeProducts = 0;
  for (const auto& p : data.catalogue.productDataList) {
    if (p->licenseType != LicenseType::Free) continue;
    ++freeProducts;
    oneBoxOfEach += p->costPrice * p->totalProductsInBox;
    EXPECT_TRUE(placed.count(p->storageType)) << p->productName << " has no cabinet in a new store";
  }
  EXPECT_GE(freeProducts, 3);
  // Half the cash must cover one box of each free product: with 500 in hand, the boxes together
  // may cost 250 at the most.
  EXPECT_LE(oneBoxOfEach, store.playerCash / 2) << "the starting cash should buy every free box twice";
  for (const auto& l : data.licenseBackUp->licenseDataList)
    EXPECT_EQ(l.isOwned, l.licenseType == LicenseType::Free) << l.licenseName;
}

TEST_F(CatalogueTest, BetterStockLiesBehindDearerLicences) {
  ASSERT_TRUE(data.LoadFromAssets(Assets()));
  std::map<int, std::pair<float, int>> profitByTier;  // licence -> (box profit sum, products)
  for (const auto& p : data.catalogue.productDataList) {
    // The ratio of sale price to cost, so a product bought for 2 and sold for 3 has 1.5, inside
    // the allowed 1.3 to 3.0.
    const float margin = p->marketPrice / p->costPrice;
    EXPECT_GE(margin, 1.3f) << p->productName;
    EXPECT_LE(margin, 3.0f) << p->productName;
    auto& tier = profitByTier[static_cast<int>(p->licenseType)];
    tier.first += BoxProfit(*p);
    ++tier.second;
  }
  // A licence gets an entry only through a product that uses it. This has to hold before the loop
  // below, where indexing a missing tier would add it with a count of 0 and make the mean 0 / 0.
  ASSERT_EQ(profitByTier.size(), 10u) << "every licence must open at least one product";
  float lastProfit = 0;
  // The starting values let the first licence be free, as 0 > -1, but ask it for a store level of
  // at least 1. From there price, level and mean box profit must each rise strictly, so equal
  // neighbours fail too.
  int lastPrice = -1, lastLevel = 0;
  for (int t = 0; t < EnumCount(LicenseType{}); ++t) {
    const auto& [sum, count] = profitByTier[t];
    const float mean = sum / count;
    EXPECT_GT(mean, lastProfit) << EnumName(static_cast<LicenseType>(t));
    const LicenseOffer* offer = data.catalogue.FindLicenseOffer(static_cast<LicenseType>(t));
    ASSERT_NE(offer, nullptr);
    EXPECT_GT(offer->licensePrice, lastPrice);
    EXPECT_GT(offer->requiredStoreLevel, lastLevel);
    lastProfit = mean, lastPrice = offer->licensePrice, lastLevel = offer->requiredStoreLevel;
  }
}

TEST_F(CatalogueTest, NewStoreFurnitureStandsOnTheShopFloorBehindTheCounter) {
  ASSERT_TRUE(data.LoadFromAssets(Assets()));
  ASSERT_FALSE(data.boughtFurnituresBackUp->furnitureList.empty());
  for (const auto& piece : data.boughtFurnituresBackUp->furnitureList) {
    EXPECT_LE(std::abs(piece.postion.x), 5.5f) << EnumName(piece.furnitureType);
    EXPECT_LE(piece.postion.z, 4.5f) << EnumName(piece.furnitureType);
    EXPECT_GE(piece.postion.z, -1.5f) << EnumName(piece.furnitureType) << " stands in the counter area";
    // A rotation has to be of unit length, with a small tolerance for decimals rounded in the
    // file.
    EXPECT_NEAR(glm::length(piece.rotation), 1.0f, 1e-5f);
    EXPECT_TRUE(piece.UniqueID.empty());
    const auto* info = data.catalogue.FindStorage(piece.furnitureType);
    ASSERT_NE(info, nullptr);
    // The saved piece and its catalogue entry each state the number of cabinets, and the two must
    // agree.
    EXPECT_EQ(piece.cabinetList.size(), static_cast<size_t>(info->cabinetCount));
  }
}

TEST_F(CatalogueTest, AuthoringMistakesAreReportedByFileAndEntry) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(json&)> change;  // an empty change removes the file
    std::string logged;
  } cases[] = {
      {"duplicate type", "products.json", [](json& j) { j["products"][1]["productType"] = "DP_2"; },
       "product DP_2 appears 2 times"},
      {"unknown name", "products.json", [](json& j) { j["products"][0]["storageType"] = "Shelf"; },
       "products[0].storageType: unknown name \"Shelf\""},
      {"box overfull", "products.json", [](json& j) { j["products"][0]["totalProductsInBox"] = 13; },
       "13 items do not fit its box pattern"},
      {"slider cannot reach the cost", "products.json", [](json& j) { j["products"][0]["minPrice"] = 9.0; },
       "needs 0 <= minPrice <= costPrice <= maxPrice"},
      {"names share a file", "products.json",
       [](json& j) {
         // The names differ in case and in the slash, yet both end up as the file name dog_food,
         // so one product's save would overwrite the other's.
         j["products"][0]["productName"] = "Dog/Food";
         j["products"][1]["productName"] = "dog_food";
       },
       "would share the save file \"dog_food\""},
      {"wrong type", "furniture.json", [](json& j) { j["furniture"][0]["cabinetCount"] = "four"; },
       "furniture[0].cabinetCount: expected a whole number, found a string"},
      {"no cage for pets", "furniture.json", [](json& j) { j["furniture"].erase(4); }, "no furniture holds storage kind Pet"},
      {"no change", "customers.json", [](json& j) { j["customerChangeCash"]["remainingCashList"] = json::array(); },
       "change amounts must be a non-empty list"},
      {"missing file", "licenses.json", nullptr, "catalogue file missing or unreadable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on its own fresh copy, so mistakes do not add up and the shipped files stay
    // as they are.
    engine::testing::TempFolder temp;
    fs::copy(Assets() / "catalogue", temp / "catalogue");
    const fs::path file = temp / "catalogue" / c.file;
    // The case built with nullptr holds an empty function, which tests as false and leads to the
    // removal of the file.
    if (c.change) {
      json j = json::parse(std::ifstream(file));
      c.change(j);
      // The temporary stream closes at the end of this statement, so the whole text is on disk
      // before the loader reads it.
      std::ofstream(file) << j.dump(2);
    } else {
      fs::remove(file);
    }
    // Without this, a message left by an earlier case could satisfy the check for this one.
    engine::Log::Clear();
    SharedGameData broken;
    EXPECT_FALSE(broken.LoadFromAssets(temp.path()));
    EXPECT_TRUE(LoggedError(c.logged)) << [] {
      std::string s;
      for (const auto& l : engine::Log::Lines()) s += l + "\n";
      return s;
    }();
  }
}
