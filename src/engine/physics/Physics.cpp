/*
 * Static entry points that forward queries, gravity and transform syncing to the PhysicsWorld of
 * the current world, looked up again on each call so that no world pointer is kept here. Without a
 * current world, queries find nothing and the gravity setter and sync do nothing. The layer matrix
 * and the trigger default are globals of this file instead, so they work without a world and carry
 * over from one world to the next. Queries pack their layer mask and trigger choice into a
 * QueryFilter before they are forwarded.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// The layer collision matrix: row n holds the layers that layer n collides with. Like the
// layer names it is a setting of the whole game.
struct LayerMatrix {
  // Kept symmetric: bit b of row a equals bit a of row b, so either layer's row gives the same
  // answer about a pair.
  std::array<uint32_t, Layers::kCount> collides;
  unsigned version = 1;
  LayerMatrix() { collides.fill(0xFFFFFFFFu); }
};

// Built on first use, so a call made during static initialisation already finds the matrix filled.
LayerMatrix& Matrix() {
  static LayerMatrix matrix;
  return matrix;
}

bool g_queriesHitTriggers = true;

bool ValidLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

PhysicsWorld* Current() {
  World* w = World::Current();
  return w ? &w->System<PhysicsWorld>() : nullptr;
}

// Reads the global trigger setting at call time, so changing it affects later queries only. With
// the setting off, UseGlobal gives false while Collide still gives true.
QueryFilter Filter(uint32_t layerMask, QueryTriggerInteraction triggers) {
  QueryFilter f;
  f.layerMask = layerMask;
  f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                  (triggers == QueryTriggerInteraction::UseGlobal && g_queriesHitTriggers);
  return f;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  return pw && pw->Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), &hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  // The null hit asks for a yes or no only; no hit details are built.
  return pw && pw->Raycast(origin, direction, maxDistance, Filter(layerMask, triggers), nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  return pw ? pw->RaycastAll(origin, direction, maxDistance, Filter(layerMask, triggers)) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  return pw && pw->SphereCast(origin, radius, direction, maxDistance, Filter(layerMask, triggers), hit);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& rotation, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  return pw ? pw->OverlapBox(center, halfExtents, rotation, Filter(layerMask, triggers)) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* pw = Current();
  return pw ? pw->OverlapSphere(center, radius, Filter(layerMask, triggers)) : std::vector<Collider*>{};
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Warning("IgnoreLayerCollision: layers " + std::to_string(layerA) + " and " + std::to_string(layerB) +
                 " must be 0 to 31");
    return;
  }
  LayerMatrix& m = Matrix();
  // Leaving before the version moves spares worlds a needless re-filter when the pair is already
  // in the wanted state.
  if (GetIgnoreLayerCollision(layerA, layerB) == ignore) return;
  const auto a = static_cast<size_t>(layerA);
  const auto b = static_cast<size_t>(layerB);
  if (ignore) {
    // Both rows change together to keep the symmetry. Ignoring layers 3 and 5 clears bit 5 of row
    // 3 and bit 3 of row 5; when both layers are the same, the two lines touch the same bit.
    m.collides[a] &= ~(1u << layerB);
    m.collides[b] &= ~(1u << layerA);
  } else {
    m.collides[a] |= 1u << layerB;
    m.collides[b] |= 1u << layerA;
  }
  ++m.version;
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  // A layer out of range counts as not ignored, in line with the full mask that
  // GetLayerCollisionMask returns for it.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return ((Matrix().collides[static_cast<size_t>(layerA)] >> layerB) & 1u) == 0;
}

uint32_t Physics::GetLayerCollisionMask(int layer) {
  return ValidLayer(layer) ? Matrix().collides[static_cast<size_t>(layer)] : 0xFFFFFFFFu;
}

void Physics::ResetLayerCollisions() {
  LayerMatrix& m = Matrix();
  m.collides.fill(0xFFFFFFFFu);
  // Bumped even when the matrix was already full.
  ++m.version;
}

unsigned Physics::layerCollisionVersion() { return Matrix().version; }

bool Physics::queriesHitTriggers() { return g_queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool hit) { g_queriesHitTriggers = hit; }

Vector3 Physics::gravity() {
  PhysicsWorld* pw = Current();
  return pw ? pw->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& g) {
  if (PhysicsWorld* pw = Current()) pw->SetGravity(g);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* pw = Current()) pw->SyncTransforms();
}

}  // namespace engine
