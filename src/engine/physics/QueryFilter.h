#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Object;

// Which colliders a physics query may report.
struct QueryFilter {
  uint32_t layerMask = 0xFFFFFFFFu;
  bool hitTriggers = true;
  // Colliders on this object or anywhere below it are skipped (a controller ignores itself
  // and what it carries).
  const Object* ignoreTree = nullptr;
  // Colliders skipped as well (a sphere cast skips what it overlaps where it starts).
  const std::vector<const Collider*>* ignore = nullptr;

  bool Accepts(const Collider& collider) const;
};

}  // namespace engine
