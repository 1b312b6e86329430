#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule of `radius` and total `height` (end to end, caps included) along a local axis:
// `direction` 0 = X, 1 = Y, 2 = Z. A height below twice the radius makes it a sphere.
class CapsuleCollider : public ComponentT<CapsuleCollider, Collider> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  int direction() const { return direction_; }
  void SetDirection(int axis);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  float Volume(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
