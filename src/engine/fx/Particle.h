#pragma once
#include "engine/core/Math.h"

namespace engine {

// One live particle of a ParticleEffect, in world space.
struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  Color color{};
  float size = 0;
  float age = 0;       // seconds since it was emitted
  float lifetime = 1;  // it dies when its age reaches this
};

}  // namespace engine
