#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

// What a ray or sphere cast hit. The pointers are valid for the frame of the query (objects
// are destroyed at the end of a frame); keep a Ref to hold on to them longer.
struct RaycastHit {
  Vector3 point{0, 0, 0};
  Vector3 normal{0, 0, 0};  // surface normal at the hit, pointing back towards the caster
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  // The body's transform when the collider belongs to a rigid body, else the collider's own.
  Transform* transform() const;
  Object* object() const;
};

}  // namespace engine
