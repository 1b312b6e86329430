#include "engine/platform/Localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/TempFolder.h"

using namespace engine;
using engine::testing::TempFolder;
namespace fs = std::filesystem;

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("en.json", R"({"Common.Ok": "OK", "Screen.DayText": "Day", "Only.English": "x"})");
    Write("de.json", R"({"Common.Ok": "OK", "Screen.DayText": "Tag", "Bad.Entry": 3})");
    Write("broken.json", R"({"Common.Ok": )");
    Write("notes.txt", "not a language");
    Log::Clear();
    ASSERT_TRUE(loc.Load(dir.path()));
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  TempFolder dir;
  Localization loc;
};

size_t LinesWith(const std::string& text) {
  const auto lines = Log::Lines();
  return static_cast<size_t>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace

TEST_F(LocalizationTest, LoadsEveryGoodTableAndStartsInEnglish) {
  EXPECT_EQ(loc.languages(), (std::vector<std::string>{"de", "en"}));
  EXPECT_EQ(loc.currentLanguage(), "en");
  EXPECT_EQ(loc.Get("Screen.DayText"), "Day");
  EXPECT_TRUE(Log::Contains("broken.json"));
  EXPECT_TRUE(Log::Contains("Bad.Entry"));
}

TEST_F(LocalizationTest, SwitchingLanguageRaisesTheEventOnceAndChangesTexts) {
  int raised = 0;
  loc.onLanguageChanged.Subscribe([&] {
    ++raised;
    EXPECT_EQ(loc.Get("Screen.DayText"), "Tag");  // handlers already see the new language
  });
  loc.SetLanguage("de");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(loc.currentLanguage(), "de");
  loc.SetLanguage("de");
  EXPECT_EQ(raised, 1);

  Log::Clear();
  loc.SetLanguage("broken");
  loc.SetLanguage("xx");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(loc.currentLanguage(), "de");
  EXPECT_TRUE(Log::Contains("\"xx\""));
}

TEST_F(LocalizationTest, AMissingTermGivesItsKeyAndIsLoggedOncePerLanguage) {
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(loc.Get("AlertMsg.Unknown"), "AlertMsg.Unknown");
  EXPECT_FALSE(loc.Has("AlertMsg.Unknown"));
  EXPECT_EQ(LinesWith("AlertMsg.Unknown"), 1u);

  loc.SetLanguage("de");
  EXPECT_FALSE(loc.Has("Only.English"));
  EXPECT_EQ(loc.Get("Only.English"), "Only.English");
  EXPECT_EQ(loc.Get("Only.English"), "Only.English");
  EXPECT_EQ(LinesWith("Only.English"), 1u);
  EXPECT_TRUE(loc.Has("Common.Ok"));
}

TEST_F(LocalizationTest, ReloadingKeepsTheChosenLanguageWhileItExists) {
  loc.SetLanguage("de");
  ASSERT_TRUE(loc.Load(dir.path()));
  EXPECT_EQ(loc.currentLanguage(), "de");
  fs::remove(dir / "de.json");
  ASSERT_TRUE(loc.Load(dir.path()));
  EXPECT_EQ(loc.currentLanguage(), "en");

  TempFolder empty;
  EXPECT_FALSE(loc.Load(empty.path()));
  EXPECT_TRUE(loc.languages().empty());
  EXPECT_EQ(loc.Get("Common.Ok"), "Common.Ok");
}

TEST(LocalizationShippedTest, EveryShippedLanguageHasEveryEnglishTerm) {
  Localization loc;
  ASSERT_TRUE(loc.Load(AppPaths::AssetsFolder() / "localization"));
  const auto codes = loc.languages();
  for (const char* code : {"en", "de", "fr"}) EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code;

  const auto english = nlohmann::json::parse(std::ifstream(AppPaths::AssetsFolder() / "localization" / "en.json"));
  for (const auto& code : codes) {
    loc.SetLanguage(code);
    for (const auto& [term, text] : english.items()) {
      EXPECT_TRUE(loc.Has(term)) << term << " missing in " << code;
      EXPECT_FALSE(loc.Get(term).empty()) << term << " empty in " << code;
    }
  }
  loc.SetLanguage("en");
  EXPECT_EQ(loc.Get("Common.Ok"), "OK");
}
