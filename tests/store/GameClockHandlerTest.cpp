/*
 * Steps a small world to check the game clock: its text, the run of a day, the turn of sky and sun
 * towards night, the halt of new customers and the loading of its tuning file. StartDay puts the
 * morning values back but leaves the clock standing; StartClock sets it going. At a time scale of
 * 1, one real second is 100 game seconds, and the durations below follow from that. The clock
 * tests share a fixture with one world and one handler at its defaults.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/scene/Light.h"
#include "engine/scene/RenderSettings.h"
#include "store/GameClockHandler.h"
#include "store/GameClockTuning.h"
#include "support/Stepping.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Log.h"
#include "engine/platform/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace game::testing {
namespace {

// The input is seconds since midnight. Hours 0 and 12 both read 12, and seconds are cut off, not
// rounded: 11 h plus 3599.9 s stays 11:59 AM and does not turn into noon.
TEST(GameClockTextTest, HoursAndMinutesWithTheHalfOfTheDay) {
  struct Case {
    float elapsed;
    const char* text;
  } cases[] = {
      {9 * 3600, "09:00 AM"},         {12 * 3600, "12:00 PM"},     {12 * 3600 + 1800, "12:30 PM"},
      {13 * 3600 + 300, "01:05 PM"},  {1800, "12:30 AM"},          {0, "12:00 AM"},
      {23 * 3600 + 3599, "11:59 PM"}, {11 * 3600 + 3599.9f, "11:59 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameClockHandler::ClockText(c.elapsed), c.text) << c.elapsed;
}

// A clock with its initial values, alone in a world.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override { clock = world.CreateObject("Clock")->AddComponent<GameClockHandler>(); }
  // Steps whole frames of `frame` seconds for `seconds` of real time.
  void Run(double seconds) { engine::testing::StepSeconds(world, seconds, 0.02f); }
  engine::RenderSettings& sky() { return world.System<engine::RenderSettings>(); }

  engine::World world;
  GameClockHandler* clock = nullptr;
  int dayEnds = 0;
};

// Nine to one is 4 x 3600 = 14400 game seconds, which at 100 per real second takes 144 s.
TEST_F(ClockTest, ADayRunsFromNineToOneIn144SecondsAndThenStops) {
  clock->onDayEndEvent.Subscribe([this] { ++dayEnds; });
  clock->StartDay();
  EXPECT_TRUE(clock->IsDayStarted);
  EXPECT_FALSE(clock->IsDayEnded);
  Run(1);
  EXPECT_FLOAT_EQ(clock->elapsedTime, 9 * 3600) << "the clock waits for the shop sign";

  clock->StartClock();
  // 0.1 s short of the end, or 10 game seconds; the 0.2 s run further down crosses it.
  Run(143.9);
  EXPECT_EQ(dayEnds, 0);
  EXPECT_TRUE(clock->IsDayStarted);
  Run(0.2);
  EXPECT_EQ(dayEnds, 1);
  EXPECT_FALSE(clock->IsDayStarted);
  EXPECT_TRUE(clock->IsDayEnded);
  EXPECT_FALSE(clock->clockOnce);
  const float stoppedAt = clock->elapsedTime;
  // The clock moves 2 game seconds per 0.02 s frame and stops in the frame that reaches the limit,
  // so it may overshoot slightly but must stay within the minute.
  EXPECT_GE(stoppedAt, 13 * 3600);
  EXPECT_LT(stoppedAt, 13 * 3600 + 60);
  Run(5);
  EXPECT_EQ(clock->elapsedTime, stoppedAt) << "the clock stays stopped";
  EXPECT_EQ(dayEnds, 1);
}

TEST_F(ClockTest, PausingTheGameStopsTheClockAndStartingItTwiceDoesNotRestartIt) {
  clock->StartDay();
  clock->StartClock();
  Run(10);
  const float at = clock->elapsedTime;
  EXPECT_NEAR(at, 9 * 3600 + 1000, 2);
  // This is the world's time scale, which pauses the whole game, and not the clock's own
  // timeScale.
  world.time().timeScale = 0;
  Run(10);
  EXPECT_EQ(clock->elapsedTime, at);
  world.time().timeScale = 1;
  clock->StartClock();
  Run(1);
  EXPECT_NEAR(clock->elapsedTime, at + 100, 2) << "a second start goes on from where it was";
}

TEST_F(ClockTest, TimeScaleSpeedsTheClockAndTheSkyWithIt) {
  clock->timeScale = 3;
  // 86399 is the last second before midnight, so the day does not end while the sky is still
  // turning.
  clock->stopAfterTime = 86399;
  clock->StartDay();
  clock->StartClock();
  Run(2);
  EXPECT_NEAR(clock->elapsedTime, 9 * 3600 + 600, 2);
  // With the 2 s above this makes 144 s, and 144 x 300 is 43200 game seconds, or twelve hours.
  Run(142);  // twelve game hours at three times the speed
  EXPECT_NEAR(sky().exposure, clock->nightExpasure, 1e-4f);
}

TEST_F(ClockTest, TheSkyTurnsTowardsNightAndANewDayBringsTheMorningBack) {
  clock->dayColor = {0.8f, 0.8f, 0.8f, 1};
  clock->nightColor = {0.2f, 0.2f, 0.4f, 1};
  clock->stopAfterTime = 86399;  // a long day, so that the sky's turn can be followed
  clock->StartDay();
  EXPECT_EQ(sky().ambientLight, clock->dayColor);
  EXPECT_FLOAT_EQ(sky().GetFloat("_Exposure"), 1.25f);
  clock->StartClock();
  // Half of the 432 s that the full turn takes. The exposure should be (1.25 + 0.35) / 2 = 0.8 and
  // the blue (0.8 + 0.4) / 2 = 0.6.
  Run(216);
  EXPECT_NEAR(sky().exposure, (1.25f + 0.35f) / 2, 0.01f) << "half way with the linear ease";
  EXPECT_NEAR(sky().ambientLight.b, 0.6f, 0.01f);

  // The next morning: the turn to night of yesterday must not go on darkening it.
  clock->StartDay();
  // StartClock is not called again, so a change of the sky in these 5 s could only come from
  // yesterday's turn.
  Run(5);
  EXPECT_EQ(sky().ambientLight, clock->dayColor);
  EXPECT_FLOAT_EQ(sky().exposure, 1.25f);
}

TEST_F(ClockTest, TheSkyAndTheSunReachNightAfter432Seconds) {
  // Nothing hands the light to the clock; it has to find it in the world by itself.
  auto* sun = world.CreateObject("Sun")->AddComponent<engine::Light>();
  clock->stopAfterTime = 86399;
  clock->StartDay();
  clock->StartClock();
  // One second more than the turn needs, so the end values are reached and not just approached.
  Run(433);
  EXPECT_FLOAT_EQ(sky().exposure, clock->nightExpasure);
  EXPECT_FLOAT_EQ(sun->intensity, clock->sunNightIntensity);
  EXPECT_NEAR(sky().ambientLight.r, clock->nightColor.r, 1e-5f);
  EXPECT_NEAR(sky().ambientLight.b, clock->nightColor.b, 1e-5f);
  clock->StartDay();
  EXPECT_FLOAT_EQ(sun->intensity, clock->sunDayIntensity);
}

// Stands in for the customer spawner and keeps the stop calls in order, so a test can see what was
// said and how often. It is a component, so it can sit in the world where the clock looks for it.
class FakeSpawner : public engine::ComponentT<FakeSpawner>, public ICustomerSpawner {
 public:
  std::vector<bool> stops;
  void SetStopCustomer(bool stop) override { stops.push_back(stop); }
  int CustomerWentToshopCount() const override { return 0; }
  void StartSpawning() override {}
};

TEST_F(ClockTest, NewCustomersStopLateInTheDayAndComeBackWithTheNextDay) {
  auto* spawner = world.CreateObject("Spawner")->AddComponent<FakeSpawner>();
  // The day ends at 21:00 and new customers stop at 20:00, so the stop can be seen while the clock
  // still runs.
  clock->stopAfterTime = 75600;
  clock->stopCustomerTims = 72000;
  clock->StartDay();
  clock->StartClock();
  Run(10.5 * 36 - 1);  // 10.5 game hours is 378 s: 19:30
  // The single false comes from StartDay, which lets customers in again.
  EXPECT_EQ(spawner->stops, std::vector<bool>({false}));
  EXPECT_FALSE(clock->isCustomerStopped);
  Run(20);  // 20:03
  EXPECT_TRUE(clock->isCustomerStopped);
  EXPECT_EQ(spawner->stops, std::vector<bool>({false, true}));
  Run(10);
  EXPECT_EQ(spawner->stops.size(), 2u) << "told once";
  clock->StartDay();
  EXPECT_FALSE(clock->isCustomerStopped);
  EXPECT_EQ(spawner->stops.back(), false);
}

TEST(GameClockTuningTest, TheShippedTuningSetsTheClockAndABrokenValueKeepsTheDefault) {
  engine::World world;
  auto* shipped = world.CreateObject("Shipped")->AddComponent<GameClockHandler>();
  ASSERT_TRUE(GameClockTuning::Load(engine::AppPaths::AssetsFolder(), *shipped));
  // These checks compare the values with each other and do not fix them, so the shipped file can
  // be retuned freely as long as the order holds.
  EXPECT_GT(shipped->timeScale, 0);
  EXPECT_GT(shipped->stopAfterTime, shipped->dayStartHour * 3600) << "the day ends after it starts";
  EXPECT_GT(shipped->stopAfterTime, shipped->stopCustomerTims) << "customers stop coming before the day ends";
  EXPECT_GT(shipped->dayColor.r, shipped->nightColor.r) << "the night is darker than the day";
  EXPECT_GT(shipped->daytExpasure, shipped->nightExpasure);
  EXPECT_GT(shipped->sunDayIntensity, shipped->sunNightIntensity);

  engine::testing::TempFolder temp;
  // An output stream creates the file but not the folder it lies in.
  std::filesystem::create_directories(temp.path() / "tuning");
  // Three values are unusable: a negative scale, an unknown ease name and a colour with two parts.
  // The stop time is good and must still be taken. The stream is a temporary, so the file is
  // closed and complete before Load reads it.
  std::ofstream(temp.path() / GameClockTuning::kFile)
      << R"({"timeScale": -3, "stopAfterTime": 50000, "customeDayEase": "Nope", "nightColor": [1, 2]})";
  engine::Log::SetEcho(false);
  const GameClockHandler defaults;
  auto* broken = world.CreateObject("Broken")->AddComponent<GameClockHandler>();
  // Bad values do not make the load fail; a missing file, as tried below, does.
  EXPECT_TRUE(GameClockTuning::Load(temp.path(), *broken));
  EXPECT_EQ(broken->timeScale, defaults.timeScale);
  EXPECT_EQ(broken->stopAfterTime, 50000);
  EXPECT_EQ(broken->customeDayEase, defaults.customeDayEase);
  EXPECT_EQ(broken->nightColor, defaults.nightColor);

  auto* missing = world.CreateObject("Missing")->AddComponent<GameClockHandler>();
  EXPECT_FALSE(GameClockTuning::Load(temp.path() / "nowhere", *missing));
  // The echo setting is global to the log, so it is switched on again for the tests that follow.
  engine::Log::SetEcho(true);
  EXPECT_EQ(missing->stopAfterTime, defaults.stopAfterTime);
}

}  // namespace
}  // namespace game::testing
