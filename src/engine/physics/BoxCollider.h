#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, local space) around `center`.
class BoxCollider : public ComponentT<BoxCollider, Collider> {
 public:
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size);

  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) const override;
  float Volume(const Vector3& scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
