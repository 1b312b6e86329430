/*
 * Hands each frame's unscaled delta to WallClock, which ignores it under the system clock.
 */
#include "engine/platform/WallClockDriver.h"

#include "engine/core/World.h"
#include "engine/platform/WallClock.h"

namespace engine {

void WallClockDriver::BeforeUpdate(World& world) { WallClock::Advance(world.time().unscaledDeltaTime); }

}  // namespace engine
