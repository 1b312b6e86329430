/*
 * Tests loading language tables, switching between them, looking up terms and filling in
 * arguments. The fixture writes small JSON tables to a temporary folder and loads them before each
 * test; some tests then rewrite or remove a table and call Load again to pick up the change. The
 * shipped-language test uses the real assets folder instead.
 */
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

// Mixes good and bad input: de.json has one entry that is not text, broken.json is cut off and
// notes.txt is no table, yet Load must still succeed. Only.English is missing from the German
// table on purpose.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("en.json", R"({"Common.Ok": "OK", "Screen.DayText": "Day", "Only.English": "x"})");
    Write("de.json", R"({"Common.Ok": "OK", "Screen.DayText": "Tag", "Bad.Entry": 3})");
    Write("broken.json", R"({"Common.Ok": )");
    Write("notes.txt", "not a language");
    // Cleared before Load, not after it, because a test looks for the messages that loading leaves
    // in the log.
    Log::Clear();
    ASSERT_TRUE(loc.Load(dir.path()));
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a later Load reads it.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

  TempFolder dir;
  Localization loc;
};

// Counts log lines that contain the text, not occurrences within a line.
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
  // Choosing the current language again raises nothing.
  loc.SetLanguage("de");
  EXPECT_EQ(raised, 1);

  Log::Clear();
  // A table that failed to load is as unknown as a code without a file; both requests leave German
  // in place.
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
  // There is no fallback to the English text: a term missing from the current table gives its own
  // key.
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
  // A failed load drops the earlier tables instead of keeping them, so even a term that worked
  // before now gives its key.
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
    // The English file sets the list of terms, so extra terms in another language go unnoticed
    // here.
    for (const auto& [term, text] : english.items()) {
      EXPECT_TRUE(loc.Has(term)) << term << " missing in " << code;
      EXPECT_FALSE(loc.Get(term).empty()) << term << " empty in " << code;
    }
  }
  loc.SetLanguage("en");
  EXPECT_EQ(loc.Get("Common.Ok"), "OK");
}

TEST_F(LocalizationTest, FormatFillsNumberedArgumentsAndLeavesEverythingElseAsWritten) {
  Write("en.json", R"({"Screen.DayText": "Day", "Task.Checkout": "Serve {0} customers", "Level": "Level {1} of {0}"})");
  Write("de.json", R"({"Screen.DayText": "Tag", "Task.Checkout": "{0} Kunden bedienen", "Level": "Stufe {1} von {0}"})");
  ASSERT_TRUE(loc.Load(dir.path()));
  struct Case {
    std::string pattern;
    std::vector<TextArg> args;
    std::string shown;
  };
  // Doubled braces are no escape: in "{{0}}" the inner field is filled and the outer braces stay,
  // giving "{7}".
  const std::vector<Case> cases{
      {"{0} {1}", {12, "boxes"}, "12 boxes"},
      {"{1}, {0}, {1}", {"a", "b"}, "b, a, b"},
      {"{0} of {2}", {"one", "two"}, "one of {2}"},       // no third argument: kept
      {"{x} and {} and {0", {"z"}, "{x} and {} and {0"},  // not fields
      {"{0}{1}", {"{1}", "!"}, "{1}!"},                   // an argument is not filled in again
      {"{{0}}", {"7"}, "{7}"},
      {"{0} {1}", {TextArg::Term("Screen.DayText"), 3}, "Day 3"},
      {"no fields", {"unused"}, "no fields"},
      {"", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(loc.FormatPattern(c.pattern, c.args), c.shown) << c.pattern;
  EXPECT_EQ(loc.Format("Task.Checkout", {"3/10"}), "Serve 3/10 customers");
  // The numbers pick arguments by position, not by order of appearance: {1} takes 2 and {0} takes
  // 5.
  EXPECT_EQ(loc.Format("Level", {5, 2}), "Level 2 of 5");
  loc.SetLanguage("de");
  EXPECT_EQ(loc.Format("Task.Checkout", {"3/10"}), "3/10 Kunden bedienen");
  // A Term argument is looked up in the language current at formatting time, so the call that gave
  // "Day 3" now gives "Tag 3".
  EXPECT_EQ(loc.FormatPattern("{0} {1}", {TextArg::Term("Screen.DayText"), 3}), "Tag 3");
}
