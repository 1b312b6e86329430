/*
 * Saves each kind of record through one SaveDataWriter and inspects the files that appear in the
 * temporary save folder. The expected contents come from engine::WriteJsonRecord on the same
 * record, so the tests pin the file name, the layout and the overwrite rule rather than the JSON
 * itself. Saving is synchronous in the fixture, so a file can be read back as soon as a save call
 * returns. The last two tests cover SaveFolder's cleaning of names, which keeps a product's file
 * directly inside the folder.
 */
#include "data/SaveDataWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SaveTestFixture.h"
#include "data/SaveFolder.h"

using namespace game;
using game::testing::SaveTestFixture;
namespace fs = std::filesystem;

namespace {

class SaveDataWriterTest : public SaveTestFixture {
 protected:
  SaveDataWriter writer;
};

// weakly_canonical resolves ".." and links before the comparison, so "MobileStore/../x" does not
// pass by its spelling. Comparing the direct parent also rejects a file that lands in a subfolder.
bool Inside(const fs::path& file, const fs::path& folder) {
  const fs::path f = fs::weakly_canonical(file), d = fs::weakly_canonical(folder);
  return f.parent_path() == d;
}

}  // namespace

TEST_F(SaveDataWriterTest, EachRecordGoesToItsOwnFileInItsLayout) {
  ASSERT_FALSE(fs::exists(SaveFolderPath()));
  EXPECT_TRUE(writer.SaveStoreGlobalData(*data.storeGlobalData));
  EXPECT_TRUE(writer.SaveProductData(*data.catalogue.FindProduct(Product_Type::DP_2), true));
  EXPECT_TRUE(writer.SaveFurnitureData(*data.boughtFurnitures, true));
  EXPECT_TRUE(writer.SaveDeliveredBoxesData(*data.deliveredBoxes, true));
  EXPECT_TRUE(writer.SavePDSOData(*data.pendingDeliveries));
  EXPECT_TRUE(writer.SaveCounterCustomerData(*data.counterCustomerData, true));
  EXPECT_TRUE(writer.SaveLicenseData(*data.license, true));
  EXPECT_TRUE(engine::Log::Contains("GlobalLicense File Updated"));

  // A line break is what tells the two layouts apart: compact records have none, indented ones do.
  struct Case {
    const char* file;
    bool indented;
  } cases[] = {{"StoreGlobalData.json", false},     {"Dog Food.json", true},   {"StoreBoughtFurnitures.json", false},
               {"DeliveredBoxes.json", false},      {"PendingDeliveries.json", false},
               {"CounterCustomerData.json", true}, {"GlobalLicense.json", false}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Exists(c.file)) << c.file;
    const std::string text = ReadFile(c.file);
    EXPECT_EQ(text.find('\n') != std::string::npos, c.indented) << c.file;
  }
  EXPECT_EQ(ReadFile("StoreGlobalData.json"), engine::WriteJsonRecord(*data.storeGlobalData, engine::JsonLayout::Compact));
  EXPECT_EQ(ReadFile("Dog Food.json"),
            engine::WriteJsonRecord(*data.catalogue.FindProduct(Product_Type::DP_2), engine::JsonLayout::Indented));
  EXPECT_EQ(writer.folderPath, SaveFolderPath().string());
  // The atomic writer leaves nothing else behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(SaveFolderPath()), fs::directory_iterator()), 7);
}

TEST_F(SaveDataWriterTest, AWriteReplacesTheWholeFile) {
  // The record's own fileName chooses the file, so this one goes to "Store.json" and not to the
  // default name.
  data.storeGlobalData->fileName = "Store";
  // The first amount is written with more characters than the second. Were the file written over
  // without being cut, the end of the longer text would remain and the comparison below would
  // fail.
  data.storeGlobalData->playerCash = 123456.75f;
  writer.SaveStoreGlobalData(*data.storeGlobalData);
  data.storeGlobalData->playerCash = 1;
  writer.SaveStoreGlobalData(*data.storeGlobalData);
  EXPECT_EQ(ReadFile("Store.json"), engine::WriteJsonRecord(*data.storeGlobalData, engine::JsonLayout::Compact));
}

TEST_F(SaveDataWriterTest, WithoutOverwriteAnExistingFileIsKept) {
  WriteFile("DeliveredBoxes.json", "old");
  EXPECT_FALSE(writer.SaveDeliveredBoxesData(*data.deliveredBoxes, false));
  EXPECT_TRUE(writer.SaveLicenseData(*data.license, false));  // no file yet: written
  EXPECT_TRUE(Exists("GlobalLicense.json"));
  EXPECT_FALSE(writer.SaveLicenseData(*data.license, false));
  EXPECT_TRUE(engine::Log::Contains("GlobalLicense File Already Exist"));
  EXPECT_EQ(ReadFile("DeliveredBoxes.json"), "old");
  EXPECT_TRUE(writer.SaveDeliveredBoxesData(*data.deliveredBoxes, true));
  EXPECT_NE(ReadFile("DeliveredBoxes.json"), "old");
}

TEST_F(SaveDataWriterTest, NoBaseNameCanLeaveTheSaveFolder) {
  // The length is passed with "nul\0byte" because the zero byte would otherwise end the string at
  // "nul". All 8 bytes have to reach the writer for the case to count.
  const std::string names[] = {"../escape", "../../..", "/etc/passwd", "a/b\\c", "..", ".", "", "C:evil",
                               std::string("nul\0byte", 8), std::string(300, 'x'), "Cat & Dog Shampoo"};
  for (const auto& name : names) {
    ProductDataSO product;
    product.productName = name;
    ASSERT_TRUE(writer.SaveProductData(product, true)) << name;
    EXPECT_TRUE(Inside(writer.filePath, SaveFolderPath())) << name << " -> " << writer.filePath;
    EXPECT_TRUE(fs::exists(writer.filePath)) << writer.filePath;
  }
  EXPECT_EQ(SaveFolder::FileName("Cat & Dog Shampoo", "json"), "Cat & Dog Shampoo.json");
  // A name of dots alone gets a leading underscore: ".." becomes "_..", and ".json" makes it
  // "_...json". In "../escape" only the slash is replaced, since the dots are harmless once no
  // separator follows them.
  EXPECT_EQ(SaveFolder::FileName("..", "json"), "_...json");
  EXPECT_EQ(SaveFolder::FileName("../escape", "json"), ".._escape.json");
  // The data folder is the parent of the save folder, which is where "../escape" would land if
  // taken literally.
  EXPECT_FALSE(fs::exists(DataFolder() / "escape.json"));
}

TEST_F(SaveDataWriterTest, LongNamesAreCutAtACharacterBoundary) {
  std::string name;
  // 80 characters of two bytes make 160 bytes, over the limit of 120. An even size after the cut
  // shows that no character was split, and the comparison with substr shows that nothing but the
  // end was removed.
  for (int i = 0; i < 80; ++i) name += "\xc3\xa9";  // 'é', two bytes each
  const std::string safe = SaveFolder::SafeName(name);
  EXPECT_LE(safe.size(), 120u);
  EXPECT_EQ(safe.size() % 2, 0u);
  EXPECT_EQ(safe, name.substr(0, safe.size()));
}
