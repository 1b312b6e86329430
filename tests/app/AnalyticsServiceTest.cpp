/*
 * Checks that events sent through the glue object end up as one JSON object per line in a file in
 * the data folder. The tests start the services in a fresh world, trigger events and read the file
 * back from disk, so they judge what was really written. The service starts in the first frame,
 * which is why a step must come before events are expected in the file. Further tests cover the
 * preference, a line cut short, an unusable folder, a file grown too large and repeated scene
 * loads.
 */
#include "app/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "app/AnalyticsInitializer.h"
#include "app/GA_Manager.h"
#include "app/ShellFixture.h"
#include "content/LastingServices.h"

namespace game::testing {
namespace {

class AnalyticsServiceTest : public ShellFixture {
 protected:
  std::filesystem::path File() const { return DataFolder() / AnalyticsService::kFileName; }
  // Reads the file anew on each call, so events written since the last call are included. A
  // missing file gives an empty list.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    std::ifstream in(File());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  // Every line that parses, as JSON.
  std::vector<nlohmann::json> Records() const {
    std::vector<nlohmann::json> out;
    for (const auto& line : Lines()) {
      // With exceptions turned off, a broken line gives a discarded value instead of throwing, and
      // the caller can skip it.
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (!j.is_discarded()) out.push_back(j);
    }
    return out;
  }
  GA_Manager* StartServices() {
    MakeAnalyticsServices(*world);
    Step();  // the initializer starts the service
    return GA_Manager::instance;
  }
};

TEST_F(AnalyticsServiceTest, EventsGoToTheDataFolderAsJsonLinesOfThisRun) {
  GA_Manager* ga = StartServices();
  ASSERT_NE(ga, nullptr);
  EXPECT_TRUE(engine::Log::Contains("Enabling data collection.")) << LogText();
  StepSeconds(1.5);
  ga->TriggerDesignEvent("splash_to_gameplay");
  ga->TriggerMissionStart("ShopLevel_", 3);
  ga->TriggerMissionComplete("task_", 12);
  ga->TriggerMissionFailed(7);

  const auto records = Records();
  ASSERT_EQ(records.size(), 4u);
  // Records drops lines that do not parse, so the raw count is compared too: four events, four
  // lines, no rubbish between them.
  EXPECT_EQ(Lines().size(), 4u);
  struct Want {
    const char* kind;
    const char* status;
    const char* name;
  };
  const Want want[] = {{"design", nullptr, "splash_to_gameplay"},
                       {"progression", "start", "ShopLevel_3"},
                       {"progression", "complete", "task_12"},
                       {"progression", "fail", "7"}};
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    const auto& r = records[i];
    EXPECT_EQ(r["run"], Analytics().runId());
    // The sequence number counts from 1 within a run.
    EXPECT_EQ(r["seq"], static_cast<int>(i + 1));
    EXPECT_EQ(r["kind"], want[i].kind);
    EXPECT_EQ(r["name"], want[i].name);
    if (want[i].status) {
      EXPECT_EQ(r["status"], want[i].status);
    } else {
      // A design event must leave the key out altogether, not write it empty.
      EXPECT_FALSE(r.contains("status"));
    }
    // The 1.5 seconds stepped above plus the one frame that StartServices runs.
    EXPECT_NEAR(r["gameTime"].get<double>(), 1.5 + kFrame, 0.05);
    const std::string utc = r["utc"];
    EXPECT_EQ(utc.size(), 24u) << utc;  // 2026-05-03T14:07:09.250Z
    EXPECT_EQ(utc.back(), 'Z');
  }
}

TEST_F(AnalyticsServiceTest, EachRunHasItsOwnIdAndAppendsAfterTheLast) {
  StartServices()->TriggerDesignEvent("first_run");
  // Copied as a string, because the id is a different one once the second run starts.
  const std::string firstRun = Analytics().runId();
  // The old world is torn down completely before the new one is made, as between two launches. The
  // file stays, so the second run has to append.
  world.reset();
  world = std::make_unique<engine::World>();
  StartServices()->TriggerDesignEvent("second_run");
  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["run"], firstRun);
  EXPECT_NE(records[1]["run"], firstRun);
  EXPECT_EQ(records[1]["name"], "second_run");
}

// The event sent before the first frame must not create the file, must not be lost, and must come
// out ahead of the later one.
TEST_F(AnalyticsServiceTest, EventsSentBeforeTheServiceStartsAreKeptForIt) {
  MakeAnalyticsServices(*world);  // not started yet: that happens in the first frame
  ASSERT_NE(GA_Manager::instance, nullptr);
  GA_Manager::instance->TriggerDesignEvent("early");
  EXPECT_FALSE(std::filesystem::exists(File()));
  Step();
  GA_Manager::instance->TriggerDesignEvent("late");
  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["name"], "early");
  EXPECT_EQ(records[1]["name"], "late");
}

TEST_F(AnalyticsServiceTest, ThePreferenceTurnsRecordingOffAndOn) {
  GA_Manager* ga = StartServices();
  // Changed while the service is already running, so the preference has to be looked at for each
  // event and not just at the start.
  engine::PlayerPrefs::SetInt(AnalyticsService::kEnabledPref, 0);
  ga->TriggerDesignEvent("while_off");
  ga->TriggerMissionComplete("Day_End_", 2);
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(Analytics().events().empty());
  engine::PlayerPrefs::SetInt(AnalyticsService::kEnabledPref, 1);
  ga->TriggerDesignEvent("while_on");
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["name"], "while_on");
}

// The file ends in the middle of a record with no line break. The service has to end that line
// before it appends, or the new event would be glued to the fragment and neither could be parsed.
TEST_F(AnalyticsServiceTest, ALineCutShortByACrashLeavesEarlierLinesWhole) {
  std::filesystem::create_directories(DataFolder());
  const std::string whole = R"({"run":"old","seq":1,"name":"kept"})";
  std::ofstream(File(), std::ios::binary) << whole << "\n" << R"({"run":"old","seq":2,"na)";
  StartServices()->TriggerDesignEvent("after_crash");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], whole);
  const auto records = Records();
  ASSERT_EQ(records.size(), 2u);  // the cut line stays unreadable, on its own
  EXPECT_EQ(records[1]["name"], "after_crash");
}

TEST_F(AnalyticsServiceTest, WithoutAWritableDataFolderNothingIsRecordedAndTheStatusIsLogged) {
  // The data folder's place is taken by a file: no folder can be made there.
  std::filesystem::create_directories(temp.path());
  std::ofstream(temp / "blocked") << "x";
  engine::AppPaths::SetDataFolder(temp / "blocked");
  StartServices()->TriggerDesignEvent("nowhere");
  EXPECT_FALSE(Analytics().available());
  EXPECT_TRUE(Analytics().events().empty());
  EXPECT_TRUE(engine::Log::Contains("Could not resolve all analytics dependencies")) << LogText();
  EXPECT_FALSE(engine::Log::Contains("Enabling data collection."));
}

TEST_F(AnalyticsServiceTest, ALargeFileIsMovedAsideAtStart) {
  std::filesystem::create_directories(DataFolder());
  {
    std::ofstream big(File(), std::ios::binary);
    // 1023 characters plus the line break make 1024 bytes. The loop includes its upper bound and
    // so writes one line more than the limit holds, which always puts the file over it.
    const std::string line(1023, 'x');
    for (uintmax_t i = 0; i <= AnalyticsService::kRotateBytes / 1024; ++i) big << line << "\n";
  }
  StartServices()->TriggerDesignEvent("fresh");
  EXPECT_TRUE(std::filesystem::exists(DataFolder() / AnalyticsService::kOldFileName));
  // Only the new event is in the current file, so the old contents were moved and not copied.
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(AnalyticsServiceTest, GlueAndStarterStaySingleAcrossSceneLoads) {
  // This scene builds another set of services on each load, which is how duplicates would arise in
  // the game.
  world->scenes().Register(0, "Menu", [](engine::World& w) { MakeAnalyticsServices(w); });
  GA_Manager* first = StartServices();
  for (int i = 0; i < 3; ++i) {
    world->scenes().LoadScene(0);
    Step(2);
  }
  EXPECT_EQ(GA_Manager::instance, first);
  EXPECT_EQ(world->FindObjectsOfType<GA_Manager>(true).size(), 1u);
  EXPECT_EQ(world->FindObjectsOfType<AnalyticsInitializer>(true).size(), 1u);
  int started = 0;
  // Adds up the matching log lines. A second starter that got as far as starting the service would
  // raise this above 1.
  for (const auto& line : engine::Log::Lines()) started += line.find("Enabling data collection.") != std::string::npos;
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace game::testing
