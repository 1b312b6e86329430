/*
 * Runs ray, sweep and contact tests on Bullet's collision world and turns the results into engine
 * hits. Each query creates a short-lived callback object and hands it to Bullet, which asks
 * needsCollision about whole objects, then passes hits to addSingleResult. The filter is applied
 * at both stages, because a body can carry several colliders and only the hit itself tells which
 * one was met. The callbacks hold references to the caller's filter, so they must not outlive the
 * query call.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

// Object-level check before any shape test: a body's children are checked one by one later.
bool MayAccept(const btBroadphaseProxy* proxy, const QueryFilter& filter, const btCollisionObject* self = nullptr) {
  // The probe of a contact test may itself be in the world; comparing addresses keeps it from
  // reporting itself. The user index is checked before the user pointer is cast, since it tells
  // which binding type the pointer holds.
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object == self) return false;
  if (object->getUserIndex() == kColliderObject)
    return filter.Accepts(*static_cast<const ColliderBinding*>(object->getUserPointer())->collider);
  return object->getUserIndex() == kBodyObject;
}

// For a compound shape Bullet puts the child's index in m_triangleIndex. Objects with a single
// collider may come without shape info; the -1 does no harm there, as BindingAt ignores the index
// for them.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

RaycastHit MakeHit(const ColliderBinding& b, const Vector3& point, const Vector3& normal, float distance) {
  RaycastHit hit;
  hit.point = point;
  // A normal of almost no length is passed on as it is, because normalizing it would divide by
  // nearly zero.
  hit.normal = glm::length(normal) > 1e-6f ? glm::normalize(normal) : normal;
  hit.distance = distance;
  hit.collider = b.collider;
  return hit;
}

// Nearest accepted hit along a ray.
class NearestRay : public btCollisionWorld::RayResultCallback {
 public:
  explicit NearestRay(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderBinding* b = BindingAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    // Returning the old fraction leaves the ray's length alone, so a rejected collider does not
    // hide an accepted one behind it. Of two hits at the same fraction, the first one reported
    // stays.
    if (!b || !filter_.Accepts(*b->collider) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    // Shortens the ray for the tests that follow, and is read back by Raycast to compute the
    // distance. After hits at 0.4, 0.6 and 0.2 it stands at 0.2.
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    binding = b;
    // A normal given in the object's own frame needs only the rotation part of its transform,
    // since a direction has no position.
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
  ColliderBinding* binding = nullptr;
  btVector3 normal{0, 0, 0};

 private:
  const QueryFilter& filter_;
};

// Every accepted collider along a ray, each once at its nearest hit.
class AllRays : public btCollisionWorld::RayResultCallback {
 public:
  explicit AllRays(const QueryFilter& filter) : filter_(filter) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderBinding* b = BindingAt(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
    if (!b || !filter_.Accepts(*b->collider)) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // One collider can be reported more than once, for instance by several triangles of a mesh.
    // Hits at 0.5, 0.3 and 0.7 on the same binding leave one entry at 0.3.
    auto it = std::find_if(hits.begin(), hits.end(), [b](const Entry& e) { return e.binding == b; });
    if (it == hits.end()) hits.push_back({b, r.m_hitFraction, n});
    else if (r.m_hitFraction < it->fraction) *it = {b, r.m_hitFraction, n};
    m_collisionObject = r.m_collisionObject;
    return m_closestHitFraction;  // keep the whole ray
  }
  struct Entry {
    ColliderBinding* binding;
    btScalar fraction;
    btVector3 normal;
  };
  std::vector<Entry> hits;

 private:
  const QueryFilter& filter_;
};

// Nearest accepted hit of a swept convex shape.
class NearestSweep : public btCollisionWorld::ConvexResultCallback {
 public:
  NearestSweep(const QueryFilter& filter, const btVector3& direction, bool skipReceding)
      : filter_(filter), direction_(direction), skipReceding_(skipReceding) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, filter_); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    ColliderBinding* b = BindingAt(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
    if (!b || !filter_.Accepts(*b->collider) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // This test must come before the fraction is lowered, or a skipped surface would cut the sweep
    // short and hide a wall further on. Moving along (1, 0, 0), a floor with normal (0, 1, 0)
    // gives 0 and is skipped, while a wall with normal (-1, 0, 0) gives -1 and counts.
    if (skipReceding_ && n.dot(direction_) > -1e-4f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    binding = b;
    normal = n;
    point = r.m_hitPointLocal;  // Bullet reports the sweep's hit point in world space
    return r.m_hitFraction;
  }
  ColliderBinding* binding = nullptr;
  btVector3 normal{0, 0, 0};
  btVector3 point{0, 0, 0};

 private:
  const QueryFilter& filter_;
  btVector3 direction_;
  bool skipReceding_;
};

// Colliders touching a probe object, with the deepest point of each.
// Whether what the proxy holds can move: a body, or a collider of its own that is the
// controller or rides along with a body.
bool CanMove(const btBroadphaseProxy* proxy) {
  // Decided by the kind of binding, not by present motion: a resting or kinematic body counts as
  // movable, while a static collider or a trigger without a body does not.
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object->getUserIndex() == kBodyObject) return true;
  if (object->getUserIndex() != kColliderObject) return false;
  const auto* b = static_cast<const ColliderBinding*>(object->getUserPointer());
  return b->controller || b->body != nullptr;
}

// Gathers one ContactResult for each accepted collider that touches the probe, keeping the contact
// with the smallest distance, which is the deepest one because penetration is negative.
class Touching : public btCollisionWorld::ContactResultCallback {
 public:
  Touching(const QueryFilter& filter, const btCollisionObject& probe, bool movingOnly)
      : filter_(filter), probe_(probe), movingOnly_(movingOnly) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return MayAccept(proxy, filter_, &probe_) && (!movingOnly_ || CanMove(proxy));
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet's normal points from the second party to the first; turn it towards the probe.
    const bool probeFirst = w0->getCollisionObject() == &probe_;
    const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
    // Contact tests hand over the wrapper of the leaf shape, so the collider is found directly,
    // without a child index.
    ColliderBinding* b = BindingOf(other);
    if (!b || !filter_.Accepts(*b->collider)) return 0;
    const btVector3 n = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    // The point is taken on the other collider's surface, whichever side of the pair Bullet put
    // the probe on.
    const btVector3 p = probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
    auto it = std::find_if(results.begin(), results.end(), [b](const ContactResult& r) { return r.binding == b; });
    if (it == results.end()) results.push_back({b, cp.getDistance(), FromBt(n), FromBt(p)});
    else if (cp.getDistance() < it->distance) *it = {b, cp.getDistance(), FromBt(n), FromBt(p)};
    return 0;
  }
  std::vector<ContactResult> results;

 private:
  const QueryFilter& filter_;
  const btCollisionObject& probe_;
  bool movingOnly_;
};

}  // namespace

bool PhysicsQueries::Raycast(const Vector3& origin, const Vector3& direction, float distance,
                             const QueryFilter& filter, RaycastHit* hit) const {
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction * distance);
  NearestRay cb(filter);
  world_.rayTest(from, to, cb);
  if (!cb.binding) return false;
  if (hit) {
    // The fraction is a share of the whole ray: 0.25 of a distance of 40 is 10 units. This holds
    // as a world distance only because the direction has unit length.
    const float d = cb.m_closestHitFraction * distance;
    *hit = MakeHit(*cb.binding, origin + direction * d, FromBt(cb.normal), d);
  }
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(const Vector3& origin, const Vector3& direction, float distance,
                                                   const QueryFilter& filter) const {
  AllRays cb(filter);
  world_.rayTest(ToBt(origin), ToBt(origin + direction * distance), cb);
  std::vector<RaycastHit> hits;
  hits.reserve(cb.hits.size());
  for (const auto& e : cb.hits) {
    const float d = e.fraction * distance;
    hits.push_back(MakeHit(*e.binding, origin + direction * d, FromBt(e.normal), d));
  }
  // Bullet reports objects in its own traversal order, so the hits are sorted here; equal
  // distances keep the order in which they were found.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsQueries::Sweep(const btConvexShape& shape, const Quaternion& rotation, const Vector3& origin,
                           const Vector3& direction, float distance, const QueryFilter& filter, bool skipReceding,
                           RaycastHit& hit) const {
  const btTransform from = MakeTransform(origin, rotation);
  const btTransform to = MakeTransform(origin + direction * distance, rotation);
  NearestSweep cb(filter, ToBt(direction), skipReceding);
  world_.convexSweepTest(&shape, from, to, cb);
  if (!cb.binding) return false;
  // The distance is how far the shape's origin travelled, so the contact point cannot be worked
  // out from it as for a ray and comes from the callback.
  hit = MakeHit(*cb.binding, FromBt(cb.point), FromBt(cb.normal), cb.m_closestHitFraction * distance);
  return true;
}

std::vector<ContactResult> PhysicsQueries::Contacts(const btCollisionObject& probe, const QueryFilter& filter,
                                                    bool movingOnly) const {
  Touching cb(filter, probe, movingOnly);
  world_.contactTest(const_cast<btCollisionObject*>(&probe), cb);
  // The results are a member of a local object, so without the move they would be copied.
  return std::move(cb.results);
}

std::vector<Collider*> PhysicsQueries::Overlap(btCollisionShape& shape, const btTransform& pose,
                                               const QueryFilter& filter) const {
  // A temporary object that is never added to the world. It only borrows the shape, which stays
  // the caller's.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  std::vector<Collider*> out;
  // Contacts also lists shapes that barely touch. A distance of -0.00005 is within the tolerance
  // and is dropped; -0.01 is kept.
  for (const ContactResult& r : Contacts(probe, filter))
    if (r.distance < -kOverlapTolerance) out.push_back(r.binding->collider);
  return out;
}

// The point of a box farthest from any origin is one of its corners, so the largest corner
// distance covers the broadphase bounds.
float PhysicsQueries::Reach(const Vector3& origin) const {
  btVector3 lo, hi;
  world_.getBroadphase()->getBroadphaseAabb(lo, hi);
  float reach = 0;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i choose the high or low bound on each axis: i = 5 takes high x, low y
    // and high z.
    const btVector3 corner((i & 1) ? hi.x() : lo.x(), (i & 2) ? hi.y() : lo.y(), (i & 4) ? hi.z() : lo.z());
    reach = std::max(reach, (corner - ToBt(origin)).length());
  }
  // The extra unit carries the query past the farthest corner: bounds from (0, 0, 0) to (3, 4, 0)
  // seen from (0, 0, 0) give 5, so 6 is returned. Infinite bounds give 0, which keeps the query
  // distance finite.
  return std::isfinite(reach) ? reach + 1.0f : 0.0f;
}

}  // namespace engine

