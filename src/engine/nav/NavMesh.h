#pragma once
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

// Queries on the navigation mesh of the current world.
class NavMesh {
 public:
  // The mesh point nearest to `sourcePosition` no further than `maxDistance`.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance);
  // A path between the mesh points nearest to `source` and `target`; see NavMeshWorld.
  static bool CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path);
};

}  // namespace engine
