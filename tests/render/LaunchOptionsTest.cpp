/*
 * Feeds argument lists to ParseLaunchOptions and checks both of its outcomes: a result holding the
 * parsed options, or an empty result with the reason written to the string passed in.
 */
#include <gtest/gtest.h>

#include "render/LaunchOptions.h"

using render::ParseLaunchOptions;

namespace {

TEST(LaunchOptions, ReadsEveryOption) {
  std::string error;
  const auto o = ParseLaunchOptions({"--screenshot", "a.png", "--frames", "5", "--width", "800", "--height", "600",
                                     "--data-dir", "/tmp/x", "--seed", "42", "--fullscreen", "--touch",
                                     "--shadow-quality", "low", "--render-scale", "75%"},
                                    error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_EQ(o->frames, 5);
  EXPECT_EQ(o->width, 800);
  EXPECT_EQ(o->height, 600);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_TRUE(o->seedSet);
  EXPECT_TRUE(o->fullscreen);
  EXPECT_TRUE(o->touch);
  EXPECT_EQ(o->shadowQuality, engine::ShadowQuality::Low);
  // A missing scale would become 0 and fail the comparison. The percentage is stored as a
  // fraction, 75% as 0.75.
  EXPECT_FLOAT_EQ(o->renderScale.value_or(0), 0.75f);
  // Left out, the quality options leave the settings as they are.
  EXPECT_FALSE(ParseLaunchOptions({}, error)->shadowQuality);
  EXPECT_FALSE(ParseLaunchOptions({}, error)->renderScale);
}

TEST(LaunchOptions, ScreenshotWithoutFramesTakesAFewFrames) {
  std::string error;
  const auto o = ParseLaunchOptions({"--screenshot", "a.png"}, error);
  ASSERT_TRUE(o);
  // The count is filled in only because a screenshot was asked for; without one it stays at -1.
  EXPECT_EQ(o->frames, 3);
  EXPECT_EQ(ParseLaunchOptions({}, error)->frames, -1);  // no screenshot: until the window closes
}

TEST(LaunchOptions, BadOptionsGiveOneLineReasons) {
  // Covers missing and empty values, trailing text, unknown words and numbers out of range. A
  // render scale of 0.5 is refused because the option takes percentages, with 49 and 101 just
  // outside what is accepted.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},          {"--frames", "0"},          {"--frames", "3x"},    {"--width", "10"},
      {"--height", "-5"},    {"--seed", "-1"},           {"--seed", "99999999999"}, {"--screenshot", ""},
      {"--data-dir", ""},    {"--bogus"},                {"extra"},
      {"--shadow-quality"},  {"--shadow-quality", "ultra"}, {"--render-scale", "49"}, {"--render-scale", "101"},
      {"--render-scale", "0.5"}, {"--render-scale", "%"}};
  for (const auto& args : bad) {
    // A new string for each case, so a reason left by the previous one can't satisfy the check.
    std::string error;
    EXPECT_FALSE(ParseLaunchOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
