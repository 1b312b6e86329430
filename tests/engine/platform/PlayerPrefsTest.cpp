/*
 * Tests the typed key-value store kept in prefs.json: its values, the text of its file, its
 * handling of corrupt files and a change of data folder. The store is reached through static
 * calls, so the fixture points AppPaths at a temporary folder and reloads before each test.
 * Changes travel through the shared SaveQueue, which must be flushed, or Save called, before a
 * test inspects the file. Reload plays the part of a program restart.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/AppPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/CommaLocale.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveQueue.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::CommaLocale;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder must be set before Reload, which reads from wherever AppPaths points at that
    // moment.
    AppPaths::SetDataFolder(dir.path());
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    // Flushed while the folder still exists: dir is destroyed only after TearDown, and a write
    // left in the queue could otherwise run after that.
    SaveQueue::Shared().Flush();
    AppPaths::SetDataFolder({});
  }
  // The file as it is on disk once every queued change has landed.
  std::string FileText() {
    SaveQueue::Shared().Flush();
    return AtomicFile::Read(dir / "prefs.json").value_or("<missing>");
  }
  // Goes past PlayerPrefs, so the store sees the text only after a Reload. Binary mode keeps the
  // bytes as given, which the comparison with the set-aside copy relies on.
  void WriteFile(const std::string& text) { std::ofstream(dir / "prefs.json", std::ios::binary) << text; }

  TempFolder dir;
};

}  // namespace

TEST_F(PlayerPrefsTest, EachTypeRoundTripsThroughTheFile) {
  PlayerPrefs::SetInt("CashierService", 1);
  PlayerPrefs::SetInt("tutorialStepPref", -7);
  PlayerPrefs::SetFloat("soundValue", 0.1f);
  PlayerPrefs::SetFloat("sensitivityValue", 50.0f);
  PlayerPrefs::SetString("playerName", "Möhre \"Carrot\"");
  // No flush comes before this, so Reload must not lose changes that are still queued.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("CashierService"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("tutorialStepPref"), -7);
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetFloat("sensitivityValue"), 50.0f);
  EXPECT_EQ(PlayerPrefs::GetString("playerName"), "Möhre \"Carrot\"");
  EXPECT_EQ(PlayerPrefs::FilePath(), dir / "prefs.json");
}

TEST_F(PlayerPrefsTest, EveryFloatComesBackExactlyAndReadablyWritten) {
  std::mt19937 bits(12345);
  std::vector<float> values{0.1f, 0.25f, 1e-30f, -3.4e38f, 1.17549435e-38f /* smallest normal */, 1e-45f};
  while (values.size() < 500) {
    // Random bit patterns reach every size of float, subnormals included, which a range of
    // ordinary values would not. NaN and infinities are left out because SetFloat refuses them.
    // The fixed seed repeats the same values in each run.
    const uint32_t b = bits();
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  for (size_t i = 0; i < values.size(); ++i) PlayerPrefs::SetFloat("f" + std::to_string(i), values[i]);
  PlayerPrefs::Reload();
  for (size_t i = 0; i < values.size(); ++i)
    ASSERT_EQ(PlayerPrefs::GetFloat("f" + std::to_string(i)), values[i]) << "value " << values[i];
  // The shortest text of the float, not of its double widening.
  EXPECT_NE(FileText().find("\"f0\": 0.1,\n"), std::string::npos);
}

TEST_F(PlayerPrefsTest, AKeyOfAnotherTypeGivesTheDefault) {
  PlayerPrefs::SetFloat("soundValue", 0.5f);
  PlayerPrefs::SetInt("RateUsShown", 1);
  PlayerPrefs::SetString("name", "x");
  PlayerPrefs::SetFloat("whole", 50.0f);  // a whole float stays a float
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("soundValue", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("soundValue", "d"), "d");
  // Nothing is converted in either direction: an integer 1 read as a float gives the caller's
  // default, just as a float read as an integer does.
  EXPECT_EQ(PlayerPrefs::GetFloat("RateUsShown", 0.25f), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("whole", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 50.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("musicValue", 0.25f), 0.25f);  // missing
  EXPECT_TRUE(PlayerPrefs::HasKey("soundValue"));
  EXPECT_FALSE(PlayerPrefs::HasKey("musicValue"));
  // Setting another type replaces the value and its type.
  PlayerPrefs::SetInt("soundValue", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("soundValue"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue", -1.0f), -1.0f);
}

TEST_F(PlayerPrefsTest, EveryChangeReachesTheDiskWithoutSave) {
  PlayerPrefs::SetInt("CDay", 4);
  PlayerPrefs::SetFloat("musicValue", 0.5f);
  const auto onDisk = nlohmann::json::parse(FileText());
  EXPECT_EQ(onDisk, nlohmann::json::parse(R"({"CDay": 4, "musicValue": 0.5})"));
  // The JSON library treats 4 and 4.0 as equal, so the comparison above cannot show which kind was
  // written; the type checks do.
  EXPECT_TRUE(onDisk["CDay"].is_number_integer());
  EXPECT_TRUE(onDisk["musicValue"].is_number_float());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllLast) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // Reloading shows that the deletion reached the stored data and not only the values in memory.
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  // Deleting everything leaves an empty object in the file, not an empty file, which would count
  // as corrupt at the next load.
  EXPECT_EQ(nlohmann::json::parse(FileText()), nlohmann::json::object());
  // After a new game the settings come back at their defaults.
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue", 0.75f), 0.75f);
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnce) {
  PlayerPrefs::SetString("k", "v");
  ASSERT_TRUE(PlayerPrefs::Save());
  // Reads the file directly, because FileText would flush the queue and so hide a Save that had
  // only queued its write.
  EXPECT_EQ(nlohmann::json::parse(*AtomicFile::Read(dir / "prefs.json")), nlohmann::json::parse(R"({"k":"v"})"));
}

TEST_F(PlayerPrefsTest, ReloadFollowsAChangedDataFolder) {
  PlayerPrefs::SetInt("CashierAlreadyHired", 1);
  TempFolder other;
  AppPaths::SetDataFolder(other.path());
  // The first value may still be queued when the folder changes. It has to land in the old folder:
  // the new store must not show it, and it must be there on return.
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("CashierAlreadyHired"));
  PlayerPrefs::SetInt("elsewhere", 1);
  SaveQueue::Shared().Flush();
  EXPECT_TRUE(fs::exists(other / "prefs.json"));
  AppPaths::SetDataFolder(dir.path());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("CashierAlreadyHired"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("elsewhere"));
}

struct CorruptCase {
  const char* name;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter through WithParamInterface because the fixture already derives from Test; its
// SetUp and TearDown still run for each case.
class PlayerPrefsCorruptTest : public PlayerPrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PlayerPrefsCorruptTest, ACorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  const std::string text = GetParam().text;
  WriteFile(text);
  Log::Clear();
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("soundValue"));
  EXPECT_TRUE(Log::Contains("corrupt"));
  // The set-aside copy must match the bad file byte for byte, so nothing the player had is lost.
  EXPECT_EQ(AtomicFile::Read(dir / "prefs.json.corrupt"), text);
  PlayerPrefs::SetInt("CDay", 2);
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("CDay"), 2);
}

// List and Text are valid JSON but not objects, and Trailing starts with a complete object; all of
// them count as corrupt. The last argument names the tests, so case names must be letters and
// digits without spaces.
INSTANTIATE_TEST_SUITE_P(Files, PlayerPrefsCorruptTest,
                         ::testing::Values(CorruptCase{"Cut", "{\"soundValue\": 0.5"}, CorruptCase{"Empty", ""},
                                           CorruptCase{"List", "[\"soundValue\", 0.5]"},
                                           CorruptCase{"Text", "\"text\""},
                                           CorruptCase{"Trailing", "{\"soundValue\": 0.5} trailing"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, ValuesOfUnknownTypesAreDroppedAndTheRestKept) {
  WriteFile(R"({"int": 3, "float": 0.5, "text": "t", "flag": true, "list": [1], "none": null,
               "huge": 99999999999, "tiny": -99999999999, "overflow": 1e300})");
  Log::Clear();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("int"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("float"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("text"), "t");
  // A flag is not read as 0 or 1, and numbers beyond int32 or float are dropped rather than put in
  // range. Each dropped key must appear in the log in quotes.
  for (const char* dropped : {"flag", "list", "none", "huge", "tiny", "overflow"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(dropped)) << dropped;
    EXPECT_TRUE(Log::Contains(std::string("\"") + dropped + "\"")) << dropped;
  }
  // One bad value does not make the file corrupt, so it is not set aside.
  EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt"));
}

TEST_F(PlayerPrefsTest, AValueThatIsNotFiniteIsRefused) {
  PlayerPrefs::SetFloat("soundValue", 0.5f);
  Log::Clear();
  PlayerPrefs::SetFloat("soundValue", std::nanf(""));
  PlayerPrefs::SetFloat("soundValue", INFINITY);
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue"), 0.5f);
  EXPECT_TRUE(Log::Contains("soundValue"));
  // The second check after a reload shows that the refused values did not reach the file either.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue"), 0.5f);
}

TEST_F(PlayerPrefsTest, UnderACommaLocaleNumbersKeepTheirPoint) {
  CommaLocale comma;
  ASSERT_TRUE(comma.active()) << CommaLocale::kMissing;
  PlayerPrefs::SetFloat("soundValue", 0.75f);
  PlayerPrefs::SetFloat("sensitivityValue", 1234.5f);
  PlayerPrefs::SetInt("CDay", 1000000);
  const std::string text = FileText();
  EXPECT_NE(text.find("0.75"), std::string::npos) << text;
  EXPECT_NE(text.find("1234.5"), std::string::npos) << text;
  // In this layout a separating comma ends its line, while a decimal comma would have a digit
  // after it. The loop variable hides the locale guard of the same name, which stays alive.
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1))
    EXPECT_EQ(text[comma + 1], '\n') << "a decimal comma in: " << text;
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetFloat("soundValue"), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetFloat("sensitivityValue"), 1234.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("CDay"), 1000000);

  // Text written by hand checks reading on its own, without relying on what the store wrote under
  // the same locale.
  WriteFile(R"({"musicValue": 0.25})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetFloat("musicValue"), 0.25f);
}
