/*
 * Checks loading and resetting of a saved game by working on real files in the save folder. A test
 * puts files there, through SaveDataWriter or as raw text, lets a loader read them into a set of
 * records, and compares the result with what was saved or with the default copies kept beside the
 * live records. The loader first prepares the folder, then lists its JSON files, then looks names
 * up in that list, so a file counts only if it was on disk before the listing. The log and the
 * stored preferences are checked as well, since a new game must clear more than files.
 */
#include "data/GameLoadDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SaveTestFixture.h"
#include "data/DeliveryDueTime.h"
#include "data/PrefKeys.h"
#include "data/SaveDataWriter.h"
#include "engine/platform/SaveBatchJournal.h"

using namespace game;
using game::testing::SaveTestFixture;
namespace fs = std::filesystem;

namespace {

// Helpers around the fixture's own record set: one plays and saves, one spoils memory without
// touching the disk, and two describe what a new game looks like.
class GameLoadDataManagerTest : public SaveTestFixture {
 protected:
  // Hands back the catalogue's own record, so edits through the reference stay in the catalogue.
  // The look-up result is dereferenced unchecked, so the type must be one the catalogue holds.
  ProductDataSO& Product(SharedGameData& r, Product_Type type) { return *r.catalogue.FindProduct(type); }

  // A few minutes of play: every saved record changes and every file is written.
  void PlayAndSave(SharedGameData& r) {
    // The edits come first and the writes last, because the writer saves the records as they stand
    // when it is called.
    auto& store = *r.storeGlobalData;
    store.playerCash = 512.25f;
    store.playerEnergy = 7;
    store.isTutorialPlayed = true;
    store.storeLevel = 3;
    store.totalExperience = 340;
    store.totalEarnedCash = 80.5f;
    auto& dogFood = Product(r, Product_Type::DP_2);
    dogFood.userSetPrice = 2.5f;
    dogFood.priceUpdatedByUser = true;
    dogFood.playerUsedBoostAmount = 2;
    auto& catMilk = Product(r, Product_Type::FP_1);
    catMilk.userSetPrice = 3.1f;
    catMilk.priceUpdatedByUser = true;
    // The default furniture must have a first piece with at least two cabinets, or at() throws
    // here.
    r.boughtFurnitures->furnitureList.at(0).cabinetList.at(1) = {Product_Type::DP_2, 9, PositionPattern::None};
    // Three cabinets, two of them blank. Loading brings a piece to the cabinet count its catalogue
    // entry gives, so the number of entries here has to match that count for the restart test to
    // compare equal.
    r.boughtFurnitures->furnitureList.push_back({"id-3", FurnitureType::PetRack, StorageType::Pet, {0, 0, 1},
                                                 engine::Quaternion(1, 0, 0, 0),
                                                 {{Product_Type::Pet_12, 2, PositionPattern::None}, {}, {}}});
    r.deliveredBoxes->deliveredBoxesList = {
        {"box-1", DeliveryBoxType::DogFood, 4, Product_Type::DP_2, StorageType::Rack, false, FurnitureType::None,
         {1, 0.2f, -1}, engine::Quaternion(1, 0, 0, 0)}};
    // Due 40 seconds ahead, so the delivery is still pending when a test reads it back.
    r.pendingDeliveries->pendingDeliveriesList = {
        {Product_Type::FP_1, FurnitureType::None, 2, DeliveryDueTime::Format(engine::DateTime::Now().AddSeconds(40))}};
    r.counterCustomerData->counterCustomerList = {{CustomerIdenty::Man_4, 0, {{Product_Type::DP_2}}}};
    r.license->licenseDataList.at(1).isOwned = true;

    // Only two products get a file. The rest of the catalogue is left without one, so a load after
    // this also covers products that have nothing saved.
    SaveDataWriter writer;
    writer.SaveStoreGlobalData(store);
    writer.SaveProductData(dogFood, true);
    writer.SaveProductData(catMilk, true);
    writer.SaveFurnitureData(*r.boughtFurnitures, true);
    writer.SaveDeliveredBoxesData(*r.deliveredBoxes, true);
    writer.SavePDSOData(*r.pendingDeliveries);
    writer.SaveCounterCustomerData(*r.counterCustomerData, true);
    writer.SaveLicenseData(*r.license, true);
  }

  // Three records have a default copy to compare with. The boxes, deliveries and counter customers
  // have none here, and for them a new game means an empty list.
  void ExpectDefaults(const SharedGameData& r) {
    EXPECT_EQ(*r.storeGlobalData, *r.storeGlobalDataBackUp);
    EXPECT_EQ(*r.license, *r.licenseBackUp);
    EXPECT_EQ(*r.boughtFurnitures, *r.boughtFurnituresBackUp);
    EXPECT_TRUE(r.deliveredBoxes->deliveredBoxesList.empty());
    EXPECT_TRUE(r.pendingDeliveries->pendingDeliveriesList.empty());
    EXPECT_TRUE(r.counterCustomerData->counterCustomerList.empty());
  }
  // A price the player has not touched equals the cost price, on the slider too. Exact float
  // comparison is right because the value is copied, not calculated.
  void ExpectCataloguePrices(const SharedGameData& r) {
    for (const auto& p : r.catalogue.productDataList) {
      EXPECT_EQ(p->userSetPrice, p->costPrice) << p->productName;
      EXPECT_EQ(p->playerPriceSliderValue, p->costPrice) << p->productName;
      EXPECT_FALSE(p->priceUpdatedByUser) << p->productName;
      EXPECT_EQ(p->playerUsedBoostAmount, 0) << p->productName;
    }
  }
  // Leftovers of an earlier run, held in memory.
  void Dirty(SharedGameData& r) {
    // Nothing here is written to disk, so these values can go away only if the code under test
    // resets memory itself. Product prices are not touched; a test that needs them dirty changes
    // them on its own.
    r.storeGlobalData->playerCash = 999;
    r.storeGlobalData->storeLevel = 9;
    r.license->licenseDataList.back().isOwned = true;
    r.boughtFurnitures->furnitureList.clear();
    r.deliveredBoxes->deliveredBoxesList.resize(2);
    r.pendingDeliveries->pendingDeliveriesList.resize(1);
    r.counterCustomerData->counterCustomerList.resize(1);
  }
};

}  // namespace

TEST_F(GameLoadDataManagerTest, FirstLaunchCreatesTheFolderAndLoadsTheDefaults) {
  // The leftovers make the check strict: records that merely stayed as they were would fail
  // ExpectDefaults.
  Dirty(data);
  GameLoadDataManager* loader = MakeLoader();
  const double seconds = RunLoader(loader);
  // Bounded on both sides, so a loader that skips its waits fails as surely as one that takes too
  // long.
  EXPECT_GE(seconds, 1.7);
  EXPECT_LT(seconds, 2.0);
  EXPECT_TRUE(fs::is_directory(SaveFolderPath()));
  EXPECT_TRUE(loader->savedJsonFiles.empty());
  ExpectDefaults(data);
  ExpectCataloguePrices(data);
  // A missing file is reported in the log, yet the load goes on and ends with usable records.
  EXPECT_TRUE(engine::Log::Contains("StoreBoughtFurnitures File Not Exist"));
  EXPECT_TRUE(engine::Log::Contains("PendingDeliveries File Not Exist"));
}

TEST_F(GameLoadDataManagerTest, NothingIsLoadedBeforeTheFirstSecond) {
  PlayAndSave(data);
  // The fixture's records already hold the saved values and would look loaded from the start. A
  // fresh set from the assets shows the moment the files are read.
  auto records = std::make_unique<SharedGameData>();
  ASSERT_TRUE(records->LoadFromAssets(engine::AppPaths::AssetsFolder()));
  GameLoadDataManager* loader = MakeLoader(*records);
  engine::testing::StepFrames(world, 45, 0.02f);  // 0.9 s
  // The files are on disk by now, so an empty listing means that the loader has not looked yet,
  // not that there was nothing to find.
  EXPECT_TRUE(loader->savedJsonFiles.empty());
  EXPECT_EQ(*records->storeGlobalData, *records->storeGlobalDataBackUp);
  // The same loader carries on from 0.9 s to its end, which shows that the wait only delayed the
  // load.
  RunLoader(loader);
  EXPECT_EQ(records->storeGlobalData->playerCash, 512.25f);
}

TEST_F(GameLoadDataManagerTest, SavedStoreComesBackAfterARestart) {
  PlayAndSave(data);
  // LoadAgain gives back a separate record set, so the comparisons below set what came from disk
  // against what was in memory at the time of saving.
  auto again = LoadAgain();
  EXPECT_EQ(*again->storeGlobalData, *data.storeGlobalData);
  EXPECT_EQ(*again->boughtFurnitures, *data.boughtFurnitures);
  EXPECT_EQ(*again->deliveredBoxes, *data.deliveredBoxes);
  EXPECT_EQ(*again->pendingDeliveries, *data.pendingDeliveries);
  EXPECT_EQ(*again->counterCustomerData, *data.counterCustomerData);
  EXPECT_EQ(*again->license, *data.license);
  // Covers the whole catalogue, with or without a file. Only the player's three fields are
  // compared, because the others come from the catalogue and not from the save.
  for (const auto& p : data.catalogue.productDataList) {
    const ProductDataSO& loaded = *again->catalogue.FindProduct(p->productType);
    EXPECT_EQ(loaded.userSetPrice, p->userSetPrice) << p->productName;
    EXPECT_EQ(loaded.priceUpdatedByUser, p->priceUpdatedByUser) << p->productName;
    EXPECT_EQ(loaded.playerUsedBoostAmount, p->playerUsedBoostAmount) << p->productName;
  }
}

TEST_F(GameLoadDataManagerTest, ProductWithoutAFileKeepsTheCataloguePrice) {
  PlayAndSave(data);
  // Product files are named after the product, space included; this one belongs to FP_1.
  fs::remove(File("Cat Milk.json"));
  // The missing file affects its own product alone: Dog Food still returns at 2.5, while Cat Milk
  // drops from the saved 3.1 to its cost price.
  auto again = LoadAgain();
  EXPECT_EQ(Product(*again, Product_Type::DP_2).userSetPrice, 2.5f);
  const ProductDataSO& milk = Product(*again, Product_Type::FP_1);
  EXPECT_EQ(milk.userSetPrice, milk.costPrice);
  EXPECT_FALSE(milk.priceUpdatedByUser);
}

TEST_F(GameLoadDataManagerTest, ProductFileGivesBackOnlyThePlayersPrice) {
  // A copy, so that the catalogue entry in data stays clean and can serve as the expected result
  // further down.
  ProductDataSO stale = Product(data, Product_Type::DP_2);
  stale.costPrice = 99;
  stale.marketPrice = 98;
  stale.maxPrice = 500;
  stale.totalProductsInBox = 1;
  stale.licenseType = LicenseType::License_9;
  stale.playerPriceSliderValue = 4;
  stale.userSetPrice = 3.25f;
  stale.priceUpdatedByUser = true;
  stale.playerUsedBoostAmount = 2;
  SaveDataWriter().SaveProductData(stale, true);

  auto again = LoadAgain();
  // Starts from the authored record and changes just the three fields a load may take from the
  // file. Comparing whole records then catches any other field that leaks through, such as the
  // cost price of 99 or the slider value of 4.
  ProductDataSO expected = Product(data, Product_Type::DP_2);
  expected.userSetPrice = 3.25f;
  expected.priceUpdatedByUser = true;
  expected.playerUsedBoostAmount = 2;
  EXPECT_EQ(Product(*again, Product_Type::DP_2), expected);
}

TEST_F(GameLoadDataManagerTest, FileNamesDifferingOnlyInCaseAreNotFound) {
  PlayAndSave(data);
  // One store-wide file and one product file, because both kinds are looked up by name.
  fs::rename(File("StoreGlobalData.json"), File("storeglobaldata.json"));
  fs::rename(File("Dog Food.json"), File("Dog food.json"));
  auto records = std::make_unique<SharedGameData>();
  ASSERT_TRUE(records->LoadFromAssets(engine::AppPaths::AssetsFolder()));
  GameLoadDataManager* loader = MakeLoader(*records);
  RunLoader(loader);
  EXPECT_EQ(*records->storeGlobalData, *records->storeGlobalDataBackUp);
  const ProductDataSO& dogFood = Product(*records, Product_Type::DP_2);
  EXPECT_EQ(dogFood.userSetPrice, dogFood.costPrice);
  // Names are passed without ".json". A successful look-up also leaves the matching path in
  // currentSelectedFile, with the spelling found on disk.
  EXPECT_FALSE(loader->CheckFileExits("StoreGlobalData"));
  EXPECT_TRUE(loader->CheckFileExits("storeglobaldata"));
  EXPECT_EQ(loader->currentSelectedFile.filename(), "storeglobaldata.json");
}

TEST_F(GameLoadDataManagerTest, AFileMadeAfterTheListingIsNotSeen) {
  GameLoadDataManager* loader = MakeLoader();
  // The two steps are called by hand, without running the timed load, to fix the moment at which
  // the folder is listed.
  loader->CheckDirectory();
  loader->LoadAllJsonFiles();
  PlayAndSave(data);
  // The file exists by now, but the look-up goes to the earlier list and not to the disk. Whoever
  // needs newer files has to list again.
  EXPECT_FALSE(loader->CheckFileExits("StoreGlobalData"));
  loader->LoadAllJsonFiles();
  EXPECT_TRUE(loader->CheckFileExits("StoreGlobalData"));
}

TEST_F(GameLoadDataManagerTest, QueuedSavesReachTheDiskBeforeTheFolderIsRead) {
  GameLoadDataManager* loader = MakeLoader();
  loader->CheckDirectory();
  // From here a save is only queued for the background writer, so it may not be on disk when the
  // call returns.
  engine::SaveQueue::Shared().SetSynchronous(false);
  data.storeGlobalData->playerCash = 55;
  SaveDataWriter().SaveStoreGlobalData(*data.storeGlobalData);
  // Wipes the value in memory, so the 55 checked at the end can only come from the file.
  data.storeGlobalData->playerCash = 0;
  // Listing has to wait for queued saves; otherwise a save made just before a load would be
  // missing from the list and treated as never made.
  loader->LoadAllJsonFiles();  // at once: the background writer has had no time of its own
  ASSERT_TRUE(loader->CheckFileExits("StoreGlobalData"));
  loader->LoadStoreGlobalData();
  EXPECT_EQ(data.storeGlobalData->playerCash, 55.0f);
}

// The game was killed while it replaced the files of one frame's saves (a bill booked and
// the counter's queue written): the start completes them before anything is read.
TEST_F(GameLoadDataManagerTest, SavesCutShortAreCompletedBeforeTheRecordsAreRead) {
  PlayAndSave(data);
  StoreGlobalDataSO paid = *data.storeGlobalData;
  // 512.25 from PlayAndSave plus 12.5 makes 524.75, the balance expected after the restart.
  paid.playerCash += 12.5f;
  CounterCustomerDataSO queue = *data.counterCustomerData;
  queue.counterCustomerList.clear();
  // The cash file was replaced, the queue's was not yet.
  const std::string paidText = engine::WriteJsonRecord(paid, engine::JsonLayout::Compact);
  WriteFile("StoreGlobalData.json", paidText);
  // The journal names both files, including the one already replaced. Writing that one again is
  // harmless because the text is the same, so the start need not know how far the earlier run got.
  ASSERT_TRUE(engine::SaveBatchJournal::Write(
      SaveFolderPath(), {{"StoreGlobalData.json", paidText},
                         {"CounterCustomerData.json", engine::WriteJsonRecord(queue, engine::JsonLayout::Indented)}}));
  auto again = LoadAgain();
  // Both halves must arrive together. With the new cash but the old queue, the customer would
  // stand at the counter again and could pay a second time.
  EXPECT_EQ(again->storeGlobalData->playerCash, paid.playerCash);
  EXPECT_TRUE(again->counterCustomerData->counterCustomerList.empty()) << "the paid customer is not back";
  // The journal must go once it is completed, or a later start would put these old contents over
  // newer saves.
  EXPECT_FALSE(fs::exists(File(engine::SaveBatchJournal::kFileName)));
}

TEST_F(GameLoadDataManagerTest, NewGameEmptiesFolderAndPreferencesAndPutsTheDefaultsBack) {
  PlayAndSave(data);
  // The values differ from the defaults checked below, for example 0.1 against 0.75, so a
  // preference that survived would show.
  engine::PlayerPrefs::SetFloat(PrefKeys::SoundValue, 0.1f);
  engine::PlayerPrefs::SetFloat(PrefKeys::MusicValue, 0.9f);
  engine::PlayerPrefs::SetFloat(PrefKeys::SensitivityValue, 80);
  engine::PlayerPrefs::SetInt(PrefKeys::TutorialStep, 4);
  // A file set aside by an earlier load belongs to the old game and goes too, while a file that is
  // no save of the game stays.
  WriteFile("StoreGlobalData.json.corrupt", "{");
  WriteFile("notes.txt", "kept");
  WriteFile(".save-batch.journal", "{\"files\":[]}");  // saves of the old game cut short
  GameLoadDataManager* loader = MakeLoader();
  // Called on a loader that has not run its load, so the deletion cannot lean on a listing made
  // earlier.
  loader->DeleteAllData();

  EXPECT_TRUE(engine::Log::Contains("StoreGlobalData.json File is Deleted"));
  EXPECT_TRUE(engine::Log::Contains("Dog Food.json File is Deleted"));
  EXPECT_TRUE(engine::Log::Contains("MobileStore Save Data Deleted"));
  // Collects names instead of counting them, so a failure shows what was left. The iteration order
  // does not matter with one expected entry.
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(SaveFolderPath())) left.push_back(e.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"notes.txt"});
  for (const char* key : {PrefKeys::SoundValue, PrefKeys::MusicValue, PrefKeys::SensitivityValue, PrefKeys::TutorialStep})
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(PrefKeys::SoundValue, PrefKeys::kSoundValueDefault), 0.75f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(PrefKeys::MusicValue, PrefKeys::kMusicValueDefault), 0.25f);
  EXPECT_EQ(engine::PlayerPrefs::GetFloat(PrefKeys::SensitivityValue, PrefKeys::kSensitivityValueDefault), 50.0f);
  ExpectDefaults(data);
  ExpectCataloguePrices(data);

  // Memory was reset above; this restart shows that nothing on disk brings the old game back.
  auto again = LoadAgain();
  ExpectDefaults(*again);
  ExpectCataloguePrices(*again);
}

TEST_F(GameLoadDataManagerTest, NewGameWithoutASaveFolderStillResetsTheRun) {
  Dirty(data);
  // Dirty leaves prices alone, so one product is spoiled here to check that the reset reaches the
  // catalogue as well.
  auto& dogFood = Product(data, Product_Type::DP_2);
  dogFood.userSetPrice = 4;
  dogFood.priceUpdatedByUser = true;
  dogFood.playerUsedBoostAmount = 3;
  engine::PlayerPrefs::SetInt(PrefKeys::CashierService, 1);
  // Without this precondition the test would go through the ordinary deletion and prove nothing
  // about a missing folder.
  ASSERT_FALSE(fs::exists(SaveFolderPath()));
  MakeLoader()->DeleteAllData();
  EXPECT_TRUE(engine::Log::Contains("No Save File Exits"));
  // With no folder there is nothing to delete and no such message, but preferences and records are
  // reset all the same.
  EXPECT_FALSE(engine::Log::Contains("Save Data Deleted"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(PrefKeys::CashierService));
  ExpectDefaults(data);
  ExpectCataloguePrices(data);
}

TEST_F(GameLoadDataManagerTest, PlayingNeverChangesTheDefaultCopies) {
  // Copies by value, taken before any loader runs, since the default copies themselves are what is
  // being watched.
  const StoreBoughtFurnituresSO furniture = *data.boughtFurnituresBackUp;
  const GlobalLicenseSO licences = *data.licenseBackUp;
  const StoreGlobalDataSO store = *data.storeGlobalDataBackUp;
  GameLoadDataManager* loader = MakeLoader();
  RunLoader(loader);  // first launch: the live records are copies of the defaults
  // The first round edits records filled by the load, the second those filled by DeleteAllData.
  // Both paths have to copy the nested lists; a shared cabinet list would let the edits reach the
  // defaults.
  for (int round = 0; round < 2; ++round) {
    data.boughtFurnitures->furnitureList.at(0).cabinetList.at(0).productCount = 12;
    data.boughtFurnitures->furnitureList.at(0).postion.x = 5;
    data.boughtFurnitures->furnitureList.push_back({});
    data.license->licenseDataList.at(3).isOwned = true;
    data.storeGlobalData->playerCash = 1;
    EXPECT_EQ(*data.boughtFurnituresBackUp, furniture);
    EXPECT_EQ(*data.licenseBackUp, licences);
    EXPECT_EQ(*data.storeGlobalDataBackUp, store);
    loader->DeleteAllData();  // the new game copies them back: again separate copies
  }
}

TEST_F(GameLoadDataManagerTest, LicenceAddedSinceTheSaveExistsAndOwnershipComesFromTheFile) {
  // Type 0 carries an outdated name, type 1 is owned, and type 77 does not exist. The remaining
  // licences are missing from the file, as they would be in a save older than they are.
  WriteFile("GlobalLicense.json",
            R"({"fileName":"GlobalLicense","licenseDataList":[)"
            R"({"licenseName":"Old name","licenseType":0,"isOwned":true},)"
            R"({"licenseName":"Grooming","licenseType":1,"isOwned":true},)"
            R"({"licenseName":"Gone","licenseType":77,"isOwned":true}]})");
  auto again = LoadAgain();
  const auto& list = again->license->licenseDataList;
  ASSERT_EQ(list.size(), 10u);
  for (size_t i = 0; i < list.size(); ++i) {
    // Order, type and name come from the authored list, and the file adds ownership only. Entries
    // 0 and 1 end up owned, the other eight do not, and 77 leaves no trace in the ten.
    const LicenseData& authored = again->licenseBackUp->licenseDataList[i];
    EXPECT_EQ(list[i].licenseType, authored.licenseType);
    EXPECT_EQ(list[i].licenseName, authored.licenseName);
    EXPECT_EQ(list[i].isOwned, i <= 1) << EnumName(list[i].licenseType);
  }
  EXPECT_EQ(again->license->fileName, "GlobalLicense");
}

TEST_F(GameLoadDataManagerTest, AFileCannotChooseWhereLaterSavesGo) {
  // The record's name decides which file it is saved to, so the loader must keep its own. The rest
  // of the file still counts, as the 77.5 shows.
  WriteFile("StoreGlobalData.json", R"({"fileName":"../../outside","playerCash":77.5})");
  // This record spells the key "filename", in lower case, so it needs its own check.
  WriteFile("CounterCustomerData.json", R"({"filename":"/tmp/elsewhere","counterCustomerList":[]})");
  auto again = LoadAgain();
  EXPECT_EQ(again->storeGlobalData->playerCash, 77.5f);
  EXPECT_EQ(again->storeGlobalData->fileName, "StoreGlobalData");
  EXPECT_EQ(again->counterCustomerData->filename, "CounterCustomerData");
}

TEST_F(GameLoadDataManagerTest, UnusableFilesAreSetAsideAndLoadAsMissing) {
  const std::string valid = R"({"fileName":"StoreGlobalData","playerCash":321.0,"playerEnergy":5})";
  struct Case {
    // The reason is a piece of the log line expected for the case. The binary case passes its
    // length of 4 because its first byte is NUL, which would otherwise end the string at once. The
    // last case holds 5 << 20, or 5,242,880, letters in a well-formed object, so size alone rules
    // it out.
    std::string what, contents, reason;
  } cases[] = {
      {"empty", "", "parse error"},
      {"truncated", valid.substr(0, valid.size() / 2), "parse error"},
      {"not JSON", "cash=321", "parse error"},
      {"binary", std::string("\0\x01\xff{", 4), "a NUL byte"},
      {"a list", "[1,2,3]", "expected an object, found an array"},
      {"wrong type", R"({"playerCash":"a lot"})", "playerCash: expected a number, found a string"},
      {"null field", R"({"storeLevel":null})", "storeLevel: expected a whole number, found null"},
      {"deep nesting", R"({"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}", "nested deeper"},
      {"too large", R"({"fileName":")" + std::string(5u << 20, 'a') + "\"}", "larger than the limit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Log and set-aside file are cleared for each case, or a line or file left by the previous one
    // could satisfy the checks.
    engine::Log::Clear();
    fs::remove(File("StoreGlobalData.json.corrupt"));
    WriteFile("StoreGlobalData.json", c.contents);
    auto again = LoadAgain();
    EXPECT_EQ(*again->storeGlobalData, *again->storeGlobalDataBackUp);
    EXPECT_FALSE(Exists("StoreGlobalData.json"));
    // The contents are kept byte for byte under the new name, so an unreadable save is moved away
    // and not lost.
    EXPECT_EQ(ReadFile("StoreGlobalData.json.corrupt"), c.contents);
    const auto lines = engine::Log::Lines();
    // One line must hold file, reason and new name together, and exactly one: the problem is
    // neither passed over nor reported twice.
    const auto n = std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find("StoreGlobalData.json is corrupt") != std::string::npos && l.find(c.reason) != std::string::npos &&
             l.find("set aside as StoreGlobalData.json.corrupt") != std::string::npos;
    });
    EXPECT_EQ(n, 1) << LogText();
  }
}

TEST_F(GameLoadDataManagerTest, EveryRecordFallsBackWhenItsFileIsCorrupt) {
  PlayAndSave(data);
  // An object cut off inside its first key. It goes into each of the eight files PlayAndSave
  // wrote, so no record has a good file to load.
  for (const auto& e : fs::directory_iterator(SaveFolderPath())) WriteFile(e.path().filename().string(), "{\"");
  auto again = LoadAgain();
  ExpectDefaults(*again);
  ExpectCataloguePrices(*again);
  for (const char* name : {"StoreGlobalData", "Dog Food", "Cat Milk", "StoreBoughtFurnitures", "DeliveredBoxes",
                           "PendingDeliveries", "CounterCustomerData", "GlobalLicense"})
    EXPECT_TRUE(Exists(std::string(name) + ".json.corrupt")) << name;
}

TEST_F(GameLoadDataManagerTest, ImpossibleValuesArePutInRange) {
  // 99999999999 does not fit 32 bits and stops at the largest value. 1e39 is beyond what a float
  // can hold, and there the default is kept instead.
  WriteFile("StoreGlobalData.json",
            R"({"playerCash":-50,"playerEnergy":-3,"storeLevel":0,"storeDayCount":99999999999,"totalEarnedCash":1e39})");
  WriteFile("Dog Food.json", R"({"userSetPrice":-5,"playerUsedBoostAmount":99,"priceUpdatedByUser":true})");
  WriteFile("Cat Milk.json", R"({"userSetPrice":1000000})");
  // The first piece is a rack with a storage type that disagrees, an x too large for a float, a
  // rotation of length zero and six cabinet entries, some impossible. The second has a single
  // entry.
  WriteFile("StoreBoughtFurnitures.json", R"({"furnitureList":[)"
            R"({"furnitureType":1,"storageType":5,"postion":{"x":1e39,"y":0,"z":2},"rotation":{"x":0,"y":0,"z":0,"w":0},)"
            R"("cabinetList":[{"productType":2,"productCount":2147483647},{"productType":15,"productCount":2},)"
            R"({"productType":999,"productCount":5},{"productType":0,"productCount":-5},)"
            R"({"productType":2,"productCount":1},{"productType":2,"productCount":1}]},)"
            R"({"furnitureType":2,"cabinetList":[{"productType":11,"productCount":3}]}]})");
  // Of five boxes, b holds no product and d no furniture, so both are dropped. The others are
  // repaired and keep their order: a, c, e.
  WriteFile("DeliveredBoxes.json", R"({"deliveredBoxesList":[)"
            R"({"UniqueId":"a","productType":2,"productCount":1000000000},)"
            R"({"UniqueId":"b","productType":0,"productCount":3},)"
            R"({"UniqueId":"c","isFurnitureBox":true,"furnitureType":1,"productType":2,"productCount":5},)"
            R"({"UniqueId":"d","isFurnitureBox":true,"furnitureType":0},)"
            R"({"UniqueId":"e","productType":11,"productCount":-4,"furnitureType":3}]})");
  // The first line orders zero boxes and the third names nothing to deliver, so two of four
  // remain. The second has its count cut to 999, and the fourth keeps its order although its date
  // cannot be read.
  WriteFile("PendingDeliveries.json", R"({"pendingDeliveriesList":[)"
            R"({"productType":2,"deliveryBoxCount":0,"deliveryDateTime":"05/03/2026 14:07:09"},)"
            R"({"productType":2,"deliveryBoxCount":5000000000,"deliveryDateTime":"05/03/2026 14:07:09"},)"
            R"({"productType":0,"furnitureType":0,"deliveryBoxCount":1,"deliveryDateTime":"05/03/2026 14:07:09"},)"
            R"({"furnitureType":1,"deliveryBoxCount":1,"deliveryDateTime":"tomorrow"}]})");
  // The first customer has no identity and the second a negative stand, so both go. The third
  // stays, but loses products 0 and 51: 0 is no product, and 51 is one past the last value.
  WriteFile("CounterCustomerData.json", R"({"counterCustomerList":[)"
            R"({"customerIdenty":0,"standIndex":0,"productList":[]},)"
            R"({"customerIdenty":3,"standIndex":-1,"productList":[]},)"
            R"({"customerIdenty":3,"standIndex":1,"productList":[{"productType":0},{"productType":4},{"productType":51}]}]})");

  auto r = LoadAgain();
  const auto& store = *r->storeGlobalData;
  EXPECT_EQ(store.playerCash, 0.0f);
  EXPECT_EQ(store.playerEnergy, 0);
  EXPECT_EQ(store.storeLevel, 1);
  EXPECT_EQ(store.storeDayCount, INT32_MAX);
  EXPECT_EQ(store.totalEarnedCash, r->storeGlobalDataBackUp->totalEarnedCash);

  const ProductDataSO& dogFood = Product(*r, Product_Type::DP_2);
  EXPECT_EQ(dogFood.userSetPrice, dogFood.minPrice);
  EXPECT_EQ(dogFood.playerUsedBoostAmount, dogFood.maxPriceBoostAmount);
  const ProductDataSO& milk = Product(*r, Product_Type::FP_1);
  EXPECT_EQ(milk.userSetPrice, milk.maxPrice);

  const auto& pieces = r->boughtFurnitures->furnitureList;
  ASSERT_EQ(pieces.size(), 2u);
  const auto* rack = r->catalogue.FindStorage(FurnitureType::Rack);
  // The storage type follows the furniture type, whatever the file says.
  EXPECT_EQ(pieces[0].storageType, StorageType::Rack);
  // Only the coordinate that cannot be used is replaced; z keeps its 2.
  EXPECT_EQ(pieces[0].postion, engine::Vector3(0, 0, 2));
  EXPECT_EQ(pieces[0].rotation, engine::Quaternion(1, 0, 0, 0));
  ASSERT_EQ(pieces[0].cabinetList.size(), static_cast<size_t>(rack->cabinetCount));
  EXPECT_EQ(pieces[0].cabinetList[0].productCount, rack->cabinetCapacity);
  EXPECT_EQ(pieces[0].cabinetList[1].productCount, 0);  // a pet cannot stand on a rack
  EXPECT_EQ(pieces[0].cabinetList[2], (CabinetStoredData{}));
  EXPECT_EQ(pieces[0].cabinetList[3], (CabinetStoredData{}));
  const auto* fridge = r->catalogue.FindStorage(FurnitureType::Fridge);
  ASSERT_EQ(pieces[1].cabinetList.size(), static_cast<size_t>(fridge->cabinetCount));  // filled up
  EXPECT_EQ(pieces[1].cabinetList[0].productCount, 3);

  const auto& boxes = r->deliveredBoxes->deliveredBoxesList;
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].UniqueId, "a");
  EXPECT_EQ(boxes[0].productCount, dogFood.totalProductsInBox);
  EXPECT_EQ(boxes[1].UniqueId, "c");
  // A furniture box carries no product and counts as one item, so the product 2 and the count 5
  // from the file are cleared.
  EXPECT_EQ(boxes[1].productType, Product_Type::None);
  EXPECT_EQ(boxes[1].productCount, 1);
  EXPECT_EQ(boxes[2].UniqueId, "e");
  EXPECT_EQ(boxes[2].productCount, 0);
  EXPECT_EQ(boxes[2].furnitureType, FurnitureType::None);

  const auto& lines = r->pendingDeliveries->pendingDeliveriesList;
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].deliveryBoxCount, 999);
  EXPECT_EQ(lines[1].furnitureType, FurnitureType::Rack);
  // An unreadable due time becomes the time of loading, so the paid order is not lost. The 5
  // seconds allow for the time the load itself takes.
  auto due = DeliveryDueTime::Parse(lines[1].deliveryDateTime);
  ASSERT_TRUE(due.has_value()) << lines[1].deliveryDateTime;
  EXPECT_LT(std::abs(due->SecondsSince(engine::DateTime::Now())), 5.0);

  const auto& customers = r->counterCustomerData->counterCustomerList;
  ASSERT_EQ(customers.size(), 1u);
  EXPECT_EQ(customers[0].standIndex, 1);
  ASSERT_EQ(customers[0].productList.size(), 1u);
  EXPECT_EQ(customers[0].productList[0].productType, Product_Type::DP_4);

  EXPECT_TRUE(engine::Log::Contains("StoreBoughtFurnitures.json: "));
  EXPECT_TRUE(engine::Log::Contains("put in range"));
}
