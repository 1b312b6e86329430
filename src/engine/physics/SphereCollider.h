#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; scaled by the largest axis of the transform's scale.
class SphereCollider : public ComponentT<SphereCollider, Collider> {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  float Volume(const Vector3& scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
