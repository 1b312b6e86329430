#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {
class World;
}

namespace game {

// One recorded analytics event.
struct AnalyticsEvent {
  int64_t seq = 0;        // 1, 2, ... within the run
  std::string kind;       // "design" or "progression"
  std::string status;     // progression: "start", "complete" or "fail"; empty for design
  std::string name;       // "splash_to_gameplay", "ShopLevel_3", ...
  std::string utc;        // wall-clock time, "2026-05-03T14:07:09.250Z"
  double gameTime = 0;    // seconds of game time since the run began
};

// The game's own analytics: design and progression events are kept on this machine only,
// one JSON object per line in <data folder>/analytics.jsonl, each with its name, times and
// the id of this run. Nothing is sent anywhere. The preference "AnalyticsEnabled" (default
// on) turns recording off. Lines are only ever appended, one write per line, so a crash can
// at worst cut the last line short; the next run starts its first line on a fresh line.
class AnalyticsService : public engine::Subsystem {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kOldFileName = "analytics.1.jsonl";
  static constexpr const char* kEnabledPref = "AnalyticsEnabled";
  // A file that grew past this at start is moved aside (replacing the older one), so the
  // data folder stays small however long the game is played.
  static constexpr uintmax_t kRotateBytes = 2u << 20;
  // Events of this run kept in memory (for reports); the file keeps them all.
  static constexpr size_t kKeepInMemory = 4096;
  // Events sent before the service started, kept until then.
  static constexpr size_t kMaxEarly = 256;

  static AnalyticsService& Of(engine::World& world);

  // Checks what recording needs (a data folder and a file that takes appends). On success
  // logs "Enabling data collection." and writes the events sent before; otherwise logs what
  // is missing and records nothing. Only the first call does anything.
  bool Initialize();
  bool initialized() const { return initialized_; }
  bool available() const { return available_; }

  void RecordDesign(const std::string& name);
  void RecordProgression(const std::string& status, const std::string& name);

  // Whether the player lets the game record (the preference).
  static bool RecordingEnabled();

  const std::string& runId() const { return runId_; }
  // This run's recorded events, oldest first (the latest kKeepInMemory).
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  int64_t recordedCount() const { return seq_; }
  const std::filesystem::path& filePath() const { return file_; }

  static std::string ToJsonLine(const std::string& runId, const AnalyticsEvent& e);

 private:
  void Record(std::string kind, std::string status, const std::string& name);
  void Write(const AnalyticsEvent& e);
  std::string CheckDependencies();
  void RotateIfLarge();

  engine::World* world_ = nullptr;
  std::string runId_;
  std::filesystem::path file_;
  std::vector<AnalyticsEvent> events_;
  std::vector<AnalyticsEvent> early_;
  int64_t seq_ = 0;
  bool initialized_ = false;
  bool available_ = false;
  bool needsNewline_ = false;
  bool writeFailed_ = false;
};

}  // namespace game
