#pragma once
#include <filesystem>

namespace game {

class GameClockHandler;

// The clock's tuning as a designer sets it in assets/tuning/day_clock.json: its speed, the
// hours of the day, the sky's and the sun's turn from day to night and its ease. A value
// the file leaves out keeps the clock's own default.
class GameClockTuning {
 public:
  static constexpr const char* kFile = "tuning/day_clock.json";

  // Sets the clock from `<assetsFolder>/tuning/day_clock.json`. A missing or unreadable
  // file, and any value of the wrong kind or out of range, leaves the clock's value as it
  // is, with a log line. False when the file could not be read.
  static bool Load(const std::filesystem::path& assetsFolder, GameClockHandler& clock);
};

}  // namespace game
