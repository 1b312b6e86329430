#pragma once
#include "engine/core/Subsystem.h"

namespace engine {

// Moves the simulated wall clock on with the unscaled frame time of a world, so that a
// headless run's "now" passes as its frames do, paused game or not. Add it to the world of
// a headless run; with the system clock it does nothing.
class WallClockDriver : public Subsystem {
 public:
  int order() const override { return -1000; }  // before anything reads "now" this frame
  void BeforeUpdate(World& world) override;
};

}  // namespace engine
