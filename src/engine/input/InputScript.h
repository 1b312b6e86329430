#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Input;

// One timed line of an input script.
struct InputScriptEvent {
  enum class Kind { Axis, Press, Release, Tap, PointerDown, PointerMove, PointerUp, Type, Key };
  double time = 0;      // seconds of game time
  Kind kind = Kind::Axis;
  std::string name;     // axis, button or key name, or the text typed
  float value = 0;      // axis value
  Vector2 point{0, 0};  // window pixels, top-left origin
  bool hasPoint = false;  // "pointer up" may leave the point out
  int line = 0;         // where it was written
};

// A timed input script for headless runs: one command per line, applied when the game time
// reaches the line's time (see src/engine/input/README.md for the format).
//
//   # walk forward for two seconds, look right, then use what is ahead
//   at 0.0 axis Vertical 1
//   at 2.0 axis Vertical 0
//   at 2.0 axis "Mouse X" 5
//   at 3.0 press Interact
//   at 3.1 release Interact
//   at 4.0 tap 640 360
//   at 5.0 type "12.50"      # into the text field that has the focus
//   at 5.5 key Return        # a key pressed and let go
class InputScript {
 public:
  // Null, with "line N: what is wrong" in `error`, for a script that does not parse.
  static std::optional<InputScript> Parse(std::string_view text, std::string& error);
  // As Parse, with the file name in front of the error.
  static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

  // Every axis and button the script names exists in `input`; else false with the line.
  bool CheckNames(const Input& input, std::string& error) const;

  // In time order; lines of the same time keep the order they were written in.
  const std::vector<InputScriptEvent>& events() const { return events_; }
  // The time of the last line (0 for an empty script).
  double duration() const { return events_.empty() ? 0 : events_.back().time; }

 private:
  std::vector<InputScriptEvent> events_;
};

}  // namespace engine
