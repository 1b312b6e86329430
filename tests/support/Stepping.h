#pragma once
// Stepping a world in scenario tests: whole frames of a fixed time, so that every run of a
// test sees the same frames.
//
//   StepFrames(world, 30);                            // half a second at 60 frames a second
//   StepSeconds(world, 2.0);                          // the nearest whole number of frames
//   ASSERT_TRUE(RunUntil(world, 600, [&] { return box->IsSleeping(); }));
//
// A fixture that owns a world derives from SteppedTest and says which world it steps; its
// tests then call Step(n), StepSeconds(s) and RunUntil(maxFrames, done) directly.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace engine::testing {

// The frame time of scenario tests unless a test says otherwise.
inline constexpr float kTestFrame = 1.0f / 60.0f;

inline void StepFrames(World& world, int frames, float frame = kTestFrame) {
  for (int i = 0; i < frames; ++i) world.Step(frame);
}

// Steps the whole number of frames nearest to `seconds`; returns how many that was.
inline int StepSeconds(World& world, double seconds, float frame = kTestFrame) {
  const int frames = static_cast<int>(std::lround(seconds / frame));
  StepFrames(world, frames, frame);
  return frames;
}

// Steps until `done` holds, asking it before each frame and after the last, for at most
// `maxFrames` frames; false when it never held. A condition already true steps nothing.
template <class Done>
bool RunUntil(World& world, int maxFrames, Done&& done, float frame = kTestFrame) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    world.Step(frame);
  }
  return done();
}

// A test fixture whose scene is stepped at `frameTime()` (60 frames a second by default).
class SteppedTest : public ::testing::Test {
 protected:
  // The world the fixture steps.
  virtual World& SteppedWorld() = 0;
  virtual float frameTime() const { return kTestFrame; }

  void Step(int frames = 1) { StepFrames(SteppedWorld(), frames, frameTime()); }
  int StepSeconds(double seconds) { return engine::testing::StepSeconds(SteppedWorld(), seconds, frameTime()); }
  template <class Done>
  bool RunUntil(int maxFrames, Done&& done) {
    return engine::testing::RunUntil(SteppedWorld(), maxFrames, done, frameTime());
  }
};

}  // namespace engine::testing
