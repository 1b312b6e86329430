// Saves that never lose a file: what the loader, the writer and the save checker do with
// unreadable files, damaged numbers, unusable folders, failed writes, leftovers of killed
// writes and entries the store cannot rebuild.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SaveTestFixture.h"
#include "data/SaveChecker.h"
#include "data/SaveDataValidator.h"
#include "data/SaveDataWriter.h"
#include "data/SaveFileReader.h"
#include "data/SaveFolder.h"
#include "data/SaveProblems.h"
#include "engine/platform/AtomicFile.h"

namespace fs = std::filesystem;

namespace game::testing {
namespace {

fs::path Fixture(const std::string& name) { return fs::path(WS_FIXTURES_DIR) / "saves" / name; }

// Takes a full path, unlike the fixture's ReadFile, so it also serves files outside the save
// folder. Binary mode keeps zero bytes and line ends as they are; a file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SaveResilienceTest : public SaveTestFixture {
 protected:
  // SaveProblems is static and outlives a test, so it is cleared on both sides of each one.
  // Otherwise the exact counts asserted below would include the notices of an earlier test.
  void SetUp() override {
    SaveTestFixture::SetUp();
    SaveProblems::Clear();
  }
  void TearDown() override {
    SaveProblems::Clear();
    SaveTestFixture::TearDown();
  }
  void CopyFixture(const std::string& fixture, const std::string& as) { WriteFile(as, ReadAll(Fixture(fixture))); }
  // Counts by prefix, so numbered copies are included whatever follows the suffix. The save folder
  // has to exist, as directory_iterator throws on a missing one.
  int SetAsideCount(const std::string& name) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(SaveFolderPath()))
      n += e.path().filename().string().starts_with(name + SaveFolder::kCorruptSuffix);
    return n;
  }
  std::string Check(int& code) {
    std::ostringstream out;
    code = CheckSaveFolder(DataFolder(), out);
    return out.str();
  }
  SaveDataWriter writer;
};

TEST_F(SaveResilienceTest, AFileThatCannotBeReadIsKeptAndNeverWrittenOver) {
  // A folder in the file's place cannot be read (as a file without permission, or one with
  // an I/O error): it is not corrupt, and the game plays on without saving over it.
  fs::create_directories(File("StoreGlobalData.json"));
  // A folder with something in it cannot be replaced by renaming a file over it, and the contents
  // of keep.txt show afterwards that it was neither emptied nor swapped.
  std::ofstream(File("StoreGlobalData.json") / "keep.txt") << "mine";
  RunLoader(MakeLoader());
  EXPECT_EQ(SetAsideCount("StoreGlobalData.json"), 0);
  EXPECT_EQ(data.storeGlobalData->playerCash, data.storeGlobalDataBackUp->playerCash) << "plays on from the defaults";
  ASSERT_EQ(SaveProblems::Count(), 1u);
  EXPECT_NE(SaveProblems::All()[0].find("StoreGlobalData.json"), std::string::npos);
  // The changed cash gives the writer something new to save, so the false below is a refusal and
  // not the lack of a change.
  data.storeGlobalData->playerCash = 5;
  EXPECT_FALSE(writer.SaveStoreGlobalData(*data.storeGlobalData));
  EXPECT_EQ(ReadAll(File("StoreGlobalData.json") / "keep.txt"), "mine");
  int code = 0;
  const std::string report = Check(code);
  EXPECT_NE(report.find("error    StoreGlobalData.json"), std::string::npos) << report;
  EXPECT_NE(code, 0);
}

TEST_F(SaveResilienceTest, SetAsideCopiesAreNumberedAndBounded) {
  // Runs two times past the limit: the count grows by one per run up to kMaxSetAside and then
  // stays there. Each run writes its own number into the file, which lets the copies be told apart
  // by their contents.
  for (int run = 1; run <= SaveFolder::kMaxSetAside + 2; ++run) {
    WriteFile("StoreGlobalData.json", "{ broken " + std::to_string(run));
    LoadAgain();
    EXPECT_FALSE(Exists("StoreGlobalData.json"));
    EXPECT_EQ(SetAsideCount("StoreGlobalData.json"), std::min(run, SaveFolder::kMaxSetAside)) << run;
  }
  // The latest damaged file is among those kept.
  bool latestKept = false;
  // Looks at contents and not at names, so the test does not depend on which number the newest
  // copy is given.
  for (const auto& e : fs::directory_iterator(SaveFolderPath()))
    latestKept |= ReadAll(e.path()) == "{ broken " + std::to_string(SaveFolder::kMaxSetAside + 2);
  EXPECT_TRUE(latestKept);
}

TEST_F(SaveResilienceTest, DamagedFilesFromTheFixtures) {
  struct Case {
    const char* fixture;
    const char* as;
    // True where the file as a whole is rejected: it is moved aside and the defaults apply. False
    // where single values are repaired or single entries dropped, and the file stays under its own
    // name.
    bool setAside;
    std::function<void(const SharedGameData&)> expect;
  };
  const Case cases[] = {
      {"huge_number.json", "StoreGlobalData.json", false,
       [](const SharedGameData& d) {
         EXPECT_EQ(d.storeGlobalData->playerEnergy, 7) << "the rest of the file survives";
         EXPECT_LE(d.storeGlobalData->playerCash, SaveDataValidator::kMaxCash);
       }},
      {"cash_too_high.json", "StoreGlobalData.json", false,
       [](const SharedGameData& d) { EXPECT_EQ(d.storeGlobalData->playerCash, SaveDataValidator::kMaxCash); }},
      {"trailing_nul.json", "StoreGlobalData.json", true,
       [](const SharedGameData& d) { EXPECT_EQ(d.storeGlobalData->playerCash, d.storeGlobalDataBackUp->playerCash); }},
      {"product_wrong_type.json", "Dog Food.json", false,
       [](const SharedGameData& d) {
         const ProductDataSO& dog = *d.catalogue.productDataList.front();
         EXPECT_EQ(dog.productName, "Dog Food") << "a field never read back stays the catalogue's";
         EXPECT_FLOAT_EQ(dog.userSetPrice, 3.25f) << "the saved price survives";
         EXPECT_TRUE(dog.priceUpdatedByUser);
       }},
      {"unknown_furniture.json", "StoreBoughtFurnitures.json", false,
       [](const SharedGameData& d) {
         ASSERT_EQ(d.boughtFurnitures->furnitureList.size(), 1u) << "the piece of no known kind is dropped";
         EXPECT_EQ(d.boughtFurnitures->furnitureList[0].UniqueID, "a");
       }},
      {"box_without_kind.json", "DeliveredBoxes.json", false,
       [](const SharedGameData& d) {
         const auto& boxes = d.deliveredBoxes->deliveredBoxesList;
         ASSERT_EQ(boxes.size(), 2u) << "the box of an unknown product is dropped";
         EXPECT_EQ(boxes[0].deliveryBoxType, DeliveryBoxType::DogFood) << "the kind of its product";
         EXPECT_EQ(boxes[1].deliveryBoxType, DeliveryBoxType::FurnitureDeliveryBox);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    // Each case starts without a save folder, so neither the files nor the set-aside copies of the
    // case before it can affect the count.
    fs::remove_all(SaveFolderPath());
    CopyFixture(c.fixture, c.as);
    engine::Log::Clear();
    // LoadAgain fills a new set of records, so values repaired in one case cannot leak into the
    // next; `data` itself is not touched.
    auto loaded = LoadAgain();
    EXPECT_EQ(SetAsideCount(c.as), c.setAside ? 1 : 0) << LogText();
    c.expect(*loaded);
  }
}

TEST_F(SaveResilienceTest, TheCheckerWarnsOfWhatTheGameWouldDrop) {
  CopyFixture("unknown_furniture.json", "StoreBoughtFurnitures.json");
  CopyFixture("box_without_kind.json", "DeliveredBoxes.json");
  int code = 0;
  const std::string report = Check(code);
  // Indices count from zero in the file as saved, so [1] is the second piece and [2] below is the
  // third box. These are the same entries that the loader drops in the fixture test above.
  EXPECT_NE(report.find("warning  StoreBoughtFurnitures.json: furnitureList[1]"), std::string::npos) << report;
  EXPECT_NE(report.find("warning  DeliveredBoxes.json: deliveredBoxesList[2]"), std::string::npos) << report;
  EXPECT_EQ(code, 0) << "warnings are not errors";
}

TEST_F(SaveResilienceTest, ASymbolicLinkIsNotFollowed) {
  // Lies beside the data folder, outside the save folder, and holds a valid record. Loading 999
  // would therefore mean the link had been followed.
  const fs::path outside = temp.path() / "outside.json";
  std::ofstream(outside) << R"({"fileName":"StoreGlobalData","playerCash":999})";
  fs::create_directories(SaveFolderPath());
  fs::create_symlink(outside, File("StoreGlobalData.json"));
  auto loaded = LoadAgain();
  EXPECT_EQ(loaded->storeGlobalData->playerCash, data.storeGlobalDataBackUp->playerCash);
  loaded->storeGlobalData->playerCash = 1;
  // The result is left unchecked on purpose of scope: what counts is that the write does not go
  // through the link into its target.
  writer.SaveStoreGlobalData(*loaded->storeGlobalData);
  EXPECT_EQ(ReadAll(outside), R"({"fileName":"StoreGlobalData","playerCash":999})") << "the link's target is untouched";
}

TEST_F(SaveResilienceTest, UnusableFoldersAreErrorsNotMissingSaves) {
  // The data folder is a file.
  const fs::path dataFile = temp.path() / "data";
  // The path has to be free before a plain file can take it. With a file there, the save folder
  // below it can be neither opened nor created.
  fs::remove_all(dataFile);
  std::ofstream(dataFile) << "not a folder";
  const std::string problem = SaveFolder::CheckUsable(SaveFolder::kDefaultFolderName);
  EXPECT_NE(problem, "");
  int code = 0;
  const std::string report = Check(code);
  EXPECT_NE(report.find("error"), std::string::npos) << report;
  // "missing" is how the report describes a new store, so it must not appear when the folder
  // cannot be used at all.
  EXPECT_EQ(report.find("missing"), std::string::npos) << report;
  EXPECT_NE(code, 0);
}

TEST_F(SaveResilienceTest, AFailedWriteIsReportedAndTriedAgainWithTheLatestContents) {
  // The loader runs before the obstacle is put in place. Had it met the folder itself, it would
  // have recorded a problem of its own, and the count below would no longer come from the write
  // alone.
  RunLoader(MakeLoader());
  fs::create_directories(File("StoreGlobalData.json"));  // a folder where the file goes
  data.storeGlobalData->playerCash = 10;
  EXPECT_FALSE(writer.SaveStoreGlobalData(*data.storeGlobalData));
  ASSERT_EQ(SaveProblems::Count(), 1u);
  data.storeGlobalData->playerCash = 20;
  EXPECT_FALSE(writer.SaveStoreGlobalData(*data.storeGlobalData));
  EXPECT_EQ(SaveProblems::Count(), 1u) << "one notice for the file";
  // fs::remove deletes a folder only when it is empty, which this one still is after two failed
  // writes.
  fs::remove(File("StoreGlobalData.json"));
  // The next change of anything writes the file that failed too.
  EXPECT_TRUE(writer.SaveFurnitureData(*data.boughtFurnitures, true));
  // The store record is not saved again after the obstacle goes, so 20 can only come from the
  // retry. Finding 10 would mean that the first failed contents had been kept in place of the
  // latest.
  EXPECT_NE(ReadFile("StoreGlobalData.json").find("\"playerCash\":20"), std::string::npos) << ReadFile("StoreGlobalData.json");
}

TEST_F(SaveResilienceTest, TemporaryFilesOfAKilledWriteGoAtStartAndWithANewGame) {
  // Has the shape IsTemporaryName recognises: a leading dot, the final file name, ".tmp." and two
  // numbers. The assertion below guards the test, since a name of another shape would be left
  // alone as an unknown file.
  const std::string leftover = ".StoreGlobalData.json.tmp.4242.7";
  WriteFile(leftover, "half a fi");
  EXPECT_TRUE(engine::AtomicFile::IsTemporaryName(leftover));
  RunLoader(MakeLoader());
  EXPECT_FALSE(Exists(leftover));
  WriteFile(leftover, "half a fi");
  // Called on a loader whose routine has not been stepped, so the file must go within
  // DeleteAllData itself and not through the clean-up at start tested above.
  MakeLoader()->DeleteAllData();
  EXPECT_FALSE(Exists(leftover));
}

}  // namespace
}  // namespace game::testing
