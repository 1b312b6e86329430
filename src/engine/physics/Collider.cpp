/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it. In between,
 * binding_ links it to its Bullet shape and body, and the bounds, the body lookup and shape
 * rebuilds depend on whether that link is set.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// binding_ stays null, since the original's binding belongs to the original alone.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_), center_(other.center_) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::SetCenter(const Vector3& center) {
  if (center == center_) return;
  center_ = center;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  if (binding_) return binding_->body ? binding_->body->rb : nullptr;
  // With no binding yet, the body is looked up through the hierarchy instead.
  return GetComponentInParent<Rigidbody>();
}

bool Collider::GetWorldBounds(Vector3& min, Vector3& max) const {
  if (!binding_) return false;
  Vector3 p;
  Quaternion q;
  WorldPose(p, q);
  btVector3 lo, hi;
  // Uses the transform's present pose, so a move shows here before the next step.
  binding_->shape->getAabb(MakeTransform(p, q), lo, hi);
  min = FromBt(lo);
  max = FromBt(hi);
  return true;
}

void Collider::WorldPose(Vector3& position, Quaternion& rotation) const {
  const Transform* t = transform();
  position = t->TransformPoint(center_);
  rotation = t->rotation();
}

void Collider::OnEnable() { object()->world()->System<PhysicsWorld>().AddCollider(this); }

void Collider::OnDisable() {
  if (auto* physics = object()->world()->GetSystem<PhysicsWorld>()) physics->RemoveCollider(this);
}

void Collider::ShapeChanged() {
  // Outside the world there is no shape to rebuild.
  if (binding_)
    if (auto* physics = object()->world()->GetSystem<PhysicsWorld>()) physics->RefreshCollider(this);
}

}  // namespace engine
