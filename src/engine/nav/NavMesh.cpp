/*
 * Forwards static mesh queries to the current world's NavMeshWorld; with no current world they
 * return false.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance) {
  World* world = World::Current();
  // Reset before the world is tested, so that without one the caller isn't left with an earlier
  // hit.
  hit = {};
  return world && world->System<NavMeshWorld>().SamplePosition(sourcePosition, maxDistance, hit);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, NavMeshPath& path) {
  World* world = World::Current();
  path.Clear();
  return world && world->System<NavMeshWorld>().CalculatePath(source, target, path);
}

}  // namespace engine
