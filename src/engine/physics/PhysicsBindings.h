#pragma once
// Inside the physics module only: how colliders and bodies are tied to Bullet's objects.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;
struct BodyBinding;

// Bullet's user index on a collision object tells which binding its user pointer holds.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform MakeTransform(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// A box whose corners are rounded by at most a tenth of its thinnest half size (Bullet's
// margin); its faces stay where the half extents say.
inline std::unique_ptr<btBoxShape> MakeBoxShape(const btVector3& halfExtents) {
  btVector3 half = halfExtents.absolute();
  half.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
  auto box = std::make_unique<btBoxShape>(half);
  box->setMargin(std::min(btScalar(0.04), half[half.minAxis()] * btScalar(0.1)));
  return box;
}

// One enabled collider in the world. It has a collision object of its own (static colliders,
// triggers, the character controller) or is a child shape of its body's compound shape.
struct ColliderBinding {
  Collider* collider = nullptr;
  Transform* transform = nullptr;
  Object* owner = nullptr;
  uint64_t id = 0;  // registration order; events are ordered by it so runs repeat exactly
  bool trigger = false;
  bool controller = false;
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;
  // The body it belongs to: as a compound child when `object` is null, or as a trigger
  // that rides along with the body.
  BodyBinding* body = nullptr;
  int childIndex = -1;
  btTransform local = btTransform::getIdentity();  // pose in the body's frame (compound child)
  size_t watch = 0;  // its entry in the world's list of watched transforms
  int seenLayer = 0;
  Vector3 seenScale{1, 1, 1};
};

// One enabled rigid body. Its compound shape holds the solid colliders attached to it,
// placed about the centre of mass.
struct BodyBinding {
  Rigidbody* rb = nullptr;
  Transform* transform = nullptr;
  Object* owner = nullptr;
  bool kinematic = false;
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<ColliderBinding*> children;
  btTransform centreOfMass = btTransform::getIdentity();  // principal frame in the object's frame
  bool inWorld = false;
  bool awakeBeforeStep = false;
  size_t watch = 0;
  int seenLayer = 0;
  btVector3 velocityBeforeStep{0, 0, 0};
};

// The binding of the collider hit on `object`; `childIndex` picks the child of a body's compound.
inline ColliderBinding* BindingAt(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderBinding*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  auto* body = static_cast<BodyBinding*>(object->getUserPointer());
  if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return nullptr;
  return body->children[static_cast<size_t>(childIndex)];
}

// The binding of a leaf shape met in a contact test (every collider's shape points back to it).
inline ColliderBinding* BindingOf(const btCollisionObjectWrapper* wrapper) {
  return wrapper ? static_cast<ColliderBinding*>(wrapper->getCollisionShape()->getUserPointer()) : nullptr;
}

}  // namespace engine
