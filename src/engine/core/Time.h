#pragma once
#include <cstdint>

namespace engine {

// The clocks of one world. Game time is scaled by timeScale (0 pauses it); unscaled
// time always follows the frame time handed to World::Step.
struct Time {
  float deltaTime = 0;          // scaled seconds of the current frame
  float unscaledDeltaTime = 0;  // real seconds of the current frame
  float timeScale = 1;
  double time = 0;              // scaled seconds since the world began
  double unscaledTime = 0;      // real seconds since the world began
  float fixedDeltaTime = 0.02f; // physics step (50 Hz)
  double fixedTime = 0;
  float maximumDeltaTime = 0.25f; // longest frame the game is shown (a stall is cut short)
  int64_t frameCount = 0;       // frames completed
  bool inFixedStep = false;
};

}  // namespace engine
