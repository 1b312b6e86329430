// whisker-sim starts with settings given as --pref, reports the language and every setting
// in force, and answers the internet check from the local web service.
#include <gtest/gtest.h>

#include <filesystem>

#include "SimRun.h"

namespace fs = std::filesystem;

TEST(SimSettingsTest, PrefsGivenAtStartAreInForceReportedAndKept) {
  const fs::path dir = e2e::FreshFolder("settings");
  int code = -1;
  // None of the values reach the test except through the report, so this one run checks both that
  // the options were taken in and that they are reported.
  const auto report = e2e::RunSim(dir,
                                   "--seconds 7 --network offline --pref language=de --pref fieldOfView=90 "
                                   "--pref headBob=off --pref shadowQuality=low --pref interfaceSize=120 "
                                   "--pref keyBindings.Interact=F --pref musicValue=0",
                                   code);
  // The code is the raw status from std::system, which is zero when the command ended normally
  // with exit code 0.
  ASSERT_EQ(code, 0);
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(report["scene_index"], 1) << "the run reached the store";
  const auto& s = report["settings"];
  EXPECT_EQ(s["language"], "de");
  EXPECT_EQ(s["fieldOfView"], 90) << "read back from the player's camera";
  EXPECT_EQ(s["headBob"], false);
  EXPECT_EQ(s["shadowQuality"], "low");
  EXPECT_EQ(s["interfaceSize"], 120);
  EXPECT_EQ(s["renderScale"], 100) << "an option not given keeps its default";
  EXPECT_EQ(s["keyBindings"]["Interact"], "F");
  EXPECT_EQ(s["musicValue"], 0);
  EXPECT_EQ(s["no_internet_notice"], true) << "offline: the notice shows within one check";

  // A second run without the options finds them kept, and online hides the notice.
  const auto again = e2e::RunSim(dir, "--seconds 7", code);
  ASSERT_EQ(code, 0);
  // The folder is the one the first run used, so German and the field of view of 90 can come only
  // from what that run kept there. Calling FreshFolder again under the same name would delete it.
  EXPECT_EQ(again["settings"]["language"], "de");
  EXPECT_EQ(again["settings"]["fieldOfView"], 90);
  EXPECT_EQ(again["settings"]["no_internet_notice"], false);
  fs::remove_all(dir);
}

TEST(SimSettingsTest, AnUnknownOrUnsuitablePrefStopsTheRun) {
  const fs::path dir = e2e::FreshFolder("settings-bad");
  // A name that does not exist, values that do not suit their setting, an empty name and an
  // unknown network mode.
  for (const char* bad : {"--pref nosuch=1", "--pref fieldOfView=140", "--pref language=xx", "--pref headBob=maybe",
                          "--pref keyBindings.Interact=Escape", "--pref =1", "--network sometimes"}) {
    SCOPED_TRACE(bad);
    int code = -1;
    // RunSim puts the extra text last on the command line, so the shell applies this redirection
    // and hides the expected complaints. The returned report is ignored, as the exit status alone
    // decides.
    e2e::RunSim(dir, std::string("--seconds 0.1 ") + bad + " 2>/dev/null", code);
    EXPECT_NE(code, 0);
  }
  fs::remove_all(dir);
}
