/*
 * Runs CheckSaveFolder over a temporary save folder and compares its return code and streamed
 * report with what the folder holds. SaveAll fills the folder through the real SaveDataWriter, and
 * a test then damages, renames or adds single files by hand. Check hands back the code and the
 * report text, and HasLine searches that text by the start of a line, which pins the status word,
 * its padding and the file name while leaving the rest of the line free.
 */
#include "data/SaveChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "SaveTestFixture.h"
#include "data/SaveDataWriter.h"

using namespace game;
using game::testing::SaveTestFixture;
namespace fs = std::filesystem;

namespace {

class SaveCheckerTest : public SaveTestFixture {
 protected:
  void SaveAll() {
    SaveDataWriter w;
    w.SaveStoreGlobalData(*data.storeGlobalData);
    // DP_2 is the one product saved here, as "Dog Food.json". The other products of the catalogue
    // get no file, so a healthy report still has "missing" lines.
    w.SaveProductData(*data.catalogue.FindProduct(Product_Type::DP_2), true);
    w.SaveFurnitureData(*data.boughtFurnitures, true);
    w.SaveDeliveredBoxesData(*data.deliveredBoxes, true);
    w.SavePDSOData(*data.pendingDeliveries);
    w.SaveCounterCustomerData(*data.counterCustomerData, true);
    w.SaveLicenseData(*data.license, true);
  }
  int Check(std::string& output) {
    std::ostringstream out;
    const int code = CheckSaveFolder(DataFolder(), engine::AppPaths::AssetsFolder(), out);
    output = out.str();
    return code;
  }
  // rfind with position 0 can match only at the very start of the line, so this is a prefix test
  // that does not search the rest of it.
  static bool HasLine(const std::string& output, const std::string& start) {
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
};

}  // namespace

TEST_F(SaveCheckerTest, AHealthySaveIsAllOk) {
  SaveAll();
  std::string out;
  EXPECT_EQ(Check(out), 0) << out;
  for (const char* f : {"StoreGlobalData.json", "Dog Food.json", "StoreBoughtFurnitures.json", "DeliveredBoxes.json",
                        "PendingDeliveries.json", "CounterCustomerData.json", "GlobalLicense.json"})
    EXPECT_TRUE(HasLine(out, std::string("ok       ") + f)) << f << "\n" << out;
  EXPECT_TRUE(HasLine(out, "missing  Cat Milk.json")) << out;
}

TEST_F(SaveCheckerTest, ReportsEveryFileAsTheLoaderWouldSeeItAndChangesNothing) {
  SaveAll();
  WriteFile("DeliveredBoxes.json", "{\"deliveredBoxesList\":[");
  WriteFile("PendingDeliveries.json", R"({"pendingDeliveriesList":[{"productType":2,"deliveryBoxCount":0}]})");
  // Only the case of the name changes. File names are matched exactly, so the one file yields two
  // lines: the expected name is missing and the lower-case one is ignored.
  fs::rename(File("GlobalLicense.json"), File("globallicense.json"));
  WriteFile("notes.json", "{}");
  WriteFile(".save-batch.journal", "{\"files\":[]}");
  std::string out;
  EXPECT_EQ(Check(out), 1) << out;
  EXPECT_TRUE(HasLine(out, "pending  .save-batch.journal")) << out;
  EXPECT_TRUE(Exists(".save-batch.journal")) << "left for the game's start";
  EXPECT_TRUE(HasLine(out, "corrupt  DeliveredBoxes.json: parse error")) << out;
  EXPECT_TRUE(HasLine(out, "ok       PendingDeliveries.json (1 put in range, first: pendingDeliveriesList[0]")) << out;
  EXPECT_TRUE(HasLine(out, "missing  GlobalLicense.json")) << out;
  EXPECT_TRUE(HasLine(out, "ignored  globallicense.json")) << out;
  EXPECT_TRUE(HasLine(out, "ignored  notes.json")) << out;
  EXPECT_TRUE(HasLine(out, "ok       StoreGlobalData.json")) << out;
  // The loader moves a damaged file aside under a ".corrupt" name; the check must leave it in
  // place, byte for byte.
  EXPECT_EQ(ReadFile("DeliveredBoxes.json"), "{\"deliveredBoxesList\":[");
  EXPECT_FALSE(Exists("DeliveredBoxes.json.corrupt"));
}

TEST_F(SaveCheckerTest, NoSaveFolderIsANewStore) {
  std::string out;
  EXPECT_EQ(Check(out), 0);
  EXPECT_TRUE(HasLine(out, "missing  ")) << out;
  EXPECT_FALSE(fs::exists(SaveFolderPath()));
}

TEST_F(SaveCheckerTest, AnUnreadableCatalogueFailsTheCheck) {
  SaveAll();
  std::ostringstream out;
  EXPECT_EQ(CheckSaveFolder(DataFolder(), temp.path() / "no-assets", out), 1);
  EXPECT_NE(out.str().find("the catalogue"), std::string::npos);
}
