#pragma once
// Inside the physics module only: ray, sweep and contact tests on Bullet's world.
#include <vector>

#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A collider found touching a probe shape.
struct ContactResult {
  ColliderBinding* binding = nullptr;
  float distance = 0;                // negative while interpenetrating
  Vector3 normal{0, 0, 0};           // from the other collider towards the probe
  Vector3 point{0, 0, 0};            // on the other collider
};

class PhysicsQueries {
 public:
  explicit PhysicsQueries(btCollisionWorld& world) : world_(world) {}

  // `direction` is a unit vector and `distance` finite in all of these.
  bool Raycast(const Vector3& origin, const Vector3& direction, float distance, const QueryFilter& filter,
               RaycastHit* hit) const;
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float distance,
                                     const QueryFilter& filter) const;
  // Sweeps `shape` (turned by `rotation`) from `origin`. With `skipReceding`, surfaces the
  // shape moves away from (or along) are not hits: a body that starts touching can leave.
  bool Sweep(const btConvexShape& shape, const Quaternion& rotation, const Vector3& origin,
             const Vector3& direction, float distance, const QueryFilter& filter, bool skipReceding,
             RaycastHit& hit) const;
  // Every collider touching `probe` (which need not be in the world), with the deepest point of each.
  // With `movingOnly`, only colliders that can move (those of bodies, the character
  // controller, triggers riding a body) are tested: the others cost no shape test.
  std::vector<ContactResult> Contacts(const btCollisionObject& probe, const QueryFilter& filter,
                                      bool movingOnly = false) const;
  // Colliders that really intersect `shape` at `pose`.
  std::vector<Collider*> Overlap(btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter) const;

  // How far a query from `origin` must reach to cover everything in the world (for endless rays).
  float Reach(const Vector3& origin) const;

  // Depth beyond which two shapes count as intersecting (exactly touching does not).
  static constexpr float kOverlapTolerance = 1e-4f;

 private:
  btCollisionWorld& world_;
};

}  // namespace engine
