/*
 * Pins down the text form of the saved records: key names, key order, number format, layout and
 * the numbers behind the enumerations. Sample builders fill the records, ExpectRoundTrip sends
 * them through the writer, the reader and the writer again, and further tests compare exact text.
 * Since players' files outlive a build of the game, a failure here usually means that existing
 * saves would be read differently, and not that the expected text is out of date.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/CabinetSide.h"
#include "data/CashType.h"
#include "data/CounterCustomerDataSO.h"
#include "data/CustomerChangeCashSO.h"
#include "data/CustomersGlobalDataSO.h"
#include "data/DeliveredBoxesSO.h"
#include "data/DeliveryBoxDataSO.h"
#include "data/FurnitureDataSO.h"
#include "data/Gender.h"
#include "data/GlobalLicenseSO.h"
#include "data/PendingDeliveriesSO.h"
#include "data/ProductDataSO.h"
#include "data/StoreBoughtFurnituresSO.h"
#include "data/StoreGlobalDataSO.h"

using namespace game;
using engine::JsonLayout;
using engine::WriteJsonRecord;

namespace {

// Every field away from its initial value, so that a field the writer or reader drops shows.
StoreGlobalDataSO SampleStore() {
  // Filled by position, so the order must match the declaration. Neighbours of the same type can
  // be swapped without a compile error; the exact text expected further down is what would show
  // it.
  return {"StoreGlobalData", 1234.56f, 42, true, 7, 3, 1500, 2, true, 0.25f, 9, 118, 4, 9876.5f, 5432.1f, 12.34f};
}
ProductDataSO SampleProduct() {
  // Set by name, with values unlike the initial ones, for example 12 products in a box where a new
  // record has 8.
  ProductDataSO p;
  p.productName = "Dog Food";
  p.sprite = {"Icon_DP_2"};
  p.productPrefab = {"Product_DP_2"};
  p.licenseType = LicenseType::License_3;
  p.productType = Product_Type::DP_2;
  p.storageType = StorageType::Rack;
  p.positionPattern = PositionPattern::Pattern_M8;
  p.deliveryBoxType = DeliveryBoxType::DogFood;
  p.totalProductsInBox = 12;
  p.requiredDeliveryBoostAmount = 3;
  p.costPrice = 1.5f;
  p.userSetPrice = 2.99f;
  p.marketPrice = 2.8f;
  p.minPrice = 0.75f;
  p.maxPrice = 4.5f;
  p.deliveryTime = 25;
  p.priceUpdatedByUser = true;
  p.playerPriceSliderValue = 2.99f;
  p.playerUsedBoostAmount = 2;
  p.maxPriceBoostAmount = 6;
  return p;
}
StoreBoughtFurnituresSO SampleFurniture() {
  // The blank second cabinet and the default second piece check that empty elements keep their
  // place in a list and are not skipped.
  FurnitureDataScript piece{"9b2f6c1e-0d4a-4e55-8f1a-2c3d4e5f6a7b", FurnitureType::BridRack, StorageType::Bird,
                            {-3, 0, 3.5f}, engine::Quaternion(0, 0, 1, 0),
                            {{Product_Type::Parrot_2, 3, PositionPattern::None}, {}}};
  return {"StoreBoughtFurnitures", {piece, FurnitureDataScript{}}};
}
DeliveredBoxesSO SampleBoxes() {
  // The rotation is of unit length (the two squares add up to 1) but has no round components, so
  // it also tests that float text reads back to the same value.
  DeliverdBox product{"a1", DeliveryBoxType::CatMilk, 5, Product_Type::FP_1, StorageType::Fridge, false,
                      FurnitureType::None, {1.25f, 0.5f, -2}, engine::Quaternion(0.9238795f, 0, 0.3826834f, 0)};
  // The second box carries furniture, so each of product and furniture type is once set and once
  // None.
  DeliverdBox furniture{"b2", DeliveryBoxType::FurnitureDeliveryBox, 1, Product_Type::None, StorageType::None,
                        true, FurnitureType::AquariumRack, {0, 3, 0}, engine::Quaternion(1, 0, 0, 0)};
  return {"DeliveredBoxes", {product, furniture}};
}
PendingDeliveriesSO SamplePending() {
  // The due time is plain text to this record, so the round trip compares it letter by letter and
  // does not interpret it.
  return {"PendingDeliveries",
          {{Product_Type::Fish_8, FurnitureType::None, 2, "05/03/2026 14:07:09"},
           {Product_Type::None, FurnitureType::DoubleFridge, 1, "05/03/2026 14:08:09"}}};
}
CounterCustomerDataSO SampleCounter() {
  // The second customer has an empty product list, which must come back empty and not be taken for
  // a missing one.
  return {"CounterCustomerData",
          {{CustomerIdenty::Woman_10, 1, {{Product_Type::AR_8}, {Product_Type::DP_1}}},
           {CustomerIdenty::Man_1, 0, {}}}};
}
GlobalLicenseSO SampleLicences() {
  return {"GlobalLicense", {{"Everyday Goods", LicenseType::Free, true}, {"Birds", LicenseType::License_9, false}}};
}
FurnitureDataSO SampleFurnitureData() {
  return {"Aquarium", {"Icon_AquariumRack"}, {"Furniture_AquariumRack"}, LicenseType::License_4,
          FurnitureType::AquariumRack, DeliveryBoxType::FurnitureDeliveryBox, 5, 550, 60};
}

// The record as the game reads it back: references to pictures and templates are
// written but never read.
template <class R>
R WithoutAssetRefs(R r) {
  // The requires test lets one template serve records with and without these members: where a
  // member is missing, the assignment is not compiled at all. The record is taken by value, so the
  // caller's original keeps its references.
  if constexpr (requires { r.sprite; }) r.sprite = {};
  if constexpr (requires { r.productPrefab; }) r.productPrefab = {};
  return r;
}

template <class R>
void ExpectRoundTrip(const R& original, JsonLayout layout) {
  // Goes from record to text, back to a record, and to text again. Comparing records finds a field
  // that is lost; comparing the two texts finds a value that is equal but written differently.
  const std::string text = WriteJsonRecord(original, layout);
  auto parsed = engine::ParseJsonRecord<R>(text);
  // A failed ASSERT leaves this helper before the value is dereferenced, but the calling test goes
  // on with its next record.
  ASSERT_TRUE(parsed.ok()) << parsed.report.error << "\n" << text;
  // Samples must lie within the reader's limits. A value put in range would otherwise appear below
  // as a confusing mismatch.
  EXPECT_TRUE(parsed.report.clamped.empty());
  EXPECT_EQ(*parsed.value, WithoutAssetRefs(original)) << text;
  // The reader leaves picture and template references empty, so they are put back before the
  // second write; without that the texts could not match.
  R again = *parsed.value;
  if constexpr (requires { again.sprite; }) again.sprite = original.sprite;
  if constexpr (requires { again.productPrefab; }) again.productPrefab = original.productPrefab;
  EXPECT_EQ(WriteJsonRecord(again, layout), text);
  // Both sides are true or false together: compact text has no line break, indented text has at
  // least one.
  EXPECT_EQ(text.find('\n') == std::string::npos, layout == JsonLayout::Compact) << text;
}

std::vector<std::string> KeysOf(const std::string& text) {
  std::vector<std::string> keys;
  // The ordered parser keeps keys as they stand in the text, where a sorting one would hide a
  // wrong order. Only the outermost object's keys are collected.
  const auto parsed = engine::OrderedJson::parse(text);
  for (auto it = parsed.begin(); it != parsed.end(); ++it) keys.push_back(it.key());
  return keys;
}

using Keys = std::vector<std::string>;

}  // namespace

TEST(RecordFormat, EveryRecordReadsBackEqualAndWritesTheSameBytes) {
  ExpectRoundTrip(SampleStore(), JsonLayout::Compact);
  ExpectRoundTrip(SampleProduct(), JsonLayout::Indented);
  ExpectRoundTrip(SampleFurniture(), JsonLayout::Compact);
  ExpectRoundTrip(SampleBoxes(), JsonLayout::Compact);
  ExpectRoundTrip(SamplePending(), JsonLayout::Compact);
  ExpectRoundTrip(SampleCounter(), JsonLayout::Indented);
  ExpectRoundTrip(SampleLicences(), JsonLayout::Compact);
  ExpectRoundTrip(SampleFurnitureData(), JsonLayout::Compact);
  ExpectRoundTrip(CustomersGlobalDataSO{7, 6.5f, 5, 3}, JsonLayout::Compact);
  ExpectRoundTrip(CustomerChangeCashSO{{25, 50, 2000}}, JsonLayout::Compact);
}

TEST(RecordFormat, StoreWideRecordIsCompactInDeclarationOrder) {
  // Floats appear in their short form: 1234.56, not the 1234.56005859375 that the float holds
  // exactly. Odd spellings such as totalcashLosses are part of the format and must stay.
  EXPECT_EQ(WriteJsonRecord(SampleStore(), JsonLayout::Compact),
            "{\"fileName\":\"StoreGlobalData\",\"playerCash\":1234.56,\"playerEnergy\":42,\"isTutorialPlayed\":true,"
            "\"storeDayCount\":7,\"storeLevel\":3,\"totalExperience\":1500,\"expansionLevel\":2,"
            "\"lastStoreStatus\":true,\"lastStoreDayTime\":0.25,\"totalDaysCount\":9,\"totalServedCustomers\":118,"
            "\"totalTrashedBoxes\":4,\"totalEarnedCash\":9876.5,\"totalSpentCash\":5432.1,\"totalcashLosses\":12.34}");
}

TEST(RecordFormat, CounterCustomersAreIndentedOneKeyPerLine) {
  CounterCustomerDataSO r{"CounterCustomerData", {{CustomerIdenty::Woman_2, 1, {{Product_Type::DP_3}}}}};
  // Four spaces per level, a space after each colon and no line break at the end. Enumerations are
  // written as numbers: Woman_2 is 12, one after Woman_1 at 11.
  EXPECT_EQ(WriteJsonRecord(r, JsonLayout::Indented),
            "{\n"
            "    \"filename\": \"CounterCustomerData\",\n"
            "    \"counterCustomerList\": [\n"
            "        {\n"
            "            \"customerIdenty\": 12,\n"
            "            \"standIndex\": 1,\n"
            "            \"productList\": [\n"
            "                {\n"
            "                    \"productType\": 3\n"
            "                }\n"
            "            ]\n"
            "        }\n"
            "    ]\n"
            "}");
}

TEST(RecordFormat, PropertiesAreStoredUnderTheirHiddenStorageNames) {
  FurnitureDataScript piece;
  piece.UniqueID = "id-1";
  // A whole float keeps its ".0", and an untouched rotation has w at 1, not four zeros.
  EXPECT_EQ(WriteJsonRecord(piece, JsonLayout::Compact),
            "{\"<UniqueID>k__BackingField\":\"id-1\",\"furnitureType\":0,\"storageType\":0,"
            "\"postion\":{\"x\":0.0,\"y\":0.0,\"z\":0.0},\"rotation\":{\"x\":0.0,\"y\":0.0,\"z\":0.0,\"w\":1.0},"
            "\"cabinetList\":[]}");
  // The long form is not used throughout: a box has a plain UniqueId but wrapped position and
  // rotation, while a furniture piece has it the other way round.
  const Keys boxKeys = KeysOf(WriteJsonRecord(DeliverdBox{}, JsonLayout::Compact));
  EXPECT_EQ(boxKeys, (Keys{"UniqueId", "deliveryBoxType", "productCount", "productType", "storageType",
                           "isFurnitureBox", "furnitureType", "<Position>k__BackingField",
                           "<Rotation>k__BackingField"}));
}

TEST(RecordFormat, KeysFollowTheDeclarationOrderOfEachRecord) {
  // Default records are enough, because a key is written even when its field still has the initial
  // value.
  struct Case {
    std::string text;
    Keys keys;
  } cases[] = {
      {WriteJsonRecord(ProductDataSO{}, JsonLayout::Indented),
       {"productName", "sprite", "productPrefab", "licenseType", "productType", "storageType", "positionPattern",
        "deliveryBoxType", "totalProductsInBox", "requiredDeliveryBoostAmount", "costPrice", "userSetPrice",
        "marketPrice", "minPrice", "maxPrice", "deliveryTime", "priceUpdatedByUser", "playerPriceSliderValue",
        "playerUsedBoostAmount", "maxPriceBoostAmount"}},
      {WriteJsonRecord(StoreBoughtFurnituresSO{}, JsonLayout::Compact), {"fileName", "furnitureList"}},
      {WriteJsonRecord(CabinetStoredData{}, JsonLayout::Compact), {"productType", "productCount", "positionPattern"}},
      {WriteJsonRecord(DeliveredBoxesSO{}, JsonLayout::Compact), {"fileName", "deliveredBoxesList"}},
      {WriteJsonRecord(PendingDeliveriesSO{}, JsonLayout::Compact), {"fileName", "pendingDeliveriesList"}},
      {WriteJsonRecord(PendingDeliveryData{}, JsonLayout::Compact),
       {"productType", "furnitureType", "deliveryBoxCount", "deliveryDateTime"}},
      {WriteJsonRecord(CounterCustomerInfo{}, JsonLayout::Compact), {"customerIdenty", "standIndex", "productList"}},
      {WriteJsonRecord(GlobalLicenseSO{}, JsonLayout::Compact), {"fileName", "licenseDataList"}},
      {WriteJsonRecord(LicenseData{}, JsonLayout::Compact), {"licenseName", "licenseType", "isOwned"}},
  };
  for (const auto& c : cases) EXPECT_EQ(KeysOf(c.text), c.keys) << c.text;
}

TEST(RecordFormat, InitialValuesAreThoseOfTheRecordTables) {
  // A box of 8, a boost of 5 and a delivery time of 20 are the starting values in both the product
  // and the delivery box record.
  const ProductDataSO p;
  EXPECT_EQ(p.positionPattern, PositionPattern::Pattern_M12);
  EXPECT_EQ(p.totalProductsInBox, 8);
  EXPECT_EQ(p.requiredDeliveryBoostAmount, 5);
  EXPECT_EQ(p.deliveryTime, 20);
  EXPECT_EQ(p.maxPriceBoostAmount, 5);
  EXPECT_EQ(StoreGlobalDataSO{}.storeLevel, 1);
  EXPECT_EQ(CounterCustomerDataSO{}.filename, "CounterCustomerData");
  const DeliveryBoxDataSO line;
  EXPECT_EQ(line.productsAmount, 8);
  EXPECT_EQ(line.requiredBoostAmount, 5);
  EXPECT_EQ(line.deliveryTime, 20);
}

TEST(RecordFormat, EnumerationsKeepTheirFileValues) {
  // Files hold these numbers, so an entry inserted in the middle would turn saved goods into
  // others. The first entry of a group guards the group before it: one more after Pet_1 would move
  // Raptile_1 from 28 to 29.
  const std::pair<int, int> values[] = {
      {static_cast<int>(Product_Type::FP_1), 11},          {static_cast<int>(Product_Type::Pet_1), 15},
      {static_cast<int>(Product_Type::Raptile_1), 28},     {static_cast<int>(Product_Type::Fish_1), 35},
      {static_cast<int>(Product_Type::AR_8), 50},          {static_cast<int>(StorageType::Accessory), 7},
      {static_cast<int>(FurnitureType::BridRack), 7},      {static_cast<int>(DeliveryBoxType::JellyMeat), 12},
      {static_cast<int>(DeliveryBoxType::CatBallAccessoryBox), 22},
      {static_cast<int>(LicenseType::License_9), 9},       {static_cast<int>(PositionPattern::Pattern_M12), 2},
      {static_cast<int>(CabinetSide::Left), 2},            {static_cast<int>(CashType::Cash), 1},
      {static_cast<int>(CustomerIdenty::Woman_1), 11},     {static_cast<int>(Gender::Female), 1},
  };
  for (const auto& [value, expected] : values) EXPECT_EQ(value, expected);
  // The counts bound what a save file may hold.
  const std::pair<int, int> counts[] = {
      {EnumCount(Product_Type{}), 51}, {EnumCount(StorageType{}), 8},    {EnumCount(FurnitureType{}), 9},
      {EnumCount(DeliveryBoxType{}), 23}, {EnumCount(LicenseType{}), 10}, {EnumCount(PositionPattern{}), 3},
      {EnumCount(CabinetSide{}), 3},   {EnumCount(CashType{}), 2},       {EnumCount(CustomerIdenty{}), 21},
      {EnumCount(Gender{}), 2},
  };
  // A count is one more than the highest value, as with AR_8 at 50 and a count of 51, so a number
  // from a file is valid only below it.
  for (const auto& [count, expected] : counts) EXPECT_EQ(count, expected);
  // Compared as C strings, by characters and not by address. The spelling "Deafult" is expected as
  // it stands.
  EXPECT_STREQ(EnumName(StorageType::Rack), "Rack");
  EXPECT_STREQ(EnumName(Product_Type::Pet_13), "Pet_13");
  EXPECT_STREQ(EnumName(CabinetSide::Deafult), "Deafult");
}

TEST(RecordFormat, EmptyListsAreWrittenAsEmptyArraysAndReadBackEmpty) {
  const std::string text = WriteJsonRecord(StoreBoughtFurnituresSO{"F", {FurnitureDataScript{}}}, JsonLayout::Compact);
  EXPECT_NE(text.find("\"cabinetList\":[]"), std::string::npos);
  auto furniture = engine::ParseJsonRecord<StoreBoughtFurnituresSO>(text);
  // Stops the test here if parsing failed, since the next line reads the value.
  ASSERT_TRUE(furniture.ok());
  EXPECT_TRUE(furniture.value->furnitureList.at(0).cabinetList.empty());
  EXPECT_EQ(WriteJsonRecord(DeliveredBoxesSO{"B", {}}, JsonLayout::Compact), "{\"fileName\":\"B\",\"deliveredBoxesList\":[]}");
  EXPECT_EQ(WriteJsonRecord(PendingDeliveriesSO{"P", {}}, JsonLayout::Compact),
            "{\"fileName\":\"P\",\"pendingDeliveriesList\":[]}");
  // Given as literal text, so the reader is checked on an empty array without help from the
  // writer.
  auto customer = engine::ParseJsonRecord<CounterCustomerInfo>("{\"customerIdenty\":3,\"standIndex\":0,\"productList\":[]}");
  ASSERT_TRUE(customer.ok());
  EXPECT_TRUE(customer.value->productList.empty());
}
