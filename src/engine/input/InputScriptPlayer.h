#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/input/InputScript.h"

namespace engine {

class Input;
class World;

// Plays an input script against the unscaled game time (a paused game still takes the
// player's taps): at the start of each frame, before the
// input is sampled, every line whose time has come (within a millisecond, so that a fixed
// frame time that does not add up exactly still lands on its frame) is fed to the world's
// Input as the on-screen controls would feed it; taps and pointer lines reach the UI first
// (ui::PointerRouter), so a scripted tap on a button presses it. Times count from the script's start time
// (the world's start unless SetStartTime says otherwise); a script whose start time has
// not come yet waits; lines already due when a script is set are applied on the next frame.
class InputScriptPlayer : public Subsystem {
 public:
  static constexpr double kTolerance = 1e-3;

  int order() const override { return -1100; }  // just before Input samples
  void SetScript(InputScript script);
  // Unscaled time at which the script's clock reads 0; infinity holds the script back.
  void SetStartTime(double unscaledTime) { start_ = unscaledTime; }
  double startTime() const { return start_; }
  const InputScript& script() const { return script_; }
  size_t appliedCount() const { return next_; }
  bool done() const { return next_ >= script_.events().size(); }

  void BeforeUpdate(World& world) override;

 private:
  void Apply(World& world, const InputScriptEvent& e);

  InputScript script_;
  size_t next_ = 0;
  double start_ = 0;
  Vector2 pointer_{0, 0};
  bool reportedDone_ = true;
};

// Reads the script file, checks it against the world's input names and plays it in that
// world. False with "FILE: line N: what is wrong" in `error` when the file cannot be read,
// does not parse or names an axis or button the game does not have.
bool LoadInputScript(const std::filesystem::path& path, World& world, std::string& error);

}  // namespace engine
