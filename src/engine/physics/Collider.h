#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
struct ColliderBinding;

// Base of the box, sphere and capsule colliders and of the character controller's capsule.
// An enabled collider on an active object is in the physics world: with a rigid body on
// its object or a parent it moves with that body; without one it is static (walls, floor,
// counters) and follows its transform when code moves it. A trigger reports what enters,
// stays in and leaves it instead of blocking. Sizes are scaled by the transform's scale.
class Collider : public Component {
 public:
  Collider() = default;
  Collider(const Collider& other);  // authored fields only; the copy joins the world on enable
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the shape in the object's local space.
  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);

  // The rigid body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // Whether the collider takes part in the physics world now (enabled on an active object).
  bool inWorld() const { return binding_ != nullptr; }
  // World-space axis-aligned box around the shape; false while the collider is not in the world.
  bool GetWorldBounds(Vector3& min, Vector3& max) const;

  void OnEnable() override;
  void OnDisable() override;

  // --- used by the physics world ---
  // The shape at this scale (the transform's lossy scale), centred on the origin.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const = 0;
  // Volume of the shape at this scale; shares a body's mass between its colliders.
  virtual float Volume(const Vector3& scale) const = 0;
  // Where the shape sits in the world now.
  virtual void WorldPose(Vector3& position, Quaternion& rotation) const;
  virtual bool isCharacterController() const { return false; }

 protected:
  // Rebuilds the shape in the physics world after a size change.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vector3 center_{0, 0, 0};
  ColliderBinding* binding_ = nullptr;
};

}  // namespace engine
