// Headless taps reach the UI as a finger on the window's screen does: the store's panels
// are opened, pressed and left from an input script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace fs = std::filesystem;

namespace {

struct PanelCase {
  const char* name;
  const char* size;                // --width and --height
  std::vector<const char*> lines;  // after the walk to the cash machine
  std::vector<std::string> open;   // the panels open at the end
  bool paused;
};

// Button centres in window pixels (top-left origin) of the 1920 x 1080 layout, scaled.
const std::vector<PanelCase> kCases = {
    {"cash machine panel stays open", "--width 1280 --height 720", {}, {"AtmPanel"}, false},
    {"tap on its cancel button closes it", "--width 1280 --height 720", {"at 4.6 tap 753 433"}, {}, false},
    {"the same button at full HD", "--width 1920 --height 1080", {"at 4.6 tap 1130 650"}, {}, false},
    {"a tap beside the panel's buttons leaves it open", "--width 1280 --height 720", {"at 4.6 tap 640 433"},
     {"AtmPanel"}, false},
    {"Escape closes it, a second Escape pauses", "--width 1280 --height 720",
     {"at 4.6 press Cancel", "at 4.7 release Cancel", "at 4.8 press Cancel", "at 4.9 release Cancel"},
     {"PausePanel"}, true},
    {"the pause menu's resume button plays on", "--width 1280 --height 720",
     {"at 4.6 tap 753 433", "at 4.8 tap 1237 43", "at 5.0 tap 640 270"}, {}, false},
    {"the pause menu's settings button opens the settings over it", "--width 1280 --height 720",
     {"at 4.6 tap 753 433", "at 4.8 tap 1237 43", "at 5.0 tap 640 363"}, {"PausePanel", "SettingPanel"}, true},
    {"the pause button pauses", "--width 1280 --height 720", {"at 4.6 tap 753 433", "at 4.8 tap 1237 43"},
     {"PausePanel"}, true},
};

}  // namespace

TEST(SimPanelsTest, ScriptedTapsAndEscapeWorkThePanels) {
  std::ifstream walk(e2e::Script("to_cash_machine.txt"));
  const std::string walkLines((std::istreambuf_iterator<char>(walk)), {});
  ASSERT_FALSE(walkLines.empty());
  for (const PanelCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path dir = e2e::FreshFolder("panels");
    std::ofstream script(dir / "script.txt");
    script << walkLines;
    for (const char* line : c.lines) script << line << "\n";
    script.close();
    int code = 0;
    const nlohmann::json r =
        e2e::RunSim(dir, std::string(c.size) + " --seconds 5.5 --input '" + (dir / "script.txt").string() + "'", code);
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["player"]["aim"], "Body") << "the walk ends at the cash machine";
    EXPECT_EQ(r["panels"]["open"].get<std::vector<std::string>>(), c.open);
    EXPECT_EQ(r["panels"]["paused"], c.paused);
    fs::remove_all(dir);
  }
}
