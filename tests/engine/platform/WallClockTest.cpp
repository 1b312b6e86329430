/*
 * Tests the process-wide clock in its two modes: following the machine, or simulated and moved by
 * Advance, Set or a driver system in a World. The last test covers reading and writing ISO texts.
 * The mode is shared static state, so the fixture returns to the system clock after each test.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/platform/WallClockDriver.h"
#include "support/Stepping.h"

using namespace engine;

namespace {

// Parts that form no valid date silently give a default DateTime, so a typing mistake in a test
// date does not fail here.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime::FromParts(y, mo, d, h, mi, s).value_or(DateTime());
}

class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override { WallClock::UseSystemClock(); }
};

TEST_F(WallClockTest, TheSystemClockFollowsTheMachineAndIgnoresMoves) {
  WallClock::UseSystemClock();
  const DateTime before = DateTime::Now();
  WallClock::Advance(86400);
  WallClock::Set(At(2001, 1, 1));
  const DateTime now = WallClock::Now();
  // If Set had worked, now would lie before the start; if Advance had, it would be 86400 seconds
  // ahead. The 60 seconds leave room for a slow machine.
  EXPECT_GE(now, before);
  EXPECT_LT(now.SecondsSince(before), 60.0) << "advancing the system clock must not move it";
}

TEST_F(WallClockTest, TheSimulatedClockMovesOnlyWhenToldAndNeverBackByItself) {
  WallClock::UseSimulated(At(2026, 3, 2, 9));
  EXPECT_TRUE(WallClock::IsSimulated());
  EXPECT_EQ(WallClock::Now(), At(2026, 3, 2, 9));
  WallClock::Advance(90.5);
  EXPECT_DOUBLE_EQ(WallClock::Now().SecondsSince(At(2026, 3, 2, 9)), 90.5);
  // Negative and NaN steps are ignored, so the clock stays 90.5 seconds on.
  for (double bad : {-10.0, std::numeric_limits<double>::quiet_NaN()}) WallClock::Advance(bad);
  EXPECT_DOUBLE_EQ(WallClock::Now().SecondsSince(At(2026, 3, 2, 9)), 90.5);
  WallClock::Set(At(2026, 3, 1, 23, 59, 59));
  EXPECT_EQ(WallClock::Now(), At(2026, 3, 1, 23, 59, 59)) << "a test may set it back";
}

TEST_F(WallClockTest, TheDriverAdvancesWithUnscaledFrameTimeAlsoWhilePaused) {
  WallClock::UseSimulated(At(2026, 3, 2, 9));
  World world;
  world.AddSystem(std::make_unique<WallClockDriver>());
  // Scaled frame time is now zero, so any movement must come from unscaled time: 50 frames of 0.02
  // s make 1 s.
  world.time().timeScale = 0;
  engine::testing::StepFrames(world, 50, 0.02f);
  EXPECT_NEAR(WallClock::Now().SecondsSince(At(2026, 3, 2, 9)), 1.0, 1e-4);
}

TEST_F(WallClockTest, IsoTextsReadAndWrite) {
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Seconds, or the whole time, may be left out, but not the minutes alone. Fields need their full
  // width, impossible dates and hour 24 are refused, and so is a zone suffix. The fraction .25
  // becomes 250000 microseconds.
  const Case cases[] = {
      {"2026-03-02T09:30:00", At(2026, 3, 2, 9, 30)},
      {"2026-03-02 09:30", At(2026, 3, 2, 9, 30)},
      {"2026-03-02", At(2026, 3, 2)},
      {"2024-02-29T23:59:59", At(2024, 2, 29, 23, 59, 59)},
      {"2026-03-02T09:30:00.25", DateTime::FromParts(2026, 3, 2, 9, 30, 0, 250000)},
      {"2026-02-30T10:00:00", std::nullopt},
      {"2026-03-02T24:00:00", std::nullopt},
      {"2026-3-2", std::nullopt},
      {"2026-03-02T09", std::nullopt},
      {"2026-03-02T09:30:00Z", std::nullopt},
      {"tomorrow", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WallClock::ParseIso(c.text), c.expected) << c.text;
  EXPECT_EQ(WallClock::FormatIso(At(2026, 3, 2, 9, 5, 7)), "2026-03-02T09:05:07");
  EXPECT_EQ(WallClock::ParseIso(WallClock::FormatIso(WallClock::DefaultSimulatedStart())),
            WallClock::DefaultSimulatedStart());
}

}  // namespace
