#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {

Random::Random(uint32_t seed) : engine_(seed) {}

Random& Random::Shared() {
  static Random shared(std::random_device{}());
  return shared;
}

void Random::Seed(uint32_t seed) { Shared().Reseed(seed); }

void Random::Reseed(uint32_t seed) { engine_.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Drawing again above the last whole multiple of the span keeps every result equally likely.
  const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  const float t = value();
  // At t = 1 the sum below can round to one float short of max, which must stay reachable.
  if (t >= 1.0f) return max;
  const float result = min + (max - min) * t;
  // Rounding in the sum can step one float past an end.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

float Random::value() {
  // The top 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
  return static_cast<float>(engine_() >> 8) / 16777215.0f;
}

Vector2 Random::InsideUnitCircle() {
  // Drawing from the square until a point falls in the disc keeps to plain arithmetic, so
  // the points are the same on every machine (no sine or square root of the library).
  for (;;) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
